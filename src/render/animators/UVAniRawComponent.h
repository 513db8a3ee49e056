#pragma once

#include "velto/core/AnimationCurve.h"
#include "velto/graphics/Material.h"
#include "velto/ui/Graphic.h"

// Scrolls the picture of a UI image in physics steps through a material of its own, and can
// scale its alpha along a curve.
class UVAniRawComponent : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<UVAniRawComponent>& c);

  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void OnEveryFrame() override;

  float u_speed = 0.005f;
  float v_speed = 0;
  velto::Handle<velto::ui::Graphic> raw_image;
  velto::Ref<velto::Material> tempMat;
  velto::AnimationCurve alpha_curve;
  bool bAlphaScale = true;
  float elpase = 0;
  bool IsStop = false;
  velto::Vector2 _uvOffsets{0, 0};
};

class UVAniRaw final : public UVAniRawComponent {};
