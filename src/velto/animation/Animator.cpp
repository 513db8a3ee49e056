/*
 * Steps a state machine built from the controller's graph, and turns its result into a pose, root
 * motion and calls to scripts. Most of the public calls first go through GetMachine, which builds
 * or refreshes machine_, and then use machine_ directly. Update finishes its work with the machine
 * before the first script runs, because a script may replace the machine, step the animator again
 * or destroy it. Clip events and state calls therefore wait in notices_, which belongs to the
 * animator and outlives the machine.
 */
#include "velto/animation/Animator.h"

#include <cmath>

#include "velto/animation/Rig.h"
#include "velto/animation/StateMachine.h"
#include "velto/scene/SceneObject.h"
#include "velto/scene/StepList.h"

namespace velto {
namespace {

// Receivers that step their own animator could feed the queue for ever.
constexpr std::size_t kMaxNoticesPerDelivery = 10'000;

// A name built from a hash has no text, so messages show the number instead.
std::string TextOf(AnimatorName name) {
  return name.text.empty() ? std::to_string(name.hash) : Format("\"{0}\"", name.text);
}

void RequireFinite(float value, const char* what) {
  Require(std::isfinite(value), "{0} must be finite", what);
}

// A state without a clip gives an empty list, not an entry with a null clip.
std::vector<AnimatorClipInfo> ClipInfoOf(const StateMachine::Playback& playback, float weight) {
  if (!playback.clip) return {};
  return {{playback.clip, weight}};
}

// Scripts give a state or a parameter as a hash or as a name.
template <class Name>
void DescribeNamed(Class<Animator>& c) {
  using Layer = std::optional<int>;
  using Time = std::optional<float>;
  // A layer left out by the script becomes kAnyLayer, while a time left out stays empty, so that
  // CrossFade can tell it from an explicit 0.
  c.Method("Play(state, layer, normalizedTime)",
           [](Animator& self, Name state, Layer layer, Time time) {
             self.Play(state, layer.value_or(Animator::kAnyLayer), time);
           })
      .Method("CrossFade(state, seconds, layer, normalizedTime)",
              [](Animator& self, Name state, float seconds, Layer layer, Time time) {
                self.CrossFade(state, seconds, layer.value_or(Animator::kAnyLayer), time);
              })
      .Method("HasState(layer, state)",
              [](Animator& self, int layer, Name state) { return self.HasState(layer, state); })
      .Method("GetBool(parameter)", [](Animator& self, Name name) { return self.GetBool(name); })
      .Method("GetFloat(parameter)", [](Animator& self, Name name) { return self.GetFloat(name); })
      .Method("GetInteger(parameter)",
              [](Animator& self, Name name) { return self.GetInteger(name); })
      .Method("SetBool(parameter, value)",
              [](Animator& self, Name name, bool value) { self.SetBool(name, value); })
      .Method("SetFloat(parameter, value, dampTime, deltaTime)",
              [](Animator& self, Name name, float value, float dampTime, float deltaTime) {
                self.SetFloat(name, value, dampTime, deltaTime);
              })
      .Method("SetFloat(parameter, value)",
              [](Animator& self, Name name, float value) { self.SetFloat(name, value); })
      .Method("SetInteger(parameter, value)",
              [](Animator& self, Name name, int value) { self.SetInteger(name, value); })
      .Method("SetTrigger(parameter)", [](Animator& self, Name name) { self.SetTrigger(name); })
      .Method("ResetTrigger(parameter)",
              [](Animator& self, Name name) { self.ResetTrigger(name); });
}

}  // namespace

void Animator::Describe(Class<Animator>& c) {
  c.Base<Behaviour>()
      .Doc("Runs a controller and poses the objects below it.")
      .Property("controller", &Animator::GetController, &Animator::SetController, Stored | Script)
      .Property("avatar", &Animator::GetAvatar, &Animator::SetAvatar, Stored | Script)
      .Doc("Without one it poses nothing.")
      .Property("speed", &Animator::GetSpeed, &Animator::SetSpeed, Stored | Script)
      .Field("applyRootMotion", &Animator::applyRootMotion_)
      .Property("deltaPosition", &Animator::GetDeltaPosition)
      .Property("layerCount", &Animator::GetLayerCount)
      .Property("parameters", &Animator::GetParameters)
      .Property("parameterCount",
                [](Animator& self) { return static_cast<int>(self.GetParameters().size()); })
      .StaticMethod("StringToHash(name)", &Animator::StringToHash)
      .Method("Update(seconds)", &Animator::Update)
      .Doc("Steps it by hand, also while it is disabled.")
      .Method("Rebind", &Animator::Rebind)
      .Method("GetBoneTransform(bone)", &Animator::GetBoneTransform)
      .Method("IsInTransition(layer)", &Animator::IsInTransition)
      .Method("GetCurrentAnimatorStateInfo(layer)", &Animator::GetCurrentAnimatorStateInfo)
      .Method("GetNextAnimatorStateInfo(layer)", &Animator::GetNextAnimatorStateInfo)
      .Method("GetCurrentAnimatorClipInfo(layer)", &Animator::GetCurrentAnimatorClipInfo)
      .Method("GetNextAnimatorClipInfo(layer)", &Animator::GetNextAnimatorClipInfo)
      .Method("GetLayerIndex(name)", &Animator::GetLayerIndex)
      .Method("GetLayerName(layer)", &Animator::GetLayerName)
      .Method("GetLayerWeight(layer)", &Animator::GetLayerWeight)
      .Method("SetLayerWeight(layer, weight)", &Animator::SetLayerWeight)
      .Method("GetParameter(index)", &Animator::GetParameter);
  // Registers the same methods twice, once for hashes and once for names.
  DescribeNamed<int>(c);
  DescribeNamed<std::string_view>(c);
}

Animator::Animator() : avatar_(Make<Avatar>()) {}

Animator::~Animator() = default;

void Animator::OnEnabled() { StepList<Animator>::Add(*this); }

// Disabling only the component keeps machine_, so states and parameters carry on when it is
// enabled again. They are lost only when the object itself is inactive in the hierarchy.
void Animator::OnDisabled() {
  StepList<Animator>::Remove(*this);
  if (!GetSceneObject().IsActiveInHierarchy()) machine_.reset();
}

// Only stores the reference. The next GetMachine call compares the graphs and decides whether the
// running machine can stay.
void Animator::SetController(AnimatorControllerBase* controller) { controller_ = controller; }

// The controller may have been replaced, destroyed or given another graph since the last call.
StateMachine* Animator::GetMachine() {
  // Graphs are compared by address. An override controller hands out the graph of the controller
  // it wraps, so switching between the two keeps the states and parameters and only passes the new
  // controller on, which changes the clips that play.
  const StateGraph* graph = controller_ ? controller_->GetGraph().get() : nullptr;
  if (!graph) {
    machine_.reset();
  } else if (machine_ && &machine_->GetGraph() == graph) {
    machine_->SetController(*controller_);
  } else {
    // The behaviour clones belong to the run that ends here, so a new machine starts with none.
    machine_ = std::make_unique<StateMachine>(*controller_);
    behaviours_.clear();
  }
  return machine_.get();
}

// The cached bones were found by the old avatar, so they are dropped before it is replaced.
void Animator::SetAvatar(Avatar* avatar) {
  ForgetBones();
  avatar_ = avatar;
}

// Looks a bone up on first use and caches the handle. An empty handle, whether the bone was not
// found or is gone since, is searched for again at the next call. The cast turns a negative value
// into a huge index, so one range check covers both ends; LastBone itself is out of range too.
Transform* Animator::GetBoneTransform(HumanoidBone bone) {
  const auto index = static_cast<std::size_t>(bone);
  if (!avatar_ || index >= bones_.size()) return nullptr;
  if (!bones_[index]) bones_[index] = avatar_->FindBone(GetTransform(), bone);
  return bones_[index].Get();
}

void Animator::ForgetBones() {
  bones_ = {};
  if (!rig_) return;
  // A Begin and Apply with no Mix between them puts the rest pose back. It has to happen before
  // the rig is dropped, and the next Pose then builds a new one.
  rig_->Begin();
  rig_->Apply();
  rig_.reset();
}

void Animator::Rebind() {
  ForgetBones();
  // The next GetMachine call builds a machine with the default states and parameters.
  machine_.reset();
}

void Animator::SetSpeed(float speed) {
  RequireFinite(speed, "an animator's speed");
  speed_ = speed;
}

// Runs one step in a fixed order: machine, pose, root motion, then scripts. It may be called again
// from inside a script that it started.
void Animator::Update(float seconds) {
  RequireFinite(seconds, "an animator's step");
  // Cleared before the early return, so a step without a machine reports no motion instead of the
  // last one.
  deltaPosition_ = {};
  StateMachine* machine = IsAlive() ? GetMachine() : nullptr;
  if (!machine) return;

  // A product of two floats is exact in double, so nothing is rounded before the machine receives
  // it.
  machine->Step(static_cast<double>(seconds) * static_cast<double>(speed_));
  // Without an avatar only the pose is skipped; root motion, events and state calls go on.
  if (avatar_) Pose(*machine);
  MeasureRootMotion(*machine);
  // Moved out of the machine because a receiver may destroy it during delivery. Past the limit,
  // notices are dropped.
  for (StateNotice& notice : machine->GetNotices()) {
    if (notices_.size() < kMaxNoticesPerDelivery) notices_.push_back(std::move(notice));
  }
  machine->GetNotices().clear();

  // From here on scripts run, and may replace the machine or destroy this component.
  if (delivering_) return ApplyRootMotion();
  // A nested Update has returned by now: it left its notices for the outer DeliverNotices loop and
  // applied its root motion without calling the hook, which keeps scripts from recursing through
  // it.
  delivering_ = true;
  Guarded([&] { MoveRoot(); });
  DeliverNotices();
  delivering_ = false;
}

// Shares weigh the playbacks against each other inside a layer, and the layer's own weight is
// applied once, in EndLayer. With shares 0.7 and 0.3 and a layer weight of 0.5, the two clips are
// mixed first and the result then enters at 0.5. Layers go in the machine's order, and those
// without weight are skipped altogether.
void Animator::Pose(StateMachine& machine) {
  // Built at the first pose and kept until ForgetBones.
  if (!rig_) rig_ = std::make_unique<Rig>(GetTransform());
  rig_->Begin();
  for (const StateMachine::Layer& layer : machine.GetLayers()) {
    if (layer.weight <= 0) continue;
    for (const StateMachine::Playback& playback : layer.playbacks) {
      rig_->Mix(playback.clip.Get(), playback.clock.ToClipTime(playback.time), playback.share,
                /*holdRoot=*/true);
    }
    rig_->EndLayer(layer.weight);
  }
  rig_->Apply();
}

// Adds up the travel of the clips' root motion in world space. This relies on GetStrides listing
// only clips that have a root motion path, since the path is dereferenced unchecked.
void Animator::MeasureRootMotion(const StateMachine& machine) {
  Transform& root = GetTransform();
  for (const auto& [clip, travel] : machine.GetStrides()) {
    const Transform* bone = FindAnimatedObject(root, *clip->GetRootMotionPath());
    // Travel is in the space that the animated bone's position is given in, which is its parent's.
    // When the path leads to the root itself or to nothing, the root's own space is used.
    const Transform& space = bone && bone != &root ? *bone->GetParent() : root;
    deltaPosition_ += space.TransformVector(travel);
  }
}

// A component with the root motion hook takes the motion over: the animator then does not move the
// root itself. The flag covers the case where the object reports the hook but no component is
// reached, so the motion is still applied.
void Animator::MoveRoot() {
  if (!GetSceneObject().HasHook(Hook::RootMotion)) return ApplyRootMotion();
  bool taken = false;
  GetSceneObject().Notify(Hook::RootMotion, [&](Component& component) {
    taken = true;
    component.OnRootMotion();
  });
  if (!taken) ApplyRootMotion();
}

void Animator::ApplyRootMotion() {
  // A single infinite or NaN translation would stay in the transform for good, so such a step is
  // left out.
  if (!applyRootMotion_ || deltaPosition_ == Vector3(0) || !IsFinite(deltaPosition_)) return;
  GetTransform().Translate(deltaPosition_, Space::World);
}

void Animator::DeliverNotices() {
  // Goes by index and reads the size anew each time, because a receiver that calls Update appends
  // to notices_ and may reallocate it. The notice is moved into a local for the same reason. A
  // receiver may also destroy the animator, which ends the loop.
  for (std::size_t i = 0; i < notices_.size() && IsAlive(); ++i) {
    const StateNotice notice = std::move(notices_[i]);
    Guarded([&] { Deliver(notice); });
  }
  // The size also counts notices already delivered, since the queue is emptied only after the
  // loop. That is what bounds receivers that keep stepping their own animator.
  if (notices_.size() == kMaxNoticesPerDelivery && IsAlive()) {
    Log::Error("{0}: the animator dropped what came after {1} events in one step", GetName(),
               kMaxNoticesPerDelivery);
  }
  notices_.clear();
}

// Events go to the scene object; enter and exit calls go to this animator's clone of the
// behaviour, never to the one in the shared graph.
void Animator::Deliver(const StateNotice& notice) {
  if (notice.kind == StateNotice::Kind::Event) return notice.event->SendTo(GetSceneObject());
  if (!notice.behaviour) return;
  StateMachineBehaviour& behaviour = GetOwn(*notice.behaviour);
  if (notice.kind == StateNotice::Kind::Enter) {
    behaviour.OnStateEnter(*this, notice.state, notice.layer);
  } else {
    behaviour.OnStateExit(*this, notice.state, notice.layer);
  }
}

// Animators share a graph, so each clones a behaviour at its first call and keeps that clone, and
// with it the fields scripts set on it. If the clone is gone, the search passes its entry over and
// a new one is made.
StateMachineBehaviour& Animator::GetOwn(StateMachineBehaviour& original) {
  for (const OwnBehaviour& own : behaviours_) {
    if (own.original == &original && own.clone) return *own.clone;
  }
  behaviours_.push_back({&original, Cast<StateMachineBehaviour>(original.Clone())});
  return *behaviours_.back().clone;
}

void Animator::Play(AnimatorName state, int layer, std::optional<float> normalizedTime) {
  // A fade of no duration is a direct switch.
  CrossFade(state, 0, layer, normalizedTime);
}

void Animator::CrossFade(AnimatorName state, float duration, int layer,
                         std::optional<float> normalizedTime) {
  // Checked before the machine is looked for, so a bad number is an error even without a
  // controller.
  RequireFinite(duration, "a fade's duration");
  RequireFinite(normalizedTime.value_or(0), "a normalized time");
  StateMachine* machine = GetMachine();
  if (!machine) return;
  // A null pointer here means that any layer will do. The first layer with the state then takes
  // it, and later layers with a state of the same name are left as they are.
  const StateMachine::Layer* only = layer == kAnyLayer ? nullptr : &machine->GetLayer(layer);
  for (StateMachine::Layer& each : machine->GetLayers()) {
    if (only && &each != only) continue;
    if (const AnimatorState* found = each.definition->FindState(state.hash)) {
      return machine->Enter(each, *found, duration, normalizedTime);
    }
  }
  Log::Warning("{0}: the animator has no state {1}", GetName(), TextOf(state));
}

bool Animator::HasState(int layer, AnimatorName state) {
  // GetLayerCount refreshes machine_ and gives 0 without one, so the range check also guards the
  // pointer. An index out of range gives false here instead of an Error.
  return layer >= 0 && layer < GetLayerCount() &&
         machine_->GetLayer(layer).definition->FindState(state.hash);
}

bool Animator::IsInTransition(int layer) {
  // GetMachine must run first: machine_ may be null or belong to a replaced controller until then.
  return GetMachine() && machine_->GetLayer(layer).IsFading();
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) {
  return GetMachine() ? machine_->GetLayer(layer).GetCurrent().GetInfo() : AnimatorStateInfo();
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) {
  return IsInTransition(layer) ? GetTargetStateInfo(layer) : AnimatorStateInfo();
}

AnimatorStateInfo Animator::GetTargetStateInfo(int layer) {
  return GetMachine() ? machine_->GetLayer(layer).GetTarget().GetInfo() : AnimatorStateInfo();
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) {
  if (!GetMachine()) return {};
  StateMachine::Layer& found = machine_->GetLayer(layer);
  // During a transition the current clip reports what the target leaves: with a target share of
  // 0.3 it gets 0.7.
  return ClipInfoOf(found.GetCurrent(), found.IsFading() ? 1 - found.GetTarget().share : 1);
}

std::vector<AnimatorClipInfo> Animator::GetNextAnimatorClipInfo(int layer) {
  if (!IsInTransition(layer)) return {};
  const StateMachine::Playback& next = machine_->GetLayer(layer).GetTarget();
  return ClipInfoOf(next, next.share);
}

int Animator::GetLayerCount() {
  return GetMachine() ? static_cast<int>(machine_->GetLayers().size()) : 0;
}

int Animator::GetLayerIndex(std::string_view name) {
  if (!GetMachine()) return -1;
  for (const StateMachine::Layer& layer : machine_->GetLayers()) {
    // With duplicate names, the first layer is found.
    if (layer.definition->name == name) return layer.index;
  }
  return -1;
}

std::string Animator::GetLayerName(int layer) {
  return GetMachine() ? machine_->GetLayer(layer).definition->name : "";
}

float Animator::GetLayerWeight(int layer) {
  return GetMachine() ? machine_->GetLayer(layer).weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
  // The weight lives in the machine, so it is lost when Rebind or another graph starts a new one.
  if (GetMachine()) machine_->GetLayer(layer).weight = Clamp01(weight);
}

std::vector<AnimatorControllerParameter> Animator::GetParameters() {
  if (!GetMachine()) return {};
  // These are the graph's definitions. The values that scripts set are kept apart, in the
  // machine's GetValues.
  return machine_->GetGraph().parameters;
}

AnimatorControllerParameter Animator::GetParameter(int index) {
  if (!GetMachine()) return {};
  const auto& parameters = machine_->GetGraph().parameters;
  Require(index >= 0 && index < std::ssize(parameters), "the controller has no parameter {0}",
          index);
  return parameters[index];
}

// Flags and triggers stand in for each other.
double* Animator::FindParameter(AnimatorName name, AnimatorParameterType type) {
  // The returned pointer leads into the machine's values, so it must be used before anything can
  // replace the machine.
  if (!GetMachine()) return nullptr;
  const auto isFlag = [](AnimatorParameterType each) {
    return each == AnimatorParameterType::Bool || each == AnimatorParameterType::Trigger;
  };
  const auto& parameters = machine_->GetGraph().parameters;
  // Values lie in the order of the graph's parameters, so an index found in one serves for the
  // other. A match needs both hash and type: asking for a Float passes over an Int of the same
  // name.
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    const bool fits = parameters[i].type == type || (isFlag(type) && isFlag(parameters[i].type));
    if (parameters[i].nameHash == name.hash && fits) return &machine_->GetValues()[i];
  }
  Log::Warning("{0}: the animator has no {1} parameter {2}", GetName(), NameOf(type), TextOf(name));
  return nullptr;
}

