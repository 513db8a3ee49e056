/*
 * Walks a text from front to back and gives each character, those of tags included, the look that
 * the open tags produce. ReadMarkup tries ReadTag at each position, and OpenTags changes its state
 * only when it accepts what stands in the brackets. Rejected brackets lose nothing, as their
 * characters are then taken one by one as plain text.
 */
#include "velto/ui/TextMarkup.h"

#include "velto/core/Text.h"

namespace velto {
namespace {

// Counts both brackets, and bounds the search that each opening bracket starts.
constexpr std::size_t kMaxTagLength = 32;

std::string_view Unquoted(std::string_view value) {
  // The length check keeps a lone quote mark from counting as both ends.
  const bool isQuoted =
      value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
  return isQuoted ? value.substr(1, value.size() - 2) : value;
}

// The tags that are open at one place in a text.
class OpenTags {
 public:
  explicit OpenTags(const TextFormat& format) : format_(format) {}

  // Takes what stands between angle brackets, and says whether it is a tag.
  bool Read(std::string_view body) {
    const std::size_t equals = body.find('=');
    const std::string name = ToLower(body.substr(0, equals));
    // Only a size or a colour takes a value, so b=1 between brackets is plain text.
    if (equals != body.npos) return Open(name, Unquoted(body.substr(equals + 1)));
    if (name == "b" || name == "i") {
      ++(name == "b" ? bold_ : italic_);
      return true;
    }
    if (name == "/b") return Close(bold_);
    if (name == "/i") return Close(italic_);
    if (name == "/size") return Close(sizes_);
    return name == "/color" && Close(colors_);
  }

  StyledCharacter GetLook() const {
    const bool bold = bold_ > 0 || IsBold(format_.style);
    const bool italic = italic_ > 0 || IsItalic(format_.style);
    return {0, sizes_.empty() ? 0 : sizes_.back(), StyleOf(bold, italic),
            Color32(colors_.empty() ? format_.color : colors_.back())};
  }

 private:
  bool Open(std::string_view name, std::string_view value) {
    if (name == "size") {
      const std::optional<int> size = ParseInt(value);
      if (size) sizes_.push_back(TextFormat::ClampSize(*size));
      return size.has_value();
    }
    const std::optional<Color> color = name == "color" ? Color::FromHtml(value) : std::nullopt;
    // Coloured words fade with the rest of the text.
    if (color) colors_.push_back(color->WithAlpha(color->a * format_.color.a));
    return color.has_value();
  }

  static bool Close(int& depth) { return depth > 0 && depth-- > 0; }

  template <class T>
  static bool Close(std::vector<T>& values) {
    if (values.empty()) return false;
    values.pop_back();
    return true;
  }

  const TextFormat& format_;
  // Each kind has its own count or stack, so tags of different kinds may close in any order.
  int bold_ = 0;
  int italic_ = 0;
  std::vector<int> sizes_;
  std::vector<Color> colors_;
};

// The tag at the start of the text, with its brackets; empty when there is none.
std::string_view ReadTag(std::string_view text, OpenTags& tags) {
  // Needs a text that is not empty; the loop in ReadMarkup sees to that.
  if (text[0] != '<') return {};
  const std::size_t end = text.substr(0, kMaxTagLength).find('>');
  // When two opening brackets stand in a row, the first fails and becomes plain text, and the tag
  // is found from the second.
  const bool isTag = end != text.npos && tags.Read(text.substr(1, end - 1));
  return isTag ? text.substr(0, end + 1) : std::string_view();
}

}  // namespace

std::vector<StyledCharacter> ReadMarkup(std::string_view text, const TextFormat& format) {
  std::vector<StyledCharacter> characters;
  characters.reserve(text.size());
  OpenTags tags(format);
  StyledCharacter look = tags.GetLook();
  const auto take = [&](std::string_view& from, bool isInTag) {
    look.code = TakeCodePoint(from);
    look.isInTag = isInTag;
    characters.push_back(look);
  };

  while (!text.empty()) {
    std::string_view tag = format.readsTags ? ReadTag(text, tags) : std::string_view();
    if (tag.empty()) {
      take(text, false);
      continue;
    }
    text.remove_prefix(tag.size());
    // The tag's own characters also get the new look, which does not show, because the layout
    // gives letters in tags no glyph.
    look = tags.GetLook();
    while (!tag.empty()) take(tag, true);
  }
  return characters;
}

}  // namespace velto
