/*
 * Names the box for the class system and formats it as text.
 */
#include "battle/collision/RectBox.h"

#include "velto/core/Class.h"
#include "velto/core/Format.h"

void RectBox::Describe(velto::Class<RectBox>& c) { c.Doc("A box of the collision pass."); }

std::string RectBox::ToString() const {
  // Divides by 100, so a MinX of 250 prints as 2.5.
  return velto::Format("[RectBox] {0}  {1}  {2}  {3}", FromHundredths(MinX), FromHundredths(MinY),
                       FromHundredths(Width), FromHundredths(Height));
}
