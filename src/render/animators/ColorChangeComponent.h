#pragma once

#include <vector>

#include "velto/graphics/Material.h"
#include "velto/scene/Component.h"

// Flashes every coloured material of its object towards one colour: fades in, holds, fades back.
class ColorChangeComponent : public velto::ScriptBehaviour {
 public:
  struct ColorInfo {
    static void Describe(velto::Class<ColorInfo>& c);
    velto::Ref<velto::Material> mat;
    velto::Color color;
  };

  static void Describe(velto::Class<ColorChangeComponent>& c);

  void Enable(velto::Color flash, float time, float fade);
  // The fade back starts at once.
  void Disable();

  void OnCreated() override;
  void OnEveryFrame() override;

  velto::Color color = velto::Color::White();
  std::vector<ColorInfo> mats;
  float duration = 0;
  float fadeTime = 0.5f;
  bool fading = false;
  float elapse = 0;

 private:
  // A fade of no length completes at once.
  float FadeProgress(float since) const;
  void Paint(float t, bool towardsFlash);
};

class ColorChange final : public ColorChangeComponent {};
