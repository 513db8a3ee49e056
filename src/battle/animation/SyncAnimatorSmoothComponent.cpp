/*
 * Drives a fighter's two animators as one and publishes the pair to the scripts. OnCreated finds
 * the avatar animator, prepares the event animator on the model child and switches off the
 * engine's own stepping of both. From then on time reaches them through Update and UpdateAvatar,
 * called by OnEveryFrame in automatic mode and otherwise by the owner. Commands are repeated on
 * both animators, while queries read the event animator alone, so a command given to just one
 * would let them drift apart until PlaySync.
 */
#include "battle/animation/SyncAnimatorSmoothComponent.h"

#include "battle/animation/SyncModelEventCB.h"
#include "velto/animation/AnimationClip.h"
#include "velto/animation/AnimatorOverrideController.h"
#include "velto/scene/SceneObject.h"
#include "velto/scene/Time.h"

using namespace velto;

namespace {

using Pair = SyncAnimatorSmoothComponent;

// The setter is a template argument, so each instance is a plain function that can be bound
// without a lambda. Name is int for a hash or string_view for a name.
template <class Name, class Value, void (Animator::*set)(AnimatorName, Value)>
void SetOnBoth(Pair& self, Name name, Value value) {
  self.OnBoth([&](Animator& animator) { (animator.*set)(name, value); });
}

// Describes a query that the event animator answers.
template <auto query, class... A>
auto Ask(Pair& self, A... arguments) {
  // Raises an Error when the event animator is missing, whereas the commands that use OnBoth skip
  // a missing animator silently.
  return (self.RequireEventAnimator().*query)(arguments...);
}

// The members that take a state or a parameter by its name, or by the name's hash.
template <class Name>
void DescribeNamed(Class<Pair>& c) {
  using Layer = std::optional<int>;
  using Phase = std::optional<float>;
  c.Method("Play(state, layer, normalizedTime)",
           [](Pair& self, Name state, Layer layer, Phase phase) {
             self.OnBoth([&](Animator& animator) {
               // A script may leave out the layer, which then becomes kAnyLayer; a phase left out
               // is passed on empty.
               animator.Play(state, layer.value_or(Animator::kAnyLayer), phase);
             });
           })
      .Method("CrossFade(state, seconds, layer, normalizedTime)",
              [](Pair& self, Name state, float seconds, Layer layer, Phase phase) {
                self.CrossFade(state, seconds, layer.value_or(Animator::kAnyLayer), phase);
              })
      .Method("SetBool(parameter, value)", &SetOnBoth<Name, bool, &Animator::SetBool>)
      .Method("SetInteger(parameter, value)", &SetOnBoth<Name, int, &Animator::SetInteger>)
      .Method("SetFloat(parameter, value, dampTime, deltaTime)",
              [](Pair& self, Name name, float value, float dampTime, float dt) {
                self.OnBoth([&](Animator& one) { one.SetFloat(name, value, dampTime, dt); });
              })
      .Method("SetFloat(parameter, value)", &SetOnBoth<Name, float, &Animator::SetFloat>)
      .Method(
          "SetTrigger(parameter)",
          [](Pair& self, Name name) { self.OnBoth([&](Animator& one) { one.SetTrigger(name); }); })
      .Method("ResetTrigger(parameter)",
              [](Pair& self, Name name) {
                self.OnBoth([&](Animator& one) { one.ResetTrigger(name); });
              })
      .Method("GetBool(parameter)", &Ask<&Animator::GetBool, Name>)
      .Method("GetFloat(parameter)", &Ask<&Animator::GetFloat, Name>)
      .Method("GetInteger(parameter)", &Ask<&Animator::GetInteger, Name>)
      .Method("HasState(layer, state)", &Ask<&Animator::HasState, int, Name>);
}

}  // namespace

