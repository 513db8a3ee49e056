/*
 * Routes engine hooks and animation clip events into Lua functions held in one array of slots.
 * Bind reads the bindings, adds the component and passes module and slots to Initilize; from then
 * on a hook goes through CallSlot or CallFrameSlot, which skip an unbound slot. The clip handlers
 * registered by DescribeClipEvents can call a slot at once or, when DealFrameAnimationEvent is
 * bound, queue the event until the script collects it with FetchFrameAnimationEvent. Cleanup
 * empties module and slots together, so later calls find nothing bound.
 */
#include "scripting/bridge/LuaComponent.h"

#include <algorithm>

#include "battle/animation/MoveCurveObject.h"
#include "battle/collision/BodyBoxConfigObject.h"
#include "battle/collision/BoxConfigObject.h"
#include "battle/collision/HugBoxConfigObject.h"
#include "battle/data/HeroAttackCheckPointObject.h"
#include "scripting/core/GLog.h"
#include "scripting/core/PendingTask.h"
#include "velto/animation/AnimationClip.h"
#include "velto/core/Math.h"
#include "velto/physics/Collider.h"
#include "velto/scene/SceneObject.h"

using namespace velto;

namespace {

constexpr float kPercent = 100;

// Compares the function name stored in the clip's event, not a slot. OnAnimationAttackStart is not
// in this group and keeps its place among the other events.
bool IsFetchedFirst(const Ref<AnimationEvent>& event) {
  const std::string& name = event->functionName;
  return name == "OnAnimationAttackWarningEnd" || name == "OnAnimationAttack" ||
         name == "OnAnimationAttackPve";
}

}  // namespace

void LuaComponent::Describe(Class<LuaComponent>& c) {
  c.Base<ScriptBehaviour>()
      .StaticMethod("Bind(sceneObject, module, bindings!)", &Bind)
      .Doc(
          "Adds a new component. The bindings are pairs: {LuaComponentFunc.OnEveryFrame, f}; "
          "they may be left out only with a nil module, which binds nothing.")
      .StaticMethod("GetLuaComponent(sceneObject)", &GetLuaComponent)
      .StaticMethod("ConvertObjectParameterToHeroAttackCheckPoint(event)",
                    &ConvertObjectParameterToHeroAttackCheckPoint)
      .StaticMethod("ConvertObjectParameterToMoveCurve(event)", &ConvertObjectParameterToMoveCurve)
      .Method("FetchFrameAnimationEvent", &LuaComponent::FetchFrameAnimationEvent)
      .Method("ClearFrameAnimationEvent", &LuaComponent::ClearFrameAnimationEvent)
      .Method("OnAnimatorStateEnter(stateHash, tagHash)", &LuaComponent::OnAnimatorStateEnter)
      .Method("OnAnimatorStateExit(stateHash, tagHash)", &LuaComponent::OnAnimatorStateExit)
      .Property("LuaModule", &LuaComponent::LuaModule);
  DescribeClipEvents(c);
}

