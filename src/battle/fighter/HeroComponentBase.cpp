/*
 * Finds a character's anchors, replaces clips on its override controller, and spawns the effects
 * that its animation events ask for. One table of anchors drives the script registration, the
 * search on the model and the lookup by type. An effect event picks a file by grade and starts an
 * asynchronous spawn; when the effect is ready it is adjusted and, unless it is free, filed under
 * the animator state of its event, so that it can be paused or interrupted with that state.
 * TakeAnimator should run before clips are replaced, since until then the controller may be shared
 * with other characters.
 */
#include "battle/fighter/HeroComponentBase.h"

#include <algorithm>

#include "battle/data/HeroAnimationsLinkConfigObject.h"
#include "battle/presentation/MotifyAttackWarning.h"
#include "render/effects/XEffectComponent.h"
#include "render/effects/XEffectConfigObject.h"
#include "render/effects/XEffectManager.h"
#include "render/lighting/RenderSettingsBase.h"
#include "scripting/core/BasicTool.h"
#include "scripting/core/GLog.h"
#include "velto/animation/Animator.h"
#include "velto/animation/AnimatorOverrideController.h"
#include "velto/core/Text.h"

using namespace velto;

namespace {

using Anchors = HeroComponentBase::BoneNogPoint;
using Type = HeroComponentBase::BoneNogType;
using Follow = XEffectComponent::EffectFollowType;

// One anchor: its field, the type that asks for it, and where it is found on a model.
struct Anchor {
  // The name under which scripts see the field.
  const char* name;
  // A pointer to member, so that one loop can reach this anchor in whichever record it is given.
  Handle<Transform> Anchors::* field;
  // None marks an anchor that cannot be asked for by type, only read from the record.
  Type type = Type::None;
  // LastBone stands for no humanoid bone, and generateBoneNogPoint skips such rows.
  HumanoidBone bone = HumanoidBone::LastBone;
  std::string_view marker = {};
};

// Searches take the first row that matches, so a type or a marker belongs in one row only. Markers
// must be in lower case, because FindMarkers lowers the object's name before comparing. A row with
// neither bone nor marker, such as reserve1, is not filled by generateBoneNogPoint.
constexpr Anchor kAnchors[] = {
    {"head", &Anchors::head, Type::Head, HumanoidBone::Head, "head_empty"},
    {"hit", &Anchors::hit, Type::Hit, HumanoidBone::Chest, "hit_empty"},
    {"pelvis", &Anchors::pelvis, Type::Pelvis, HumanoidBone::Hips, "pelvis_empty"},
    {"center", &Anchors::center, Type::Center, HumanoidBone::LastBone, "center_empty"},
    {"leftElbow", &Anchors::leftElbow, Type::LElbow, HumanoidBone::LeftLowerArm, "l_anc_empty"},
    {"rightElbow", &Anchors::rightElbow, Type::RElbow, HumanoidBone::RightLowerArm, "r_anc_empty"},
    {"leftHand", &Anchors::leftHand, Type::LHand, HumanoidBone::LeftHand, "l_h_empty"},
    {"rightHand", &Anchors::rightHand, Type::RHand, HumanoidBone::RightHand, "r_h_empty"},
    {"leftKnee", &Anchors::leftKnee, Type::LKnee, HumanoidBone::LeftLowerLeg, "l_knee_empty"},
    {"rightKnee", &Anchors::rightKnee, Type::RKnee, HumanoidBone::RightLowerLeg, "r_knee_empty"},
    {"leftFoot", &Anchors::leftFoot, Type::LFoot, HumanoidBone::LeftFoot, "l_f_empty"},
    {"rightFoot", &Anchors::rightFoot, Type::RFoot, HumanoidBone::RightFoot, "r_f_empty"},
    {"leftWeapon", &Anchors::leftWeapon, Type::LWeapon, HumanoidBone::LastBone, "l_weapon"},
    {"rightWeapon", &Anchors::rightWeapon, Type::RWeapon, HumanoidBone::LastBone, "r_weapon"},
    {"leftEye", &Anchors::leftEye, Type::None, HumanoidBone::LeftEye},
    {"rightEye", &Anchors::rightEye, Type::None, HumanoidBone::RightEye},
    {"reserve1", &Anchors::reserve1, Type::Reserve1},
    {"reserve2", &Anchors::reserve2, Type::Reserve2},
    {"reserve3", &Anchors::reserve3, Type::Reserve3},
    {"leftshoulderArmor", &Anchors::leftshoulderArmor, Type::LshoulderArmor},
    {"rightshoulderArmor", &Anchors::rightshoulderArmor, Type::RshoulderArmor},
    {"leftUpperArm", &Anchors::leftUpperArm, Type::LUpperArm},
    {"rightUpperArm", &Anchors::rightUpperArm, Type::RUpperArm},
    {"leftForearm", &Anchors::leftForearm, Type::LForearm},
    {"rightForearm", &Anchors::rightForearm, Type::RForearm},
    {"spine", &Anchors::spine, Type::Spine},
    {"spine1", &Anchors::spine1, Type::Spine1},
    {"spine2", &Anchors::spine2, Type::Spine2},
    {"leftThigh", &Anchors::leftThigh},
    {"rightThigh", &Anchors::rightThigh},
    {"leftCalf", &Anchors::leftCalf, Type::LCalf},
    {"rightCalf", &Anchors::rightCalf, Type::RCalf},
};

constexpr std::string_view kModelName = "model";
constexpr std::string_view kSkeletonRootName = "bip01";

// Walks the whole tree below the parent, depth first, and does not test the parent itself. When
// two objects carry the same marker name, the one visited later wins.
void FindMarkers(const SceneObject& parent, Anchors& anchors) {
  for (const SceneObject* child : parent.GetChildren()) {
    const std::string name = ToLower(child->GetName());
    const auto anchor = std::ranges::find(kAnchors, name, &Anchor::marker);
    // Without the test for an empty name, a nameless object would match the first row that has no
    // marker and become leftEye.
    if (!name.empty() && anchor != std::end(kAnchors)) {
      anchors.*anchor->field = &child->GetTransform();
    }
    // The skeleton root also serves as center. It is set before its children are visited, so a
    // "center_empty" below it still takes over.
    if (name == kSkeletonRootName) anchors.center = &child->GetTransform();
    FindMarkers(*child, anchors);
  }
}

// Null both without an animator and when its controller is of another kind, so callers need one
// test for the two cases.
AnimatorOverrideController* OverridesOf(const Handle<Animator>& animator) {
  return animator ? Cast<AnimatorOverrideController>(animator->GetController()) : nullptr;
}

// World scale is used so that a flip on a parent object counts as well.
bool IsMirrored(const Transform& anchor) { return anchor.GetWorldScale().x < 0; }

// "0.5#2#1" is an offset along x, a scale along x, and a scale along y and z.
std::optional<Vector3> ParseOffsetScale(std::string_view text) {
  // Parts after the third are ignored, while one unreadable number among the first three rejects
  // the whole text, so a half-read offset is never applied.
  const std::vector<std::string> parts = Split(text, '#');
  Vector3 numbers;
  if (parts.size() < 3) return {};
  for (int i = 0; i < 3; ++i) {
    const std::optional<float> number = ParseFloat(parts[i]);
    if (!number) return {};
    numbers[i] = *number;
  }
  return numbers;
}

}  // namespace

