/*
 * Holds the settings of window transitions and collects them for the scripts; no animation is
 * played here. A group walks the hierarchy below it and fills one list with handles to the actions
 * it finds, restoring positions and fades on the way when asked. A position action keeps one
 * resting place, taken at creation and replaced by matchScreen, to which it can be put back.
 */
#include "ui/transitions/WinAction.h"

#include "velto/scene/SceneObject.h"
#include "velto/ui/CanvasGroup.h"

using namespace velto;

namespace {

template <class T>
void Gather(const SceneObject& object, std::vector<Handle<WinAction>>& list) {
  for (T* action : object.GetComponents<T>()) list.emplace_back(action);
}

void GatherBelow(const Transform& transform, bool revert, std::vector<Handle<WinAction>>& list) {
  const SceneObject& object = transform.GetSceneObject();
  // Positions and fades have loops of their own instead of Gather, because only these types have
  // something to revert.
  for (PositionWinAction* action : object.GetComponents<PositionWinAction>()) {
    list.emplace_back(action);
    if (revert) action->RevertPosition();
  }
  Gather<ScaleWinAction>(object, list);
  for (FadeWinAction* action : object.GetComponents<FadeWinAction>()) {
    list.emplace_back(action);
    if (revert) action->RevertFade();
  }
  Gather<RotationWinAction>(object, list);
  for (int i = 0; i < transform.GetChildCount(); ++i)
    GatherBelow(transform.GetChild(i), revert, list);
}

}  // namespace

void WinAction::Describe(Class<WinAction>& c) {
  using T = WinAction;
  c.Base<ScriptBehaviour>()
      .Doc("The settings of one part of a window's transition, which the scripts play.")
      .Field("eActionType", &T::eActionType, Stored)
      .Field("duration", &T::duration)
      .Field("delay", &T::delay)
      .Field("eOpenRule", &T::eOpenRule)
      .Field("tfTrigger", &T::tfTrigger)
      .Field("isFrom", &T::isFrom)
      .Method("GetActionType", &T::GetActionType)
      .Method("SetActionType(type)", &T::SetActionType);
}

void ScaleWinAction::Describe(Class<ScaleWinAction>& c) {
  c.Base<WinAction>()
      .Field("scaleTo", &ScaleWinAction::scaleTo)
      .Field("durationTo", &ScaleWinAction::durationTo);
}

void PositionWinAction::Describe(Class<PositionWinAction>& c) {
  using T = PositionWinAction;
  c.Base<WinAction>()
      .Field("eDirType", &T::eDirType)
      .Field("fixedWidth", &T::fixedWidth)
      .Field("fixedHeight", &T::fixedHeight)
      .Field("revertTransform", &T::revertTransform, Stored)
      .Field("pos", &T::pos, Stored)
      .Method("RevertPosition", &T::RevertPosition)
      .Method("matchScreen(x, y)", &T::matchScreen);
}

void PositionWinAction::OnCreated() {
  // On an object whose transform is not a RectTransform the cast gives null, and then
  // RevertPosition and matchScreen do nothing.
  revertTransform = Cast<RectTransform>(&GetTransform());
  // Whatever position the element has at creation becomes its resting place, so it must not have
  // been moved by an animation yet.
  if (revertTransform) pos = revertTransform->GetAnchoredPosition();
  SetActionType(ACTION_TYPE::POSITION);
}

void PositionWinAction::RevertPosition() {
  if (revertTransform) revertTransform->SetAnchoredPosition(pos);
}

void PositionWinAction::matchScreen(float x, float y) {
  if (!revertTransform) return;
  // Stored as well as set, so that a later RevertPosition comes back here and not to the position
  // at creation.
  pos = {x, y};
  revertTransform->SetAnchoredPosition(pos);
}

void RotationWinAction::Describe(Class<RotationWinAction>& c) {
  c.Base<WinAction>().Field("degree", &RotationWinAction::degree);
}

void FadeWinAction::Describe(Class<FadeWinAction>& c) {
  c.Base<WinAction>()
      .Field("isSetActive", &FadeWinAction::isSetActive)
      .Method("RevertFade", &FadeWinAction::RevertFade);
}

void FadeWinAction::RevertFade() {
  // The alpha is not remembered: a group that began at 0.5 goes to 1 too.
  if (auto* group = GetComponent<CanvasGroup>()) group->SetAlpha(1);
}

void GroupWinAction::Describe(Class<GroupWinAction>& c) {
  using T = GroupWinAction;
  c.Base<ScriptBehaviour>()
      .Field("winGroupList", &T::winGroupList)
      .StaticMethod("initWinAction(group, revert)", &T::initWinAction)
      .StaticMethod("matchScreenPos(action, x, y)", &T::matchScreenPos);
}

void GroupWinAction::initWinAction(GroupWinAction* group, bool revert) {
  if (!group) return;
  // The list is replaced, not extended, so calling this again after the hierarchy has changed
  // leaves no duplicates or old entries.
  group->winGroupList.clear();
  std::vector<Handle<WinAction>> list;
  GatherBelow(group->GetTransform(), revert, list);
  group->winGroupList = std::move(list);
}

void GroupWinAction::matchScreenPos(PositionWinAction* action, float x, float y) {
  if (action) action->matchScreen(x, y);
}
