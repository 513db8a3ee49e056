/*
 * Bakes animator clips into plain records. AddClip copies a clip's length and events and hands
 * each event to CollectEffects, which finds the effects it may spawn through EffectsOf and lists
 * their files through AddEffect. The records of clips grow until Clear empties them, so a new bake
 * that does not start there repeats its states.
 */
#include "battle/data/AnimatorSimulationDataObject.h"

#include "battle/data/HeroAttackCheckPointObject.h"
#include "render/effects/XEffectConfigObject.h"
#include "velto/animation/AnimationClip.h"
#include "velto/animation/AnimationEvent.h"
#include "velto/animation/AnimatorController.h"
#include "velto/core/Class.h"
#include "velto/core/Text.h"

using namespace velto;

namespace {

using EffectType = AnimatorSimulationEffectInfo::EffectType;

bool IsProjectile(std::string_view path) {
  // The match ignores case and looks at the whole path, folders included, so "Fx/Bullet/hit"
  // counts.
  const std::string lower = ToLower(path);
  return lower.find("bullet") != lower.npos || lower.find("flyprop") != lower.npos;
}

bool IsCameraSkill(std::string_view stateName) {
  return stateName == "max_super_special_move2" || stateName == "max_super_special_move_reaction";
}

// The settings of every effect that an event may spawn. Some may be empty.
std::vector<Ref<XEffectConfigObject>> EffectsOf(const AnimationEvent& event) {
  if (event.functionName == "OnAnimationEffect")
    return {Cast<XEffectConfigObject>(event.objectParameter)};
  const auto attack = Cast<HeroAttackCheckPointObject>(event.objectParameter);
  // The name must match exactly, so an event called OnAnimationAttackPve adds no effects, even
  // though AddClip marks its state.
  if (event.functionName != "OnAnimationAttack" || !attack) return {};
  std::vector<Ref<XEffectConfigObject>> effects;
  // This copies the list, so adding attackSfx below leaves the shared asset's own list as it was.
  if (attack->hitReact) effects = attack->hitReact->hitEffects;
  effects.push_back(attack->attackSfx);
  return effects;
}

}  // namespace

void ClipEvent::Describe(Class<ClipEvent>& c) {
  using Self = ClipEvent;
  c.Field("funcName", &Self::funcName)
      .Field("strParam", &Self::strParam)
      .Field("intParam", &Self::intParam)
      .Field("floatParam", &Self::floatParam)
      .Field("refObject", &Self::refObject)
      .Field("normalTime", &Self::normalTime);
}

void AnimationClipEventInfo::Describe(Class<AnimationClipEventInfo>& c) {
  using Self = AnimationClipEventInfo;
  c.Field("clipEvent", &Self::clipEvent)
      .Field("stateName", &Self::stateName)
      .Field("nameHash", &Self::nameHash)
      .Field("tagHash", &Self::tagHash)
      .Field("length", &Self::length)
      .Field("pveOverwrite", &Self::pveOverwrite);
}

void AnimatorSimulationEffectInfo::Describe(Class<AnimatorSimulationEffectInfo>& c) {
  using Self = AnimatorSimulationEffectInfo;
  c.Field("path", &Self::path).Field("type", &Self::type);
}

void AnimatorSimulationDataObject::Describe(Class<AnimatorSimulationDataObject>& c) {
  using Self = AnimatorSimulationDataObject;
  c.Base<DataAsset>()
      .Field("controller", &Self::controller, Stored)
      .Field("clipEvents", &Self::clipEvents, Stored)
      .Field("effects", &Self::effects, Stored);
}

void AnimatorSimulationDataObject::Clear() {
  // The controller stays, as it is the source of a bake and not its result.
  clipEvents.clear();
  effects.clear();
}

void AnimatorSimulationDataObject::AddClip(const std::string& stateName, const AnimationClip* clip,
                                           int nameHash, int tagHash) {
  // A state without a clip gets no record, so later lookups treat it as unknown.
  if (!clip) return;
  const auto info = Make<AnimationClipEventInfo>();
  info->stateName = stateName;
  info->nameHash = nameHash;
  info->tagHash = tagHash;
  info->length = clip->GetLength();
  for (const Ref<AnimationEvent>& event : clip->GetEvents()) {
    // The values follow the order of ClipEvent's fields. Swapping the two texts would still
    // compile.
    info->clipEvent.push_back({event->functionName, event->stringParameter, event->intParameter,
                               event->floatParameter, event->objectParameter, event->time});
    if (event->functionName.find("Pve") != std::string::npos) info->pveOverwrite = true;
    CollectEffects(stateName, *event);
  }
  clipEvents.push_back(info);
}

void AnimatorSimulationDataObject::AddEffect(const std::string& path, int type) {
  for (const AnimatorSimulationEffectInfo& effect : effects) {
    // A path first seen in an ordinary state stays NONE even if a camera skill uses it later, so
    // the order of the AddClip calls matters. A projectile's type does not depend on it.
    if (effect.path == path) return;
  }
  effects.push_back({path, IsProjectile(path) ? EffectType::BULLETS : EffectType{type}});
}

void AnimatorSimulationDataObject::CollectEffects(const std::string& stateName,
                                                  const AnimationEvent& event) {
  // The state decides this type, not the event, and AddEffect may still replace it with BULLETS.
  const EffectType type = IsCameraSkill(stateName) ? EffectType::CAMSKILL : EffectType::NONE;
  for (const Ref<XEffectConfigObject>& effect : EffectsOf(event)) {
    if (!effect) continue;
    for (const std::string& path : effect->effectFiles) AddEffect(path, static_cast<int>(type));
  }
}
