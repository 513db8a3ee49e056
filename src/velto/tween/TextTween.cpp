/*
 * Types one text over another by building the whole shown string anew for each fraction. Capture
 * sets up the old and the new text; Apply cuts them by character count with Cut, joins the new
 * one's head to the old one's tail or to random characters, and gives the result to the widget.
 * Tags count for nothing, but each cut keeps them paired.
 */
#include "velto/tween/TextTween.h"

#include <algorithm>

#include "velto/core/Random.h"
#include "velto/core/Text.h"
#include "velto/ui/TextMarkup.h"

namespace velto {

namespace {

// As the text widget will read it, so that the two agree on what a tag is.
std::vector<StyledCharacter> Read(std::string_view text, bool readsTags) {
  TextFormat format;
  format.readsTags = readsTags;
  return ReadMarkup(text, format);
}

int CountCharacters(std::string_view text, bool readsTags) {
  return static_cast<int>(
      std::ranges::count(Read(text, readsTags), false, &StyledCharacter::isInTag));
}

// The lower-case name without brackets, slash or value, so that a closing tag matches its opener
// however either is written.
std::string NameOfTag(std::string_view tag) {
  tag.remove_prefix(tag.find_first_not_of("</"));
  return ToLower(tag.substr(0, tag.find_first_of("=>")));
}

// A text cut after so many characters, with whole pairs of tags on both sides.
struct Cut {
  Cut(std::string_view text, int characters, bool readsTags) {
    const std::vector<StyledCharacter> marked = Read(text, readsTags);
    std::string_view rest = text;
    for (std::size_t i = 0; i < marked.size();) {
      const bool isTag = marked[i].isInTag;
      // Closing tags right after the last counted character still join the head; otherwise the
      // tail would begin with an empty pair.
      if (characters == 0 && !(isTag && rest[1] == '/')) break;
      const std::size_t length = isTag ? rest.find('>') + 1 : 1;
      if (isTag) Note(rest.substr(0, length));
      if (!isTag) --characters;
      for (const std::size_t end = rest.size() - length; rest.size() > end; ++i)
        TakeCodePoint(rest);
    }
    head = text.substr(0, text.size() - rest.size());
    if (rest.empty()) return;
    // Inner tags close first, and the tail opens the same ones again from the outermost: a bold
    // abc cut after 1 gives a bold a and a bold bc.
    for (auto tag = open.rbegin(); tag != open.rend(); ++tag) head += "</" + NameOfTag(*tag) + ">";
    for (const std::string_view tag : open) tail += tag;
    tail += rest;
  }

  void Note(std::string_view tag) {
    if (tag[1] != '/') return open.push_back(tag);
    const auto opener = std::ranges::find(open.rbegin(), open.rend(), NameOfTag(tag), NameOfTag);
    if (opener != open.rend()) open.erase(std::prev(opener.base()));
  }

  std::vector<std::string_view> open;
  std::string head;
  std::string tail;
};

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
  // Set anew from given_, since Reverse swaps end_ with start_.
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
  // At fraction 0 even a scrambling tween shows the old text whole.
  if (scramble_.empty() || fraction == 0) {
    // A longer old text goes at the same pace, so that nothing is left of it at the end.
    const float oldLength = static_cast<float>(CountCharacters(start_, readsTags_));
    // With 4 new characters over 10 old ones, fraction 0.5 types 2 and drops 5, leaving the last 5
    // old ones.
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
  // given_ changes too, or the next Capture would bring the former end back.
  if (end.IsString()) end_ = given_ = end.ToString();
  return end.IsString();
}

}  // namespace velto
