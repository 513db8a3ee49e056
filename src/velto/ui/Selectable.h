#pragma once

#include <optional>

#include "velto/ui/PointerHandlers.h"
#include "velto/ui/UIBehaviour.h"

namespace velto {
class Sprite;
}

namespace velto::ui {

class Graphic;
class Image;

// The target graphic's tint in each state.
struct StateColors {
  static void Describe(Class<StateColors>& c);

  Color normal = Color::White();
  Color highlighted{0.96f, 0.96f, 0.96f};
  Color pressed{0.75f, 0.75f, 0.75f};
  Color disabled{0.75f, 0.75f, 0.75f, 0.5f};
  float fadeSeconds = 0.1f;
};

// What the target image shows in place of its own sprite.
struct StateSprites {
  static void Describe(Class<StateSprites>& c);

  Ref<Sprite> highlighted;
  Ref<Sprite> pressed;
  Ref<Sprite> disabled;
};

// A control that shows whether it is pointed at, pressed or disabled.
class Selectable : public UIBehaviour, public PressHandler, public HoverHandler {
 public:
  static void Describe(Class<Selectable>& c);

  // Animation sets the trigger of the state's name on the animator beside it.
  enum class Transition { None, ColorTint, SpriteSwap, Animation };
  enum class State { Normal, Highlighted, Pressed, Disabled };

  // Its own switch.
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Whether it is enabled and interactable, and no canvas group locks it.
  bool AcceptsInput() const;
  State GetState() const;

  Transition GetTransition() const { return transition_; }
  void SetTransition(Transition transition);
  // Unless one was set, the graphic beside it.
  Graphic* GetTargetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);
  Image* GetImage() const;
  StateColors GetColors() const { return colors_; }
  void SetColors(StateColors colors);
  StateSprites GetSprites() const { return sprites_; }
  void SetSprites(StateSprites sprites);

  // Makes its scene object the event system's selected one.
  void Select();

  void OnEnabled() override;
  void OnDisabled() override;
  void OnParentChanged() override { ShowState(false); }
  void OnGroupChanged() override { ShowState(false); }
  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;
  void OnPointerEnter(PointerEventData& event) override;
  void OnPointerExit(PointerEventData& event) override;

 private:
  template <class T>
  void ChangeLook(T& field, T value);
  void Count(int& pointers, int change);
  void ShowState(bool atOnce);
  void Show(State state, float seconds);
  void ClearLook();

  Handle<Graphic> targetGraphic_;
  Transition transition_ = Transition::ColorTint;
  StateColors colors_;
  StateSprites sprites_;
  std::optional<State> shown_;
  int pointersInside_ = 0;
  int pointersDown_ = 0;
  bool interactable_ = true;
};

VELTO_ENUM(Selectable::Transition, None, ColorTint, SpriteSwap, Animation);
VELTO_ENUM(Selectable::State, Normal, Highlighted, Pressed, Disabled);

}  // namespace velto::ui
