/*
 * Runs coroutines in slices. An await_transform notes on the RunningTask either a wait or a call
 * of another task, and the coroutine suspends into the loop in Resume, which goes on with the
 * innermost frame until a wait is noted or the task is done. Tasks left waiting sit in one list,
 * which ResumeDue and ResumeAtEndOfFrame walk through ResumeWhere, each with its own test.
 */
#include "velto/scene/Task.h"

#include "velto/core/Log.h"
#include "velto/scene/Component.h"
#include "velto/scene/Time.h"

namespace velto {
namespace {

// A wait of exactly so many frame periods must not take a frame more for its rounding.
constexpr double kTimeTolerance = 1e-5;

std::vector<Ref<RunningTask>> waitingTasks;
std::uint64_t currentStep = 0;

}  // namespace

void Waitable::Describe(Class<Waitable>& c) {
  c.Doc("Something that finishes later. A task can wait for it.")
      .Property("isDone", &Waitable::IsDone);
}

Task::promise_type::Pause Task::promise_type::await_transform(NextFrame) {
  return await_transform(Seconds{0});
}

Task::promise_type::Pause Task::promise_type::await_transform(EndOfFrame) {
  running_->WaitFor(RunningTask::Wait::EndOfFrame);
  return {};
}

Task::promise_type::Pause Task::promise_type::await_transform(Seconds wait) {
  running_->WaitFor(RunningTask::Wait::Seconds, Time::GetPreciseTime() + double{wait.seconds});
  return {};
}

Task::promise_type::Pause Task::promise_type::await_transform(RealSeconds wait) {
  running_->WaitFor(RunningTask::Wait::RealSeconds,
                    Time::GetPreciseUnscaledTime() + double{wait.seconds});
  return {};
}

Task::promise_type::Pause Task::promise_type::await_transform(Waitable* awaited) {
  // Suspends even for a finished object when the task has just stopped itself, so that Resume
  // regains control and can destroy the frame.
  if (!awaited || awaited->IsDone()) return {.isOver = !running_->done_};
  running_->WaitFor(RunningTask::Wait::Waitable);
  running_->awaited_ = awaited;
  // The way back is a Handle, since awaited_ is a Ref already and two Refs would keep both tasks
  // alive.
  if (auto* task = Cast<RunningTask>(awaited)) task->waiters_.emplace_back(running_);
  return {};
}

Task::promise_type::Call Task::promise_type::await_transform(Task&& task) {
  promise_type& callee = task.frame_.promise();
  callee.running_ = running_;
  // Must come before the move below, which empties task.frame_.
  callee.caller_ = std::exchange(running_->current_, task.frame_);
  return {.task = std::move(task)};
}

void Task::promise_type::Call::await_resume() const {
  if (const std::exception_ptr failure = task.frame_.promise().failure_) {
    std::rethrow_exception(failure);
  }
}

void RunningTask::Describe(Class<RunningTask>& c) {
  c.Base<Waitable>().Name("Velto.Task").Method("Stop", &RunningTask::Stop);
}

// The move empties the parameter, so current_ is read from root_, which must stay declared before
// it.
RunningTask::RunningTask(Component& owner, Task task)
    : owner_(&owner), root_(std::move(task)), current_(root_.frame_) {
  current_.promise().running_ = this;
}

void RunningTask::Start() {
  Resume();
  if (!done_) waitingTasks.emplace_back(this);
}

void RunningTask::Stop() {
  done_ = true;
  // A coroutine can't be destroyed while it executes; Resume unwinds it once it suspends.
  if (!executing_) Unwind();
}

void RunningTask::Unwind() {
  awaited_ = nullptr;
  current_ = nullptr;
  // Emptying root_ first lets a local's destructor call Stop again without harm. Frames of awaited
  // tasks go too, as the Call in each caller's frame owns them.
  const Task ended = std::move(root_);
}

void RunningTask::WaitFor(Wait wait, double until) {
  wait_ = wait;
  until_ = until - kTimeTolerance;
  waitingSinceFrame_ = Time::GetFrameCount();
  waitingSinceStep_ = currentStep;
}

bool RunningTask::IsDue() const {
  // Without this, Seconds{0} would be due at once, its until_ lying just below the current time.
  const bool isLaterFrame = Time::GetFrameCount() > waitingSinceFrame_;
  switch (wait_) {
    case Wait::Seconds:
      return isLaterFrame && !(Time::GetPreciseTime() < until_);
    case Wait::RealSeconds:
      return isLaterFrame && !(Time::GetPreciseUnscaledTime() < until_);
    case Wait::Waitable:
      return !awaited_ || awaited_->IsDone();
    default:
      return false;
  }
}

bool RunningTask::AwaitsEndOfFrame() const {
  // A wait begun during step 8 is not due in step 8, but one begun after step 7 is, so a loop over
  // EndOfFrame runs once per walk.
  return wait_ == Wait::EndOfFrame && waitingSinceStep_ < currentStep;
}

bool RunningTask::CanResume() const { return !done_ && owner_ && !owner_->IsDoomed(); }

// Runs until the task waits or ends. Calls and returns between tasks come back to this loop, so
// they take no stack.
void RunningTask::Resume() {
  executing_ = true;
  wait_ = Wait::Nothing;
  awaited_ = nullptr;
  while (!done_ && wait_ == Wait::Nothing) {
    current_.done() ? ReturnToCaller() : current_.resume();
  }
  executing_ = false;
  if (done_) Unwind();
}

void RunningTask::ReturnToCaller() {
  const Task::promise_type& ended = current_.promise();
  if (ended.caller_) {
    current_ = ended.caller_;
    return;
  }
  done_ = true;
  if (ended.failure_) Guarded([&] { std::rethrow_exception(ended.failure_); });
}

void RunningTask::ResumeWithWaiters() {
  Resume();
  if (!done_) return;
  // If C waits for B and B for A, the end of A resumes both in this step: B's waiters join the
  // list as B ends. The index survives that growth.
  std::vector<Handle<RunningTask>> woken = std::exchange(waiters_, {});
  for (std::size_t i = 0; i < woken.size(); ++i) {
    RunningTask* waiter = woken[i].Get();
    if (!waiter || !waiter->CanResume() || waiter->wait_ != Wait::Waitable) continue;
    if (waiter->IsDue()) waiter->Resume();
    if (waiter->done_) woken.insert(woken.end(), waiter->waiters_.begin(), waiter->waiters_.end());
  }
}

void RunningTask::ResumeWhere(bool (RunningTask::*isDue)() const) {
  ++currentStep;
  // Tasks started during the walk are appended beyond count and left for a later step; erasing
  // waits until the end to keep the indices valid.
  for (std::size_t i = 0, count = waitingTasks.size(); i < count; ++i) {
    RunningTask& task = *waitingTasks[i];
    if (task.CanResume() && (task.*isDue)()) task.ResumeWithWaiters();
  }
  std::erase_if(waitingTasks, [](const Ref<RunningTask>& task) { return task->done_; });
}

void RunningTask::Rewind(const Time::Rewind& rewind) {
  for (const Ref<RunningTask>& task : waitingTasks) {
    // With until_ at 3605 and a rewind by 3600, the wait ends at 5.
    if (task->wait_ == Wait::Seconds) task->until_ -= rewind.time;
    if (task->wait_ == Wait::RealSeconds) task->until_ -= rewind.unscaledTime;
  }
}

void RunningTask::ResumeDue() { ResumeWhere(&RunningTask::IsDue); }

void RunningTask::ResumeAtEndOfFrame() { ResumeWhere(&RunningTask::AwaitsEndOfFrame); }

}  // namespace velto
