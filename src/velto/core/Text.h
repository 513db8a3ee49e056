// Text is UTF-8 everywhere. Nothing here depends on the locale or throws on malformed text:
// where characters matter, a malformed sequence reads as U+FFFD.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velto {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

bool IsValidUtf8(std::string_view text);
std::string RepairUtf8(std::string_view text);
std::string_view WithoutByteOrderMark(std::string_view text);

// Removes the first character from `text` and returns it; 0 when there is none.
char32_t TakeCodePoint(std::string_view& text);
void AppendCodePoint(std::string& text, char32_t codePoint);
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);

std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);
std::size_t Utf16Length(std::string_view text);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

// These return views into their argument. White space includes the wide and no-break spaces.
std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);

// Keeps empty pieces, so there is always one more piece than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);

// Replaces every occurrence; an empty `from` occurs nowhere.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

// The whole text must be one finite decimal number in range; a sign and white space are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// Writes every byte but letters, digits and "-._~" as %XX.
std::string PercentEncode(std::string_view text);
// Leaves "+" and malformed escapes as they are.
std::string PercentDecode(std::string_view text);

}  // namespace velto
