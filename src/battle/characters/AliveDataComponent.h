#pragma once

#include "battle/fighter/HeroComponentBase.h"

// What a character component takes from its model when it is created.
class AliveDataComponent : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<AliveDataComponent>& c);

  velto::Ref<HeroComponentBase::BoneNogPoint> nogPoint;
  velto::Ref<velto::AnimationClip> camSkillReaction;
  velto::Ref<HeroAnimationsLinkConfigObject> LinkConfig;
  velto::Ref<velto::SceneObject> footstepFallAudio;
  float SquatHeight = 1.2f;
};

class AliveData final : public AliveDataComponent {};
