#pragma once

#include <vector>

#include "velto/ui/Button.h"
#include "velto/ui/ScrollView.h"

class UITiltLayoutGroupComponent;

// One of twin views, a left and a right column of buttons, that scroll together vertically while
// their contents slide sideways in opposite directions.
class UITiltScrollRectComponent : public velto::ui::ScrollView {
 public:
  static void Describe(velto::Class<UITiltScrollRectComponent>& c);

  // The sideways slide per unit scrolled.
  static constexpr float kSlant = 0.129f;

  void SetContentAnchoredPosition(velto::Vector2 position) override;

 private:
  bool reportedMissing_ = false;
};
class UITiltScrollRect : public UITiltScrollRectComponent {};

// Lays out a tilt view's buttons in slanted rows of three, each row 18 further out than the one
// above; both columns get the height of the longer.
class UITiltLayoutGroupComponent : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<UITiltLayoutGroupComponent>& c);

  // Takes the active buttons at and below this object again, and lays them out in the next frame.
  void Revert();

  void OnCreated() override { Revert(); }
  void OnEveryFrame() override;

  velto::Vector2 mCellSize;
  // Only y counts: the gap between rows.
  velto::Vector2 mSpacing;
  bool isLeft = false;
  velto::Handle<UITiltScrollRectComponent> mGemini;
  bool autoLayout = true;
  int mColumns = 3;
  // Of the last pass; 0 makes the next frame lay out again.
  int mChildrenNum = 0;
  std::vector<velto::Handle<velto::ui::Button>> mBtnList;

 private:
  static constexpr int kColumns = 3;
  static constexpr float kRowIndent = 18;

  void TakeButtons();
  // The twin's layout, or none, said once.
  UITiltLayoutGroupComponent* FindTwin();

  bool hasList_ = false;
  bool reportedMissing_ = false;
};
class UITiltLayoutGroup : public UITiltLayoutGroupComponent {};
