#pragma once

namespace velto {

// An area of the engine that has work to do in every frame. The calls are declared in the order of
// the frame; within each, modules take turns in the order in which they were added.
//
// A module is made before the first scene and destroyed after the last object. A process may run
// several engines one after another, so it leaves the area's static state as it found it.
class Module {
 public:
  virtual ~Module() = default;

  virtual void ReadInput() {}
  // Finishes requests and loads scenes. Then: first-frame hooks.
  virtual void BeginFrame() {}
  // Around the hooks of each physics step.
  virtual void BeginPhysicsStep() {}
  virtual void SimulatePhysics() {}
  // Around the per-frame hooks. Then: tasks.
  virtual void BeforeFrameHooks() {}
  virtual void AfterFrameHooks() {}
  // Then: late hooks.
  virtual void Animate() {}
  virtual void AfterLateHooks() {}
  virtual void RebuildCanvases() {}
  // Then: end-of-frame tasks and deferred destruction.
  virtual void Draw() {}
  virtual void Present() {}

  // Once, after the quit hooks and before the scene is destroyed; the last module first.
  virtual void Stop() {}
};

}  // namespace velto
