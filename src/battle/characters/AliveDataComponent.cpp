/*
 * Registers the fields that a character model stores, under the names of the members, so that
 * ShownCharacter::TakeAnchors, for one, can read nogPoint from the model's AliveData.
 */
#include "battle/characters/AliveDataComponent.h"

#include "battle/data/HeroAnimationsLinkConfigObject.h"
#include "velto/animation/AnimationClip.h"

using namespace velto;

void AliveDataComponent::Describe(Class<AliveDataComponent>& c) {
  using Self = AliveDataComponent;
  c.Base<ScriptBehaviour>()
      .Field("nogPoint", &Self::nogPoint, Stored)
      .Field("camSkillReaction", &Self::camSkillReaction, Stored)
      .Field("LinkConfig", &Self::LinkConfig, Stored)
      .Field("footstepFallAudio", &Self::footstepFallAudio, Stored)
      .Field("SquatHeight", &Self::SquatHeight, Stored);
}
