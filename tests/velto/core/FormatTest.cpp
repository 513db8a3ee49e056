/*
 * Checks the text that Format makes of values and patterns, the patterns it refuses, and how
 * Require uses it for error messages. A table runs each pattern against a single value, so one row
 * may show several patterns for the same number.
 */
#include <gtest/gtest.h>

#include <optional>

#include "velto/core/Error.h"
#include "velto/core/Format.h"
#include "velto/core/Quaternion.h"

namespace velto {
namespace {

// With char beneath it, this must still be written as the number 2 and not as a character.
enum class Side : char { Right = 2 };

TEST(Format, WritesEachKindOfValueAndPattern) {
  // Widths count characters, not bytes: "万a" takes four bytes but gets two spaces to fill a width
  // of 4. Rounding goes by the decimal digits as written: 2.675 gives 2.68, although the nearest
  // double lies just below 2.675.
  const struct {
    const char* format;
    FormatArg value;
    const char* expected;
  } cases[] = {
      {"a{{0}} {{{0}}}", "{1}", "a{0} {{1}}"},
      {"[{0,4}|{0,-4}|{0, 1}]", "万a", "[  万a|万a  |万a]"},
      {"{0}", true, "True"},
      {"{0}", 'x', "x"},
      {"{0}", Side::Right, "2"},
      {"{0}", static_cast<const char*>(nullptr), ""},
      {"{0} {0:F1}", Vector2(1, 0.25f), "(1, 0.25) (1.0, 0.3)"},
      {"{0}", Quaternion(), "(0, 0, 0, 1)"},
      {"{0}", INT64_MIN, "-9223372036854775808"},
      {"{0}", UINT64_MAX, "18446744073709551615"},
      {"{0}", 0.1f, "0.1"},
      {"{0}", -0.0, "0"},
      {"{0}", 1200.0, "1200"},
      {"{0}", 0.0001, "0.0001"},
      {"{0}", 0.000015, "1.5E-05"},
      {"{0}", 1e15, "1E+15"},
      {"{0:F2}", -INFINITY, "-Infinity"},
      {"{0:D4} {0:X} {0:F1}", -42, "-0042 FFFFFFD6 -42.0"},
      {"{0:x4} {0:D}", std::uint8_t{171}, "00ab 171"},
      {"{0:F2} {0:F0}", 2.675, "2.68 3"},
      {"{0:F2} {0:F3}", -0.0009, "0.00 -0.001"},
      {"{0:N} {0:N0}", 999999.995, "1,000,000.00 1,000,000"},
      {"{0:E2} {0:G3} {0:G6}", 12345.678, "1.23E+004 1.23E+04 12345.7"},
      {"{0:P1} {0:0%}", 0.1234f, "12.3 % 12%"},
      {"{0:###,###,###,##0.##}", 1234.5f, "1,234.5"},
      {"{0:#,#} {0:0,,.0}M", 1234567, "1,234,567 1.2M"},
      {"{0:00.00} {0:#.#} [{0:#}]", 0.25, "00.25 .3 []"},
      {"{0:00:00} {0:'#'0\\%}", 130, "01:30 #130%"},
      {"{0:+0;(0);none} {0:0.0s}", -3, "(3) -3.0s"},
      {"{0:+0;(0);none}", 0, "none"},
  };
  for (const auto& [format, value, expected] : cases) {
    EXPECT_EQ(Format(format, value), expected) << format;
  }
  EXPECT_EQ(Format("{1}{0}{1}", std::string("a"), 1, "unused"), "1a1");
}

TEST(Format, RefusesWhatDoesNotMatchOrWouldBeHuge) {
  // The one argument is 1.5, so "{1}" has nothing to refer to and D, meant for whole numbers, does
  // not fit. The huge widths and precisions must be refused before memory is taken for them.
  for (const char* format :
       {"{", "}", "{}", "{1}", "{-1}", "{a}", "{0", "{0,}", "{0:F2", "{0:D}", "{0:Q}",
        "{0,999999999}", "{0,-2147483648}", "{0:F99999999999}", "{99999999999999999999}"}) {
    EXPECT_THROW(Format(format, 1.5), Error) << format;
  }
}

TEST(Error, RequireFormatsOnlyOnFailure) {
  // An optional that holds 0 still holds a value, so this passes, and the broken pattern would
  // throw if it were formatted anyway.
  Require(std::optional(0), "{broken");
  try {
    Require(nullptr, "no {0}", "fighter");
    FAIL();
  } catch (const Error& error) {
    EXPECT_STREQ(error.what(), "no fighter");
  }
}

}  // namespace
}  // namespace velto
