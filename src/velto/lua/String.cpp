/*
 * Implements the text object that scripts use: the constructor converts the given text to UTF-16
 * once, and the operations read those units without ever changing them, so results are new texts.
 * Cutting goes through Slice, which holds the range check and hands out a view that FromUtf16
 * turns back into a Lua string. Searches that report a position work on the units, while those
 * that answer yes or no work on the converted text. Describe ties the operations to script names
 * and calls the two other Describe functions to complete the class.
 */
#include "velto/lua/String.h"

#include <algorithm>

#include "velto/core/Text.h"
#include "velto/lua/Arguments.h"

namespace velto::lua {
namespace {

using Text = std::string_view;

// Bounds two different counts: the bytes that Join has gathered, and the UTF-16 units that a
// script may ask for as a padding width.
constexpr std::int64_t kMaxLength = 1 << 24;

// The views and strings searched here share one npos, the largest size_t, so a failed find or
// rfind of either kind ends up as -1.
int IndexOrMinusOne(std::size_t position) {
  return position == std::u16string::npos ? -1 : static_cast<int>(position);
}

// Orders by UTF-16 unit, not by code point: a character stored as a surrogate pair sorts before
// U+E000 to U+FFFF. The clamp is needed because compare may return any positive or negative
// number, while scripts get exactly -1, 0 or 1.
int CompareOrdinal(Text a, Text b) { return std::clamp(ToUtf16(a).compare(ToUtf16(b)), -1, 1); }

// Alphabetical whatever the case; of two texts that differ only in case, the lower comes first.
int Compare(Text a, Text b, std::optional<bool> ignoreCase) {
  const int order = CompareOrdinal(ToLower(a), ToLower(b));
  // The arguments are swapped for the tie: "a" is 0x61 and "A" is 0x41, so CompareOrdinal("A",
  // "a") gives -1 and "a" comes first. With ignoreCase the tie stays 0.
  return order != 0 || ignoreCase.value_or(false) ? order : CompareOrdinal(b, a);
}

// A nil part adds no text but keeps its separator, so "a", nil, "b" joined by "," give "a,,b". The
// first part is recognised by its address, not by an empty text, or leading nils would lose their
// separators. Checking the length within the loop stops a huge list early.
std::string Join(Text separator, const std::vector<Value>& parts) {
  std::string text;
  for (const Value& part : parts) {
    if (&part != parts.data()) text += separator;
    if (!part.IsNil()) text += part.ToString();
    Require(std::ssize(text) <= kMaxLength, "the text is too long");
  }
  return text;
}

std::string FormatValues(Text format, Arguments values) {
  std::vector<std::string> texts;
  // At most one text is added per value, so this reservation rules out reallocation and references
  // to earlier texts stay valid until FormatList has run.
  texts.reserve(values.size());
  std::vector<FormatArg> arguments;
  for (const Value& value : values) {
    const std::optional<double> number = value.IsNumber() ? value.As<double>() : std::nullopt;
    const std::optional<std::int64_t> whole = number ? value.As<std::int64_t>() : std::nullopt;
    // Passes 3.0 as the integer 3, but leaves 2.5 a double, since no integer equals it. Comparing
    // back also catches a conversion that rounded.
    if (whole && static_cast<double>(*whole) == *number) {
      arguments.emplace_back(*whole);
    } else if (number) {
      arguments.emplace_back(*number);
    } else {
      arguments.emplace_back(texts.emplace_back(value.IsNil() ? "" : value.ToString()));
    }
  }
  return FormatList(format, arguments);
}

// Gives the padding alone; the caller puts it before or after the text. Width is the total in
// UTF-16 units: length 3 and width 5 give 2 fillers. With length 5 and width 3 the max yields 5 -
// 5 = 0, where a plain subtraction would wrap round. A filler that needs a surrogate pair has two
// units and is refused.
std::string MakePadding(std::size_t length, int width, std::optional<std::string> filler) {
  const std::u16string unit = ToUtf16(filler.value_or(" "));
  Require(width >= 0 && width <= kMaxLength, "width out of range");
  Require(unit.size() == 1, "one character expected");
  return FromUtf16(std::u16string(std::max<std::size_t>(width, length) - length, unit[0]));
}

}  // namespace

String::String(std::string_view text) : units_(ToUtf16(text)) {}

std::string String::ToString() const { return FromUtf16(units_); }

// The view points into units_, so it must not outlive this object. A start equal to the size is
// allowed and gives an empty view; one past it makes rest -1, which even a length of 0 exceeds.
// The 64-bit rest keeps that subtraction signed.
std::u16string_view String::Slice(int start, std::optional<int> length) const {
  const std::int64_t rest = std::ssize(units_) - start;
  Require(start >= 0 && length.value_or(0) >= 0 && length.value_or(0) <= rest,
          "index out of range");
  return std::u16string_view(units_).substr(start, length.value_or(rest));
}

void String::Describe(Class<String>& c) {
  using Filler = std::optional<std::string>;
  c.Name("String")
      .Doc("Text that is counted and cut in UTF-16 units, from 0.")
      .Constructor<Text>("text")
      .Property("Length", [](String& self) { return self.units_.size(); })
      .Method("ToString", &String::ToString)
      .Method("getItem(index)",
              [](String& self, int index) { return int{self.Slice(index, 1)[0]}; })
      .Method("Substring(start, length)",
              [](String& self, int start, std::optional<int> length) {
                return FromUtf16(self.Slice(start, length));
              })
      .Method("Insert(index, text)",
              [](String& self, int index, std::string text) {
                // An index equal to the length appends. A negative index fails as the length of
                // the first slice, one that is too large fails against its rest.
                return FromUtf16(self.Slice(0, index)) + text + FromUtf16(self.Slice(index));
              })
      .Method("Remove(start, length)",
              [](String& self, int start, std::optional<int> length) {
                // Slice serves here to check the range and to turn a missing length into a count:
                // Remove(2) on "hello" erases 3 units and leaves "he".
                const std::size_t count = self.Slice(start, length).size();
                return FromUtf16(std::u16string(self.units_).erase(start, count));
              })
      .Method("Split(separator)",
              [](String& self, Text separator) {
                Require(!separator.empty(), "the separator is empty");
                return Split(self.ToString(), separator);
              })
      .Method("Replace(from, to)",
              [](String& self, Text from, Text to) {
                Require(!from.empty(), "the text to replace is empty");
                std::vector<Value> parts;
                // Joining the pieces with the new text replaces all matches at once, so text that
                // comes from `to` is not searched again. Join also applies its length limit to the
                // result.
                for (const std::string& part : Split(self.ToString(), from))
                  parts.push_back(Value::From(part));
                return Join(to, parts);
              })
      .Method("Trim", [](String& self) { return std::string(Trim(self.ToString())); })
      .Method("TrimStart", [](String& self) { return std::string(TrimStart(self.ToString())); })
      .Method("TrimEnd", [](String& self) { return std::string(TrimEnd(self.ToString())); })
      .Method("ToLower", [](String& self) { return ToLower(self.ToString()); })
      .Method("ToUpper", [](String& self) { return ToUpper(self.ToString()); })
      .Method("PadLeft(width, filler)",
              [](String& self, int width, Filler filler) {
                return MakePadding(self.units_.size(), width, filler) + self.ToString();
              })
      .Method("PadRight(width, filler)", [](String& self, int width, Filler filler) {
        return self.ToString() + MakePadding(self.units_.size(), width, filler);
      });
  DescribeSearches(c);
  DescribeStatics(c);
}

void String::DescribeSearches(Class<String>& c) {
  c.Method("IndexOf(text, start)",
           [](String& self, Text text, std::optional<int> start) {
             // Slice is called for its check: a start outside the text raises an Error instead of
             // giving -1. A start equal to the length is still valid.
             const std::size_t skipped = self.Slice(0, start.value_or(0)).size();
             return IndexOrMinusOne(self.units_.find(ToUtf16(text), skipped));
           })
      .Method(
          "LastIndexOf(text)",
          [](String& self, Text text) { return IndexOrMinusOne(self.units_.rfind(ToUtf16(text))); })
      .Method("Contains(text)",
              [](String& self, Text text) { return self.ToString().find(text) != Text::npos; })
      .Method("StartsWith(text)",
              [](String& self, Text text) { return self.ToString().starts_with(text); })
      .Method("EndsWith(text)",
              [](String& self, Text text) { return self.ToString().ends_with(text); })
      .Method("Equals(text)", [](String& self, Text text) { return self.ToString() == text; })
      .Method("CompareTo(text)",
              [](String& self, Text text) { return Compare(self.ToString(), text, false); });
}

void String::DescribeStatics(Class<String>& c) {
  // Lua interns every string, so three of these have nothing to do.
  const auto same = [](std::string text) { return text; };
  // Concat goes through Join, so the length limit and the treatment of nil parts hold for it too.
  c.StaticProperty("Empty", [] { return std::string(); })
      .StaticMethod("Compare(a, b, ignoreCase)", &Compare)
      .StaticMethod("CompareOrdinal(a, b)", &CompareOrdinal)
      .StaticMethod("IsNullOrEmpty(text)",
                    [](std::optional<std::string> text) { return !text || text->empty(); })
      .StaticMethod("Format(format, values)", &FormatValues)
      .StaticMethod("Concat(values)", [](Arguments values) { return Join("", values.values); })
      .StaticMethod("Join(separator, values)", &Join)
      .StaticMethod("Copy(text)", same)
      .StaticMethod("Intern(text)", same)
      .StaticMethod("IsInterned(text)", same)
      .StaticMethod("__eq(a, b)", [](String& a, String& b) { return a.units_ == b.units_; });
}

}  // namespace velto::lua
