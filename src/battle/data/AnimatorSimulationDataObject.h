#pragma once

#include <string>
#include <vector>

#include "velto/assets/Asset.h"
#include "velto/core/Enum.h"

namespace velto {
class AnimationClip;
class AnimationEvent;
class AnimatorControllerBase;
}  // namespace velto

// The copy of one event of a clip.
struct ClipEvent {
  static void Describe(velto::Class<ClipEvent>& c);

  std::string funcName;
  std::string strParam;
  int intParam = 0;
  float floatParam = 0;
  velto::Ref<velto::Object> refObject;
  float normalTime = 0;  // in seconds from the clip's start
};

// The length and the events of one animator state.
class AnimationClipEventInfo : public velto::Shared {
 public:
  static void Describe(velto::Class<AnimationClipEventInfo>& c);

  std::vector<ClipEvent> clipEvent;
  std::string stateName;
  int nameHash = 0;  // of the short name
  int tagHash = 0;
  float length = 0;
  bool pveOverwrite = false;  // the state has PVE variants of its events
};

// An effect template that a model's events may spawn.
struct AnimatorSimulationEffectInfo {
  enum class EffectType { NONE, PVE, CAMSKILL, BULLETS };

  static void Describe(velto::Class<AnimatorSimulationEffectInfo>& c);

  std::string path;
  EffectType type = EffectType::NONE;
};

VELTO_ENUM(AnimatorSimulationEffectInfo::EffectType, NONE, PVE, CAMSKILL, BULLETS);

// What a model's animator would do, baked, so that battle logic can ask without playing anything.
class AnimatorSimulationDataObject : public velto::DataAsset {
 public:
  static void Describe(velto::Class<AnimatorSimulationDataObject>& c);

  // The packer calls these: Clear, then AddClip for each state.
  void Clear();
  void AddClip(const std::string& stateName, const velto::AnimationClip* clip, int nameHash,
               int tagHash);
  // The first sighting of a path fixes its type, and a projectile's is always BULLETS.
  void AddEffect(const std::string& path, int type);

  velto::Ref<velto::AnimatorControllerBase> controller;  // what to bake; a packed game has none
  std::vector<velto::Ref<AnimationClipEventInfo>> clipEvents;
  std::vector<AnimatorSimulationEffectInfo> effects;

 private:
  void CollectEffects(const std::string& stateName, const velto::AnimationEvent& event);
};

class AnimatorSimulationData final : public AnimatorSimulationDataObject {};
