/*
 * Turns the screen size into a scale factor and has the canvas on the same object fit itself again
 * after a setting changes. Refit does nothing while there is no such canvas.
 */
#include "velto/ui/CanvasScaler.h"

#include <algorithm>

#include "velto/ui/Canvas.h"

namespace velto::ui {

void CanvasScaler::Describe(Class<CanvasScaler>& c) {
  using T = CanvasScaler;
  constexpr Access kBoth = Stored | Script;
  c.Base<UIBehaviour>()
      .Requires<Canvas>()
      .Property("mode", &T::GetMode, &T::SetMode, kBoth)
      .Property("scaleFactor", &T::GetScaleFactor, &T::SetScaleFactor, kBoth)
      .Property("referenceResolution", &T::GetReferenceResolution, &T::SetReferenceResolution,
                kBoth)
      .Property("match", &T::GetMatch, &T::SetMatch, kBoth)
      .Property("matchWeight", &T::GetMatchWeight, &T::SetMatchWeight, kBoth)
      .Doc("0 keeps the reference width, 1 the reference height.")
      .Property("worldPixelsPerUnit", &T::GetWorldPixelsPerUnit, &T::SetWorldPixelsPerUnit, kBoth);
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
  // Checked before it is stored, since ComputeScaleFactor divides by both components.
  Require(resolution.x > 0 && resolution.y > 0 && IsFinite(resolution),
          "a reference resolution must be positive");
  Change(reference_, resolution);
}

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize) const {
  if (mode_ == Mode::Constant) return scaleFactor_;
  // A 1600x600 screen with an 800x600 reference gives ratios 2 and 1. Expand takes 1 and Shrink
  // takes 2; a weight of 0 gives 2, a weight of 1 gives 1, and 0.5 gives about 1.41.
  const Vector2 ratio = screenSize / reference_;
  if (match_ == Match::Expand) return std::min(ratio.x, ratio.y);
  if (match_ == Match::Shrink) return std::max(ratio.x, ratio.y);
  // A geometric mean, so that twice the width and half the height cancel out.
  return std::pow(ratio.x, 1 - matchWeight_) * std::pow(ratio.y, matchWeight_);
}

void CanvasScaler::Refit() {
  if (Canvas* canvas = GetComponent<Canvas>()) canvas->Fit();
}

}  // namespace velto::ui
