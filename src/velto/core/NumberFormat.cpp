/*
 * Turns one number and its pattern into text. FormatNumber deals with NaN and the infinities, then
 * chooses the general form for an empty pattern, StandardText for a letter with optional digits,
 * and a Picture for anything else. Except for hexadecimal, the text comes from a Decimal, whose
 * digits are scaled and rounded before they are laid out. FixedText, ExponentText and
 * Picture::Apply change a copy, so the caller's number stays as it was.
 */
#include "velto/core/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "velto/core/Error.h"

namespace velto {
namespace {

using Kind = FormatArg::Kind;

constexpr int kMaxPrecision = 99;
constexpr int kGroupSize = 3;
// The plain form of a real number turns to an exponent outside these powers of ten.
constexpr int kSmallestPlainExponent = -4;
constexpr int kMostPlainDigits = 15;

bool IsInteger(const FormatArg& number) {
  return number.kind == Kind::Signed || number.kind == Kind::Unsigned;
}

// A number as decimal digits. Rounding these, and not the binary value, makes 2.675 give 2.68.
class Decimal {
 public:
  explicit Decimal(const FormatArg& number) {
    if (IsInteger(number)) {
      negative_ = number.kind == Kind::Signed && static_cast<std::int64_t>(number.bits) < 0;
      // Signed integers arrive sign-extended to 64 bits. Unsigned negation also yields the
      // magnitude of the lowest value, where a signed one would overflow.
      digits_ = std::to_string(negative_ ? 0 - number.bits : number.bits);
      point_ = DigitCount();
    } else if (number.kind == Kind::Float) {
      // Narrowed back, 0.1f has the single digit 1; as a double it would show 0.10000000149011612.
      ReadShortest(static_cast<float>(number.real));
    } else {
      ReadShortest(number.real);
    }
    DropTrailingZeros();
  }

  bool IsZero() const { return digits_.empty(); }
  // Asked after rounding, so -0.001 with two decimals prints 0.00 without a sign.
  bool IsNegative() const { return negative_ && !IsZero(); }
  std::string Sign() const { return IsNegative() ? "-" : ""; }
  int DigitCount() const { return static_cast<int>(digits_.size()); }
  int Exponent() const { return IsZero() ? 0 : point_ - 1; }

  // Zero keeps its point at 0, or Whole would give it extra zeros.
  void MultiplyByPowerOfTen(int power) { point_ += IsZero() ? 0 : power; }
  void RoundToDecimals(int decimals) { RoundToDigits(point_ + decimals); }

  void RoundToDigits(int count) {
    if (count >= DigitCount()) return;
    // To two decimals, 0.007 has a count of 0 and its 7 rounds up to 0.01. 0.0007 has a count of
    // -1: the first dropped place is a zero before the digits, so the value becomes zero.
    const bool roundsUp = count >= 0 && digits_[count] >= '5';
    digits_.resize(std::max(count, 0));
    if (roundsUp) IncrementLastDigit();
    DropTrailingZeros();
  }

  // The digits before and after the point, filled up with zeros to a least length.
  std::string Whole(int least) const { return Digits(std::min(point_ - least, 0), point_); }
  std::string Fraction(int least) const {
    return Digits(point_, std::max(point_ + least, DigitCount()));
  }

 private:
  template <class Real>
  void ReadShortest(Real value) {
    negative_ = value < 0;
    char text[32];
    char* end =
        std::to_chars(text, std::end(text), std::abs(value), std::chars_format::scientific).ptr;
    char* mark = std::find(text, end, 'e');
    digits_.assign(text, std::remove(text, mark, '.'));
    // std::from_chars rejects a plus sign, so it is skipped. The exponent puts the point after the
    // first digit and point_ puts it before, hence the increment.
    std::from_chars(mark + (mark[1] == '+' ? 2 : 1), end, point_);
    ++point_;
  }

  // Nines turn to trailing zeros, which digits_ does not store. Rounding 9.996 to two decimals
  // empties it; then "0" with the point moved on becomes 1, for the value 10.
  void IncrementLastDigit() {
    while (digits_.ends_with('9')) digits_.pop_back();
    if (digits_.empty()) {
      digits_ = "0";
      ++point_;
    }
    ++digits_.back();
  }

  void DropTrailingZeros() {
    while (digits_.ends_with('0')) digits_.pop_back();
    if (IsZero()) point_ = 0;
  }

  std::string Digits(int first, int end) const {
    std::string text;
    for (int i = first; i < end; ++i) text += i >= 0 && i < DigitCount() ? digits_[i] : '0';
    return text;
  }

