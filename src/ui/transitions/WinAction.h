#pragma once

#include <vector>

#include "velto/core/Enum.h"
#include "velto/ui/RectTransform.h"

// The settings of a window's open and close animations, which the scripts play. Each action tags
// itself with its kind when it is created and remembers what it restores.
enum class ACTION_TYPE { NONE, SCALE, POSITION, ROTATION, FADE };
VELTO_ENUM(ACTION_TYPE, NONE, SCALE, POSITION, ROTATION, FADE);

enum class SHOW_OPEN_RULE { ALL, ONLYSTART, ONLYEND, TRIGGER, ONEEND };
VELTO_ENUM(SHOW_OPEN_RULE, ALL, ONLYSTART, ONLYEND, TRIGGER, ONEEND);

enum class DIRECTION_TYPE { NONE, LEFT, RIGHT, UP, BOTTOM };
VELTO_ENUM(DIRECTION_TYPE, NONE, LEFT, RIGHT, UP, BOTTOM);

class WinAction : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<WinAction>& c);

  ACTION_TYPE GetActionType() const { return eActionType; }
  void SetActionType(ACTION_TYPE type) { eActionType = type; }

  ACTION_TYPE eActionType = ACTION_TYPE::NONE;
  float duration = 0;
  float delay = 0;
  SHOW_OPEN_RULE eOpenRule = SHOW_OPEN_RULE::ALL;
  velto::Handle<velto::Transform> tfTrigger;
  bool isFrom = false;
};

class ScaleWinAction : public WinAction {
 public:
  static void Describe(velto::Class<ScaleWinAction>& c);

  void OnCreated() override { SetActionType(ACTION_TYPE::SCALE); }

  std::vector<float> scaleTo;
  std::vector<float> durationTo;
};

class PositionWinAction : public WinAction {
 public:
  static void Describe(velto::Class<PositionWinAction>& c);

  // Back to the resting place.
  void RevertPosition();
  // Moves the resting place there, and the element with it.
  void matchScreen(float x, float y);

  void OnCreated() override;

  DIRECTION_TYPE eDirType = DIRECTION_TYPE::NONE;
  int fixedWidth = 0;
  int fixedHeight = 0;
  velto::Handle<velto::RectTransform> revertTransform;
  velto::Vector2 pos;
};

class RotationWinAction : public WinAction {
 public:
  static void Describe(velto::Class<RotationWinAction>& c);

  void OnCreated() override { SetActionType(ACTION_TYPE::ROTATION); }

  float degree = 0;
};

class FadeWinAction : public WinAction {
 public:
  static void Describe(velto::Class<FadeWinAction>& c);

  // Back to full alpha, when the object has a canvas group.
  void RevertFade();

  void OnCreated() override { SetActionType(ACTION_TYPE::FADE); }

  bool isSetActive = false;
};

// On a window's root: gathers the actions of its whole hierarchy into one list for the scripts.
class GroupWinAction : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<GroupWinAction>& c);

  // Depth first from the group's own object, inactive objects included; on each object its
  // position, scale, fade and rotation actions in that order. With `revert` the positions and
  // fades are restored on the way.
  static void initWinAction(GroupWinAction* group, bool revert);
  static void matchScreenPos(PositionWinAction* action, float x, float y);

  std::vector<velto::Handle<WinAction>> winGroupList;
};
