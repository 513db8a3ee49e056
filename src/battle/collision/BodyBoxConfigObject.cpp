/*
 * Registers the stored integers of the body box, and of the damage boxes in its list, under the
 * names of the members.
 */
#include "battle/collision/BodyBoxConfigObject.h"

using namespace velto;

void BodyBoxConfigObject::Describe(Class<BodyBoxConfigObject>& c) {
  c.Base<DataAsset>()
      .Field("BodyBoxOffsetX", &BodyBoxConfigObject::BodyBoxOffsetX, Stored)
      .Field("BodyBoxOffsetY", &BodyBoxConfigObject::BodyBoxOffsetY, Stored)
      .Field("BodyBoxWidth", &BodyBoxConfigObject::BodyBoxWidth, Stored)
      .Field("BodyBoxHeight", &BodyBoxConfigObject::BodyBoxHeight, Stored)
      .Field("ReceiveDamageBoxes", &BodyBoxConfigObject::ReceiveDamageBoxes, Stored);
}

// Described apart from the asset because it is the element type of ReceiveDamageBoxes; it is a
// plain value and names no base.
void BodyBoxConfigObject::BodyReceiveDamageBox::Describe(Class<BodyReceiveDamageBox>& c) {
  c.Field("BoxOffsetX", &BodyReceiveDamageBox::BoxOffsetX, Stored)
      .Field("BoxOffsetY", &BodyReceiveDamageBox::BoxOffsetY, Stored)
      .Field("BoxWidth", &BodyReceiveDamageBox::BoxWidth, Stored)
      .Field("BoxHeight", &BodyReceiveDamageBox::BoxHeight, Stored);
}
