#pragma once

#include "velto/graphics/Sprite.h"
#include "velto/physics/Collider2D.h"
#include "velto/ui/Button.h"

enum class UICityButtonBorderColor { Other, Green, Blue, Purple, Orange, Red };
VELTO_ENUM(UICityButtonBorderColor, Other, Green, Blue, Purple, Orange, Red);

// A city marker: a button whose child "Border" has a colour, and whose child "Control" its outline.
class UICityButtonComponent : public velto::ui::Button {
 public:
  static void Describe(velto::Class<UICityButtonComponent>& c);

  void InitBorder(velto::Color color);
  void OnFirstFrame() override;

  velto::Ref<velto::Sprite> CitySprite;
  velto::Ref<velto::Sprite> BorderSprite;
  velto::Color BorderColor = velto::Color::White();
  UICityButtonBorderColor ColorSelect = UICityButtonBorderColor::Other;
  velto::Handle<velto::PolygonCollider2D> collider;
};

class UICityButton : public UICityButtonComponent {};
