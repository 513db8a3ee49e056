#include "battle/collision/RectBox.h"

#include "velto/core/Format.h"

std::string RectBox::ToString() const {
  return velto::Format("[RectBox] {0}  {1}  {2}  {3}", FromHundredths(MinX), FromHundredths(MinY),
                       FromHundredths(Width), FromHundredths(Height));
}
