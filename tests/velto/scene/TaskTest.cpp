/*
 * Runs coroutine tasks on a script component and checks in which frame each wait ends and what
 * happens when a task is stopped or throws. The tasks write frame-stamped notes into the shared
 * journal while the tests step the loop, so an entry such as "3 slept" fixes both order and time.
 * A task runs up to its first wait inside StartTask, before a frame has passed.
 */
#include <memory>

#include "SceneFixture.h"
#include "velto/scene/Application.h"

namespace velto {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TaskTest : public SceneFixture {
 protected:
  // Members of the base are constructed first, so the log and the loop exist before this object is
  // made.
  Handle<ScriptBehaviour> owner = &SceneObject::Create("owner").AddComponent<ScriptBehaviour>();
};

void Note(const char* what) { journal.push_back(Format("{0} {1}", Time::GetFrameCount(), what)); }

Task WaitInEveryWay() {
  Note("start");
  co_await NextFrame{};
  Note("frame");
  co_await EndOfFrame{};
  Note("end");
  co_await EndOfFrame{};
  Note("end");
  Time::SetTimeScale(0.5f);
  co_await Seconds{0.04f};
  Note("scaled");
  co_await RealSeconds{0.04f};
  Note("real");
}

// A coroutine keeps its parameters in its frame, so the pointer's use count falls back once that
// frame is destroyed. With 0 frames the task ends without waiting.
Task Sleep(int frames, std::shared_ptr<int> /*heldUntilUnwound*/ = {}) {
  while (frames-- > 0) co_await NextFrame{};
  Note("slept");
}

// Takes a pointer because the leader is started after this task; the first wait gives the test
// time to fill it in.
Task Follow(const Ref<RunningTask>* leader) {
  co_await NextFrame{};
  co_await *leader;
  Note("followed");
  co_await *leader;
  Note("at once");
}

// Destroying the owner from inside stops the task at its next wait, not at once. The inner
// Sleep(0) does not start either, or "slept" would be in the journal.
Task StopItself(Handle<ScriptBehaviour> owner, std::shared_ptr<int> /*heldUntilUnwound*/) {
  co_await NextFrame{};
  DestroyImmediate(&owner->GetSceneObject());
  Note("runs on");
  co_await Sleep(0);
  Note("never");
}

Task Throw() {
  co_await NextFrame{};
  Fail("broken");
}

Task Call(Task inner) {
  co_await std::move(inner);
  Note("returned");
}

TEST_F(TaskTest, EachWaitEndsInItsFrame) {
  const Ref<RunningTask> task = owner->StartTask(WaitInEveryWay());
  Frames(10);
  // At 0.02 s a frame and half speed, 0.04 scaled seconds take four frames, from 2 to 6; 0.04 real
  // seconds then take two, up to 8.
  EXPECT_THAT(journal, ElementsAre("0 start", "1 frame", "1 end", "2 end", "6 scaled", "8 real"));
  EXPECT_TRUE(task->IsDone());
}

TEST_F(TaskTest, AWaiterResumesInTheStepInWhichItsTaskEnds) {
  Ref<RunningTask> leader;
  owner->StartTask(Follow(&leader));
  leader = owner->StartTask(Sleep(3));
  Frames(4);
  // The follower was started first, yet it resumes in frame 3 with its leader. Waiting for a task
  // that is already done costs no frame.
  EXPECT_THAT(journal, ElementsAre("3 slept", "3 followed", "3 at once"));
}

TEST_F(TaskTest, StoppingUnwindsAndRunsNothingElse) {
  const auto held = std::make_shared<int>();
  owner->StartTask(Call(Sleep(1, held)))->Stop();
  EXPECT_EQ(held.use_count(), 1);

  owner->StartTask(Sleep(1, held));
  owner->GetSceneObject().SetActive(false);
  EXPECT_EQ(held.use_count(), 1);
  EXPECT_TRUE(owner->StartTask(Sleep(0))->IsDone());
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("inactive")));

  owner->GetSceneObject().SetActive(true);
  owner->StartTask(StopItself(owner, held));
  Frames(3);
  EXPECT_EQ(held.use_count(), 1);
  EXPECT_THAT(journal, ElementsAre("1 runs on"));
}

TEST_F(TaskTest, AnExceptionEndsOnlyItsTask) {
  owner->StartTask(Call(Throw()));
  owner->StartTask(Call(Sleep(1)));
  Frames(2);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("broken")));
  // The exception passes through the outer Call and skips its note, so the one "returned" comes
  // from the second task.
  EXPECT_THAT(journal, ElementsAre("1 slept", "1 returned"));
}

template <typename Wait>
Task WaitOnce(Wait wait, const char* what) {
  co_await wait;
  Note(what);
}

// With a fixed step the clocks start from 0 with the scripts; what waited already waits no longer.
TEST_F(TaskTest, WaitsFromBeforeTheScriptsKeepWhatTheyHadLeft) {
  Application::Reset({.fixedStep = true});
  Frames(3);
  owner->StartTask(WaitOnce(Seconds{0.1f}, "scaled"));
  owner->StartTask(WaitOnce(RealSeconds{0.1f}, "real"));
  const Handle<SceneObject> doomed = &SceneObject::Create("doomed");
  DestroyAfter(doomed.Get(), 0.09f);
  // A wait of 0.1 s is five frames: two pass here and three remain after the clock goes back to 0,
  // which gives 3 + 2 + 3 = 8. The doomed object has 0.05 s left, so it outlives two more frames
  // but not the third.
  Frames(2);
  Application::NoteScriptsStarted();
  EXPECT_EQ(Time::GetPreciseTime(), 0);
  Frames(2);
  EXPECT_TRUE(doomed);
  Frames(1);
  EXPECT_THAT(journal, ElementsAre("8 scaled", "8 real"));
  EXPECT_FALSE(doomed);
  Application::Reset({});
}

}  // namespace
}  // namespace velto
