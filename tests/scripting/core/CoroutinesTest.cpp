/*
 * Runs two endless counting tasks to show that they share one host, survive a scene change and
 * stop when told.
 */
#include "scripting/core/Coroutines.h"
#include "support/LuaTest.h"
#include "velto/scene/Scene.h"

using namespace velto;

namespace {

using CoroutinesTest = LuaTest;

Task CountFrames(int* count) {
  while (true) {
    ++*count;
    co_await NextFrame();
  }
}

TEST_F(CoroutinesTest, TasksShareOneHostAndOutliveScenes) {
  Coroutines::StopAll();
  EXPECT_EQ(SceneObject::Find("COROUTINES"), nullptr);

  int first = 0, second = 0;
  const Ref<RunningTask> task = Coroutines::Run(CountFrames(&first));
  Coroutines::Run(CountFrames(&second));
  EXPECT_EQ(Scene::FindAll<Coroutines::CoreCoroutines>().size(), 1);
  Coroutines::StopCoroutine(task);
  Scene::Replace("Next", {});
  Frames(2);
  Coroutines::StopAll();
  Frames(2);
  // Run goes to the first co_await at once, so first is 1; second gains one in each of two frames,
  // 1 + 2 = 3.
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 3);
}

}  // namespace
