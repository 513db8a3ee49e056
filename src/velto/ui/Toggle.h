#pragma once

#include "velto/ui/CallbackList.h"
#include "velto/ui/Selectable.h"

namespace velto::ui {

class ToggleGroup;

// A switch that a click flips. Its check mark is a graphic that shows while it is on.
class Toggle : public Selectable, public ClickHandler {
 public:
  static void Describe(Class<Toggle>& c);

  class ChangeEvent final : public CallbackListOf<bool> {
   public:
    static void Describe(Class<ChangeEvent>& c) { DescribeList(c); }
  };

  bool IsOn() const { return on_; }
  // Listeners hear of a change, after those of the toggles that it switched off.
  void SetOn(bool on) { Set(on, true); }
  void SetOnSilently(bool on) { Set(on, false); }

  Graphic* GetCheckMark() const;
  void SetCheckMark(Graphic* graphic);
  ToggleGroup* GetGroup() const;
  void SetGroup(ToggleGroup* group);

  ChangeEvent& GetChangeEvent() const { return *changeEvent_; }

  void OnEnabled() override;
  void OnDisabled() override;
  void OnPointerClick(PointerEventData& event) override;

 private:
  friend class ToggleGroup;

  void Set(bool on, bool notify);
  void Announce(bool notify);
  // The group that rules it now: both must be enabled.
  ToggleGroup* GetRulingGroup() const;
  void JoinGroup();
  void LeaveGroup();
  void ShowCheckMark(float seconds);

  Handle<Graphic> checkMark_;
  Handle<ToggleGroup> group_;
  Ref<ChangeEvent> changeEvent_ = Make<ChangeEvent>();
  bool on_ = false;
};

}  // namespace velto::ui
