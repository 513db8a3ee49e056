#pragma once

#include "velto/ui/PointerHandlers.h"

class XTween;

// Shrinks something while it is pressed, and delivers the click that the shrinking would lose.
class PressShrinker : public velto::ScriptBehaviour, public velto::ui::PressHandler {
 public:
  static void Describe(velto::Class<PressShrinker>& c) { c.Base<velto::ScriptBehaviour>(); }

  void OnDisabled() override;
  void OnDestroyed() override;

 protected:
  void Shrink(velto::Transform& target, velto::Vector3 baseScale, velto::Vector2 pressPoint);
  // Undoes the last Shrink, if there is one to undo.
  void Restore();
  bool Covers(const velto::ui::PointerEventData& event) const;
  bool IsButtonInteractable() const;
  void ClickIfUncovered(const velto::ui::PointerEventData& event);

 private:
  velto::Handle<velto::Transform> shrunk_;
  velto::Vector3 restingScale_;
  velto::Vector2 pos_;
  velto::Ref<XTween> tweenDown_;
  velto::Ref<XTween> tweenUp_;
};

// Beside a button: shrinks the button.
class UIButtonClickExComponent : public PressShrinker {
 public:
  velto::Vector3 GetBaseScale() const { return baseScale_; }

  void OnCreated() override { baseScale_ = GetTransform().GetLocalScale(); }
  void OnPointerDown(velto::ui::PointerEventData& event) override;
  void OnPointerUp(velto::ui::PointerEventData& event) override;

 private:
  velto::Vector3 baseScale_{1, 1, 1};
  bool checkDown_ = false;
};

// On a guide laid over such a button, as its child: shrinks the parent.
class UIButtonClickExGuideComponent : public PressShrinker {
 public:
  void OnPointerDown(velto::ui::PointerEventData& event) override;
  void OnPointerUp(velto::ui::PointerEventData& event) override;

 private:
  UIButtonClickExComponent* FindGuided() const;
};

class UIButtonClickEx : public UIButtonClickExComponent {
 public:
  static void Describe(velto::Class<UIButtonClickEx>& c) { c.Base<UIButtonClickExComponent>(); }
};

class UIButtonClickExGuide : public UIButtonClickExGuideComponent {
 public:
  static void Describe(velto::Class<UIButtonClickExGuide>& c) {
    c.Base<UIButtonClickExGuideComponent>();
  }
};