// Fields are registered from the table, so a new anchor needs a row there to be visible to
// scripts.
void HeroComponentBase::BoneNogPoint::Describe(Class<BoneNogPoint>& c) {
  c.Constructor<>();
  for (const Anchor& anchor : kAnchors) c.Field(anchor.name, anchor.field);
}

void HeroComponentBase::Describe(Class<HeroComponentBase>& c) {
  using Self = HeroComponentBase;
  c.Base<ScriptBehaviour>()
      .Field("nogPoint", &Self::nogPoint)
      .Field("checkPoint", &Self::checkPoint)
      .Field("loadDone", &Self::loadDone, Script)
      .Field("effectResIndex", &Self::effectResIndex)
      .Field("camSkillReaction", &Self::camSkillReaction)
      .Field("LinkConfig", &Self::LinkConfig)
      .Field("audioCategory", &Self::audioCategory)
      .Field("footstepFallAudio", &Self::footstepFallAudio)
      .Field("SquatHeight", &Self::SquatHeight, Stored)
      .Method("generateBoneNogPoint", &Self::generateBoneNogPoint)
      .Method("GetBoneNogPoint(type)", &Self::GetBoneNogPoint)
      .Doc("Never nil: the character's own transform stands in for a missing anchor.")
      .Method("GetBoneNogPoint(number)",
              [](Self& self, int number) { return &self.GetBoneNogPoint(Type(number)); })
      .Method("GetAnimator", &Self::GetAnimator)
      .Method("SetAnimatorOverrideAnimation(name, clip)",
              [](Self& self, std::string_view name, AnimationClip* clip) {
                // The method is overloaded, so its bare address would be ambiguous; the lambda
                // chooses by parameter types. The call stays virtual, so a fighter's own version
                // runs.
                self.SetAnimatorOverrideAnimation(name, clip);
              })
      .Method("SetAnimatorOverrideAnimation(name, clipName)",
              [](Self& self, std::string_view name, std::string_view clipName) {
                self.SetAnimatorOverrideAnimation(name, clipName);
              })
      .Method("RevertOverrideAnimation(name)", &Self::RevertOverrideAnimation)
      .Doc("Does nothing on a battle fighter.")
      .Method("GetCurrentAnimatorState", &Self::GetCurrentAnimatorState)
      .Method("ClearAttackWarning", &Self::ClearAttackWarning)
      .Method("SetHeroStar(grade)", &Self::SetHeroStar)
      .Method("SetHeroEquipStar(grade)", &Self::SetHeroEquipStar)
      .Method("SetHeroFetter(grade)", &Self::SetHeroFetter);
}

