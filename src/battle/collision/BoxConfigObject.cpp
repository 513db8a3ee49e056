/*
 * Publishes the four numbers of a box asset as stored fields, on top of what every data asset has.
 */
#include "battle/collision/BoxConfigObject.h"

using namespace velto;

void BoxConfigObject::Describe(Class<BoxConfigObject>& c) {
  c.Base<DataAsset>()
      .Field("OffsetX", &BoxConfigObject::OffsetX, Stored)
      .Field("OffsetY", &BoxConfigObject::OffsetY, Stored)
      .Field("Width", &BoxConfigObject::Width, Stored)
      .Field("Height", &BoxConfigObject::Height, Stored);
}
