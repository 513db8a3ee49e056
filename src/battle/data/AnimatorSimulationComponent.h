#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "battle/data/AnimatorSimulationDataObject.h"
#include "velto/scene/Component.h"

// Answers how long a model's animator states last and when their events fire, from baked data.
// An unknown state or event answers 0, an empty text or null.
class AnimatorSimulationComponent : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<AnimatorSimulationComponent>& c);

  AnimationClipEventInfo* GetClipInfo(int nameHash) const;
  float GetClipLength(int nameHash) const;
  std::string GetStateName(int nameHash) const;
  // An empty `stringParam` matches any.
  float GetClipEventTime(int nameHash, std::string_view eventName,
                         std::string_view stringParam) const;
  // The paths of one EffectType, or all of them for NONE.
  std::vector<std::string> GetEffects(int effectType) const;

  void OnCreated() override;

  velto::Ref<AnimatorSimulationDataObject> simulationData;  // indexed once, at creation

 private:
  std::map<int, velto::Ref<AnimationClipEventInfo>> states_;
};

class AnimatorSimulation final : public AnimatorSimulationComponent {};
