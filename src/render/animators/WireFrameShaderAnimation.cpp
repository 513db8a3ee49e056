/*
 * Looks up the identifiers of a fixed table of global shader names once, then publishes the
 * component's fields under them every frame. Table and publishing are tied together by index
 * alone, so a change in the order of one has to be made in the other. The properties are global,
 * so with two such components the one that updates last decides the values.
 */
#include "render/animators/WireFrameShaderAnimation.h"

#include "velto/graphics/Shader.h"

using namespace velto;

namespace {

// In the order they are published.
constexpr std::array<std::string_view, 13> kGlobalNames = {
    "_DissolveRange",        "_DissolveRangeInverse",
    "_DissolveDisturbPower", "_DissolveDisturbPower2",
    "_V_WIRE_Color",         "_WireFrameAlpha",
    "_DissolveScale",        "_StartAmount",
    "_ColorAnimate",         "_DissColor",
    "_WireFrameAlpha2",      "_WireAlphaPos",
    "_Wire_Color_2"};

}  // namespace

// Fields are registered by name, so this order is free to differ from that of the table.
void WireFrameShaderAnimation::Describe(Class<WireFrameShaderAnimation>& c) {
  using Self = WireFrameShaderAnimation;
  c.Base<ScriptBehaviour>()
      .Field("DissolveRange", &Self::DissolveRange)
      .Field("DissolveRangeInverse", &Self::DissolveRangeInverse)
      .Field("DissolveDisturbPower", &Self::DissolveDisturbPower)
      .Field("DissolveDisturbPower2", &Self::DissolveDisturbPower2)
      .Field("WireFrameAlpha", &Self::WireFrameAlpha)
      .Field("WireColor", &Self::WireColor)
      .Field("DissolveScale", &Self::DissolveScale)
      .Field("DissColor", &Self::DissColor)
      .Field("StartAmount", &Self::StartAmount)
      .Field("ColorAnimate", &Self::ColorAnimate)
      .Field("WireFrameAlpha2", &Self::WireFrameAlpha2)
      .Field("WireColor2", &Self::WireColor2)
      .Field("WirePos", &Self::WirePos);
}

void WireFrameShaderAnimation::OnFirstFrame() {
  // The loop runs to kGlobalCount, so the table must hold at least that many names.
  for (std::size_t i = 0; i < kGlobalCount; ++i) ids_[i] = PropertyId(kGlobalNames[i]);
}

void WireFrameShaderAnimation::OnEveryFrame() {
  const auto floatAt = [this](std::size_t i, float value) {
    Shader::SetGlobalFloat(ids_[i], value);
  };
  const auto colorAt = [this](std::size_t i, Color value) {
    Shader::SetGlobalColor(ids_[i], value);
  };
  // Each index has to match both the name and the kind of its value. Index 4 is "_V_WIRE_Color"
  // and takes a colour, while index 11 is "_WireAlphaPos" and takes the float WirePos.
  floatAt(0, DissolveRange);
  floatAt(1, DissolveRangeInverse);
  floatAt(2, DissolveDisturbPower);
  floatAt(3, DissolveDisturbPower2);
  colorAt(4, WireColor);
  floatAt(5, WireFrameAlpha);
  floatAt(6, DissolveScale);
  floatAt(7, StartAmount);
  colorAt(8, ColorAnimate);
  colorAt(9, DissColor);
  floatAt(10, WireFrameAlpha2);
  floatAt(11, WirePos);
  colorAt(12, WireColor2);
}
