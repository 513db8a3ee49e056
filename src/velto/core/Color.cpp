/*
 * Turns HTML colour text into a Color and back. Names and "#" forms both end in FromHexDigits, so
 * the table's digits follow the same rules as typed ones.
 */
#include "velto/core/Color.h"

#include <strings.h>

#include <charconv>

#include "velto/core/Format.h"

namespace velto {
namespace {

struct NamedColor {
  std::string_view name;
  std::string_view digits;
};

constexpr NamedColor kNamedColors[] = {
    {"aqua", "0ff"},      {"black", "000"},        {"blue", "00f"},         {"brown", "a52a2a"},
    {"cyan", "0ff"},      {"darkblue", "00008b"},  {"fuchsia", "f0f"},      {"gray", "808080"},
    {"green", "008000"},  {"grey", "808080"},      {"lightblue", "add8e6"}, {"lime", "0f0"},
    {"magenta", "f0f"},   {"maroon", "800000"},    {"navy", "000080"},      {"olive", "808000"},
    {"orange", "ffa500"}, {"purple", "800080"},    {"red", "f00"},          {"silver", "c0c0c0"},
    {"teal", "008080"},   {"transparent", "0000"}, {"white", "fff"},        {"yellow", "ff0"},
};

std::optional<Color> FromHexDigits(std::string_view digits) {
  const std::size_t size = digits.size();
  if (size != 3 && size != 4 && size != 6 && size != 8) return std::nullopt;
  const std::size_t width = size <= 4 ? 1 : 2;
  // Alpha starts at 255 and stays there when the digits give only three channels.
  std::uint8_t channels[] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < size / width; ++i) {
    const char* first = digits.data() + i * width;
    // Parsing stops at the first character that is no hex digit, so "1g" ends early and is
    // refused.
    if (std::from_chars(first, first + width, channels[i], 16).ptr != first + width) {
      return std::nullopt;
    }
    // A single digit stands for itself twice: "a" is 10, and 10 * 17 = 170 = 0xaa.
    if (width == 1) channels[i] *= 0x11;
  }
  return Color32(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace

std::optional<Color> Color::FromHtml(std::string_view text) {
  if (text.starts_with('#')) return FromHexDigits(text.substr(1));
  for (const auto& [name, digits] : kNamedColors) {
    // Without the size test, "redder" would match "red".
    if (name.size() == text.size() && strncasecmp(name.data(), text.data(), name.size()) == 0) {
      return FromHexDigits(digits);
    }
  }
  return std::nullopt;
}

std::string Color::ToHtml() const {
  // Color32 clamps, so a channel of 2.0 is written as FF.
  const Color32 bytes(*this);
  return Format("#{0:X2}{1:X2}{2:X2}{3:X2}", bytes.r, bytes.g, bytes.b, bytes.a);
}

}  // namespace velto
