/*
 * Shows a growing prefix of the text, cut by code points, with a pending closing tag after it.
 * Step does the work each frame while mActive is set, and mReset tells it to begin again from the
 * first character. Restart takes its text from the label, while ResetToBeginning replays the text
 * taken before.
 */
#include "ui/text/TypewriterEffect.h"

#include <algorithm>

#include "velto/core/Text.h"
#include "velto/scene/Time.h"

using namespace velto;

namespace {

// A tag is a less-than sign with at least three characters after it.
constexpr std::size_t kShortestTag = 4;

}  // namespace

void TypewriterEffect::Describe(Class<TypewriterEffect>& c) {
  using Self = TypewriterEffect;
  c.Base<ScriptBehaviour>()
      .Doc("Reveals the UI text beside it a character at a time; set the text, then Restart.")
      .Method("Restart", &Self::Restart)
      .Doc("The first character shows inside the call.")
      .Method("ResetToBeginning", &Self::ResetToBeginning)
      .Doc("An unfinished reveal is finished first, so its onFinish comes.")
      .Method("Finish", &Self::Finish)
      .Field("charsPerSecond", &Self::charsPerSecond, Stored | Script)
      .Field("onFinish", &Self::onFinish, Script | WriteOnly)
      .Property("isActive", [](const Self& self) { return self.mActive; });
}

void TypewriterEffect::OnEnabled() {
  mReset = true;
  mActive = true;
}

void TypewriterEffect::OnFirstFrame() {
  if (mLabel && !hasText_) Take(mLabel->GetText());
}

void TypewriterEffect::Restart() {
  if (!mLabel) return;
  // The label must hold the whole new text by now, since whatever it shows becomes the full text.
  Take(mLabel->GetText());
  mReset = true;
  mActive = true;
  Step();
}

void TypewriterEffect::ResetToBeginning() {
  Finish();
  // Finish may have called onFinish, which can destroy this component.
  if (!IsAlive()) return;
  mReset = true;
  mActive = true;
  Step();
}

void TypewriterEffect::Finish() {
  if (!mActive) return;
  mActive = false;
  if (mReset) return;  // it had not begun
  Show(mFullText);
  onFinish();
}

void TypewriterEffect::Take(std::string text) {
  mFullText = std::move(text);
  characters_ = ToCodePoints(mFullText);
  hasText_ = true;
}

void TypewriterEffect::Step() {
  if (!mActive) return;
  if (mReset) {
    mCurrentOffset = 0;
    tempRichSymbol.clear();
    mNextChar = 0;
    mReset = false;
  }
  if (characters_.empty()) return;
  const int length = static_cast<int>(characters_.size());
  const float now = Time::GetTime();
  while (mCurrentOffset < length && mNextChar <= now) {
    charsPerSecond = std::max(charsPerSecond, 1);
    if (mLabel && mLabel->ReadsTags()) SkipTag();
    // A tag at the very end leaves the offset at the length, so this passes it and the full text
    // is shown below.
    if (++mCurrentOffset > length) break;
    // Counts on from the time the character was due, not from now, so a slow frame catches up: at
    // 20 a second, a frame of 0.2 seconds shows about four.
    mNextChar = (mNextChar == 0 ? now : mNextChar) + 1.0f / static_cast<float>(charsPerSecond);
    Show(FromCodePoints(std::u32string_view(characters_).substr(0, mCurrentOffset)) +
         tempRichSymbol);
  }
  if (mCurrentOffset < length) return;
  Show(mFullText);
  mActive = false;  // before onFinish, which may start again
  onFinish();
}

// Tags do not nest: one opened while a closer is pending keeps the first closer.
void TypewriterEffect::SkipTag() {
  const auto start = static_cast<std::size_t>(mCurrentOffset);
  if (characters_[start] != U'<' || start + kShortestTag > characters_.size()) return;
  const bool isClosing = characters_[start + 1] == U'/';
  if (isClosing) tempRichSymbol.clear();
  for (std::size_t i = start + 1; i < characters_.size(); ++i) {
    const char32_t character = characters_[i];
    if (!isClosing && tempRichSymbol.empty() && (character == U'=' || character == U'>')) {
      // The name ends at the first equals sign or greater-than sign, so <color=red> gives </color>
      // and <b> gives </b>.
      tempRichSymbol =
          "</" + FromCodePoints(std::u32string_view(characters_).substr(start + 1, i - start - 1)) +
          ">";
    }
    if (character == U'>') {
      // The offset now stands after the tag, and Step adds one, so the tag appears together with
      // the character behind it.
      mCurrentOffset = static_cast<int>(std::min(i + 1, characters_.size()));
      return;
    }
  }
  mCurrentOffset = static_cast<int>(characters_.size()) - 1;  // the rest shows at once
}

void TypewriterEffect::Show(std::string text) {
  if (mLabel) mLabel->SetText(std::move(text));
}
