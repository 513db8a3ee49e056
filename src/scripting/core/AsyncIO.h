#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "velto/core/Shared.h"

// Writes a script's texts to a file on a thread of its own. A writer that the script drops, or that
// is still open at a restart or at the end, is closed with nothing lost.
class AsyncIO : public velto::Shared {
 public:
  static void Describe(velto::Class<AsyncIO>& c);

  // Empties or creates the file. Throws velto::FileError, also when another writer has it open.
  explicit AsyncIO(std::string path);
  ~AsyncIO() override;

  void Write(std::string_view text);
  bool IsClosed() const { return closed_; }
  // Waits until everything is written; throws velto::FileError when that fails.
  void Close();

 private:
  void Work();
  bool WaitForTexts();
  void WriteTaken();

  std::string path_;
  int descriptor_ = -1;
  std::mutex mutex_;
  std::condition_variable signal_;
  std::string queued_;   // under the mutex
  bool closed_ = false;  // changed by the main thread alone, under the mutex
  std::string taken_;    // the worker's, until it has been joined
  std::thread worker_;
};