  bool negative_ = false;
  std::string digits_;  // No zero at either end.
  int point_ = 0;       // The value is 0.digits times ten to this power.
};

std::string ZeroPadded(std::string digits, int length) {
  return digits.insert(0, std::max(length - static_cast<int>(digits.size()), 0), '0');
}

std::string Grouped(std::string whole) {
  // Goes from the right, so that an inserted comma does not shift the next position: 1234567 gets
  // them at 4 and 1.
  for (int at = static_cast<int>(whole.size()) - kGroupSize; at > 0; at -= kGroupSize) {
    whole.insert(at, 1, ',');
  }
  return whole;
}

std::string PlainText(const Decimal& value, int leastDecimals, bool grouped = false) {
  const std::string fraction = value.Fraction(leastDecimals);
  return value.Sign() + (grouped ? Grouped(value.Whole(1)) : value.Whole(1)) +
         (fraction.empty() ? "" : ".") + fraction;
}

std::string FixedText(Decimal value, int decimals, bool grouped) {
  value.RoundToDecimals(decimals);
  return PlainText(value, decimals, grouped);
}

std::string ExponentText(Decimal value, int leastDecimals, char mark, int exponentDigits) {
  const int exponent = value.Exponent();
  value.MultiplyByPowerOfTen(-exponent);
  return PlainText(value, leastDecimals) + mark + (exponent < 0 ? '-' : '+') +
         ZeroPadded(std::to_string(std::abs(exponent)), exponentDigits);
}

// A precision of 0 keeps every digit.
std::string GeneralText(const FormatArg& number, int precision, char mark) {
  Decimal value(number);
  if (precision == 0 && IsInteger(number)) return PlainText(value, 0);
  if (precision > 0) value.RoundToDigits(precision);
  // Comes after the rounding, since a carry can raise the exponent. 1234 at precision 3 has
  // exponent 3, not below 3, and gives 1.23E+03. Without a precision, a double of 1E+14 is written
  // out and 1E+15 is not.
  const int limit = precision > 0 ? precision : std::max(kMostPlainDigits, value.DigitCount());
  const bool plain = value.Exponent() >= kSmallestPlainExponent && value.Exponent() < limit;
  return plain ? PlainText(value, 0) : ExponentText(value, 0, mark, 2);
}

// A negative number shows the two's complement of its own size.
std::string HexText(const FormatArg& number, int length, bool upper) {
  const char* alphabet = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string digits;
  // The mask drops the sign extension beyond the number's own bytes: -1 in one byte gives FF. Zero
  // yields no digits, so the padding supplies one.
  for (auto bits = number.bits & (~0ULL >> (64 - 8 * number.size)); bits != 0; bits >>= 4) {
    digits.insert(0, 1, alphabet[bits & 0xF]);
  }
  return ZeroPadded(digits, std::max(length, 1));
}

// Relies on IsStandard for an ASCII letter. A break, or a letter without a case, leads to the
// failure at the end.
std::string StandardText(const FormatArg& number, char letter, std::optional<int> precision) {
  const bool upper = letter <= 'Z';
  Decimal value(number);
  switch (upper ? letter : letter - 'a' + 'A') {
    case 'D':
      if (!IsInteger(number)) break;
      return value.Sign() + value.Whole(std::max(precision.value_or(1), 1));
    case 'X':
      if (!IsInteger(number)) break;
      return HexText(number, precision.value_or(1), upper);
    case 'F':
      return FixedText(value, precision.value_or(2), false);
    case 'N':
      return FixedText(value, precision.value_or(2), true);
    case 'P':
      // Scaled before rounding, so that the precision counts decimals of the percentage: 0.1234
      // with P1 gives 12.3 %.
      value.MultiplyByPowerOfTen(2);
      return FixedText(value, precision.value_or(2), true) + " %";
    case 'E':
      value.RoundToDigits(precision.value_or(6) + 1);
      return ExponentText(value, precision.value_or(6), letter, 3);
    case 'G':
      return GeneralText(number, precision.value_or(0), upper ? 'E' : 'e');
    case 'R':
      return GeneralText(number, 0, 'E');
  }
  Fail("The pattern '{0}' does not suit the number {1}", letter, number);
}

// A pattern drawn with 0 (a digit), # (a digit if needed), point, commas, % and literal text.
class Picture {
 public:
  explicit Picture(std::string_view pattern) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
      const char c = pattern[i];
      if (c == '\\') {
        literals_.back() += pattern.substr(++i, 1);
      } else if (c == '\'' || c == '"') {
        // An unclosed quote runs to the end of the pattern.
        const std::size_t end = std::min(pattern.find(c, i + 1), pattern.size());
        literals_.back() += pattern.substr(i + 1, end - i - 1);
        i = end;
      } else {
        Read(c);
      }
    }
    // Known only at the end, since a later whole slot turns the commas into grouping: "0," shows
    // 1234567 as 1235.
    power_ -= kGroupSize * looseCommas_;
  }

