#include "battle/data/AnimatorSimulationDataObject.h"

#include "battle/data/HeroAttackCheckPointObject.h"
#include "velto/animation/AnimationClip.h"
#include "velto/animation/AnimationEvent.h"
#include "velto/animation/AnimatorController.h"
#include "velto/core/Class.h"
#include "velto/core/Text.h"

using namespace velto;

namespace {

using EffectType = AnimatorSimulationEffectInfo::EffectType;

bool IsProjectile(std::string_view path) {
  const std::string lower = ToLower(path);
  return lower.find("bullet") != lower.npos || lower.find("flyprop") != lower.npos;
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

void AnimatorSimulationDataObject::OnEnabled() {
  if (!controller || !controller->GetGraph()) return;
  Clear();
  for (const AnimatorLayer& layer : controller->GetGraph()->layers) {
    for (const AnimatorState& state : layer.states) {
      const AnimationClip* clip = state.clip ? &controller->Substitute(*state.clip) : nullptr;
      AddClip(state.name, clip, state.shortNameHash, state.tagHash);
    }
  }
}

void AnimatorSimulationDataObject::Clear() {
  clipEvents.clear();
  effects.clear();
}

void AnimatorSimulationDataObject::AddClip(const std::string& stateName, const AnimationClip* clip,
                                           int nameHash, int tagHash) {
  if (!clip) return;
  const auto info = Make<AnimationClipEventInfo>();
  info->stateName = stateName;
  info->nameHash = nameHash;
  info->tagHash = tagHash;
  info->length = clip->GetLength();
  for (const Ref<AnimationEvent>& event : clip->GetEvents()) {
    info->clipEvent.push_back({event->functionName, event->stringParameter, event->intParameter,
                               event->floatParameter, event->objectParameter, event->time});
    if (event->functionName.find("Pve") != std::string::npos) info->pveOverwrite = true;
  }
  clipEvents.push_back(info);
}

void AnimatorSimulationDataObject::AddEffect(const std::string& path, int type) {
  for (const AnimatorSimulationEffectInfo& effect : effects) {
    if (effect.path == path) return;
  }
  effects.push_back({path, IsProjectile(path) ? EffectType::BULLETS : EffectType{type}});
}
