#pragma once

#include <string>

#include "velto/graphics/Renderer.h"

// Scrolls one texture of its renderer's own material at a steady speed in game time.
class UVAnimation : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<UVAnimation>& c);

  // Takes the renderer and its material again and restarts the clock.
  void ReSet();

  void OnEnabled() override;
  void OnFirstFrame() override;
  void OnEveryFrame() override;

  float uSpeed = 0;
  float vSpeed = 0;
  std::string property = "_MainTex";
  float startTime = 0;
  velto::Handle<velto::Renderer> rend;
  velto::Ref<velto::Material> mat;

 private:
  void TakeRenderer();
};
