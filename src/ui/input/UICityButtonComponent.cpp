/*
 * Registers the city marker's fields with the engine; on the first frame it tints the child
 * "Border" with the stored colour and takes the outline collider from the child "Control".
 */
#include "ui/input/UICityButtonComponent.h"

#include "velto/ui/Image.h"

using namespace velto;

void UICityButtonComponent::Describe(Class<UICityButtonComponent>& c) {
  using Self = UICityButtonComponent;
  c.Base<ui::Button>()
      .Field("CitySprite", &Self::CitySprite)
      .Field("BorderSprite", &Self::BorderSprite)
      .Field("BorderColor", &Self::BorderColor)
      .Field("ColorSelect", &Self::ColorSelect)
      .Field("collider", &Self::collider)
      .Method("InitBorder(color)", &Self::InitBorder);
}

void UICityButtonComponent::InitBorder(Color color) {
  // Stored before the lookup, so the colour is kept even without a border image.
  BorderColor = color;
  const Transform* border = GetTransform().Find("Border");
  if (auto* image = border ? border->GetComponent<ui::Image>() : nullptr) image->SetColor(color);
}

void UICityButtonComponent::OnFirstFrame() {
  InitBorder(BorderColor);
  if (const Transform* control = GetTransform().Find("Control")) {
    collider = control->GetComponent<PolygonCollider2D>();
  }
}
