#pragma once

#include "velto/core/Class.h"
#include "velto/graphics/Light.h"

namespace velto {

// The quality levels 0 to 2, "Low", "Medium" and "High". The engine starts at the highest.
class QualitySettings {
 public:
  static void Describe(Class<QualitySettings>& c);

  static int GetQualityLevel();
  // Sets the light count too.
  static void SetQualityLevel(int level);

  // How many lights count beside the main directional one; at most 4 do.
  static int GetPixelLightCount();
  static void SetPixelLightCount(int count);

  // The side of shadow maps for lights that leave it to the quality settings: Low to VeryHigh.
  static LightShadowResolution GetShadowResolution();
  static void SetShadowResolution(LightShadowResolution resolution);

  static void Reset();
};

}  // namespace velto
