#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scripting/bridge/LuaComponentFunc.h"
#include "velto/animation/AnimationEvent.h"
#include "velto/lua/Function.h"
#include "velto/lua/Table.h"
#include "velto/scene/Component.h"

class HeroAttackCheckPointObject;
class MoveCurveObject;

// Binds a scene object to a Lua module table: the engine's hooks and the battle events of the
// object's clips call the functions in its slots, each with the module first.
class LuaComponent : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<LuaComponent>& c);

  using Events = std::vector<velto::Ref<velto::AnimationEvent>>;

  // Always adds a new component, also for a nil module. The bindings are {slot, function} pairs.
  static LuaComponent& Bind(velto::SceneObject& object, const velto::lua::Table& module,
                            const velto::lua::Table& bindings);
  // The module of the object's first LuaComponent; empty when there is none.
  static velto::lua::Table GetLuaComponent(velto::SceneObject& object);

  // Fills the event's attack definition in place, so it holds until the next event that names it.
  // Both give null when the event carries something else.
  static HeroAttackCheckPointObject* ConvertObjectParameterToHeroAttackCheckPoint(
      const velto::AnimationEvent& event);
  static MoveCurveObject* ConvertObjectParameterToMoveCurve(const velto::AnimationEvent& event);

  const velto::lua::Table& LuaModule() const { return module_; }

  // A function that was found once stays cached, even if the module replaces it.
  velto::lua::Function GetLuaFunction(std::string_view name);
  // Calls the module's function with the module first. A missing one gives no results.
  template <class... A>
  velto::lua::Results CallLuaFunction(std::string_view name, const A&... arguments) {
    const velto::lua::Function function = GetLuaFunction(name);
    return function ? function.Call(module_, arguments...) : velto::lua::Results();
  }

  velto::lua::Value GetProperty(std::string_view name) const;
  template <class T>
  void SetProperty(std::string_view name, const T& value) const {
    if (module_) module_.Set(name, value);
  }

  // Empties the queue and gives its events, attacks first; nothing when it was empty.
  std::optional<Events> FetchFrameAnimationEvent();
  void ClearFrameAnimationEvent() { frameAnimationEvents_.clear(); }

  void OnAnimatorStateEnter(int stateHash, int tagHash);
  void OnAnimatorStateExit(int stateHash, int tagHash);

  // Lets go of everything in Lua. The component stays, and ignores every later event.
  void Cleanup();

  void OnFirstFrame() override;
  void OnEveryFrame() override;
  void OnLateFrame() override;
  void OnPhysicsStep() override;
  void OnDestroyed() override;
  void OnShown() override;
  void OnHidden() override;
  void OnRootMotion() override;
  void OnFocusChanged(bool focused) override;
  void OnPauseChanged(bool paused) override;
  void OnOverlapBegin(velto::Collider& other) override;
  void OnOverlapKeep(velto::Collider& other) override;
  void OnOverlapLeave(velto::Collider& other) override;

 private:
  using Slot = LuaComponentFunc;
  using Slots = std::array<velto::lua::Function, static_cast<int>(Slot::Max)>;

  static void DescribeClipEvents(velto::Class<LuaComponent>& c);
  static Slots ReadBindings(const velto::lua::Table& bindings);

  void Initilize(velto::lua::Table module, Slots slots);
  bool IsBound(Slot slot) const;
  template <class... A>
  velto::lua::Results CallSlot(Slot slot, const A&... arguments);
  void CallFrameSlot(Slot slot);

  // False, and nothing is queued, unless the component is in queue mode.
  bool Enqueue(velto::AnimationEvent& event);
  template <Slot kSlot, class... Asset>
  void OnClipEvent(velto::AnimationEvent& event);
  template <Slot kSlot>
  void OnAttackEvent(velto::AnimationEvent& event);

  velto::lua::Table module_;
  Slots slots_;
  std::map<std::string, velto::lua::Function, std::less<>> functionsByName_;
  Events frameAnimationEvents_;
};
