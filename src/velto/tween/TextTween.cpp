#include "velto/tween/TextTween.h"

#include <algorithm>

#include "velto/core/Random.h"
#include "velto/core/Text.h"

namespace velto {

namespace {

struct Tag {
  std::string_view whole;
  std::string_view name;
  bool closes = false;
};

// The tag that the text begins with, if it is one that texts know.
std::optional<Tag> ReadTag(std::string_view text) {
  if (!text.starts_with('<')) return std::nullopt;
  const std::size_t end = text.find_first_of("<>", 1);
  if (end == text.npos || text[end] != '>') return std::nullopt;
  const bool closes = text[1] == '/';
  const std::string_view inside = text.substr(1 + closes, end - 1 - closes);
  const std::string_view name = inside.substr(0, inside.find('='));
  if (name != "b" && name != "i" && name != "size" && name != "color") return std::nullopt;
  return Tag{text.substr(0, end + 1), name, closes};
}

// A text cut after so many characters, with whole pairs of tags on both sides.
struct Cut {
  Cut(std::string_view text, int characters, bool readsTags) {
    std::string_view rest = text;
    std::vector<Tag> open;
    while (!rest.empty()) {
      const std::optional<Tag> tag = readsTags ? ReadTag(rest) : std::nullopt;
      if (taken == characters && !(tag && tag->closes)) break;
      if (!tag) {
        TakeCodePoint(rest);
        ++taken;
        continue;
      }
      rest.remove_prefix(tag->whole.size());
      if (!tag->closes) open.push_back(*tag);
      if (tag->closes && !open.empty()) open.pop_back();
    }
    head = text.substr(0, text.size() - rest.size());
    if (rest.empty()) return;
    for (auto tag = open.rbegin(); tag != open.rend(); ++tag) head += Format("</{0}>", tag->name);
    for (const Tag& tag : open) tail += tag.whole;
    tail += rest;
  }

  int taken = 0;
  std::string head;
  std::string tail;
};

int CountCharacters(std::string_view text, bool readsTags) {
  return Cut(text, -1, readsTags).taken;
}

}  // namespace

void TextTween::Describe(Class<TextTween>& c) { c.Base<ValueTween>(); }

TextTween::TextTween(ui::Text& text, std::string end, float duration, bool readsTags,
                     std::string_view scramble)
    : ValueTween(&text, duration),
      text_(&text),
      readsTags_(readsTags),
      scramble_(ToCodePoints(scramble)),
      given_(std::move(end)) {}

void TextTween::Capture(bool isRelative) {
  kept_ = isRelative ? text_->GetText() : "";
  start_ = isRelative ? "" : text_->GetText();
  end_ = given_;
}

float TextTween::GetDistance() const {
  return static_cast<float>(CountCharacters(end_, readsTags_));
}

void TextTween::Apply(float fraction) {
  static Random random;  // Its own, so that a scramble cannot change a battle.
  fraction = Clamp01(fraction);
  const int length = CountCharacters(end_, readsTags_);
  const int typed = RoundToInt(static_cast<float>(length) * fraction);
  std::string shown = kept_ + Cut(end_, typed, readsTags_).head;
  if (scramble_.empty() || fraction == 0) {
    // A longer old text goes at the same pace, so that nothing is left of it at the end.
    const float oldLength = static_cast<float>(CountCharacters(start_, readsTags_));
    shown += Cut(start_, std::max(typed, RoundToInt(oldLength * fraction)), readsTags_).tail;
  } else {
    const int choices = static_cast<int>(scramble_.size());
    for (int i = typed; i < length; ++i)
      AppendCodePoint(shown, scramble_[random.Range(0, choices)]);
  }
  text_->SetText(std::move(shown));
}

bool TextTween::Reverse() {
  std::swap(start_, end_);
  return true;
}

bool TextTween::SetEnd(const lua::Value& end) {
  if (end.IsString()) end_ = given_ = end.ToString();
  return end.IsString();
}

}  // namespace velto
