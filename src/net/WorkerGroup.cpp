/*
 * Runs each piece of work on its own thread, whose record sits in a mutex-guarded list until a
 * later start or a join collects it.
 */
#include "net/WorkerGroup.h"

#include "velto/core/Log.h"

namespace XNet {

void WorkerGroup::Start(std::function<void()> work) {
  const std::lock_guard lock(mutex_);
  workers_.remove_if([](Worker& worker) {
    const bool done = worker.done;
    if (done) worker.thread.join();
    return done;
  });

  std::list<Worker> added(1);
  // The thread keeps a reference to its node's flag; splice moves the node without changing its
  // address.
  added.front().thread = std::thread([work = std::move(work), &done = added.front().done] {
    velto::Guarded(work);
    done = true;
  });
  workers_.splice(workers_.end(), added);
}

void WorkerGroup::Join() {
  while (true) {
    std::list<Worker> taken;
    {
      const std::lock_guard lock(mutex_);
      taken.swap(workers_);
    }
    if (taken.empty()) return;
    for (Worker& worker : taken) worker.thread.join();
  }
}

}  // namespace XNet
