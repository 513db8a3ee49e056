#pragma once

#include <vector>

#include "velto/core/Color.h"
#include "velto/scene/Component.h"

namespace velto {

enum class LightType { Spot, Directional, Point };
VELTO_ENUM(LightType, Spot, Directional, Point);

// Lights what the lit shaders draw; spot and directional lights shine along their +z. A camera uses
// the brightest directional light and the four others that matter most to what it sees.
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
};

}  // namespace velto