// Fills the record in three passes, each overriding the one before: humanoid bones, the model
// object as center, then marker objects. With a Head bone and an object named "Head_Empty", head
// ends up at the marker.
void HeroComponentBase::generateBoneNogPoint() {
  // Starts from an empty record, so anchors that were set by hand in the old one are lost.
  nogPoint = Make<BoneNogPoint>();
  if (!animator) animator = GetComponent<Animator>();
  for (const Anchor& anchor : kAnchors) {
    // Without an animator only the bones are skipped; the model and the markers are still searched
    // below.
    if (!animator || anchor.bone == HumanoidBone::LastBone) continue;
    (*nogPoint).*anchor.field = animator->GetBoneTransform(anchor.bone);
  }
  nogPoint->center = GetTransform().Find(kModelName);
  FindMarkers(GetSceneObject(), *nogPoint);
}

Transform& HeroComponentBase::GetBoneNogPoint(BoneNogType type) const {
  const auto anchor = std::ranges::find(kAnchors, type, &Anchor::type);
  // None has to be caught here, because the search would find leftEye, the first row without a
  // type. A number from a script that fits no type reaches the end of the table and gets the
  // character's own transform too.
  if (!nogPoint || type == Type::None || anchor == std::end(kAnchors)) return GetTransform();
  const Handle<Transform>& found = (*nogPoint).*anchor->field;
  return found ? *found : GetTransform();
}

Animator* HeroComponentBase::GetAnimator() const { return animator.Get(); }

void HeroComponentBase::TakeAnimator() {
  animator = GetComponent<Animator>();
  if (!animator) return;
  if (AnimatorOverrideController* shared = OverridesOf(animator)) {
    // The copy keeps this character's clip changes away from others that use the same controller.
    animator->SetController(Cast<AnimatorOverrideController>(shared->Clone()).Get());
  } else if (animator->GetController()) {
    Log::Error("{0} needs an override controller on its animator, and will stand still", GetName());
    // With the controller gone, OverridesOf gives null and later clip changes return early.
    animator->SetController(nullptr);
  }
  animator->Rebind();
}

void HeroComponentBase::SetAnimatorOverrideAnimation(std::string_view name, AnimationClip* clip) {
  AnimatorOverrideController* overrides = OverridesOf(animator);
  // A null clip is ignored, so this cannot be used to empty a slot.
  if (!overrides || !clip) return;
  // Must come before SetClip, and try_emplace keeps the first clip remembered. If a slot plays A
  // and is given B and then C, A stays remembered, and reverting brings back A rather than B.
  overridedAnimation.try_emplace(std::string(name), overrides->GetClip(name));
  overrides->SetClip(name, clip);
}

void HeroComponentBase::SetAnimatorOverrideAnimation(std::string_view name,
                                                     std::string_view clipName) {
  const AnimatorOverrideController* overrides = OverridesOf(animator);
  if (!overrides || clipName.empty()) return;
  // The clip is looked up once, so later changes to the slot of clipName do not follow. The call
  // goes through the virtual overload, which also remembers the old clip.
  SetAnimatorOverrideAnimation(name, overrides->GetClip(clipName));
}

void HeroComponentBase::RevertOverrideAnimation(std::string_view name) {
  AnimatorOverrideController* overrides = OverridesOf(animator);
  const auto remembered = overridedAnimation.find(name);
  // A slot that held no clip when it was first replaced cannot be reverted and keeps its
  // replacement. The entry is not erased, so a slot can be replaced and reverted again and again.
  if (!overrides || remembered == overridedAnimation.end() || !remembered->second) return;
  overrides->SetClip(name, remembered->second.Get());
}

