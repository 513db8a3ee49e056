#pragma once

#include "scripting/core/Coroutines.h"

// A task as a script holds it before it runs. It starts once: on the component that it is handed
// to, or on the shared task runner when something first waits for it.
class PendingTask final : public velto::Waitable {
 public:
  explicit PendingTask(velto::Task task) : task_(std::move(task)) {}

  void StartOn(velto::Component& owner) {
    if (!std::exchange(started_, true)) running_ = owner.StartTask(std::move(task_));
  }

  bool IsDone() const override {
    if (!std::exchange(started_, true)) running_ = Coroutines::Run(std::move(task_));
    return running_ && running_->IsDone();
  }

 private:
  mutable velto::Task task_;
  mutable velto::Ref<velto::RunningTask> running_;
  mutable bool started_ = false;
};
