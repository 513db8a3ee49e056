#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

#include "velto/core/Class.h"
#include "velto/scene/Time.h"

namespace velto {

class Component;
class RunningTask;

// What a task can `co_await`, besides a Ref to a Waitable and another Task.
struct NextFrame {};
struct EndOfFrame {};  // after drawing, when the pixels can be read
struct Seconds {       // of game time; at least until the next frame
  float seconds;
};
struct RealSeconds {  // the same, whatever the time scale
  float seconds;
};

// Something that finishes later: a request or a running task. A task that waits for it resumes in
// the first task step that finds it done, or at once if it is done already.
class Waitable : public Shared {
 public:
  static void Describe(Class<Waitable>& c);

  virtual bool IsDone() const = 0;
};

// A routine that runs in steps over several frames: a coroutine that returns Task. It does nothing
// until Component::StartTask takes it, or another task awaits it, which runs it like a function
// call: stopping the caller stops it, and its exception reaches the caller.
//
// Stopping a task destroys its locals and runs nothing else. A task that stops itself runs on to
// its next co_await. Take parameters by value, and keep objects across waits in a Ref or Handle.
class [[nodiscard]] Task {
 public:
  class promise_type;

  Task(Task&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  ~Task() {
    if (frame_) frame_.destroy();
  }

 private:
  friend class RunningTask;
  using Frame = std::coroutine_handle<promise_type>;

  explicit Task(Frame frame) : frame_(frame) {}

  Frame frame_;
};

class Task::promise_type {
 public:
  struct Pause : std::suspend_always {
    bool isOver = false;
    bool await_ready() const noexcept { return isOver; }
  };
  struct Call : std::suspend_always {
    Task task;
    void await_resume() const;
  };

  Task get_return_object() { return Task(Frame::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { failure_ = std::current_exception(); }

  Pause await_transform(NextFrame);
  Pause await_transform(EndOfFrame);
  Pause await_transform(Seconds wait);
  Pause await_transform(RealSeconds wait);
  Pause await_transform(Waitable* awaited);  // null counts as done
  template <class T>
  Pause await_transform(const Ref<T>& awaited) {
    return await_transform(awaited.Get());
  }
  Call await_transform(Task&& task);

 private:
  friend class RunningTask;

  RunningTask* running_ = nullptr;
  Frame caller_;
  std::exception_ptr failure_;
};

// A task that has been started. It is done once it has ended, failed or been stopped.
class RunningTask final : public Waitable {
 public:
  static void Describe(Class<RunningTask>& c);

  // The frame loop's two task steps.
  static void ResumeDue();
  static void ResumeAtEndOfFrame();
  // Keeps every wait for seconds as long as it was when the clocks go back.
  static void Rewind(const Time::Rewind& rewind);

  RunningTask(Component& owner, Task task);

  bool IsDone() const override { return done_; }
  void Stop();

 private:
  friend class Component;
  friend class Task::promise_type;

  enum class Wait { Nothing, Seconds, RealSeconds, EndOfFrame, Waitable };

  static void ResumeWhere(bool (RunningTask::*isDue)() const);

  void Start();
  void WaitFor(Wait wait, double until = 0);
  bool IsDue() const;
  bool AwaitsEndOfFrame() const;
  bool CanResume() const;
  void ResumeWithWaiters();
  void Resume();
  void ReturnToCaller();
  void Unwind();

  Handle<Component> owner_;
  Task root_;
  Task::Frame current_;
  Wait wait_ = Wait::Nothing;
  double until_ = 0;
  int waitingSinceFrame_ = 0;
  std::uint64_t waitingSinceStep_ = 0;
  Ref<Waitable> awaited_;
  std::vector<Handle<RunningTask>> waiters_;
  bool executing_ = false;
  bool done_ = false;
};

}  // namespace velto