AnimatorStateInfo HeroComponentBase::GetCurrentAnimatorState() {
  return animator ? animator->GetTargetStateInfo(0) : AnimatorStateInfo();
}

void HeroComponentBase::SetHeroStar(int grade) {
  // Grade 1 becomes index 0. A grade of 0 or less leaves the earlier index in place rather than
  // resetting it.
  if (grade > 0) heroStarsIndex = grade - 1;
}

void HeroComponentBase::SetHeroEquipStar(int grade) {
  if (grade > 0) heroEquipStarsIndex = grade - 1;
}

void HeroComponentBase::SetHeroFetter(int grade) {
  if (grade > 0) heroFetterIndex = grade - 1;
}

void HeroComponentBase::ClearAttackWarning() {
  // The id is set to 0 before Destroy is called, so a repeated call finds nothing to destroy.
  if (warnXEffectId > 0) XEffectManager::Destroy(std::exchange(warnXEffectId, 0));
}

int HeroComponentBase::GetEffectIndexByHeroStar(const XEffectConfigObject& config) const {
  // Adding the switches counts how many are set. With more than one there is no clear choice, so
  // the plain index is returned without being clamped, and the caller has to check its range.
  if (config.isDecideByStar + config.isDecideByEquipStar + config.isDecideByFetter > 1) {
    GLog::LogError("check data effect config name: {0} , Decide by is conflict!!!",
                   config.GetName());
    return effectResIndex;
  }
  const int index = config.isDecideByStar        ? heroStarsIndex
                    : config.isDecideByEquipStar ? heroEquipStarsIndex
                    : config.isDecideByFetter    ? heroFetterIndex
                                                 : effectResIndex;
  // An index past the end takes the last file: index 5 with three files gives 2. The size is cast
  // to int so that an empty list gives -1 instead of a huge number; the result is then 0, which
  // the caller's range check turns away.
  return std::max(std::min(index, static_cast<int>(config.effectFiles.size()) - 1), 0);
}

void HeroComponentBase::HandleAnimationEffect(AnimationEvent& event) {
  const Ref<XEffectConfigObject> config = Cast<XEffectConfigObject>(event.objectParameter);
  if (!config) return;
  const int index = GetEffectIndexByHeroStar(*config);
  // Catches an empty file list and the unclamped index that is returned when the switches
  // conflict.
  if (index < 0 || index >= std::ssize(config->effectFiles)) return;
  const std::string path = config->effectFiles[index];
  if (path.empty()) return;

  Transform& anchor = GetBoneNogPoint(config->linkBone);
  // The spawn can finish much later, so the character and the anchor are held by handles that are
  // tested then, while the references keep the config and the event for AdoptEffect.
  const auto onReady = [self = Handle(this), config, event = Ref(&event),
                        anchor = Handle(&anchor)](XEffectComponent* effect) {
    if (!effect) return;
    // With the character gone nobody would file or interrupt the effect, so it is stopped at once.
    if (!self || !config) return effect->Stop();
    self->AdoptEffect(*effect, *config, *event, anchor ? *anchor : self->GetTransform());
  };
  // An effect that follows in full is given only the anchor's object; the other kinds also get a
  // starting position and rotation.
  if (config->follow == Follow::Both) {
    XEffectManager::GenerateAsync(&anchor.GetSceneObject(), path, event.floatParameter, onReady);
    return;
  }
  // The position comes from the anchor but the rotation from the center, so a twisted hand or foot
  // does not tilt the effect.
  Quaternion rotation = GetBoneNogPoint(Type::Center).GetRotation();
  if (IsMirrored(anchor) && config->isIgnoreMorror) {
    // Half a turn about y undoes the mirrored facing: a yaw of 90 becomes -90.
    rotation = FromEuler(ToEuler(rotation) + Vector3(0, -180, 0));
  }
  XEffectManager::GenerateAsync(&anchor.GetSceneObject(), anchor.GetPosition(), rotation, path,
                                event.floatParameter, onReady);
}

void HeroComponentBase::AdoptEffect(XEffectComponent& effect, const XEffectConfigObject& config,
                                    const AnimationEvent& event, const Transform& anchor) {
  if (!BasicTool::GetIsPVP()) MakeOffsetScale(effect, event);
  // A free effect outlives its state and plays on through hit-stop.
  if (config.follow == Follow::None) {
    effect.onlyFollowPosition = false;
    return;
  }
  // Filed under the state that sent the event, which may no longer be the one playing once the
  // effect has loaded.
  AddFrameEffect(event.stateInfo.fullPathHash, config, effect);
  if (config.follow == Follow::Both) return;
  effect.onlyFollowPosition = true;
  if (config.follow == Follow::PositionButY) {
    effect.ignoreFollowHeight = true;
    // The height is taken once, here, so the effect stays at this level when the anchor later
    // rises or falls.
    effect.followStayHeight = anchor.GetPosition().y;
  }
  effect.Mirror(IsMirrored(anchor));
}

