#pragma once

#include "battle/collision/BoxConfigObject.h"

// A stronger grab beats a normal one; any other two that meet are a mutual grab.
enum class eHugType { Normal, Super, SuperIgnoreReaction };
VELTO_ENUM(eHugType, Normal, Super, SuperIgnoreReaction);

struct HugRectBox : RectBox {
  eHugType HugType = eHugType::Normal;
};

// The box of a grab, carried by the clip event "OnAnimationHug".
class HugBoxConfigObject : public BoxConfigObject {
 public:
  static void Describe(velto::Class<HugBoxConfigObject>& c);

  eHugType HugType = eHugType::Normal;
};

class HugBoxConfig final : public HugBoxConfigObject {};
