/*
 * Describes lights to scripts and scenes, and keeps the list of enabled ones that Lighting chooses
 * from.
 */
#include "velto/graphics/Light.h"

namespace velto {
namespace {

// Not owned: a light must be disabled before it is destroyed, or its pointer stays here dangling.
std::vector<Light*> lights;

}  // namespace

void Light::Describe(Class<Light>& c) {
  c.Base<Behaviour>()
      .Field("type", &Light::type)
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("range", &Light::range)
      .Field("spotAngle", &Light::spotAngle)
      .Field("cullingMask", &Light::cullingMask)
      .Field("shadows", &Light::shadows)
      .Field("shadowStrength", &Light::shadowStrength)
      .Field("shadowResolution", &Light::shadowResolution)
      .Field("shadowBias", &Light::shadowBias)
      .Field("shadowNormalBias", &Light::shadowNormalBias)
      .Field("shadowNearPlane", &Light::shadowNearPlane);
}

const std::vector<Light*>& Light::GetAll() { return lights; }

// A light that is enabled again goes to the end, which matters to Lighting: of equally strong
// lights it takes the earliest.
void Light::OnEnabled() { lights.push_back(this); }

void Light::OnDisabled() { std::erase(lights, this); }

}  // namespace velto
