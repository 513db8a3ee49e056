#pragma once

#include <string>

#include "velto/core/AnimationCurve.h"
#include "velto/graphics/Material.h"
#include "velto/scene/Component.h"

// Walks a curve in real time and drives one vector property of a material between two values.
// Scripts rely on the curve being walked to `AniTime` within the first real second, then held.
class ShaderAnimation : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<ShaderAnimation>& c);

  void TweenPlayIntervarl(float value);

  void OnEnabled() override;
  void OnFirstFrame() override;
  void OnEveryFrame() override;

  velto::Ref<velto::Material> mat;
  velto::AnimationCurve AniCuv;
  std::string name = "_Params";
  velto::Vector3 fromV{0, 0, 0};
  velto::Vector3 toV{1, 1, 1};
  float AniTime = 2;
  bool StartAni = true;
  bool Loop = false;
  float time = 0;
  float time_grow = 0;
};
