#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <vector>

#include "velto/scene/Object.h"
#include "velto/scene/Task.h"

namespace velto {

class Collider;
struct Collision;
class RenderTexture;
class SceneObject;
class Transform;

// Every hook of Component that is called only on the classes that override it.
#define VELTO_HOOKS(HOOK) \
  HOOK(PhysicsStep)       \
  HOOK(EveryFrame)        \
  HOOK(LateFrame)         \
  HOOK(DrawSceneView)     \
  HOOK(FirstFrame)        \
  HOOK(Moved)             \
  HOOK(ParentChanged)     \
  HOOK(ChildrenChanged)   \
  HOOK(FocusChanged)      \
  HOOK(PauseChanged)      \
  HOOK(Quit)              \
  HOOK(Shown)             \
  HOOK(Hidden)            \
  HOOK(WillDraw)          \
  HOOK(BeforeCulling)     \
  HOOK(AfterDrawing)      \
  HOOK(Image)             \
  HOOK(RootMotion)        \
  HOOK(PressDown)         \
  HOOK(PressUp)           \
  HOOK(OverlapBegin)      \
  HOOK(OverlapKeep)       \
  HOOK(OverlapLeave)      \
  HOOK(CollisionBegin)

#define VELTO_HOOK_NAME(name) name,
enum class Hook { VELTO_HOOKS(VELTO_HOOK_NAME) };
#undef VELTO_HOOK_NAME

constexpr std::uint32_t BitOf(Hook hook) { return 1u << static_cast<int>(hook); }

// One aspect of a scene object. Make one with SceneObject::AddComponent. Its constructor only sets
// defaults: the scene object and the stored fields are in place from OnCreated on.
//
// A hook's exception is logged and ends only that call. After anything that can reach Lua, the
// component may have been destroyed: its memory is still good, and IsAlive() tells.
class Component : public Object {
 public:
  static void Describe(Class<Component>& c);

  // A component has its scene object's name.
  const std::string& GetName() const final;
  void SetName(std::string name) final;
  bool IsDoomed() const final;
  Ref<Object> Clone() const final;
  Shared* GetKeeper() final;

  SceneObject& GetSceneObject() const { return *sceneObject_; }
  Transform& GetTransform() const;

  // Short for the scene object's own; defined in SceneObject.h.
  template <class T>
  T* GetComponent() const;

  // Whether it is between OnEnabled and OnDisabled.
  bool IsActiveAndEnabled() const { return running_; }

  // Runs the task's first step and keeps it going until it ends or is stopped, or this component is
  // destroyed or its scene object deactivated. On an inactive object it logs an error and gives a
  // task that has ended.
  Ref<RunningTask> StartTask(Task task);
  void StopAllTasks();

  // At the first activation of the scene object, enabled or not.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}
  // Only for a component that was created.
  virtual void OnDestroyed() {}

  // The hooks below reach only components that are active and enabled.

  // At the start of the frame after its first enabling, before its other frame hooks.
  virtual void OnFirstFrame() {}
  virtual void OnPhysicsStep() {}
  virtual void OnEveryFrame() {}
  virtual void OnLateFrame() {}
  // After the late hooks, only when the engine shows the scene view: what an editor would draw
  // there, through SceneView.
  virtual void OnDrawSceneView() {}

  // The world pose changed. Not called again until someone has read it. It may only take note.
  virtual void OnMoved() {}
  // This object or one above it has a new parent.
  virtual void OnParentChanged() {}
  // A child came, left or changed its place among its siblings.
  virtual void OnChildrenChanged() {}

  virtual void OnFocusChanged(bool /*focused*/) {}
  virtual void OnPauseChanged(bool /*paused*/) {}
  virtual void OnQuit() {}

  // Beside a renderer: it came into, or left, every camera's sight; a camera is about to draw it.
  virtual void OnShown() {}
  virtual void OnHidden() {}
  virtual void OnWillDraw() {}

  // Beside a camera. A null destination is the screen.
  virtual void OnBeforeCulling() {}
  virtual void OnAfterDrawing() {}
  virtual void OnImage(RenderTexture& /*source*/, RenderTexture* /*destination*/) {}

  // Beside an animator, in place of its applying the root motion.
  virtual void OnRootMotion() {}

  // Beside a collider.
  virtual void OnPressDown() {}
  virtual void OnPressUp() {}
  virtual void OnOverlapBegin(Collider& /*other*/) {}
  virtual void OnOverlapKeep(Collider& /*other*/) {}
  virtual void OnOverlapLeave(Collider& /*other*/) {}
  virtual void OnCollisionBegin(const Collision& /*collision*/) {}

  bool HasHook(Hook hook) const { return hooks_ & BitOf(hook); }

  // The hooks that T overrides.
  template <class T>
  static constexpr std::uint32_t HooksOf() {
#define VELTO_HOOK_BIT(name)                                                       \
  | (requires {                                                                    \
    requires std::same_as<decltype(&T::On##name), decltype(&Component::On##name)>; \
  } ? 0 : BitOf(Hook::name))
    return 0u VELTO_HOOKS(VELTO_HOOK_BIT);
#undef VELTO_HOOK_BIT
  }

 protected:
  // Switches one of this class's hooks off or on again for this component alone.
  void UseHook(Hook hook, bool use);

  void OnDoomed() final;
  void TearDown() final;

 private:
  friend class Behaviour;
  friend class HookScheduler;
  friend class Scene;
  friend class SceneObject;

  static constexpr int kFrameHooks = 4;  // the first hooks, which are run from lists
  static constexpr int kUnlisted = -1;

  // Calls whichever of OnCreated, OnEnabled and OnDisabled is due. Safe to call at any time.
  void Reconcile();
  void BeginDestruction();
  void AnnounceDestruction();
  void FinishDestruction();

  std::uint32_t hooks_ = 0;
  SceneObject* sceneObject_ = nullptr;
  std::vector<Ref<RunningTask>> tasks_;
  int listIndex_[kFrameHooks] = {kUnlisted, kUnlisted, kUnlisted, kUnlisted};
  bool enabled_ = true;
  bool creating_ = false;
  bool created_ = false;
  bool running_ = false;
  bool awaitsFirstFrame_ = false;
  bool hadFirstFrame_ = false;
  bool destroying_ = false;
};

// A component that can be switched off.
class Behaviour : public Component {
 public:
  static void Describe(Class<Behaviour>& c);

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
};

// The base of the framework's components.
class ScriptBehaviour : public Behaviour {
 public:
  static void Describe(Class<ScriptBehaviour>& c);
};

}  // namespace velto
