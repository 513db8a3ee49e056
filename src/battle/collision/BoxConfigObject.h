#pragma once

#include "battle/collision/RectBox.h"
#include "velto/assets/Asset.h"
#include "velto/core/Vector.h"

// One authored box, in hundredths: an attack warning, a projectile's box or a level's hurt box.
class BoxConfigObject : public velto::DataAsset {
 public:
  static void Describe(velto::Class<BoxConfigObject>& c);

  BoxLayout GetLayout() const { return {OffsetX, OffsetY, Width, Height}; }
  // The box of an owner at this world position. `facing` is +1 or -1.
  RectBox PlaceAt(velto::Vector3 position, int facing) const {
    return GetLayout().PlaceAt(ToHundredths(position.x), ToHundredths(position.y), facing);
  }

  int OffsetX = 0;
  int OffsetY = 0;
  int Width = 0;  // half of it
  int Height = 0;
};

class BoxConfig final : public BoxConfigObject {};
