/*
 * Shrinks a button while it is pressed and raises the click that the shrinking would otherwise
 * lose. Shrink and Restore run the scale tweens, sharing shrunk_ and restingScale_ with
 * OnDisabled. The guide component does the same for the button on its parent.
 */
#include "ui/input/UIButtonClickExComponent.h"

#include "ui/tween/GameTween.h"
#include "ui/tween/XTween.h"
#include "velto/ui/Button.h"
#include "velto/ui/RectTransformUtility.h"

using namespace velto;
using ui::PointerEventData;

namespace {

constexpr float kPressedScale = 0.95f;
constexpr float kScaleSeconds = 0.05f;

}  // namespace

void PressShrinker::Shrink(Transform& target, Vector3 baseScale, Vector2 pressPoint) {
  shrunk_ = &target;
  restingScale_ = baseScale;
  pos_ = pressPoint;
  // Scaling from the given base, not the current scale, keeps quick presses from adding up.
  tweenDown_ = GameTween::DOScaleV(&target, baseScale * kPressedScale, kScaleSeconds);
}

void PressShrinker::Restore() {
  // Emptying shrunk_ makes a second Restore, or a later OnDisabled, do nothing.
  Transform* target = std::exchange(shrunk_, nullptr).Get();
  if (target) tweenUp_ = GameTween::DOScaleV(target, restingScale_, kScaleSeconds);
}

bool PressShrinker::Covers(const PointerEventData& event) const {
  const auto* rect = GetComponent<RectTransform>();
  return rect &&
         RectTransformUtility::ContainsScreenPoint(*rect, event.position, event.GetPressCamera());
}

bool PressShrinker::IsButtonInteractable() const {
  const auto* button = GetComponent<ui::Button>();
  return button && button->IsInteractable();
}

void PressShrinker::ClickIfUncovered(const PointerEventData& event) {
  // Clicks only if the pointer has not moved yet is now outside: on a button reaching 100 from its
  // centre, a press at 98 is outside once the edge shrinks to 95.
  if (Covers(event) || event.position != pos_ || !IsButtonInteractable()) return;
  GetComponent<ui::Button>()->GetClickEvent().Invoke();
}

// One that is hidden or destroyed in the middle of a press never hears of the release.
void PressShrinker::OnDisabled() {
  Transform* target = std::exchange(shrunk_, nullptr).Get();
  if (!target) return;
  // The tween has to stop first, or it could overwrite the restored scale.
  tweenDown_->Kill(false);
  target->SetLocalScale(restingScale_);
}

void PressShrinker::OnDestroyed() {
  if (tweenDown_) tweenDown_->Kill(false);
  if (tweenUp_) tweenUp_->Kill(true);
}

void UIButtonClickExComponent::OnPointerDown(PointerEventData& event) {
  checkDown_ = Covers(event);
  if (IsButtonInteractable()) Shrink(GetTransform(), baseScale_, event.position);
}

void UIButtonClickExComponent::OnPointerUp(PointerEventData& event) {
  // The test needs the shrunken rectangle, so it comes before Restore.
  if (checkDown_) ClickIfUncovered(event);
  Restore();
}

UIButtonClickExComponent* UIButtonClickExGuideComponent::FindGuided() const {
  const SceneObject* parent = GetSceneObject().GetParent();
  return parent ? parent->GetComponent<UIButtonClickExComponent>() : nullptr;
}

void UIButtonClickExGuideComponent::OnPointerDown(PointerEventData& event) {
  if (auto* guided = FindGuided()) {
    Shrink(guided->GetTransform(), guided->GetBaseScale(), event.position);
  }
}

void UIButtonClickExGuideComponent::OnPointerUp(PointerEventData& event) {
  // Covers and the button check look at the guide's own object, not the parent's.
  if (FindGuided()) ClickIfUncovered(event);
  Restore();
}
