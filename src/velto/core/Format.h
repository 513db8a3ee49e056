// Composite formatting, the same in every locale: Format("{0} has {1,6:F1}%", name, health).
//
// A placeholder is {index[,width][:pattern]}; a negative width pads on the right, and a literal
// brace is written twice. A number's pattern is one of the letters D, X, F, N, E, G, R and P with
// an optional precision, or a picture such as "#,##0.00". Halves round away from zero.
// A placeholder that is malformed or has no argument throws velto::Error.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace velto {

// One value to format. It only refers to text, so it must not outlive the text it was made from.
struct FormatArg {
  enum class Kind : std::uint8_t { Text, Character, Signed, Unsigned, Float, Double, Vector };

  FormatArg(std::string_view value) : kind(Kind::Text), text(value) {}
  FormatArg(const std::string& value) : FormatArg(std::string_view(value)) {}
  FormatArg(const char* value) : FormatArg(std::string_view(value ? value : "")) {}
  FormatArg(char value) : kind(Kind::Character), character(value) {}
  FormatArg(float value) : kind(Kind::Float), real(static_cast<double>(value)) {}
  FormatArg(double value) : kind(Kind::Double), real(value) {}

  // A template, so that a pointer is not taken for a bool.
  template <std::same_as<bool> T>
  FormatArg(T value) : FormatArg(value ? "True" : "False") {}

  template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
  FormatArg(T value)
      : kind(std::is_signed_v<T> ? Kind::Signed : Kind::Unsigned),
        size(sizeof(T)),
        bits(static_cast<std::uint64_t>(value)) {}

  template <class T>
    requires std::is_enum_v<T>
  FormatArg(T value) : FormatArg(+static_cast<std::underlying_type_t<T>>(value)) {}

  // Vectors and quaternions print as "(x, y, z)", with the pattern applied to each component.
  template <class T>
    requires requires(T v) { v.x + v.y + T::length(); }
  FormatArg(const T& v) : kind(Kind::Vector), size(T::length()), components{} {
    components[0] = v.x;
    components[1] = v.y;
    if constexpr (T::length() > 2) components[2] = v.z;
    if constexpr (T::length() > 3) components[3] = v.w;
  }

  Kind kind;
  std::uint8_t size = 0;  // An integer's bytes, or a vector's components.
  union {
    std::string_view text;
    char character;
    std::uint64_t bits;
    double real;
    float components[4];
  };
};

std::string FormatList(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  return FormatList(format, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

}  // namespace velto
