/*
 * Passes a new ground height on to the base class, then sets the child shadow, if any, 0.02 above
 * it.
 */
#include "battle/characters/Alive.h"

#include "render/lighting/SolidShadow.h"

namespace {

constexpr float kShadowLift = 0.02f;

}  // namespace

void Alive::ApplyGroundHeight(float height) {
  HeroComponent::ApplyGroundHeight(height);
  if (auto* shadow = GetSceneObject().GetComponentInChildren<SolidShadow>()) {
    shadow->groundHeight = height + kShadowLift;
  }
}
