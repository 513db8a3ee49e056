/*
 * Hands texts from the script's thread to a worker through two buffers. Write appends to queued_
 * under the mutex, WaitForTexts swaps that with the emptied taken_, and WriteTaken writes it out
 * without the lock, so Write does not wait for the disk. Close joins the worker and then writes
 * what is left itself.
 */
#include "scripting/core/AsyncIO.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <optional>
#include <utility>

#include "scripting/core/GLog.h"
#include "velto/core/Class.h"
#include "velto/core/Files.h"

using namespace velto;

namespace {

FileError LastError(std::string_view action, const std::string& path) {
  return FileError(action, path, std::error_code(errno, std::generic_category()));
}

// The file is emptied only once it is certain that nobody else is writing it.
int OpenExclusively(const std::string& path) {
  Require(path.find('\0') == std::string::npos, "a path cannot hold a zero byte");
  const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
  if (descriptor < 0) throw LastError("open", path);
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0 && ftruncate(descriptor, 0) == 0) return descriptor;
  // Built before close, which may change errno.
  const FileError error = LastError("get sole use of", path);
  close(descriptor);
  throw error;
}

}  // namespace

void AsyncIO::Describe(Class<AsyncIO>& c) {
  c.Doc("Writes texts to a file without waiting for the disk.")
      .Constructor<std::string>("path")
      .Method("Write(text)",
              [](AsyncIO& self, std::optional<std::string> text) { self.Write(text.value_or("")); })
      .Method("IsClosed", &AsyncIO::IsClosed)
      .Method("Close", &AsyncIO::Close);
}

AsyncIO::AsyncIO(std::string path) : path_(std::move(path)), descriptor_(OpenExclusively(path_)) {
  try {
    worker_ = std::thread(&AsyncIO::Work, this);
  } catch (const std::system_error&) {
    // The destructor does not run when a constructor throws, so the descriptor must be closed
    // here.
    close(descriptor_);
    throw;
  }
}

AsyncIO::~AsyncIO() {
  Guarded([this] { Close(); });
}

void AsyncIO::Write(std::string_view text) {
  if (closed_) return GLog::LogError("[AsyncIO.Write] {0} is closed.", path_);
  const std::lock_guard lock(mutex_);
  queued_ += text;
  signal_.notify_one();
}

void AsyncIO::Close() {
  if (closed_) return;
  {
    const std::lock_guard lock(mutex_);
    // Set under the mutex, or the worker could test it, miss the signal and sleep for good.
    closed_ = true;
  }
  signal_.notify_one();
  worker_.join();
  // The worker is gone, so no lock is needed. taken_ holds the older texts, so the queue goes
  // behind it.
  taken_ += std::exchange(queued_, {});
  try {
    WriteTaken();
  } catch (const FileError&) {
    close(descriptor_);
    throw;
  }
  if (close(descriptor_) != 0) throw LastError("close", path_);
}

void AsyncIO::Work() {
  GLog::Log("AsyncIO Thread-------------------- start");
  try {
    while (WaitForTexts()) WriteTaken();
  } catch (const std::exception& error) {
    // An exception leaving the thread would end the program. After a failure the worker stops, and
    // new texts queue up until Close.
    GLog::Log("{0}", error.what());
  }
  GLog::Log("AsyncIO Thread-------------------- exit");
}

// Takes what is queued; false once the writer is closed.
bool AsyncIO::WaitForTexts() {
  std::unique_lock lock(mutex_);
  signal_.wait(lock, [this] { return closed_ || !queued_.empty(); });
  taken_.swap(queued_);
  return !closed_;
}

// What could not be written stays, for Close to try again.
void AsyncIO::WriteTaken() {
  while (!taken_.empty()) {
    const ssize_t written = write(descriptor_, taken_.data(), taken_.size());
    if (written < 0 && errno != EINTR) throw LastError("write", path_);
    // A write may take only part: if 4 of 10 bytes went out, the loop goes on with the other 6.
    if (written > 0) taken_.erase(0, written);
  }
}
