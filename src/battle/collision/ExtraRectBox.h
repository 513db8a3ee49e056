#pragma once

#include "battle/collision/RectBox.h"
#include "velto/core/Class.h"
#include "velto/scene/Component.h"

enum class eBoxExtraProperty { Wall };

// A box of the stage that the collision manager keeps, in thousandths.
class ExtraRectBox : public velto::Shared, public RectBox {
 public:
  static void Describe(velto::Class<ExtraRectBox>& c) { c.Doc("A wall's box."); }

  eBoxExtraProperty Property = eBoxExtraProperty::Wall;
  // The box stops counting when this is doomed, not at the end of a frame of any length.
  velto::Handle<velto::Component> owner;
};
