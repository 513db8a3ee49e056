/*
 * Registers the stored fields of the display box and builds a box from integer sizes.
 */
#include "battle/collision/AttackBoxData.h"

#include "battle/collision/RectBox.h"

using namespace velto;

void AttackBoxData::Describe(Class<AttackBoxData>& c) {
  c.Field("Offset", &AttackBoxData::Offset, Stored)
      .Field("Width", &AttackBoxData::Width, Stored)
      .Field("Height", &AttackBoxData::Height, Stored)
      .Field("IsFollowBone", &AttackBoxData::IsFollowBone, Stored)
      .Field("FollowBone", &AttackBoxData::FollowBone, Stored);
}

// An offsetX of 50 and a width of 120 become 0.5 and 1.2. IsFollowBone stays false and FollowBone
// stays LastBone, so the caller sets them if the box is to follow a bone.
Ref<AttackBoxData> AttackBoxData::CreateAttackBoxData(int offsetX, int offsetY, int width,
                                                      int height) {
  Ref<AttackBoxData> data = Make<AttackBoxData>();
  data->Offset = {FromHundredths(offsetX), FromHundredths(offsetY)};
  data->Width = FromHundredths(width);
  data->Height = FromHundredths(height);
  return data;
}
