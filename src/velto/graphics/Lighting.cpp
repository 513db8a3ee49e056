/*
 * Picks the lights that count most for a layer and publishes them as global shader properties.
 * Switch asks Choose for one main directional light and a few others, ranked by Weigh, and calls
 * Publish only when the choice differs from the last. Publish packs each light into three vectors,
 * so that shaders can treat every type by the same sums.
 */
#include "velto/graphics/Lighting.h"

#include <algorithm>
#include <numbers>

#include "velto/graphics/Light.h"
#include "velto/graphics/QualitySettings.h"
#include "velto/graphics/RenderSettings.h"
#include "velto/graphics/Shader.h"
#include "velto/scene/LayerMask.h"
#include "velto/scene/SceneObject.h"

namespace velto {
namespace {

// The share of a spot light's angle within which it has its full strength.
constexpr float kSpotCore = 0.75f;

// What the shaders' LocalLights reads for one light.
struct PackedLight {
  Vector4 place;  // its position and 1, or the direction towards it and 0
  Vector4 color;  // and 1 over the square of its range
  Vector4 cone;   // dotted with (the direction towards it, 1), this gives the strength
};

Vector3 GetRadiance(const Light& light) { return Vector3(ToVector(light.color)) * light.intensity; }

Vector4 PackCone(const Light& light) {
  // Gives 1 in every direction, so a light without a cone needs no branch.
  if (light.type != LightType::Spot) return {0, 0, 0, 1};
  // Clamping keeps the edge and the core apart, and so the divisor below above zero. Dividing by
  // 360 halves the angle as well as turning it into radians.
  const float halfAngle =
      std::clamp(light.spotAngle, 1.0f, 179.0f) * std::numbers::pi_v<float> / 360;
  const float edge = std::cos(halfAngle);
  // Linear in the cosine: 0 at the edge and 1 at the core, beyond which it runs below 0 and above
  // 1. For an angle of 60 the edge is at 30 degrees (0.866) and the core at 22.5 (0.924), so 26.5
  // degrees gives about 0.5.
  return Vector4(-light.GetTransform().GetForward(), -edge) /
         (std::cos(halfAngle * kSpotCore) - edge);
}

PackedLight Pack(const Light& light) {
  const Transform& transform = light.GetTransform();
  if (light.type == LightType::Directional) {
    return {{-transform.GetForward(), 0}, {GetRadiance(light), 0}, PackCone(light)};
  }
  // The range is above 0 here, as Weigh gives other lights 0 and they are not chosen.
  return {{transform.GetPosition(), 1},
          {GetRadiance(light), 1 / (light.range * light.range)},
          PackCone(light)};
}

}  // namespace

bool Lighting::Switch(int layer) {
  // The first layer publishes even an empty choice, since the globals may still hold another
  // view's lights.
  const bool isFirst = std::exchange(layer_, layer) < 0;
  const Choice choice = Choose(layer);
  if (!isFirst && choice == choice_) return false;
  choice_ = choice;
  Publish();
  return true;
}

Lighting::Choice Lighting::Choose(int layer) const {
  const auto findStrongest = [&](auto isEligible) {
    const Light* strongest = nullptr;
    float greatestWeight = 0;
    for (const Light* light : Light::GetAll()) {
      if (!LayerMask::Contains(light->cullingMask, layer) || !isEligible(light)) continue;
      const float weight = Weigh(*light);
      // Strictly greater, so that a weight of 0 is never chosen and the earliest light wins a tie.
      // Written as a negation, it turns away NaN too.
      if (!(weight > greatestWeight)) continue;
      strongest = light;
      greatestWeight = weight;
    }
    return strongest;
  };
  Choice choice;
  choice.main = findStrongest([](const Light* l) { return l->type == LightType::Directional; });
  // Each round takes the strongest light not yet taken, which may be a further directional one. A
  // pixel light count of 0 leaves just the main light.
  for (int i = 0; i < std::min(kMaxLocalLights, QualitySettings::GetPixelLightCount()); ++i) {
    choice.local[i] = findStrongest([&](const Light* light) {
      return light != choice.main && std::ranges::count(choice.local, light) == 0;
    });
  }
  return choice;
}

// 0 for a light that reaches nothing in view.
float Lighting::Weigh(const Light& light) const {
  const float brightness = Dot(GetRadiance(light), kOne);
  if (light.type == LightType::Directional) return brightness;
  const Vector3 position = light.GetTransform().GetPosition();
  if (light.range <= 0 || !frustum_.Touches({position, Vector3(light.range)})) return 0;
  // Halves at one range from the eye: a white light of intensity 1 and range 10 weighs 3 at the
  // eye and 1.5 at a distance of 10.
  return brightness * light.range / (light.range + Distance(position, eye_));
}

void Lighting::Publish() const {
  static const PropertyId kAmbient("uAmbient"), kDirection("uLightDirection"),
      kColor("uLightColor"), kLocalLights("uLocalLights"), kLocalCount("uLocalLightCount");
  // Without a main light the shaders still get a direction of length 1.
  const PackedLight main = choice_.main ? Pack(*choice_.main) : PackedLight{{kUp, 0}};
  Shader::SetGlobalColor(kAmbient, RenderSettings::GetAmbientLight());
  Shader::SetGlobalVector(kDirection, main.place);
  Shader::SetGlobalVector(kColor, main.color);

  std::array<PackedLight, kMaxLocalLights> packed;
  int count = 0;
  for (const Light* light : choice_.local) {
    if (light) packed[count++] = Pack(*light);
  }
  // The array goes out whole, as plain floats, so PackedLight must keep the layout that the
  // shaders read. Entries from the count on mean nothing.
  Shader::SetGlobalArray(kLocalLights,
                         {reinterpret_cast<const float*>(&packed), sizeof packed / sizeof(float)});
  Shader::SetGlobalFloat(kLocalCount, static_cast<float>(count));
}

}  // namespace velto
