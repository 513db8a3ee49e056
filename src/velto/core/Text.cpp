/*
 * Decodes, checks, converts and searches UTF-8 text. Work by character goes through TakeCodePoint,
 * which shortens a view from the front, and AppendCodePoint, which writes the result; case
 * mapping, trimming and the UTF-32 conversions are loops around them. Both replace what is not a
 * valid character, which is what allows the unchecked calls of the utf8 library behind them.
 * Splitting, replacing and percent coding work on plain bytes instead.
 */
#include "velto/core/Text.h"

#include <utf8.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cwctype>
#include <iterator>

#include "velto/core/Format.h"

namespace velto {
namespace {

constexpr char32_t kLastAscii = 0x7F;
constexpr char32_t kFirstLeadSurrogate = 0xD800;
constexpr char32_t kFirstTrailSurrogate = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr std::size_t kLongestSequence = 4;

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }
bool IsLeadSurrogate(char32_t c) { return c >= kFirstLeadSurrogate && c < kFirstTrailSurrogate; }
bool IsTrailSurrogate(char32_t c) { return c >= kFirstTrailSurrogate && c <= kLastSurrogate; }

bool IsWhiteSpace(char32_t c) {
  // Zero is not in this list, so the 0 that TakeCodePoint gives for an empty text ends a trimming
  // loop.
  constexpr std::u32string_view kOthers = U" \x85\xA0\x1680\x2028\x2029\x202F\x205F\x3000";
  return (c >= '\t' && c <= '\r') || (c >= 0x2000 && c <= 0x200A) ||
         kOthers.find(c) != kOthers.npos;
}

// How many bytes belong to the first character: as many as its first byte promises, or fewer.
std::size_t SequenceLength(std::string_view text) {
  // `text` must not be empty. The bytes E2 82 41 promise three but give length 2, so the broken
  // pair becomes one replacement character and the "A" survives. A stray continuation byte counts
  // as a sequence of one.
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t promised = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  std::size_t length = 1;
  while (length < promised && length < text.size() && IsContinuation(text[length])) ++length;
  return length;
}

// Maps one code point to one code point, so a letter whose other case needs two characters cannot
// expand. The byte length may still change. The locale is made once and kept for the whole run.
std::string MapCase(std::string_view text, wint_t (*map)(wint_t, locale_t)) {
  static const locale_t unicode = [] {
    const locale_t found = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return found ? found : newlocale(LC_CTYPE_MASK, "C", nullptr);
  }();
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) AppendCodePoint(out, map(TakeCodePoint(text), unicode));
  return out;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus but no plus. "+-5" keeps its plus and so fails, where stripping it
  // would read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Stopping early, as at the "a" of "12a", is a failure, and so is a value out of range for T.
  // The isfinite test then turns away "inf" and "nan", which from_chars reads as floating-point
  // numbers.
  const bool whole = error == std::errc() && end == text.data() + text.size();
  return whole && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

}  // namespace

// Runs of ASCII, most of most texts, need no decoding. No byte of a longer character is ASCII, so
// what lies between them is checked a run at a time: a text of other characters costs one more look
// at each byte, not a call per character.
bool IsValidUtf8(std::string_view text) {
  const auto isAscii = [](char byte) { return static_cast<unsigned char>(byte) <= kLastAscii; };
  for (auto at = text.begin(); (at = std::find_if_not(at, text.end(), isAscii)) != text.end();) {
    const auto end = std::find_if(at, text.end(), isAscii);
    if (!utf8::is_valid(at, end)) return false;
    at = end;
  }
  return true;
}

std::string RepairUtf8(std::string_view text) {
  return IsValidUtf8(text) ? std::string(text) : FromCodePoints(ToCodePoints(text));
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

// Takes at least one byte from a text that is not empty, however malformed, so loops that run
// until the text is empty come to an end.
char32_t TakeCodePoint(std::string_view& text) {
  if (text.empty()) return 0;
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead <= kLastAscii) {
    text.remove_prefix(1);
    return lead;
  }
  const std::string_view sequence = text.substr(0, SequenceLength(text));
  text.remove_prefix(sequence.size());
  if (!utf8::is_valid(sequence.begin(), sequence.end())) return kReplacementCharacter;
  return utf8::unchecked::peek_next(sequence.begin());
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
  // The unchecked append below would encode these values without complaint and leave invalid UTF-8
  // in `text`.
  if (codePoint > kLastCodePoint || IsLeadSurrogate(codePoint) || IsTrailSurrogate(codePoint)) {
    codePoint = kReplacementCharacter;
  }
  utf8::unchecked::append(codePoint, std::back_inserter(text));
}

