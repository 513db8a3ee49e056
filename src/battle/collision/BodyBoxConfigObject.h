/*
 * Keeps the box sizes as plain integers and hands them out as a BoxLayout, the form that BodyTrack
 * can place at a position.
 */
#pragma once

#include <vector>

#include "battle/collision/RectBox.h"
#include "velto/assets/Asset.h"

// A fighter's body box and the boxes in which it takes damage, in hundredths. Widths are halves.
class BodyBoxConfigObject : public velto::DataAsset {
 public:
  static void Describe(velto::Class<BodyBoxConfigObject>& c);

  struct BodyReceiveDamageBox {
    static void Describe(velto::Class<BodyReceiveDamageBox>& c);

    // BoxLayout is filled by position, so the order here matters: offsets first, then half width,
    // then height.
    BoxLayout GetLayout() const { return {BoxOffsetX, BoxOffsetY, BoxWidth, BoxHeight}; }
    // One zero side is enough: 30 by 0 is empty.
    bool IsEmpty() const { return BoxWidth == 0 || BoxHeight == 0; }

    int BoxOffsetX = 0;
    int BoxOffsetY = 0;
    int BoxWidth = 0;
    int BoxHeight = 0;
  };

  BoxLayout GetLayout() const {
    return {BodyBoxOffsetX, BodyBoxOffsetY, BodyBoxWidth, BodyBoxHeight};
  }

  int BodyBoxOffsetX = 0;
  int BodyBoxOffsetY = 0;
  // A value of 40 means a box that is 80 hundredths wide.
  int BodyBoxWidth = 0;
  int BodyBoxHeight = 0;
  std::vector<BodyReceiveDamageBox> ReceiveDamageBoxes;
};

class BodyBoxConfig final : public BodyBoxConfigObject {};
