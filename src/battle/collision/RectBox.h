// The integer rectangles of the battle's side view. Combat boxes count hundredths of a world unit,
// body boxes and walls thousandths, so that two peers reach the same verdicts.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "velto/core/Math.h"

namespace velto {
template <class T>
class Class;
}

inline constexpr float kHundredthsPerUnit = 100;
inline constexpr int kThousandthsPerHundredth = 10;

inline int ToHundredths(float units) { return velto::RoundToInt(units * kHundredthsPerUnit); }

inline float FromHundredths(int hundredths) {
  return static_cast<float>(hundredths) / kHundredthsPerUnit;
}

// Two products, which round otherwise than one by 1000.
inline int ToThousandths(float units) {
  return velto::RoundToInt(units * kHundredthsPerUnit * float{kThousandthsPerHundredth});
}

// Sums of box values are made in 64 bits and brought back with this.
constexpr int Saturate(std::int64_t value) {
  return static_cast<int>(velto::Clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// Covers its edges too, so boxes that only touch overlap, with an extent of 0.
struct RectBox {
  static void Describe(velto::Class<RectBox>& c);

  static constexpr int kNoExtent = -1;

  int MinX = 0;
  int MinY = 0;
  int Width = kNoExtent;
  int Height = kNoExtent;

  // What the two have in common; no box when that is nothing.
  static constexpr RectBox Overlap(const RectBox& box1, const RectBox& box2) {
    const int left = std::max(box1.MinX, box2.MinX);
    const int bottom = std::max(box1.MinY, box2.MinY);
    const std::int64_t right = std::min(box1.MaxX(), box2.MaxX());
    const std::int64_t top = std::min(box1.MaxY(), box2.MaxY());
    if (right < left || top < bottom) return {};
    return {left, bottom, static_cast<int>(right - left), static_cast<int>(top - bottom)};
  }

  // The overlap's width; -1 when there is none.
  constexpr int Overlap(const RectBox& box) const { return Overlap(*this, box).Width; }
  constexpr bool Touches(const RectBox& box) const { return Overlap(box) >= 0; }

  constexpr std::int64_t MaxX() const { return std::int64_t{MinX} + Width; }
  constexpr std::int64_t MaxY() const { return std::int64_t{MinY} + Height; }

  // An empty box is still a box, and overlaps whatever covers its line.
  constexpr bool IsEmpty() const { return Width == 0 || Height == 0; }
  void Empty() { Width = Height = 0; }
  // For the derived kinds: takes the rectangle, and leaves their own fields.
  void Copy(const RectBox& box) { *this = box; }
  std::string ToString() const;

  bool operator==(const RectBox&) const = default;
};

// A body box with the way that it still has to go in this battle step.
struct BodyMoveRectBox : RectBox {
  int MoveX = 0;
  int MoveY = 0;
};

// A box as it is authored: in hundredths from an anchor, for an owner that faces right.
struct BoxLayout {
  int offsetX = 0;  // of its centre
  int offsetY = 0;  // of its bottom
  int halfWidth = 0;
  int height = 0;

  // `facing` is +1 or -1. The anchor counts `scale` units to the hundredth, and so does the box.
  constexpr RectBox PlaceAt(int x, int y, int facing, std::int64_t scale = 1) const {
    return {Saturate(x + scale * facing * offsetX - scale * halfWidth),
            Saturate(y + scale * offsetY), Saturate(scale * 2 * halfWidth),
            Saturate(scale * height)};
  }
};