  std::string Apply(Decimal value, bool showSign) const {
    value.MultiplyByPowerOfTen(power_);
    value.RoundToDecimals(decimalSlots_);
    std::string out = showSign ? value.Sign() : "";
    out += literals_[0];
    AppendWhole(out, value.Whole(leastWhole_));
    const std::string fraction = value.Fraction(leastDecimals_);
    // The point appears only with a digit after it. Below, an unfilled # prints no digit, but its
    // literal still follows.
    if (!fraction.empty()) out += '.';
    for (int slot = 0; slot < decimalSlots_; ++slot) {
      if (slot < std::ssize(fraction)) out += fraction[slot];
      out += literals_[wholeSlots_ + slot + 1];
    }
    return out;
  }

 private:
  void Read(char c) {
    if (c == '0' || c == '#') {
      AddSlot(c == '0');
    } else if (c == '.') {
      afterPoint_ = true;
    } else if (c == ',') {
      if (wholeSlots_ > 0 && !afterPoint_) ++looseCommas_;
    } else {
      if (c == '%') power_ += 2;
      literals_.back() += c;
    }
  }

  void AddSlot(bool required) {
    literals_.emplace_back();
    if (afterPoint_) {
      ++decimalSlots_;
      // A 0 also requires the decimal slots before it and, left of the point, the whole slots
      // after it: "0.#0" needs two decimals, "0##" three whole digits.
      if (required) leastDecimals_ = decimalSlots_;
      return;
    }
    ++wholeSlots_;
    if (required || leastWhole_ > 0) ++leastWhole_;
    if (std::exchange(looseCommas_, 0) > 0) grouped_ = true;
  }

  // The digits fill the slots from the right, and the first slot takes all that are left over.
  void AppendWhole(std::string& out, const std::string& digits) const {
    // Without any slot the pattern is text only, and the number does not show.
    if (literals_.size() == 1) return;
    const int count = static_cast<int>(digits.size());
    // With "0-0", 12345 has places 5 to 1. Places 5 to 3 lie beyond the two slots and bring no
    // literal, so the dash follows the 4: 1234-5.
    for (int place = std::max(count, wholeSlots_); place > 0; --place) {
      if (place <= count) {
        out += digits[count - place];
        if (grouped_ && place > 1 && place % kGroupSize == 1) out += ',';
      }
      if (place <= wholeSlots_) out += literals_[wholeSlots_ - place + 1];
    }
  }

  // Starts with one empty string, so that back() works before the first slot.
  std::vector<std::string> literals_{1};  // The text before the first slot and after each.
  int wholeSlots_ = 0;
  int leastWhole_ = 0;
  int decimalSlots_ = 0;
  int leastDecimals_ = 0;
  int looseCommas_ = 0;  // Commas that no slot follows each divide by a thousand.
  int power_ = 0;
  bool grouped_ = false;
  bool afterPoint_ = false;
};

// Of "positive;negative;zero", the one at `index`; empty when there is none.
std::string_view Section(std::string_view pattern, int index) {
  for (; index > 0; --index) {
    const std::size_t end = pattern.find(';');
    if (end == std::string_view::npos) return {};
    pattern.remove_prefix(end + 1);
  }
  return pattern.substr(0, pattern.find(';'));
}

std::string PictureText(const Decimal& value, std::string_view pattern) {
  const std::string_view own = Section(pattern, value.IsZero() ? 2 : value.IsNegative() ? 1 : 0);
  // A section of its own replaces the sign: -5 with "0;(0)" gives (5). Otherwise the first section
  // serves, and with "0" alone the result is -5.
  if (own.empty()) return Picture(Section(pattern, 0)).Apply(value, true);
  return Picture(own).Apply(value, false);
}

bool IsStandard(std::string_view pattern) {
  const char lower = static_cast<char>(pattern[0] | 0x20);
  return lower >= 'a' && lower <= 'z' &&
         pattern.find_first_not_of("0123456789", 1) == std::string_view::npos;
}

std::optional<int> PrecisionOf(std::string_view pattern) {
  if (pattern.size() == 1) return std::nullopt;
  // std::from_chars leaves its target alone on overflow, so this start value makes an enormous
  // precision fail the check too.
  int precision = kMaxPrecision + 1;
  std::from_chars(pattern.data() + 1, pattern.data() + pattern.size(), precision);
  Require(precision <= kMaxPrecision, "The pattern '{0}' asks for too many digits", pattern);
  return precision;
}

}  // namespace

std::string FormatNumber(const FormatArg& number, std::string_view pattern) {
  if (!IsInteger(number)) {
    Require(number.kind == Kind::Float || number.kind == Kind::Double, "{0} is not a number",
            number);
    // Handled before any Decimal is made, since ReadShortest looks for an exponent mark that these
    // do not have.
    if (std::isnan(number.real)) return "NaN";
    if (std::isinf(number.real)) return number.real > 0 ? "Infinity" : "-Infinity";
  }
  if (pattern.empty()) return GeneralText(number, 0, 'E');
  if (IsStandard(pattern)) return StandardText(number, pattern[0], PrecisionOf(pattern));
  return PictureText(Decimal(number), pattern);
}

}  // namespace velto