void Pair::Describe(Class<Pair>& c) {
  c.Base<ScriptBehaviour>()
      .Doc("Two animators in step: commands go to both, and the event animator answers queries.")
      .Property("enabled", &Pair::IsAvatarEnabled,
                [](Pair& self, bool enabled) { self.RequireAvatarAnimator().SetEnabled(enabled); })
      .Doc("Whether the engine steps the avatar animator by itself.")
      .Property("speed", &Pair::GetSpeed, &Pair::SetSpeed)
      .StaticMethod("StringToHash(name)", &Animator::StringToHash)
      .Method("SetAutoUpdate(isAutomatic)", &Pair::SetAutoUpdate)
      .Method("IsAutoUpdate", &Pair::IsAutoUpdate)
      .Method("GetEventAnimator", &Pair::GetEventAnimator)
      .Method("GetAvatarAnimator", &Pair::GetAvatarAnimator)
      .Method("Update(seconds)", &Pair::Update)
      .Doc("Steps the event animator.")
      .Method("UpdateAvatar(seconds)", &Pair::UpdateAvatar)
      .Doc("Steps the avatar animator, which poses the bones and fires the clip events.")
      .Method("GetBoneTransform(bone)", &Pair::GetBoneTransform)
      .Method("GetEventStateHash(layer)", &Pair::GetEventStateHash)
      .Method("GetAvatarStateHash(layer)", &Pair::GetAvatarStateHash)
      .Method("PlaySync(layer)", &Pair::PlaySync)
      .Method("GetLayerIndex(name)", &Ask<&Animator::GetLayerIndex, std::string_view>)
      .Method("GetLayerName(layer)", &Ask<&Animator::GetLayerName, int>)
      .Method("GetCurrentAnimatorStateInfo(layer)",
              &Ask<&Animator::GetCurrentAnimatorStateInfo, int>)
      .Method("GetNextAnimatorStateInfo(layer)", &Ask<&Animator::GetNextAnimatorStateInfo, int>)
      .Method("GetCurrentAnimatorClipInfo(layer)", &Ask<&Animator::GetCurrentAnimatorClipInfo, int>)
      .Method("GetNextAnimatorClipInfo(layer)", &Ask<&Animator::GetNextAnimatorClipInfo, int>)
      .Method("IsInTransition(layer)", &Ask<&Animator::IsInTransition, int>)
      .Method("GetParameter(index)", &Ask<&Animator::GetParameter, int>);
  // Each named member is registered twice, so scripts can pass either a hash from StringToHash or
  // the name itself.
  DescribeNamed<int>(c);
  DescribeNamed<std::string_view>(c);
}

void Pair::OnCreated() {
  Animator* avatar = GetComponent<Animator>();
  Require(avatar, "Can't find base logic animator");
  // Kept before the model is looked for: if that fails, the avatar animator can still be stepped
  // by hand, while queries raise an Error.
  _avatarAnimator = avatar;
  // At once: by the first frame the engine would have stepped them by a local frame time.
  avatar->SetEnabled(false);
  Transform* model = GetTransform().Find("model");
  Require(model, "Can't find hero model");
  Animator& events = model->GetSceneObject().GetOrAddComponent<Animator>();
  _eventAnimator = &events;
  events.SetEnabled(false);
  // Sits on the event animator's own object, to receive the clip events which that animator fires
  // there.
  model->GetSceneObject().GetOrAddComponent<SyncModelEventCB>();
  // The event animator gets its own copy of the override controller, so the two do not share one.
  // A controller that is not an override controller leaves it with none.
  auto* overrides = Cast<AnimatorOverrideController>(avatar->GetController());
  events.SetController(overrides ? Cast<AnimatorOverrideController>(overrides->Clone()).Get()
                                 : nullptr);
  events.Rebind();
  events.SetAvatar(nullptr);
}

void Pair::OnEveryFrame() {
  // Without automatic mode the owner must call both Update and UpdateAvatar, with the same
  // seconds, to keep the animators in step.
  if (!_autoUpdate) return;
  // The event animator goes first, so clip events fired by the avatar's step already find the new
  // state when their handlers query it.
  Update(Time::GetDeltaTime());
  UpdateAvatar(Time::GetDeltaTime());
}

void Pair::Update(float seconds) {
  if (_eventAnimator) _eventAnimator->Update(seconds);
}

void Pair::UpdateAvatar(float seconds) {
  if (_avatarAnimator) _avatarAnimator->Update(seconds);
}

void Pair::CrossFade(AnimatorName state, float duration, int layer,
                     std::optional<float> normalizedTime) {
  // The event animator is faded first here, the reverse of OnBoth; either may be missing.
  for (Animator* animator : {GetEventAnimator(), GetAvatarAnimator()}) {
    if (animator) animator->CrossFade(state, duration, layer, normalizedTime);
  }
}

Animator& Pair::RequireEventAnimator() const {
  Require(_eventAnimator, "{0} has no event animator", GetName());
  return *_eventAnimator;
}

Animator& Pair::RequireAvatarAnimator() const {
  Require(_avatarAnimator, "{0} has no avatar animator", GetName());
  return *_avatarAnimator;
}

Transform* Pair::GetBoneTransform(HumanoidBone bone) const {
  return RequireAvatarAnimator().GetBoneTransform(bone);
}

float Pair::GetSpeed() const { return RequireEventAnimator().GetSpeed(); }

void Pair::SetSpeed(float speed) {
  // Both are required: with no avatar animator, the Error comes after the event animator has
  // already taken the new speed.
  RequireEventAnimator().SetSpeed(speed);
  RequireAvatarAnimator().SetSpeed(speed);
}

int Pair::GetEventStateHash(int layer) const {
  return RequireEventAnimator().GetTargetStateInfo(layer).shortNameHash;
}

int Pair::GetAvatarStateHash(int layer) const {
  return RequireAvatarAnimator().GetTargetStateInfo(layer).shortNameHash;
}

void Pair::PlaySync(int layer) {
  // The event animator is the reference and is left untouched. If it is at phase 0.4 of a state,
  // the avatar animator starts that state at 0.4 on the same layer, without a blend. During a
  // transition the state being entered is taken.
  const AnimatorStateInfo state = RequireEventAnimator().GetTargetStateInfo(layer);
  RequireAvatarAnimator().Play(state.shortNameHash, layer, state.normalizedTime);
}
