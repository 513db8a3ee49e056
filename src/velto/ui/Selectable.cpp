/*
 * Derives a control's state from pointer counts and from whether it accepts input, then shows that
 * state as a tint, a sprite or an animator trigger. Pointer, group and parent events lead to
 * ShowState, which compares the state with the one last shown and calls Show when they differ. The
 * last shown state is empty while no look is applied; ClearLook empties it and takes the look off
 * the graphic. Changes to the look's settings therefore clear under the old settings before they
 * show under the new ones.
 */
#include "velto/ui/Selectable.h"

#include <algorithm>

#include "velto/animation/Animator.h"
#include "velto/graphics/Sprite.h"
#include "velto/ui/CanvasGroup.h"
#include "velto/ui/EventSystem.h"
#include "velto/ui/Image.h"

namespace velto::ui {
namespace {

// The array is indexed by the enum's value, so its order must stay that of State: Normal,
// Highlighted, Pressed, Disabled.
template <class T>
T Choose(Selectable::State state, T normal, T highlighted, T pressed, T disabled) {
  const T choices[] = {normal, highlighted, pressed, disabled};
  return choices[static_cast<int>(state)];
}

}  // namespace

void StateColors::Describe(Class<StateColors>& c) {
  c.Constructor<>()
      .Field("normal", &StateColors::normal)
      .Field("highlighted", &StateColors::highlighted)
      .Field("pressed", &StateColors::pressed)
      .Field("disabled", &StateColors::disabled)
      .Field("fadeSeconds", &StateColors::fadeSeconds);
}

void StateSprites::Describe(Class<StateSprites>& c) {
  c.Constructor<>()
      .Field("highlighted", &StateSprites::highlighted)
      .Field("pressed", &StateSprites::pressed)
      .Field("disabled", &StateSprites::disabled);
}

void Selectable::Describe(Class<Selectable>& c) {
  using T = Selectable;
  constexpr Access kBoth = Stored | Script;
  c.Base<UIBehaviour>()
      .Requires<RectTransform>()
      .Property("interactable", &T::IsInteractable, &T::SetInteractable, kBoth)
      .Property("transition", &T::GetTransition, &T::SetTransition, kBoth)
      .Property("targetGraphic", &T::GetTargetGraphic, &T::SetTargetGraphic, kBoth)
      .Doc("Unless one is set, the graphic beside it.")
      .Property("colors", &T::GetColors, &T::SetColors, kBoth)
      .Property("sprites", &T::GetSprites, &T::SetSprites, kBoth)
      .Property("image", &T::GetImage)
      .Property("state", &T::GetState)
      .Method("AcceptsInput", &T::AcceptsInput)
      .Method("Select", &T::Select);
}

// The pointer counts are left alone, so a control switched back on under a held pointer goes
// straight to Pressed.
void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  ShowState(false);
}

bool Selectable::AcceptsInput() const {
  return IsActiveAndEnabled() && interactable_ &&
         CanvasGroup::GetEffectOn(&GetSceneObject()).interactable;
}

Selectable::State Selectable::GetState() const {
  if (!AcceptsInput()) return State::Disabled;
  // Pressed wins over Highlighted and lasts until the last pointer is up, even if it has moved off
  // the control meanwhile.
  if (pointersDown_ > 0) return State::Pressed;
  return pointersInside_ > 0 ? State::Highlighted : State::Normal;
}

Graphic* Selectable::GetTargetGraphic() const {
  return targetGraphic_ ? targetGraphic_.Get() : GetComponent<Graphic>();
}

Image* Selectable::GetImage() const { return Cast<Image>(GetTargetGraphic()); }

template <class T>
void Selectable::ChangeLook(T& field, T value) {
  // Must come before the assignment: it resets the graphic that carries the old look, which could
  // no longer be found once the field is replaced. It also empties shown_, so the call below shows
  // the look again although the state is the same.
  ClearLook();
  field = std::move(value);
  ShowState(true);
}

void Selectable::SetTransition(Transition transition) { ChangeLook(transition_, transition); }

void Selectable::SetTargetGraphic(Graphic* graphic) { ChangeLook(targetGraphic_, Handle(graphic)); }

void Selectable::SetColors(StateColors colors) { ChangeLook(colors_, colors); }

void Selectable::SetSprites(StateSprites sprites) { ChangeLook(sprites_, std::move(sprites)); }

void Selectable::Select() {
  if (EventSystem* system = EventSystem::GetCurrent()) system->SetSelected(&GetSceneObject());
}

void Selectable::OnEnabled() { ShowState(true); }

void Selectable::OnDisabled() {
  // Pointers that are still down or inside are forgotten, so the control comes back without a
  // stale press or highlight.
  pointersDown_ = pointersInside_ = 0;
  ClearLook();
}

void Selectable::OnPointerDown(PointerEventData&) {
  // Counted even when input is refused, so that the later release finds its match.
  Count(pointersDown_, 1);
  if (AcceptsInput()) Select();
}

void Selectable::OnPointerUp(PointerEventData&) { Count(pointersDown_, -1); }

void Selectable::OnPointerEnter(PointerEventData&) { Count(pointersInside_, 1); }

void Selectable::OnPointerExit(PointerEventData&) { Count(pointersInside_, -1); }

// A pointer may leave that came while this was disabled.
void Selectable::Count(int& pointers, int change) {
  pointers = std::max(0, pointers + change);
  ShowState(false);
}

void Selectable::ShowState(bool atOnce) {
  if (!IsActiveAndEnabled()) return;
  const State state = GetState();
  // An empty shown_ differs from every state, so the first call after ClearLook gets through.
  // Repeated events in one state stop here and don't restart the fade.
  if (std::exchange(shown_, state) != state) Show(state, atOnce ? 0 : colors_.fadeSeconds);
}

void Selectable::Show(State state, float seconds) {
  Graphic* graphic = GetTargetGraphic();
  if (transition_ == Transition::ColorTint && graphic) {
    // Binds by position: reordering the fields of StateColors would swap the tints without a
    // compile error. The same holds for StateSprites below.
    const auto& [normal, highlighted, pressed, disabled, fade] = colors_;
    graphic->FadeTint(Choose(state, normal, highlighted, pressed, disabled), seconds, true);
  } else if (transition_ == Transition::SpriteSwap && GetImage()) {
    const auto& [highlighted, pressed, disabled] = sprites_;
    // Normal has no sprite of its own; the null override lets the image's own sprite show.
    GetImage()->SetOverrideSprite(Choose(state, {}, highlighted, pressed, disabled).Get());
  } else if (transition_ == Transition::Animation) {
    Animator* animator = GetComponent<Animator>();
    if (!animator) return;
    // A trigger can stay set until a transition uses it up, so those of earlier states are reset
    // first; otherwise a quick change could play an outdated state.
    for (const EnumInfo::Value& value : EnumOf<State>().GetValues()) {
      animator->ResetTrigger(value.name);
    }
    animator->SetTrigger(NameOf(state));
  }
}

void Selectable::ClearLook() {
  if (!std::exchange(shown_, std::nullopt)) return;
  Graphic* graphic = GetTargetGraphic();
  if (transition_ == Transition::ColorTint && graphic) graphic->FadeTint(Color::White(), 0, true);
  // Calls Show directly, since ShowState would fill shown_ again. Showing Normal removes the
  // override sprite; an animator is left as it is.
  if (transition_ == Transition::SpriteSwap) Show(State::Normal, 0);
}

}  // namespace velto::ui
