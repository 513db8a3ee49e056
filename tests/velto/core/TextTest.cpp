/*
 * Converts, repairs, edits, parses and hashes short strings whose bytes are chosen to trip code
 * that treats UTF-8 as single bytes. Each check compares whole results, so a stray or lost byte
 * shows.
 */
#include <gmock/gmock.h>

#include "velto/core/Digest.h"
#include "velto/core/Text.h"

namespace velto {
namespace {

TEST(Text, ConvertsBetweenEncodings) {
  const std::string text = "aé万😀";
  EXPECT_TRUE(ToCodePoints(text) == U"aé万😀");
  EXPECT_TRUE(ToUtf16(text) == u"aé万😀");
  EXPECT_EQ(FromUtf16(u"aé万😀"), text);
  // The four characters take 1, 2, 3 and 4 bytes in UTF-8. The last needs a surrogate pair in
  // UTF-16, hence five units.
  EXPECT_EQ(Utf16Length(text), 5U);
}

TEST(Text, MalformedSequencesBecomeReplacementCharacters) {
  // A cut-off, overlong, surrogate or too large sequence becomes one replacement as a whole, while
  // stray continuation bytes become one each. The intact character that follows must survive.
  const std::pair<const char*, const char*> cases[] = {
      {"a\xE4\xB8", "a\uFFFD"}, {"\xE4z", "\uFFFDz"},          {"\x80\x80", "\uFFFD\uFFFD"},
      {"\xC0\xAF", "\uFFFD"},   {"\xED\xA0\x80", "\uFFFD"},    {"\xF7\xBF\xBF\xBF", "\uFFFD"},
      {"\xFF万", "\uFFFD万"},   {"万\xC0\xAF万", "万\uFFFD万"}};
  for (const auto& [broken, repaired] : cases) {
    EXPECT_EQ(RepairUtf8(broken), repaired);
    EXPECT_EQ(FromUtf16(ToUtf16(broken)), repaired);
  }
  EXPECT_EQ(FromUtf16(u"\xDC00z\xD83D"), "\uFFFDz\uFFFD");
}

TEST(Text, EditsWithoutBreakingCharacters) {
  EXPECT_EQ(ToUpper("iéж万"), "IÉЖ万");
  EXPECT_EQ(ToLower("IÉЖ万"), "iéж万");
  // The last byte of "à" is 0xA0, the code of the no-break space, so trimming by bytes would cut
  // the letter in half.
  EXPECT_EQ(Trim("\u3000\t a à\r\n\u00A0"), "a à");
  EXPECT_EQ(Trim("  "), "");
  EXPECT_THAT(Split(",a,,", ','), testing::ElementsAre("", "a", "", ""));
  EXPECT_THAT(Split("ab", ""), testing::ElementsAre("ab"));
  EXPECT_EQ(Replace("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(Replace("ab", "", "x"), "ab");
  EXPECT_EQ(PercentEncode("a-b c/万"), "a-b%20c%2F%E4%B8%87");
  // A plus sign stays a plus, and broken escapes stay as they are.
  EXPECT_EQ(PercentDecode("%e4%B8%87+%zz%4"), "万+%zz%4");
}

TEST(Text, ParsesOnlyWholeNumbersInRange) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  EXPECT_EQ(ParseInt64("-2147483649"), -2147483649LL);
  EXPECT_EQ(ParseFloat("-1.5e2"), -150.0f);
  for (const char* text : {"", "+", "+-1", "1x", "1.0", "0x10", "2147483648"}) {
    EXPECT_FALSE(ParseInt(text)) << text;
  }
  for (const char* text : {"", "1,5", "1e99", "nan", "inf"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(Digest, MatchesThePublishedValues) {
  // The checksum continues from the one passed in, and empty input in between leaves it unchanged.
  EXPECT_EQ(Crc32(AsBytes("6789"), Crc32({}, Crc32(AsBytes("12345")))), 0xCBF43926U);
  EXPECT_EQ(Md5Hex(AsBytes("a")), "0cc175b9c0f1b6a831c399e269772661");
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}};
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(ToBase64(AsBytes(plain)), encoded);
    EXPECT_EQ(FromBase64(encoded), ToBytes(plain));
  }
  EXPECT_EQ(FromBase64("Zm9v\r\nYg=="), ToBytes("foob"));
  for (const char* text : {"Zg", "Z===", "====", "Zg==Zg==", "Zm9*", "Zm9v----"}) {
    EXPECT_FALSE(FromBase64(text)) << text;
  }
}

}  // namespace
}  // namespace velto
