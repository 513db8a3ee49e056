#pragma once

#include <vector>

#include "velto/core/Color.h"
#include "velto/scene/Component.h"

namespace velto {

enum class LightType { Spot, Directional, Point };
VELTO_ENUM(LightType, Spot, Directional, Point);

enum class LightShadows { None, Hard, Soft };
VELTO_ENUM(LightShadows, None, Hard, Soft);

// The side of a shadow map: FromQualitySettings takes the quality settings' choice.
enum class LightShadowResolution { FromQualitySettings = -1, Low, Medium, High, VeryHigh };
VELTO_ENUM(LightShadowResolution, FromQualitySettings, Low, Medium, High, VeryHigh);

// Lights what the lit shaders draw; spot and directional lights shine along their +z. A camera uses
// the brightest directional light and the four others that matter most to what it sees. The
// brightest directional light whose shadows are on casts them, into a depth map for each camera.
class Light final : public Behaviour {
 public:
  static void Describe(Class<Light>& c);

  // The enabled ones, oldest first.
  static const std::vector<Light*>& GetAll();

  void OnEnabled() override;
  void OnDisabled() override;

  LightType type = LightType::Point;
  Color color = Color::White();
  float intensity = 1;
  float range = 10;
  float spotAngle = 30;
  int cullingMask = -1;  // the layers that it lights
  LightShadows shadows = LightShadows::None;
  float shadowStrength = 1;  // 0 leaves the shade as lit as the light
  LightShadowResolution shadowResolution = LightShadowResolution::FromQualitySettings;
  float shadowBias = 0.05f;       // in depth-map texels, away from the light
  float shadowNormalBias = 0.4f;  // in depth-map texels, along the surface's normal
  float shadowNearPlane = 0.2f;
};

}  // namespace velto
