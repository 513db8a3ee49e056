/*
 * Every change of state ends up in Set, which asks the ruling group, writes on_, has the group
 * switch its other toggles off and then fades the check mark and tells the listeners. A toggle
 * stands in its group's list only while it is active and enabled, so enabling, disabling and a
 * change of group go through JoinGroup and LeaveGroup.
 */
#include "velto/ui/Toggle.h"

#include "velto/ui/Graphic.h"
#include "velto/ui/ToggleGroup.h"

namespace velto::ui {
namespace {

constexpr float kCheckMarkFadeSeconds = 0.1f;

}  // namespace

void Toggle::Describe(Class<Toggle>& c) {
  constexpr Access kBoth = Stored | Script;
  c.Base<Selectable>()
      .Property("isOn", &Toggle::IsOn, &Toggle::SetOn, kBoth)
      .Property("checkMark", &Toggle::GetCheckMark, &Toggle::SetCheckMark, kBoth)
      .Property("group", &Toggle::GetGroup, &Toggle::SetGroup, kBoth)
      .Property("onValueChanged", &Toggle::GetChangeEvent)
      .Method("SetOnSilently(on)", &Toggle::SetOnSilently);
}

Graphic* Toggle::GetCheckMark() const { return checkMark_.Get(); }

void Toggle::SetCheckMark(Graphic* graphic) {
  checkMark_ = graphic;
  ShowCheckMark(0);
}

ToggleGroup* Toggle::GetGroup() const { return group_.Get(); }

void Toggle::SetGroup(ToggleGroup* group) {
  // This has to precede the assignment, because LeaveGroup erases the toggle from the list of the
  // group that group_ still names.
  LeaveGroup();
  group_ = group;
  if (IsActiveAndEnabled()) JoinGroup();
}

ToggleGroup* Toggle::GetRulingGroup() const {
  return IsActiveAndEnabled() && group_ && group_->IsEnabled() ? group_.Get() : nullptr;
}

void Toggle::JoinGroup() {
  if (!group_) return;
  group_->toggles_.push_back(this);
  // A toggle that joins while on wins over those already listed, whose listeners hear that they
  // went off.
  if (on_ && GetRulingGroup()) group_->SwitchOffAllBut(this, true);
}

void Toggle::LeaveGroup() {
  if (group_) std::erase(group_->toggles_, this);
}

void Toggle::Set(bool on, bool notify) {
  if (on == on_) return;
  ToggleGroup* group = GetRulingGroup();
  // A click on the toggle that is on ends here unless its group allows none: on_ stays true and no
  // listener runs.
  if (!on && group && !group->allowSwitchOff) return;
  // Written before the others are switched off, so that their listeners already find this one on.
  on_ = on;
  if (on && group) group->SwitchOffAllBut(this, notify);
  // A listener of another toggle may have changed it again, and has then announced that.
  if (on_ == on && IsAlive()) Announce(notify);
}

void Toggle::Announce(bool notify) {
  ShowCheckMark(kCheckMarkFadeSeconds);
  if (notify) changeEvent_->Invoke(on_);
}

void Toggle::ShowCheckMark(float seconds) {
  if (checkMark_) checkMark_->FadeAlpha(on_ ? 1 : 0, seconds, true);
}

void Toggle::OnEnabled() {
  Selectable::OnEnabled();
  ShowCheckMark(0);
  JoinGroup();
}

void Toggle::OnDisabled() {
  Selectable::OnDisabled();
  LeaveGroup();
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (AcceptsInput()) SetOn(!on_);
}

}  // namespace velto::ui
