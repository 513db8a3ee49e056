/*
 * Blends the main colours of an object's materials to a flash colour and back. OnCreated records
 * the materials with their base colours, Enable and Disable only set the timing state, and
 * OnEveryFrame does the painting. While fading is set, elapse below duration means the fade in and
 * anything later the fade back; with fading clear the colour holds. A duration of 0 means idle.
 */
#include "render/animators/ColorChangeComponent.h"

#include "velto/core/Math.h"
#include "velto/graphics/Renderer.h"
#include "velto/scene/SceneObject.h"
#include "velto/scene/Time.h"

using namespace velto;

void ColorChangeComponent::ColorInfo::Describe(Class<ColorInfo>& c) {
  c.Name("ColorChangeComponent.ColorInfo")
      .Field("mat", &ColorInfo::mat)
      .Field("color", &ColorInfo::color);
}

void ColorChangeComponent::Describe(Class<ColorChangeComponent>& c) {
  using Self = ColorChangeComponent;
  c.Base<ScriptBehaviour>()
      .Field("color", &Self::color)
      .Field("mats", &Self::mats)
      .Field("duration", &Self::duration)
      .Field("fadeTime", &Self::fadeTime)
      .Field("fading", &Self::fading)
      .Field("elapse", &Self::elapse)
      .Method("Enable(color, time, fade)", &Self::Enable)
      .Method("Disable", &Self::Disable);
}

void ColorChangeComponent::Enable(Color flash, float time, float fade) {
  color = flash;
  elapse = 0;
  duration = time;
  fadeTime = fade;
  fading = true;
}

void ColorChangeComponent::Disable() {
  // Puts the clock at the end of the hold, which OnEveryFrame reads as the fade back.
  elapse = duration;
  fading = true;
}

void ColorChangeComponent::OnCreated() {
  const PropertyId mainColor = PropertyId::MainColor();
  for (Renderer* renderer : GetSceneObject().GetComponentsInChildren<Renderer>()) {
    for (const Ref<Material>& material : renderer->GetMaterials()) {
      if (material && material->HasProperty(mainColor)) {
        mats.push_back({material, material->GetColor(mainColor)});
      }
    }
  }
}

float ColorChangeComponent::FadeProgress(float since) const {
  return fadeTime > 0 ? Clamp01(since / fadeTime) : 1;
}

void ColorChangeComponent::Paint(float t, bool towardsFlash) {
  for (const ColorInfo& info : mats) {
    if (!info.mat) continue;
    info.mat->SetColor(towardsFlash ? Lerp(info.color, color, t) : Lerp(color, info.color, t));
  }
}

// With a duration of 2 and a fade of 0.5, the colour arrives at 0.5 seconds, holds until 2 and is
// back at about 2.5.
void ColorChangeComponent::OnEveryFrame() {
  if (!(duration > 0)) return;
  if (fading && elapse < duration) {
    const float t = FadeProgress(elapse);
    Paint(t, true);
    if (t >= 1) fading = false;
  } else if (fading) {
    const float t = FadeProgress(elapse - duration);
    Paint(t, false);
    if (t >= 1) {
      fading = false;
      duration = 0;
    }
  } else if (elapse >= duration) {
    // Drops the overshoot of the last frame, so the fade back starts from progress 0.
    elapse = duration;
    fading = true;
  }
  elapse += Time::GetDeltaTime();
}
