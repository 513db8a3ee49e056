#pragma once

#include "battle/collision/RectBox.h"
#include "velto/assets/Asset.h"

// One authored box, in hundredths: an attack warning, a projectile's box or a level's hurt box.
class BoxConfigObject : public velto::DataAsset {
 public:
  static void Describe(velto::Class<BoxConfigObject>& c);

  BoxLayout GetLayout() const { return {OffsetX, OffsetY, Width, Height}; }

  int OffsetX = 0;
  int OffsetY = 0;
  int Width = 0;  // half of it
  int Height = 0;
};

class BoxConfig final : public BoxConfigObject {};