void HeroComponentBase::AddFrameEffect(int state, const XEffectConfigObject& config,
                                       XEffectComponent& effect) {
  effect.interruptType = config.interrupt;
  effect.freezeByAnimation = config.freezeByAnimation;
  effect.activedAnimatorState = state;
  std::vector<FrameEffect>& effects = animatorFrameEffects[state];
  // A looping state would gather ended effects for as long as it lasts.
  std::erase_if(effects, [](const FrameEffect& old) { return old.IsOver(); });
  effects.push_back({&effect, effect.gid});
}

void HeroComponentBase::MakeOffsetScale(XEffectComponent& effect, const AnimationEvent& event) {
  // Text without '#' is not meant as an offset and is passed over silently; only text that has one
  // and cannot be read is logged.
  if (event.stringParameter.find('#') == std::string::npos) return;
  const std::optional<Vector3> numbers = ParseOffsetScale(event.stringParameter);
  if (!numbers) {
    GLog::LogError("{0}: \"{1}\" is not offset#scaleX#scaleYZ", GetName(), event.stringParameter);
    return;
  }
  const Transform* model = GetTransform().Find(kModelName);
  // Scaling by the model's x flips the offset with the facing: 0.5 on a model scaled by -1 becomes
  // -0.5.
  const float offset = numbers->x * (model ? model->GetLocalScale().x : 1);
  Transform& transform = effect.GetTransform();
  // The scale is replaced, while the offset below is added to the position the effect already has.
  // For "0.5#2#1" the scale becomes (2, 1, 1).
  transform.SetLocalScale({numbers->y, numbers->z, numbers->z});
  transform.SetLocalPosition(transform.GetLocalPosition() + Vector3(offset, 0, 0));
  // Only the latest id is kept, so ClearAttackWarning reaches just the last effect adjusted here.
  warnXEffectId = effect.gid;

  if (auto* warning = effect.GetSceneObject().GetComponentInChildren<MotifyAttackWarning>()) {
    warning->durtion = event.floatParameter;
    // The timer is set back to zero before it starts, so that a reused instance does not carry on
    // from its last run.
    warning->elapse = 0;
    warning->isstart = true;
  }
}

bool HeroComponentBase::FrameEffect::IsOver() const { return !instance || instance->gid != id; }

bool HeroComponentBase::FrameEffect::IsPlaying() const {
  return !IsOver() && instance->GetSceneObject().IsActiveSelf();
}

void HeroComponentBase::InterruptAllPreEffects(int previousState, int currentState) {
  for (const FrameEffect& effect : TakeOutside(animatorFrameEffects, currentState)) {
    // Tested just before each interrupt, as ending one effect may already have ended another in
    // the taken list.
    if (effect.IsPlaying()) effect.instance->Interrupt(previousState);
  }
}

void HeroComponentBase::PauseFrameEffects(int state, bool pause) {
  const auto found = animatorFrameEffects.find(state);
  // Looks the state up with find, so that asking about a state without effects adds no empty list.
  if (found == animatorFrameEffects.end()) return;
  for (const FrameEffect& effect : found->second) {
    // Effects whose config does not set freezeByAnimation play on while the animator is held.
    if (effect.IsPlaying() && effect.instance->freezeByAnimation) effect.instance->Pause(pause);
  }
}

// True means that the event's object may be used. An event without a clip is still logged, with an
// empty clip name.
bool HeroComponentBase::HasObject(const AnimationEvent& event, const char* receiver,
                                  const char* what) const {
  if (event.objectParameter) return true;
  GLog::Log("<color=red>[{0}] {1} Missing {2} object! ani:[{3}]</color>", receiver, GetName(), what,
            event.clip ? event.clip->GetName() : std::string());
  return false;
}

void HeroComponentBase::ForwardToRenderSettings(AnimationEvent& event) {
  // The holder is looked up by name at each call, so nothing is kept across a scene change.
  // Without it, or without the component on it, the event is dropped silently.
  const SceneObject* holder = SceneObject::Find("RenderSettingsInstance");
  auto* settings = holder ? holder->GetComponent<RenderSettingsBase>() : nullptr;
  if (settings) settings->ApplyRenderSettings(&event);
}
