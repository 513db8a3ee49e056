#pragma once

#include "velto/core/AnimationCurve.h"
#include "velto/graphics/Renderer.h"

// Sweeps a light texture across its renderer's shared material in a loop, so every object
// that shares the material sweeps together.
class LightMoveAndFlash : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<LightMoveAndFlash>& c);

  void OnFirstFrame() override;
  void OnPhysicsStep() override;

  velto::AnimationCurve AlphaAni;
  velto::AnimationCurve MoveAni;
  float LoopTime = 10;
  velto::Handle<velto::Renderer> renderer;
  velto::Ref<velto::Material> mat;
};
