/*
 * Copies the values of a sheet entry onto the text and its effect components. The public calls
 * differ only in how they find the entry, by name, by position or by a switched name, and all end
 * in the private Apply. Effects are added when a style first needs them and disabled, not removed,
 * when a style lacks them, so that they can be enabled again later.
 */
#include "ui/text/TextStyleComponent.h"

#include "render/effects/GradientComponent.h"
#include "ui/text/TextStyleManager.h"
#include "velto/core/Text.h"
#include "velto/ui/Outline.h"
#include "velto/ui/Text.h"

using namespace velto;

namespace {

void Show(ui::Shadow& effect, Color color, Vector2 distance, bool useGraphicAlpha) {
  effect.SetEffectColor(color);
  effect.SetEffectDistance(distance);
  effect.SetUseGraphicAlpha(useGraphicAlpha);
  // Enabled last, also for an effect that an earlier style had hidden.
  effect.SetEnabled(true);
}

void Hide(Behaviour* effect) {
  // Null means that the effect was never added, so there is nothing to hide.
  if (effect) effect->SetEnabled(false);
}

}  // namespace

void TextStyleComponent::Describe(Class<TextStyleComponent>& c) {
  using Self = TextStyleComponent;
  c.Base<ScriptBehaviour>()
      .Doc("Gives the UI text beside it a style of the sheet \"data/text_style\".")
      .Field("style", &Self::style)
      .Field("applySize", &Self::applySize)
      .Field("applyColor", &Self::applyColor)
      .Field("applyGradient", &Self::applyGradient)
      .Field("applyShadow", &Self::applyShadow)
      .Field("applyOutLine", &Self::applyOutLine)
      .Method("Apply", [](Self& self) { self.Apply(); })
      .Method("ChangeStyle(sort)", &Self::ChangeStyle)
      .Doc("Applies the style at this position of the sheet, from 1.")
      .Method("ApplyBySwitch(isOn)", &Self::ApplyBySwitch);
}

const TextStyleComponent::StyleData* TextStyleComponent::Get() const {
  if (!style.empty()) return TextStyleManager::Instance().Get(style);
  for (SceneObject* above = GetSceneObject().GetParent(); above; above = above->GetParent()) {
    // An empty style is inherited from the nearest object above that has this component. If that
    // one is empty too, its own Get carries the search further up; the result is null when nobody
    // names a style.
    if (const auto* inherited = above->GetComponent<TextStyleComponent>()) return inherited->Get();
  }
  return nullptr;
}

// Looks up the name as it stands, without the search upwards that Get makes.
void TextStyleComponent::Apply() { Apply(TextStyleManager::Instance().Get(style)); }

void TextStyleComponent::ChangeStyle(int sort) {
  Apply(TextStyleManager::Instance().GetBySort(sort));
}

void TextStyleComponent::ApplyBySwitch(bool isOn) {
  // "tab_off" becomes "tab_on" when switched on. The new name is kept in style, so later calls
  // start from it; an empty style stays empty and is inherited.
  style = isOn ? Replace(style, "off", "on") : Replace(style, "on", "off");
  Apply(Get());
}

void TextStyleComponent::Apply(const StyleData* data) {
  auto* text = GetComponent<ui::Text>();
  // An unknown style or an object without a text changes nothing.
  if (!data || !text) return;
  if (applySize) text->SetFontSize(data->fontSize);
  // The font style has no switch of its own and is set every time. A switch that is off leaves its
  // property or effect untouched rather than hiding it.
  text->SetFontStyle(data->fontStyle);
  if (applyColor) text->SetColor(data->color);
  if (applyGradient) ApplyGradient(*data);
  if (applyOutLine) ApplyOutline(*data);
  if (applyShadow) ApplyShadow(*data);
}

void TextStyleComponent::ApplyGradient(const StyleData& data) {
  auto* gradient = GetComponent<GradientComponent>();
  if (!data.gradient) return Hide(gradient);
  if (!gradient) gradient = &AddGradientComponent();
  gradient->SetColor(data.gradientTopColor, data.gradientBottomColor);
  gradient->SetEnabled(true);
}

void TextStyleComponent::ApplyOutline(const StyleData& data) {
  if (!data.outline) return Hide(GetComponent<ui::Outline>());
  Show(GetSceneObject().GetOrAddComponent<ui::Outline>(), data.outlineColor, data.outlineDistance,
       true);
}

void TextStyleComponent::ApplyShadow(const StyleData& data) {
  // An outline can be passed to Show as a Shadow, so a plain lookup by that type might return the
  // outline instead of the drop shadow.
  ui::Shadow* shadow = ui::Shadow::FindDropShadow(GetSceneObject());
  if (!data.shadow) return Hide(shadow);
  if (!shadow) shadow = &GetSceneObject().AddComponent<ui::Shadow>();
  Show(*shadow, data.shadowColor, data.shadowDistance, data.shadowUseGraphicAlpha);
}

GradientComponent& TextStyleComponent::AddGradientComponent() {
  return GetSceneObject().AddComponent<GradientComponent>();
}

GradientComponent& TextStyle::AddGradientComponent() {
  // Makes a Gradient where the method of TextStyleComponent makes a GradientComponent.
  return GetSceneObject().AddComponent<Gradient>();
}