std::u32string ToCodePoints(std::string_view text) {
  std::u32string codePoints;
  while (!text.empty()) codePoints += TakeCodePoint(text);
  return codePoints;
}

std::string FromCodePoints(std::u32string_view codePoints) {
  std::string text;
  for (const char32_t codePoint : codePoints) AppendCodePoint(text, codePoint);
  return text;
}

std::u16string ToUtf16(std::string_view text) {
  // The unchecked conversion trusts lead bytes, and a sequence cut short at the end would make it
  // read past the text.
  const std::string valid = RepairUtf8(text);
  std::u16string units;
  utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
  return units;
}

std::string FromUtf16(std::u16string_view units) {
  std::string text;
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t c = units[i];
    if (IsLeadSurrogate(c) && i + 1 < units.size() && IsTrailSurrogate(units[i + 1])) {
      // For D83D DE00 this is 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The increment skips the
      // trail unit. A surrogate without its partner is passed on as it is, and AppendCodePoint
      // replaces it.
      c = kFirstPaired + ((c - kFirstLeadSurrogate) << 10) + (units[++i] - kFirstTrailSurrogate);
    }
    AppendCodePoint(text, c);
  }
  return text;
}

// Gives the size of ToUtf16's result without building it: a character from U+10000 up counts as
// two units, a malformed sequence as one.
std::size_t Utf16Length(std::string_view text) {
  std::size_t length = 0;
  while (!text.empty()) length += TakeCodePoint(text) >= kFirstPaired ? 2 : 1;
  return length;
}

std::string ToLower(std::string_view text) { return MapCase(text, towlower_l); }
std::string ToUpper(std::string_view text) { return MapCase(text, towupper_l); }

std::string_view Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }

std::string_view TrimStart(std::string_view text) {
  // `text` moves up to `rest` only after the character taken has proved to be white space, so the
  // first other character is kept.
  for (std::string_view rest = text; IsWhiteSpace(TakeCodePoint(rest));) text = rest;
  return text;
}

std::string_view TrimEnd(std::string_view text) {
  while (!text.empty()) {
    std::size_t start = text.size() - 1;
    // Steps back over at most three continuation bytes, to where the last character should begin.
    while (start > 0 && IsContinuation(text[start]) && text.size() - start < kLongestSequence) {
      --start;
    }
    std::string_view last = text.substr(start);
    // The character must also reach the end of the text. In a space followed by a stray 0x80, the
    // space is taken but a byte is left over, so nothing is trimmed.
    if (!IsWhiteSpace(TakeCodePoint(last)) || !last.empty()) break;
    text = text.substr(0, start);
  }
  return text;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would be found at 0 each time and remove nothing, so the loop would not
  // end; the whole text becomes the one piece instead. "a,,b" split at "," gives "a", "" and "b".
  for (std::size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  // The search goes on behind each match and does not look at what was inserted, so replacing "a"
  // with "aa" ends. Matches are taken from the left: "aaa" with "aa" replaced by "b" gives "ba".
  for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
    out.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  out += text;
  return out;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) {
  return ParseNumber<std::int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::string PercentEncode(std::string_view text) {
  std::string out;
  for (const char c : text) {
    // The cast keeps bytes above 0x7F from turning negative where char is signed: the bytes C3 A9
    // become "%C3%A9".
    out += IsUnreserved(c) ? std::string(1, c) : Format("%{0:X2}", static_cast<std::uint8_t>(c));
  }
  return out;
}

std::string PercentDecode(std::string_view text) {
  std::string out;
  while (!text.empty()) {
    std::uint8_t byte = 0;
    // Both digits must be read: "%4G" stops after the 4, so its "%" is copied as it stands.
    // Decoded bytes are not looked at again, so "%2541" gives "%41". The result need not be valid
    // UTF-8, since an escape can stand for any byte.
    const bool escaped =
        text.size() >= 3 && text[0] == '%' &&
        std::from_chars(&text[1], text.data() + 3, byte, 16).ptr == text.data() + 3;
    out += escaped ? static_cast<char>(byte) : text[0];
    text.remove_prefix(escaped ? 3 : 1);
  }
  return out;
}

}  // namespace velto
