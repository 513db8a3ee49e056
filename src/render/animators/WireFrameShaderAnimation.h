/*
 * Declares a component whose public fields are read again each frame, so a new value reaches the
 * shaders with the next update.
 */
#pragma once

#include <array>

#include "velto/graphics/PropertyId.h"
#include "velto/scene/Component.h"

// Publishes the wireframe and dissolve parameters as global shader properties every frame.
class WireFrameShaderAnimation : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<WireFrameShaderAnimation>& c);

  void OnFirstFrame() override;
  void OnEveryFrame() override;

  float DissolveRange = 0;
  float DissolveRangeInverse = 0;
  float DissolveDisturbPower = 0;
  float DissolveDisturbPower2 = 0;
  float WireFrameAlpha = 10;
  velto::Color WireColor{1, 0, 0, 1};
  float DissolveScale = 0.5f;
  velto::Color DissColor{1, 1, 1, 1};
  float StartAmount = 0.1f;
  velto::Color ColorAnimate{1, 1, 1, 1};
  float WireFrameAlpha2 = 10;
  velto::Color WireColor2{1, 1, 1, 1};
  float WirePos = -2;

 private:
  // Has to agree with the size of the name table and with the highest index published, which is
  // 12.
  static constexpr std::size_t kGlobalCount = 13;
  // Filled on the first frame, with slot i for the name at index i.
  std::array<velto::PropertyId, kGlobalCount> ids_{};
};
