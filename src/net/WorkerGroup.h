#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

namespace XNet {

// The threads of one connector. Any of them may start another.
class WorkerGroup {
 public:
  ~WorkerGroup() { Join(); }

  // An exception that escapes `work` is logged. Throws when no thread can be had.
  void Start(std::function<void()> work);
  // Waits for all of them, also for those that start meanwhile.
  void Join();

 private:
  struct Worker {
    std::thread thread;
    std::atomic<bool> done = false;
  };

  std::mutex mutex_;
  std::list<Worker> workers_;
};

}  // namespace XNet