// An unknown parameter reads as 0, after FindParameter has logged the warning.
double Animator::Read(AnimatorName name, AnimatorParameterType type) {
  const double* value = FindParameter(name, type);
  return value ? *value : 0;
}

void Animator::Write(AnimatorName name, AnimatorParameterType type, double value) {
  if (double* found = FindParameter(name, type)) *found = value;
}

bool Animator::GetBool(AnimatorName parameter) {
  return Read(parameter, AnimatorParameterType::Bool) != 0;
}

float Animator::GetFloat(AnimatorName parameter) {
  return static_cast<float>(Read(parameter, AnimatorParameterType::Float));
}

int Animator::GetInteger(AnimatorName parameter) {
  return static_cast<int>(Read(parameter, AnimatorParameterType::Int));
}

void Animator::SetBool(AnimatorName parameter, bool value) {
  Write(parameter, AnimatorParameterType::Bool, value);
}

void Animator::SetFloat(AnimatorName parameter, float value) {
  Write(parameter, AnimatorParameterType::Float, value);
}

// Covers deltaTime / (dampTime + deltaTime) of the remaining distance. From 0 towards 10, with a
// dampTime of 0.3 and a deltaTime of 0.1, the fraction is 0.25 and the result 2.5. The fraction
// stays below 1, so the value does not overshoot. A dampTime of 0 or less sets the value at once,
// and a deltaTime of 0 or less changes nothing.
void Animator::SetFloat(AnimatorName parameter, float value, float dampTime, float deltaTime) {
  if (dampTime <= 0) return SetFloat(parameter, value);
  RequireFinite(value, "a damped value");
  RequireFinite(deltaTime, "a time step");
  double* current = FindParameter(parameter, AnimatorParameterType::Float);
  if (!current || deltaTime <= 0) return;
  *current = Lerp(static_cast<float>(*current), value, deltaTime / (dampTime + deltaTime));
}

void Animator::SetInteger(AnimatorName parameter, int value) {
  // A double holds any 32-bit integer exactly, so GetInteger reads back what was set.
  Write(parameter, AnimatorParameterType::Int, value);
}

void Animator::SetTrigger(AnimatorName parameter) {
  // Stored as 1 in the same kind of slot as a Bool, which is why GetBool can read it and SetBool
  // can clear it.
  Write(parameter, AnimatorParameterType::Trigger, true);
}

void Animator::ResetTrigger(AnimatorName parameter) {
  Write(parameter, AnimatorParameterType::Trigger, false);
}

}  // namespace velto
