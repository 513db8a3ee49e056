#pragma once

#include <cstdint>

namespace velto {

// One of the standard easing curves. The default is OutQuad.
struct Ease {
  enum class Curve : std::uint8_t {
    Linear,
    Sine,
    Quad,
    Cubic,
    Quart,
    Quint,
    Expo,
    Circ,
    Elastic,
    Back,
    Bounce,
  };
  enum class Side : std::uint8_t { In, Out, InOut };

  Curve curve = Curve::Quad;
  Side side = Side::Out;

  // Exactly 0 at 0 and 1 at 1. In between, some curves overshoot.
  float operator()(float progress) const;
};

inline constexpr Ease kLinearEase{Ease::Curve::Linear};

}  // namespace velto
