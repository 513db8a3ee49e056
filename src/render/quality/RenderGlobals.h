#pragma once

#include "velto/core/Color.h"

// How far the environment shading may go at the applied shader LOD, and its base adjustment
// colours. The scene lighting reads them every frame.
class RenderGlobals {
 public:
  enum class eADJUSTMENT_MODE { NONE, NO_REFLECTIONS, NO_REFLECTIONS_OR_SPECULAR };

  static constexpr int kReflectionsLod = 1100;
  static constexpr int kSpecularLod = 1000;

  static void SetEnvironmentAdjustment(int lod);

  static inline eADJUSTMENT_MODE EnvironmentAdjustmentMode = eADJUSTMENT_MODE::NONE;
  static inline velto::Color AdjustmentScale{0.5f, 0.5f, 0.5f, 1};
  static inline velto::Color AdjustmentOffset{0, 0, 0, 1};
};
