#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "support/TestFiles.h"

// How a program ended, and what it wrote.
struct ProcessResult {
  int status = 0;  // 128 and the signal's number when one ended it
  std::string output;
  std::string log;  // standard error
};

// One of the built programs, running beside the test. It is killed if it outlives this object or
// the test's process. Waiting for more than two minutes fails the test, with the stacks of its
// threads where a debugger is installed.
class Process {
 public:
  // The name is that of a program beside the test's own: "darozoro-serve"; or a whole path.
  Process(std::string_view program, std::vector<std::string> arguments);
  Process(const Process&) = delete;
  ~Process();

  // What it has written so far.
  std::string GetOutput() const;
  std::string GetLog() const;

  // Until its standard output holds the text. It fails the test, and gives false, if it never does.
  bool WaitForOutput(std::string_view text);
  void Signal(int signal);
  ProcessResult Wait();
  // Sends the signal and, if that has not ended it within the patience, kills it.
  void Stop(int signal, std::chrono::milliseconds patience);

 private:
  bool HasEnded();
  std::string GetStacks();

  TemporaryFolder folder_;
  pid_t id_ = 0;  // 0 once it has ended
  int status_ = 0;
};
