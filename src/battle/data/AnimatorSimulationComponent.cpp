/*
 * Indexes baked clip data by the hash of the state's name at creation, and answers the clip
 * queries from that index. The script methods that take a state name hash it first and then follow
 * the same path as those that take a hash. GetEffects searches the data object itself. Before
 * OnCreated has run, no state is found.
 */
#include "battle/data/AnimatorSimulationComponent.h"

#include "scripting/core/GLog.h"
#include "velto/animation/AnimatorStateInfo.h"
#include "velto/core/Class.h"

using namespace velto;

void AnimatorSimulationComponent::Describe(Class<AnimatorSimulationComponent>& c) {
  using Self = AnimatorSimulationComponent;
  using Text = std::string_view;
  c.Base<ScriptBehaviour>()
      .Field("simulationData", &Self::simulationData, Stored)
      .Method("GetClipLength(nameHash)", &Self::GetClipLength)
      .Method("GetClipLength(stateName)",
              [](Self& self, Text state) { return self.GetClipLength(HashOfName(state)); })
      .Method("GetStateName(nameHash)", &Self::GetStateName)
      .Method("GetClipEventTime(nameHash, eventName, stringParam)",
              [](Self& self, int hash, Text event, std::optional<std::string> parameter) {
                // A parameter that the script leaves out becomes an empty text, which matches any
                // event of that name.
                return self.GetClipEventTime(hash, event, parameter.value_or(""));
              })
      .Method("GetClipEventTime(stateName, eventName, stringParam)",
              [](Self& self, Text state, Text event, std::optional<std::string> parameter) {
                return self.GetClipEventTime(HashOfName(state), event, parameter.value_or(""));
              });
}

void AnimatorSimulationComponent::OnCreated() {
  if (!simulationData) return;
  for (const Ref<AnimationClipEventInfo>& info : simulationData->clipEvents) {
    // emplace keeps the entry that is already there, so of two states with one hash the first
    // stays and the second is only logged.
    if (info && !states_.emplace(info->nameHash, info).second) {
      GLog::LogError("AnimatorSimulation Duplicated state {0}", info->stateName);
    }
  }
}

AnimationClipEventInfo* AnimatorSimulationComponent::GetClipInfo(int nameHash) const {
  const auto found = states_.find(nameHash);
  return found == states_.end() ? nullptr : found->second.Get();
}

float AnimatorSimulationComponent::GetClipLength(int nameHash) const {
  const AnimationClipEventInfo* info = GetClipInfo(nameHash);
  return info ? info->length : 0;
}

std::string AnimatorSimulationComponent::GetStateName(int nameHash) const {
  const AnimationClipEventInfo* info = GetClipInfo(nameHash);
  return info ? info->stateName : "";
}

float AnimatorSimulationComponent::GetClipEventTime(int nameHash, std::string_view eventName,
                                                    std::string_view stringParam) const {
  const AnimationClipEventInfo* info = GetClipInfo(nameHash);
  if (!info) return 0;
  for (const ClipEvent& event : info->clipEvent) {
    if (event.funcName != eventName) continue;
    // The first match in the clip's order wins. An event at the very start also answers 0, so 0
    // does not prove that the event is absent.
    if (stringParam.empty() || event.strParam == stringParam) return event.normalTime;
  }
  return 0;
}

std::vector<std::string> AnimatorSimulationComponent::GetEffects(int effectType) const {
  using EffectType = AnimatorSimulationEffectInfo::EffectType;
  if (!simulationData) return {};
  const EffectType wanted{effectType};
  std::vector<std::string> paths;
  for (const AnimatorSimulationEffectInfo& effect : simulationData->effects) {
    // The number is the enumerator's: 3 lists just the BULLETS, 0 lists every effect, and a number
    // that no effect has gives an empty list.
    if (wanted == EffectType::NONE || effect.type == wanted) paths.push_back(effect.path);
  }
  return paths;
}
