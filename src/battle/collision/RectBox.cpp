#include "battle/collision/RectBox.h"

#include "velto/core/Format.h"

std::string RectBox::ToString() const {
  const auto units = [](int hundredths) {
    return static_cast<float>(hundredths) / kHundredthsPerUnit;
  };
  return velto::Format("[RectBox] {0}  {1}  {2}  {3}", units(MinX), units(MinY), units(Width),
                       units(Height));
}
