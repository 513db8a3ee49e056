/*
 * Expands placeholders in one pass from left to right: FormatList copies plain text, and at each
 * brace either writes a doubled one or parses a placeholder, appends its argument and pads it in
 * place. The parsing helpers share one string_view and cut what they have read from its front, so
 * they must run in the order of the syntax. Numbers go to FormatNumber together with the pattern,
 * which is not interpreted here.
 */
#include "velto/core/Format.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "velto/core/Error.h"
#include "velto/core/NumberFormat.h"

namespace velto {
namespace {

// Bounds the padding a format string can demand, and keeps std::abs in Pad away from the lowest
// int, which has no positive counterpart.
constexpr int kMaxWidth = 4096;

struct Placeholder {
  std::size_t index = 0;
  int width = 0;
  std::string_view pattern;
};

void SkipSpaces(std::string_view& text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
}

bool Take(std::string_view& text, char expected) {
  if (!text.starts_with(expected)) return false;
  text.remove_prefix(1);
  return true;
}

template <class T>
bool TakeNumber(std::string_view& text, T& number) {
  // std::from_chars takes no leading space or plus sign, nor a minus for the unsigned index, so "{
  // 0}" and "{-1}" fail while "{0 , 6}" passes.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  text.remove_prefix(end - text.data());
  SkipSpaces(text);
  return error == std::errc();
}

// Reads from just after the opening brace to just after the closing one.
bool TakePlaceholder(std::string_view& text, Placeholder& placeholder) {
  if (!TakeNumber(text, placeholder.index)) return false;
  if (Take(text, ',')) {
    SkipSpaces(text);
    if (!TakeNumber(text, placeholder.width)) return false;
    if (placeholder.width < -kMaxWidth || placeholder.width > kMaxWidth) return false;
  }
  if (Take(text, ':')) {
    // Without a further brace this takes the whole rest and the closing Take fails; an opening
    // brace inside the pattern fails there too.
    placeholder.pattern = text.substr(0, text.find_first_of("{}"));
    text.remove_prefix(placeholder.pattern.size());
  }
  return Take(text, '}');
}

std::string VectorText(const FormatArg& vector, std::string_view pattern) {
  std::string text = "(";
  for (int i = 0; i < vector.size; ++i) {
    if (i > 0) text += ", ";
    text += FormatNumber(vector.components[i], pattern);
  }
  return text + ')';
}

void AppendValue(std::string& out, const FormatArg& arg, std::string_view pattern) {
  switch (arg.kind) {
    case FormatArg::Kind::Text:
      out += arg.text;
      break;
    case FormatArg::Kind::Character:
      out += arg.character;
      break;
    case FormatArg::Kind::Vector:
      out += VectorText(arg, pattern);
      break;
    default:
      out += FormatNumber(arg, pattern);
  }
}

// Pads what was appended since `start` to a width in characters, not bytes.
void Pad(std::string& out, std::size_t start, int width) {
  if (width == 0) return;
  // False for UTF-8 continuation bytes. With width 6, "87.5" gets two spaces in front, with -6 two
  // behind; longer text is never cut.
  const auto startsCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
  const auto missing =
      std::abs(width) - std::count_if(out.begin() + start, out.end(), startsCharacter);
  if (missing > 0) out.insert(width > 0 ? start : out.size(), missing, ' ');
}

}  // namespace

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  std::string_view rest = format;
  while (true) {
    const std::size_t at = rest.find_first_of("{}");
    out += rest.substr(0, at);
    if (at == std::string_view::npos) return out;
    const char brace = rest[at];
    rest.remove_prefix(at + 1);
    // "{{" gives "{", while a lone "}" falls through to the malformed case.
    if (Take(rest, brace)) {
      out += brace;
      continue;
    }
    Placeholder placeholder;
    Require(brace == '{' && TakePlaceholder(rest, placeholder),
            "The format \"{0}\" has a malformed placeholder", format);
    Require(placeholder.index < args.size(), "The format \"{0}\" has no argument for {{{1}}}",
            format, placeholder.index);
    const std::size_t start = out.size();
    AppendValue(out, args[placeholder.index], placeholder.pattern);
    Pad(out, start, placeholder.width);
  }
}

}  // namespace velto
