/*
 * Forks and runs a program with its output and log sent to files in a temporary folder, which are
 * read afresh on each request. Waiting is done by polling HasEnded, the method that collects the
 * exit status and sets id_ to 0. The other methods take a nonzero id_ to mean that the process has
 * still to be collected.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <sstream>
#include <thread>

#include "velto/core/Files.h"

using namespace velto;

namespace {

constexpr auto kPatience = std::chrono::minutes(2);
constexpr auto kPollInterval = std::chrono::milliseconds(5);
constexpr int kCannotRunStatus = 127;
constexpr int kSignalStatusBase = 128;
constexpr const char* kDebugger = "/usr/bin/gdb";
constexpr auto kDebuggerPatience = std::chrono::seconds(30);

template <class F>
bool WaitUntil(F isSatisfied, std::chrono::steady_clock::duration patience = kPatience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (!isSatisfied()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(kPollInterval);
  }
  return true;
}

void Redirect(int descriptor, const std::string& file) {
  // The copy made by dup2 stays open across execv, while the descriptor from open is closed by its
  // flag.
  dup2(open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR), descriptor);
}

}  // namespace

Process::Process(std::string_view program, std::vector<std::string> arguments) {
  // Joining an absolute path replaces the folder, which is how the debugger's whole path works
  // here.
  const std::string path = std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
  Require(FileExists(path), "{0} has not been built", path);
  arguments.insert(arguments.begin(), path);
  // The pointers lead into the argument strings, so the list must not change after this. execv
  // needs the null at the end.
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  // The names are built before the fork, so that the child does little more than system calls:
  // another thread may have held a lock when it was copied.
  const std::string outputFile = folder_.PathOf("output");
  const std::string logFile = folder_.PathOf("log");

  id_ = fork();
  Require(id_ >= 0, "cannot start {0}", path);
  if (id_ > 0) return;
  // The signal comes when the thread that forked ends, and the setting lasts through execv.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // So that a debugger beside it may read its stacks if it hangs.
  prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY);
  Redirect(STDOUT_FILENO, outputFile);
  Redirect(STDERR_FILENO, logFile);
  execv(path.c_str(), pointers.data());
  // _exit skips the exit handlers and buffered output that the child inherited from the test.
  _exit(kCannotRunStatus);
}

Process::~Process() {
  Signal(SIGKILL);
  // Collecting the killed process keeps it from staying behind as a zombie.
  if (id_ != 0) waitpid(id_, nullptr, 0);
}

std::string Process::GetOutput() const {
  return ReadTextFile(folder_.PathOf("output")).value_or("");
}

std::string Process::GetLog() const { return ReadTextFile(folder_.PathOf("log")).value_or(""); }

bool Process::WaitForOutput(std::string_view text) {
  const auto hasCome = [&] { return GetOutput().find(text) != std::string::npos; };
  WaitUntil([&] { return HasEnded() || hasCome(); });
  // Looks once more, since the text may have come just before the program ended.
  if (hasCome()) return true;
  ADD_FAILURE() << "The program never printed \"" << text << "\":\n"
                << GetOutput() << GetLog() << GetStacks();
  return false;
}

void Process::Signal(int signal) {
  if (id_ != 0) kill(id_, signal);
}

ProcessResult Process::Wait() {
  if (!WaitUntil([&] { return HasEnded(); })) {
    ADD_FAILURE() << "The program did not end:\n" << GetOutput() << GetLog() << GetStacks();
    Signal(SIGKILL);
    // The killed process is still collected, so the result carries its status, 137 for SIGKILL.
    WaitUntil([&] { return HasEnded(); });
  }
  return {status_, GetOutput(), GetLog()};
}

void Process::Stop(int signal, std::chrono::milliseconds patience) {
  Signal(signal);
  if (WaitUntil([&] { return HasEnded(); }, patience)) return;
  Signal(SIGKILL);
  WaitUntil([&] { return HasEnded(); });
}

bool Process::HasEnded() {
  if (id_ == 0) return true;
  int status = 0;
  if (waitpid(id_, &status, WNOHANG) == 0) return false;
  // Once collected, the id may be given to another process, so it must not be signalled or waited
  // for again.
  id_ = 0;
  // An exit with 3 gives 3, and an end by SIGKILL, signal 9, gives 128 + 9 = 137.
  status_ = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalStatusBase + WTERMSIG(status);
  return true;
}

// What each thread of a program that hangs was doing: the debugger's frames, without its chatter.
std::string Process::GetStacks() {
  if (id_ == 0 || !FileExists(kDebugger)) return {};
  Process debugger(kDebugger,
                   {"-batch", "-p", std::to_string(id_), "-ex", "thread apply all backtrace"});
  // HasEnded is polled directly because Wait would fail the test and ask for stacks again. A
  // debugger that takes too long is killed by its destructor, and no stacks are given.
  if (!WaitUntil([&] { return debugger.HasEnded(); }, kDebuggerPatience)) return {};
  std::string stacks;
  std::istringstream output(debugger.GetOutput());
  for (std::string line; std::getline(output, line);) {
    if (line.starts_with("Thread ") || line.starts_with('#')) stacks += line + '\n';
  }
  return stacks.empty() ? stacks : "Its threads:\n" + stacks;
}
