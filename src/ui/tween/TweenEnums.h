// The enumerations that scripts pass to tweens.
#pragma once

#include "velto/core/Enum.h"
#include "velto/tween/Ease.h"

// clang-format off
#define DAROZORO_EASES                                                            \
  Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad,          \
  InCubic, OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart,                   \
  InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,                      \
  InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic,                \
  InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce,                   \
  INTERNAL_Zero, INTERNAL_Custom
// clang-format on
enum class XEase { DAROZORO_EASES };
// The macro feeds both the enum and this registration, so the two lists cannot drift apart.
VELTO_ENUM(XEase, DAROZORO_EASES);
#undef DAROZORO_EASES

// Unset and the two internal markers give the default ease.
constexpr velto::Ease ToEase(XEase ease) {
  if (ease == XEase::Linear) return velto::kLinearEase;
  // Relies on the order of the list: Unset and Linear stand before InSine, the internal markers
  // after InOutBounce.
  if (ease < XEase::InSine || ease > XEase::InOutBounce) return {};
  // Each curve takes three places, in the order In, Out, InOut. OutQuad has index 4, which gives
  // Curve 2 and Side 1; InOutBounce has 29, which gives Curve 10 and Side 2.
  const int index = static_cast<int>(ease) - static_cast<int>(XEase::InSine);
  return {velto::Ease::Curve(1 + index / 3), velto::Ease::Side(index % 3)};
}

// SetLoops casts this by number to Tween::LoopType, so the order must match.
enum class XLoopType { Restart, Yoyo, Incremental };
VELTO_ENUM(XLoopType, Restart, Yoyo, Incremental);

// SetUpdate casts this by number to Tween::Phase, so the same holds.
enum class XUpdateType { Normal, Late, Fixed };
VELTO_ENUM(XUpdateType, Normal, Late, Fixed);

enum class XRotateMode { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };
VELTO_ENUM(XRotateMode, Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd);

// The values other than None are separate bits, so X and Y together make 6.
enum class XAxisConstraint { None = 0, X = 2, Y = 4, Z = 8, W = 16 };
VELTO_ENUM(XAxisConstraint, None, X, Y, Z, W);

enum class XScrambleMode { None, All, Uppercase, Lowercase, Numerals, Custom };
VELTO_ENUM(XScrambleMode, None, All, Uppercase, Lowercase, Numerals, Custom);

enum class XPathType { Linear, CatmullRom };
VELTO_ENUM(XPathType, Linear, CatmullRom);

enum class XPathMode { Ignore, Full3D, TopDown2D, Sidescroller2D };
VELTO_ENUM(XPathMode, Ignore, Full3D, TopDown2D, Sidescroller2D);
