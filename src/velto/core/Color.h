// Colours with straight alpha, as floats (1 is full, more is allowed) and as bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "velto/core/Math.h"

namespace velto {

struct Color {
  // The default is fully transparent black, whereas the constructor with three channels gives an
  // alpha of 1.
  float r = 0, g = 0, b = 0, a = 0;

  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

  static constexpr Color Clear() { return {}; }
  static constexpr Color Black() { return {0, 0, 0}; }
  static constexpr Color White() { return {1, 1, 1}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f}; }
  static constexpr Color Red() { return {1, 0, 0}; }
  static constexpr Color Green() { return {0, 1, 0}; }
  static constexpr Color Blue() { return {0, 0, 1}; }
  static constexpr Color Yellow() { return {1, 1, 0}; }
  static constexpr Color Cyan() { return {0, 1, 1}; }
  static constexpr Color Magenta() { return {1, 0, 1}; }

  // Reads "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a name such as "orange", in either case.
  static std::optional<Color> FromHtml(std::string_view text);
  // "#RRGGBBAA".
  std::string ToHtml() const;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  // Arithmetic treats alpha like any other channel.
  constexpr Color operator+(const Color& c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
  // Alpha is subtracted too, so White() - Black() is {1, 1, 1, 0}. Channels may go below zero.
  constexpr Color operator-(const Color& c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
  constexpr Color operator*(const Color& c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
  // Scaling also fades: White() * 0.5f is a half-transparent grey. Follow it with WithAlpha to
  // keep the old alpha.
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
  friend constexpr Color operator*(float s, const Color& c) { return c * s; }
  constexpr Color& operator+=(const Color& c) { return *this = *this + c; }
  constexpr Color& operator-=(const Color& c) { return *this = *this - c; }
  constexpr Color& operator*=(const Color& c) { return *this = *this * c; }
  constexpr Color& operator*=(float s) { return *this = *this * s; }
  constexpr Color& operator/=(float s) { return *this = *this / s; }
  // Compares the floats exactly, with no tolerance for rounding.
  constexpr bool operator==(const Color&) const = default;
};

// A `t` outside 0 to 1 runs past the ends: from 0 to 1 at 1.5 gives 1.5.
constexpr Color LerpUnclamped(const Color& from, const Color& to, float t) {
  return from + (to - from) * t;
}
constexpr Color Lerp(const Color& from, const Color& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

// The layout of a pixel or a vertex colour.
struct Color32 {
  // As in Color, the default has an alpha of 0 and three channels alone get full alpha.
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255)
      : r(r), g(g), b(b), a(a) {}
  // Clamps and rounds each channel.
  constexpr explicit Color32(const Color& c)
      : Color32(ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)) {}

  // Implicit because no byte is lost: 128 becomes about 0.502, and ToByte brings it back to 128.
  // The other direction clamps and rounds, so it must be asked for.
  constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  constexpr bool operator==(const Color32&) const = default;

 private:
  static constexpr std::uint8_t ToByte(float channel) {
    // Adding 0.5 makes the cast round: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5, cut to 255.
    // The comparison is false for NaN, which therefore becomes 0 and never reaches the cast.
    return channel > 0.0f ? static_cast<std::uint8_t>(Clamp01(channel) * 255.0f + 0.5f) : 0;
  }
};

}  // namespace velto
