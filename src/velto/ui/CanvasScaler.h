#pragma once

#include "velto/ui/UIBehaviour.h"

namespace velto::ui {

// Chooses the scale factor of the root canvas beside it.
class CanvasScaler final : public UIBehaviour {
 public:
  static void Describe(Class<CanvasScaler>& c);

  enum class Mode { Constant, ScreenSize };
  // How a screen of another shape than the reference resolution is met.
  enum class Match {
    WidthOrHeight,  // by the weight: 0 keeps the reference width, 1 the height
    Expand,         // the canvas is never smaller than the reference
    Shrink,         // nor larger
  };

  Mode GetMode() const { return mode_; }
  void SetMode(Mode mode) { Change(mode_, mode); }
  float GetScaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float factor) { Change(scaleFactor_, factor); }
  Vector2 GetReferenceResolution() const { return reference_; }
  void SetReferenceResolution(Vector2 resolution);
  Match GetMatch() const { return match_; }
  void SetMatch(Match match) { Change(match_, match); }
  float GetMatchWeight() const { return matchWeight_; }
  void SetMatchWeight(float weight) { Change(matchWeight_, Clamp01(weight)); }
  // For a canvas in the world, which has no screen to go by: how finely text is rasterised.
  float GetWorldPixelsPerUnit() const { return worldPixelsPerUnit_; }
  void SetWorldPixelsPerUnit(float pixels) { Change(worldPixelsPerUnit_, pixels); }

  float ComputeScaleFactor(Vector2 screenSize) const;

  void OnEnabled() override { Refit(); }

 private:
  template <class T>
  void Change(T& field, T value) {
    field = value;
    Refit();
  }
  void Refit();

  Mode mode_ = Mode::Constant;
  Match match_ = Match::WidthOrHeight;
  float scaleFactor_ = 1;
  Vector2 reference_{800, 600};
  float matchWeight_ = 0;
  float worldPixelsPerUnit_ = 1;
};

VELTO_ENUM(CanvasScaler::Mode, Constant, ScreenSize);
VELTO_ENUM(CanvasScaler::Match, WidthOrHeight, Expand, Shrink);

}  // namespace velto::ui
