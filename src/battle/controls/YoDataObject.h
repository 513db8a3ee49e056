#pragma once

#include <vector>

#include "velto/assets/Asset.h"

// A direction, numbered like the keys of a number pad.
enum class JoyStickStatus {
  LEFT_DOWN = 1,
  DOWN,
  RIGHT_DOWN,
  LEFT,
  CENTER,
  RIGHT,
  LEFT_UP,
  UP,
  RIGHT_UP
};

// The angular sectors that turn a stick's position into a direction.
class YoDataObject : public velto::DataAsset {
 public:
  // Degrees in 0..360, counter-clockwise from the right.
  struct YoSectionData {
    static void Describe(velto::Class<YoSectionData>& c);

    bool Contains(float angle) const { return startAngle <= angle && angle <= endAngle; }
    // A code that is no direction counts as the centre.
    JoyStickStatus GetStatus() const;

    float startAngle = 0;
    float endAngle = 0;
    int outputCode = static_cast<int>(JoyStickStatus::CENTER);
  };

  static void Describe(velto::Class<YoDataObject>& c);

  std::vector<YoSectionData> sectionDatas;
  float centerActive = 0;  // the dead zone's radius, in pixels of a screen 1334 wide
};

class YoData : public YoDataObject {};
