/*
 * Runs a frame as one fixed sequence in Step, where module calls alternate with component hooks,
 * tasks and destruction. Module calls go through Run, which guards each module on its own, so a
 * failure in one does not cost the others their turn. The destructor keeps an order too: quit
 * hooks, module stops, the scene, then the modules themselves.
 */
#include "velto/scene/FrameLoop.h"

#include "velto/scene/HookScheduler.h"
#include "velto/scene/Scene.h"
#include "velto/scene/Time.h"

namespace velto {

FrameLoop::FrameLoop() {
  Time::state_ = {};
  ++runMark_;
}

FrameLoop::~FrameLoop() {
  Scene::Notify(Hook::Quit, [](Component& component) { component.OnQuit(); });
  for (auto module = modules_.rbegin(); module != modules_.rend(); ++module) {
    Guarded([&] { (*module)->Stop(); });
  }
  Scene::Clear();
  RunningTask::ResumeDue();  // All are stopped by now: this drops them.
  DestroyDoomedObjects();
  CollectUnreferenced();
  while (!modules_.empty()) {
    // Collecting after each removal lets go of what only that module held while the modules added
    // before it still exist.
    modules_.pop_back();
    CollectUnreferenced();
  }
  ++runMark_;
}

void FrameLoop::Add(std::unique_ptr<Module> module) { modules_.push_back(std::move(module)); }

void FrameLoop::Step(float realSeconds) {
  Time::BeginFrame(realSeconds);
  Run(&Module::ReadInput);
  Run(&Module::BeginFrame);
  HookScheduler::RunFirstFrame();
  while (Time::NextPhysicsStep()) {
    Run(&Module::BeginPhysicsStep);
    HookScheduler::RunPhysicsStep();
    Run(&Module::SimulatePhysics);
  }
  Run(&Module::BeforeFrameHooks);
  HookScheduler::RunEveryFrame();
  Run(&Module::AfterFrameHooks);
  RunningTask::ResumeDue();
  Run(&Module::Animate);
  HookScheduler::RunLateFrame();
  Run(&Module::AfterLateHooks);
  Run(&Module::RebuildCanvases);
  Run(&Module::Draw);
  RunningTask::ResumeAtEndOfFrame();
  // After the end-of-frame tasks, so that what they doom still goes in this frame.
  DestroyDoomedObjects();
  Run(&Module::Present);
  CollectUnreferenced();
}

void FrameLoop::Run(void (Module::*step)()) {
  for (const std::unique_ptr<Module>& module : modules_) Guarded([&] { (*module.*step)(); });
}

}  // namespace velto
