/*
 * Moves a number by a fixed step at intervals and writes it to the text, jumping to the other end
 * of the range when it reaches or passes a limit.
 */
#include "ui/text/UINumCounter.h"

#include "velto/core/NumberFormat.h"
#include "velto/scene/Time.h"

using namespace velto;

namespace {

constexpr float kStepSeconds = 0.1f;
constexpr int kMostDecimals = 99;

}  // namespace

void UINumCounter::Describe(Class<UINumCounter>& c) {
  using Self = UINumCounter;
  c.Base<ScriptBehaviour>()
      .Field("fContent", &Self::fContent, Stored)
      .Field("fStep", &Self::fStep, Stored)
      .Field("nDecimal", &Self::nDecimal, Stored)
      .Field("bAdd", &Self::bAdd, Stored)
      .Field("vecRange", &Self::vecRange, Stored);
}

void UINumCounter::OnCreated() {
  mContent = &GetSceneObject().GetOrAddComponent<ui::Text>();
  mContent->SetText(FormatNumber(fContent, ""));
  time = 0;
}

// The rest of an interval is not carried over, so there is at most one step a frame.
void UINumCounter::OnEveryFrame() {
  time += Time::GetDeltaTime();
  if (time <= kStepSeconds) return;
  time = 0;
  if (bAdd) {
    fContent += fStep;
    // Reaching the limit is enough to wrap: with the defaults, 99 is followed by 0 and not by 100.
    if (fContent >= vecRange.y) fContent = vecRange.x;
  } else {
    fContent -= fStep;
    if (fContent <= vecRange.x) fContent = vecRange.y;
  }
  // The count becomes part of the format, so 2 gives "F2" and a negative count is treated as 0.
  const int decimals = std::clamp(nDecimal, 0, kMostDecimals);
  if (mContent) mContent->SetText(FormatNumber(fContent, "F" + std::to_string(decimals)));
}