// The message names must match the function names stored in the clips. OnPlayCameraShakePve gets
// an empty handler, so it is accepted but neither queued nor passed to Lua.
void LuaComponent::DescribeClipEvents(Class<LuaComponent>& c) {
// One name serves as both message text and slot, so the two cannot drift apart. A type given after
// it becomes an extra argument for the Lua function: the event's object cast to that type.
#define CLIP_EVENT(name, ...) \
  c.Message(#name, &LuaComponent::OnClipEvent<Slot::name __VA_OPT__(, ) __VA_ARGS__>)
  CLIP_EVENT(OnAnimationEvent);
  CLIP_EVENT(OnAnimationEventPve);
  CLIP_EVENT(OnAnimationAttackEnd);
  CLIP_EVENT(OnAnimationAttackWarning, BoxConfigObject);
  CLIP_EVENT(OnAnimationAttackWarningEnd);
  CLIP_EVENT(OnAnimationBodyBox, BodyBoxConfigObject);
  CLIP_EVENT(OnAnimationHug, HugBoxConfigObject);
  CLIP_EVENT(OnAnimationHugEnd);
  CLIP_EVENT(OnAnimationForwardStart, MoveCurveObject);
  CLIP_EVENT(OnAnimationForwardStartPve, MoveCurveObject);
  CLIP_EVENT(OnAnimationForwardEnd);
  CLIP_EVENT(OnAnimationForwardEndPve);
  CLIP_EVENT(OnAnimationBackwardStart, MoveCurveObject);
  CLIP_EVENT(OnAnimationBackwardStartPve, MoveCurveObject);
  CLIP_EVENT(OnAnimationBackwardEnd);
  CLIP_EVENT(OnAnimationBackwardEndPve);
  CLIP_EVENT(OnAddCameraModifier);
  CLIP_EVENT(OnRemoveCameraModifier);
  CLIP_EVENT(OnPlayCameraShake);
#undef CLIP_EVENT

  // These events have no slot of their own, so outside queue mode they are dropped.
  const auto onlyQueue = [](LuaComponent& self, AnimationEvent& event) { self.Enqueue(event); };
  c.Message("OnAnimationAttack", &LuaComponent::OnAttackEvent<Slot::OnAnimationAttack>)
      .Message("OnAnimationAttackPve", &LuaComponent::OnAttackEvent<Slot::OnAnimationAttackPve>)
      .Message("OnAnimationAttackStart", &LuaComponent::OnAttackEvent<Slot::OnAnimationAttackStart>)
      .Message("OnAnimationJumpStart", onlyQueue)
      .Message("OnAnimationJumpStartPve", onlyQueue)
      .Message("OnAnimationJumpEnd", onlyQueue)
      .Message("OnAnimationJumpEndPve", onlyQueue)
      .Message("OnAnimationUseItem",
               [](LuaComponent& self, AnimationEvent& event) {
                 // Without an object the event is dropped, even in queue mode.
                 if (event.objectParameter) self.Enqueue(event);
               })
      .Message("OnAnimationVariableModifier",
               [](LuaComponent& self, AnimationEvent& event) {
                 // This one bypasses the queue: its slot is called at once even when the component
                 // queues its other events.
                 self.CallSlot(Slot::OnAnimationVariableModifier, event);
               })
      .Message("OnPlayCameraShakePve", [](LuaComponent&, AnimationEvent&) {});
}

LuaComponent& LuaComponent::Bind(SceneObject& object, const lua::Table& module,
                                 const lua::Table& bindings) {
  // Read first, so that a bad pair adds nothing.
  Slots slots = module ? ReadBindings(bindings) : Slots();
  LuaComponent& component = object.AddComponent<LuaComponent>();
  if (!module) GLog::LogError("LuaComponent.Initilize: initilize with nil lua table");
  component.Initilize(module, std::move(slots));
  return component;
}

// Turns the list of pairs into the slot array and raises an error at the first bad pair. When two
// pairs name the same slot, the later one wins.
LuaComponent::Slots LuaComponent::ReadBindings(const lua::Table& bindings) {
  Require(bindings, "the bindings must be a table");
  Slots slots;
  int position = 0;
  for (const lua::Value& item : bindings.GetItems()) {
    // Counts from 1, as Lua does, so the error messages name the pair by its index in the script's
    // table.
    ++position;
    Require(item.IsTable(), "binding {0} is not a pair of a slot and a function", position);
    const lua::Table pair = *item.As<lua::Table>();
    const std::optional<int> slot = pair.Get(1).As<int>();
    // The array has Max entries, so Max itself is refused: with 42 slots the highest valid number
    // is 41.
    Require(slot && *slot >= 0 && *slot < std::ssize(slots),
            "binding {0} needs a slot from 0 to {1}", position, static_cast<int>(slots.size()) - 1);
    const std::optional<lua::Function> function = pair.Get(2).As<lua::Function>();
    // A nil function passes this check and leaves the slot unbound; a value of another type is an
    // error.
    Require(function.has_value(), "binding {0} needs a function or nil", position);
    slots[static_cast<std::size_t>(*slot)] = *function;
  }
  return slots;
}

// Replaces module and slots as a whole. The hooks are set after the slots because IsBound reads
// the new array; with empty slots, all three are switched off.
void LuaComponent::Initilize(lua::Table module, Slots slots) {
  module_ = std::move(module);
  slots_ = std::move(slots);
  UseHook(Hook::EveryFrame, IsBound(Slot::OnEveryFrame));
  UseHook(Hook::LateFrame, IsBound(Slot::OnLateFrame));
  UseHook(Hook::PhysicsStep, IsBound(Slot::OnPhysicsStep));
}

void LuaComponent::Cleanup() {
  // Empties the slots as well as the module, which also turns off the frame and physics hooks.
  Initilize({}, {});
  functionsByName_.clear();
  frameAnimationEvents_.clear();
  StopAllTasks();
}

lua::Table LuaComponent::GetLuaComponent(SceneObject& object) {
  const LuaComponent* component = object.GetComponent<LuaComponent>();
  return component ? component->module_ : lua::Table();
}

lua::Function LuaComponent::GetLuaFunction(std::string_view name) {
  if (const auto cached = functionsByName_.find(name); cached != functionsByName_.end()) {
    return cached->second;
  }
  // Anything but a function counts as missing. A miss is not cached, so a function that the module
  // gains later is still found.
  const lua::Function function = GetProperty(name).As<lua::Function>().value_or(lua::Function());
  // The module's __index may have cleaned this component up.
  if (!function || !module_) return {};
  // The lookup above can run Lua code that caches the same name first; emplace then keeps that
  // entry and returns it.
  return functionsByName_.emplace(name, function).first->second;
}

lua::Value LuaComponent::GetProperty(std::string_view name) const {
  return module_ ? module_.Get(name) : lua::Value();
}

bool LuaComponent::IsBound(Slot slot) const {
  return !slots_[static_cast<std::size_t>(slot)].IsNil();
}

// Passes the module ahead of the arguments. An unbound slot gives empty results, so callers need
// no check of their own.
template <class... A>
lua::Results LuaComponent::CallSlot(Slot slot, const A&... arguments) {
  if (!IsBound(slot)) return {};
  return slots_[static_cast<std::size_t>(slot)].Call(module_, arguments...);
}

void LuaComponent::CallFrameSlot(Slot slot) {
  if (IsBound(slot)) slots_[static_cast<std::size_t>(slot)].CallOn(module_);
}

void LuaComponent::OnFirstFrame() {
  // When the script returns a PendingTask, it is started on this component, and Cleanup stops it
  // along with the others.
  const lua::Value result = CallSlot(Slot::OnFirstFrame)[0];
  // The function may have destroyed this component, which unbinds it.
  if (auto* task = Cast<PendingTask>(result.GetObject()); task && module_) task->StartOn(*this);
}

void LuaComponent::OnEveryFrame() { CallFrameSlot(Slot::OnEveryFrame); }

void LuaComponent::OnLateFrame() { CallFrameSlot(Slot::OnLateFrame); }

void LuaComponent::OnPhysicsStep() { CallFrameSlot(Slot::OnPhysicsStep); }

void LuaComponent::OnDestroyed() {
  // The script must hear of the end before Cleanup, which would unbind this very slot.
  CallSlot(Slot::OnDestroyed);
  Cleanup();
}

void LuaComponent::OnShown() { CallSlot(Slot::OnShown); }

void LuaComponent::OnHidden() { CallSlot(Slot::OnHidden); }

// Even with the slot unbound, the animator leaves a bound object's movement to the scripts.
void LuaComponent::OnRootMotion() { CallSlot(Slot::OnRootMotion); }

void LuaComponent::OnFocusChanged(bool focused) { CallSlot(Slot::OnFocusChanged, focused); }

void LuaComponent::OnPauseChanged(bool paused) { CallSlot(Slot::OnPauseChanged, paused); }

void LuaComponent::OnOverlapBegin(Collider& other) { CallSlot(Slot::OnOverlapBegin, other); }

void LuaComponent::OnOverlapKeep(Collider& other) { CallSlot(Slot::OnOverlapKeep, other); }

void LuaComponent::OnOverlapLeave(Collider& other) { CallSlot(Slot::OnOverlapLeave, other); }

void LuaComponent::OnAnimatorStateEnter(int stateHash, int tagHash) {
  CallSlot(Slot::OnAnimatorStateEnter, stateHash, tagHash);
}

void LuaComponent::OnAnimatorStateExit(int stateHash, int tagHash) {
  CallSlot(Slot::OnAnimatorStateExit, stateHash, tagHash);
}

// Holds a reference to the event, not a converted copy. The queue grows until it is fetched,
// cleared or cleaned up, so a script in queue mode has to collect it regularly.
bool LuaComponent::Enqueue(AnimationEvent& event) {
  if (!IsBound(Slot::DealFrameAnimationEvent)) return false;
  frameAnimationEvents_.emplace_back(&event);
  return true;
}

template <LuaComponentFunc kSlot, class... Asset>
void LuaComponent::OnClipEvent(AnimationEvent& event) {
  // In queue mode the slot is not called, even if bound. Otherwise an object of another type
  // reaches the script as null.
  if (!Enqueue(event)) CallSlot(kSlot, event, Cast<Asset>(event.objectParameter.Get())...);
}

template <LuaComponentFunc kSlot>
void LuaComponent::OnAttackEvent(AnimationEvent& event) {
  // An attack without its object is logged and dropped before the queue is considered, so queued
  // attacks have one.
  if (!event.objectParameter) {
    GLog::Log(
        "<color=red>[{4}] {0} missing check point data! name:[{1}] time:[{2}] ani:[{3}]</color>",
        GetName(), event.stringParameter, event.time,
        event.clip ? event.clip->GetName() : std::string(), NameOf(kSlot));
    return;
  }
  // Conversion overwrites fields of the shared attack object, so it is skipped when the event was
  // queued or nobody listens. A script that fetches queued events converts them itself.
  if (Enqueue(event) || !IsBound(kSlot)) return;
  if (auto* attack = ConvertObjectParameterToHeroAttackCheckPoint(event)) CallSlot(kSlot, attack);
}

std::optional<LuaComponent::Events> LuaComponent::FetchFrameAnimationEvent() {
  if (frameAnimationEvents_.empty()) return std::nullopt;
  // Takes the whole queue and leaves an empty one, so events that arrive later belong to the next
  // fetch.
  Events events = std::exchange(frameAnimationEvents_, {});
  // Order within each group is kept: Hug, Attack, HugEnd, AttackPve becomes Attack, AttackPve,
  // Hug, HugEnd.
  std::stable_partition(events.begin(), events.end(), IsFetchedFirst);
  return events;
}

HeroAttackCheckPointObject* LuaComponent::ConvertObjectParameterToHeroAttackCheckPoint(
    const AnimationEvent& event) {
  auto* attack = Cast<HeroAttackCheckPointObject>(event.objectParameter.Get());
  if (!attack) return nullptr;
  // The name ends before the first '#': "slash#2" gives "slash". Without one, find returns npos
  // and the whole text is the name.
  attack->attackName = event.stringParameter.substr(0, event.stringParameter.find('#'));
  attack->dmgCurrent = FloorToInt(event.floatParameter);
  attack->dmgTotal = event.intParameter;
  // The float carries two values: 3.25 with an intParameter of 5 gives dmgCurrent 3, dmgTotal 5
  // and dmgRate 25.
  const float fraction = event.floatParameter - static_cast<float>(attack->dmgCurrent);
  // With a total of 1 or less the fraction is ignored and the rate is 0.
  attack->dmgRate = attack->dmgTotal > 1 ? RoundToInt(fraction * kPercent) : 0;
  attack->simulation = false;
  attack->aniClip = event.clip.Get();
  attack->stringParam = event.stringParameter;
  return attack;
}

MoveCurveObject* LuaComponent::ConvertObjectParameterToMoveCurve(const AnimationEvent& event) {
  return Cast<MoveCurveObject>(event.objectParameter.Get());
}
