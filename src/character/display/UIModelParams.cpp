/*
 * Registers the stored fields of the viewing presets and answers two requests: which preset
 * belongs to a direction, and which animation state to play. GetParams hands out the asset held by
 * the component's own reference, so the caller gets a plain pointer that it does not own. The play
 * methods look up the Animator anew on each call and do nothing on an object without one.
 */
#include "character/display/UIModelParams.h"

#include "velto/animation/Animator.h"
#include "velto/scene/SceneObject.h"

using namespace velto;

namespace {

constexpr const char* kIdleState = "idle";

}  // namespace

void UIModelParamsObject::Describe(Class<UIModelParamsObject>& c) {
  using T = UIModelParamsObject;
  c.Base<DataAsset>()
      .Field("cameraPosition", &T::cameraPosition, Stored)
      .Field("modelScale", &T::modelScale, Stored)
      .Field("rotationAmend", &T::rotationAmend, Stored)
      .Field("light1Position", &T::light1Position, Stored)
      .Field("light1Color", &T::light1Color, Stored)
      .Field("light1Range", &T::light1Range, Stored)
      .Field("light1Intensity", &T::light1Intensity, Stored)
      .Field("light2Position", &T::light2Position, Stored)
      .Field("light2Color", &T::light2Color, Stored)
      .Field("light2Intensity", &T::light2Intensity, Stored)
      .Field("light2Range", &T::light2Range, Stored);
}

void UIModelParamsComponent::Describe(Class<UIModelParamsComponent>& c) {
  using T = UIModelParamsComponent;
  c.Base<Behaviour>()
      .Field("ForwardParams", &T::ForwardParams, Stored)
      .Field("LeftWardParams", &T::LeftWardParams, Stored)
      .Field("RightWardParams", &T::RightWardParams, Stored);
}

const UIModelParamsObject* UIModelParamsComponent::GetParams(UIModelDirection direction) const {
  switch (direction) {
    // An empty side preset is returned as it is; it does not fall back to the forward one.
    case UIModelDirection::LeftWard:
      return LeftWardParams.Get();
    case UIModelDirection::RightWard:
      return RightWardParams.Get();
    case UIModelDirection::Forward:
      break;
  }
  // Forward ends here, and so does a number outside the enum, which a script could pass.
  return ForwardParams.Get();
}

void ModelStartAnimation::Describe(Class<ModelStartAnimation>& c) {
  c.Base<Behaviour>().Field("animationName", &ModelStartAnimation::animationName, Stored);
}

void ModelStartAnimation::PlayAnimation() {
  auto* animator = GetComponent<Animator>();
  // With an empty name the animator is left in whatever state it is playing.
  if (animator && !animationName.empty()) animator->Play(animationName, 0);
}

void ModelStartAnimation::PlayIdle() {
  if (auto* animator = GetComponent<Animator>()) animator->Play(kIdleState, 0, 0.0f);
}
