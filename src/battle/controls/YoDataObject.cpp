/*
 * Names the sector fields for the data asset and turns a sector's stored code into a direction.
 */
#include "battle/controls/YoDataObject.h"

using namespace velto;

void YoDataObject::YoSectionData::Describe(Class<YoSectionData>& c) {
  c.Field("startAngle", &YoSectionData::startAngle)
      .Field("endAngle", &YoSectionData::endAngle)
      .Field("outputCode", &YoSectionData::outputCode);
}

JoyStickStatus YoDataObject::YoSectionData::GetStatus() const {
  using enum JoyStickStatus;
  const auto status = static_cast<JoyStickStatus>(outputCode);
  // An enum class can hold any int, so the range is checked after the cast: 7 gives LEFT_UP, while
  // 0 and 12 give CENTER.
  return status >= LEFT_DOWN && status <= RIGHT_UP ? status : CENTER;
}

void YoDataObject::Describe(Class<YoDataObject>& c) {
  c.Base<DataAsset>()
      .Field("sectionDatas", &YoDataObject::sectionDatas)
      .Field("centerActive", &YoDataObject::centerActive);
}
