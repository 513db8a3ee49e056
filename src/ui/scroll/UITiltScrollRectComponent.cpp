/*
 * Moves two scroll contents from one call and arranges the buttons on them. A view finds its
 * layout on its own content, and that layout's mGemini leads to the other view, so both sides need
 * a content with a layout that names its twin. The layout compares its button count with
 * mChildrenNum each frame and works through its list only when they differ.
 */
#include "ui/scroll/UITiltScrollRectComponent.h"

#include "velto/core/Log.h"
#include "velto/scene/SceneObject.h"

using namespace velto;
using namespace velto::ui;

namespace {

UITiltLayoutGroupComponent* LayoutOn(const ScrollView* view) {
  RectTransform* content = view ? view->GetContent() : nullptr;
  return content ? content->GetComponent<UITiltLayoutGroupComponent>() : nullptr;
}

}  // namespace

void UITiltScrollRectComponent::Describe(Class<UITiltScrollRectComponent>& c) {
  c.Base<ScrollView>().Doc("One of twin views whose contents slide apart as they scroll.");
}

void UITiltScrollRectComponent::SetContentAnchoredPosition(Vector2 position) {
  if (!IsFinite(position)) return;
  UITiltLayoutGroupComponent* layout = LayoutOn(this);
  UITiltScrollRectComponent* twin = layout ? layout->mGemini.Get() : nullptr;
  RectTransform* twinContent = twin ? twin->GetContent() : nullptr;
  // Without a twin the view still scrolls, straight and alone, through the base class. The flag
  // keeps this path, which may run on every move, from logging more than once.
  if (!twinContent) {
    if (!std::exchange(reportedMissing_, true)) {
      Log::Error("[UITiltScrollRect] '{0}' has no tilt layout with a twin on its content.",
                 GetName());
    }
    ScrollView::SetContentAnchoredPosition(position);
    return;
  }
  // At y 100 a left view slides its content to x -12.9 and its twin's to 12.9; a right view gives
  // the same picture with the roles swapped.
  const float slide = layout->isLeft ? -position.y * kSlant : position.y * kSlant;
  twinContent->SetAnchoredPosition({-slide, position.y});
  GetContent()->SetAnchoredPosition({slide, position.y});
}

void UITiltLayoutGroupComponent::Describe(Class<UITiltLayoutGroupComponent>& c) {
  using T = UITiltLayoutGroupComponent;
  c.Base<ScriptBehaviour>()
      .Field("mCellSize", &T::mCellSize)
      .Field("mSpacing", &T::mSpacing)
      .Field("isLeft", &T::isLeft)
      .Field("mGemini", &T::mGemini)
      .Field("autoLayout", &T::autoLayout)
      .Field("mColumns", &T::mColumns)
      .Field("mChildrenNum", &T::mChildrenNum)
      .Method("Revert", &T::Revert);
}

void UITiltLayoutGroupComponent::Revert() {
  TakeButtons();
  // Zero differs from the count of any list that holds buttons, which is what makes OnEveryFrame
  // do its pass.
  mChildrenNum = 0;
}

void UITiltLayoutGroupComponent::TakeButtons() {
  mBtnList.clear();
  for (Button* button : GetSceneObject().GetComponentsInChildren<Button>()) {
    mBtnList.emplace_back(button);
  }
  hasList_ = true;
}

UITiltLayoutGroupComponent* UITiltLayoutGroupComponent::FindTwin() {
  UITiltLayoutGroupComponent* twin = LayoutOn(mGemini.Get());
  if (!twin && !std::exchange(reportedMissing_, true)) {
    Log::Error("[UITiltLayoutGroup] '{0}' has no twin with a tilt layout on its content.",
               GetName());
  }
  return twin;
}

void UITiltLayoutGroupComponent::OnEveryFrame() {
  if (!hasList_) TakeButtons();
  const int count = static_cast<int>(mBtnList.size());
  if (count == mChildrenNum) return;
  UITiltLayoutGroupComponent* twin = FindTwin();
  // Leaves mChildrenNum as it was, so the search for the twin is repeated in the next frame.
  if (!twin) return;
  mColumns = kColumns;
  int laidOut = 0;
  for (const Handle<Button>& button : mBtnList) {
    // Destroyed or inactive buttons take no place in the grid, so those after them close up,
    // though count still includes them.
    if (!button || !button->GetSceneObject().IsActiveSelf()) continue;
    const int row = laidOut / mColumns;
    const int column = laidOut % mColumns;
    // The fifth button shown has laidOut 4, so row 1 and column 1: with cells 100 wide it stands
    // at 18 + 100 = 118, or at -118 on the right side.
    const float across =
        static_cast<float>(row) * kRowIndent + static_cast<float>(column) * mCellSize.x;
    if (autoLayout) {
      const float down = static_cast<float>(row) * (mCellSize.y + mSpacing.y);
      button->GetRectTransform().SetAnchoredPosition({isLeft ? across : -across, -down});
    }
    ++laidOut;
  }
  const int twinCount =
      static_cast<int>(twin->GetSceneObject().GetComponentsInChildren<Button>().size());
  const int most = std::max(count, twinCount);
  // Seven buttons need 2.33 rows, rounded up to 3; the height is then three cells and the two gaps
  // between them.
  const int rows = CeilToInt(static_cast<float>(most) / static_cast<float>(mColumns));
  if (autoLayout) {
    const float height =
        static_cast<float>(rows) * mCellSize.y + static_cast<float>(rows - 1) * mSpacing.y;
    if (auto* rect = Cast<RectTransform>(&GetTransform()))
      rect->SetSize(RectAxis::Vertical, height);
  }
  mChildrenNum = most;
}
