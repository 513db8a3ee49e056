#pragma once

#include "battle/collision/RectBox.h"
#include "velto/core/Class.h"

enum class eBoxExtraProperty { Wall };

// A box of the stage that the collision manager keeps, in thousandths.
class ExtraRectBox : public velto::Shared, public RectBox {
 public:
  static void Describe(velto::Class<ExtraRectBox>& c) { c.Doc("A wall's box."); }

  eBoxExtraProperty Property = eBoxExtraProperty::Wall;
};
