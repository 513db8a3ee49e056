#pragma once

#include <vector>

#include "velto/core/Vector.h"

// The shape of BodyBoxConfigObject with sizes of any number type.
template <class T>
struct BodyBoxConfigDataTemple {
  struct BodyReceiveDamageBox {
    velto::Vector2 BoxOffset{0, 0};
    T BoxWidth{};
    T BoxHeight{};
  };

  velto::Vector2 BodyBoxOffset{0, 0};
  T BodyBoxWidth{};
  T BodyBoxHeight{};
  std::vector<BodyReceiveDamageBox> ReceiveDamageBoxes;
};
