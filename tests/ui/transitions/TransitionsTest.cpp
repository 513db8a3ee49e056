/*
 * Builds a window from a template, has GroupWinAction gather the animation settings found in it,
 * and checks their order, their values and the resting places they restore. One Lua script does
 * most of the work, and two globals it leaves behind, the window's panel and canvas group, are
 * read by a second script once frames have passed.
 */
#include "support/LuaTest.h"
#include "support/TestFiles.h"

namespace {

using TransitionsTest = LuaTest;

TEST_F(TransitionsTest, AWindowsActionsReachTheScriptInHierarchyOrderAndRestore) {
  // The components on Panel are listed in a different order from the one the script expects back,
  // so the result can't simply mirror the template. Later starts inactive, so its action is never
  // created.
  AddResources({{"window.template", R"({
    "components": [{"class": "RectTransform"}, {"class": "GroupWinAction"}],
    "children": [
      {"name": "Panel", "components": [
        {"class": "RectTransform", "anchoredPosition": [10, 20]},
        {"class": "CanvasGroup", "alpha": 0.25},
        {"class": "RotationWinAction", "degree": 90},
        {"class": "FadeWinAction", "duration": 0.2, "isSetActive": true},
        {"class": "ScaleWinAction", "scaleTo": [0.8, 1], "durationTo": [0.1, 0.2]},
        {"class": "PositionWinAction", "eDirType": "LEFT", "delay": 0.5, "eOpenRule": "ONEEND"}],
       "children": [{"name": "Icon", "components": [{"class": "RectTransform"},
         {"class": "FadeWinAction"}, {"class": "ScaleWinAction"}]}]},
      {"name": "Later", "active": false, "components": [
        {"class": "RectTransform", "anchoredPosition": [5, 5]}, {"class": "PositionWinAction"}]}]})"}});
  // The list runs parent before child, with position, scale, fade and rotation in that order on
  // one object; the uncreated action still takes a seventh place but reports NONE. Gathering again
  // keeps seven entries, and only a true second argument puts Panel back at (10, 20) and its alpha
  // at 1, not the template's 0.25.
  Run(R"(
    V2 = Velto.Vector2
    window = Velto.Object.Instantiate(Velto.Resources.Load("window", Velto.SceneObject))
    group = window:GetComponent(GroupWinAction)
    GroupWinAction.initWinAction(group, false)
    local function kinds()
      local all = {}
      for i, action in ipairs(group.winGroupList) do all[i] = action:GetActionType() end
      return all
    end
    local T = ACTION_TYPE
    expectEqual(kinds(), {T.POSITION, T.SCALE, T.FADE, T.ROTATION, T.SCALE, T.FADE, T.NONE})
    local move, scale, fade = group.winGroupList[1], group.winGroupList[2], group.winGroupList[3]
    expectEqual({move.eDirType, move.delay, move.eOpenRule}, {DIRECTION_TYPE.LEFT, 0.5, SHOW_OPEN_RULE.ONEEND})
    expectNear(scale.scaleTo, {0.8, 1})
    expectNear(scale.durationTo, {0.1, 0.2})
    expectEqual(fade.isSetActive, true)

    local panel = window.transform:Find("Panel")
    panel.anchoredPosition = V2(300, 0)
    GroupWinAction.initWinAction(group, false)
    expectEqual(#group.winGroupList, 7)
    expectEqual(panel.anchoredPosition, V2(300, 0))
    GroupWinAction.initWinAction(group, true)
    expectEqual(panel.anchoredPosition, V2(10, 20))
    expectEqual(panel:GetComponent(Velto.CanvasGroup).alpha, 1)

    GroupWinAction.matchScreenPos(move, -40, 0)
    panel.anchoredPosition = V2(300, 0)
    move:RevertPosition()
    expectEqual(panel.anchoredPosition, V2(-40, 0))

    local later = group.winGroupList[7]
    later.transform.anchoredPosition = V2(1, 1)
    later:RevertPosition()  -- never created, so it has no resting place
    expectEqual(later.transform.anchoredPosition, V2(1, 1))
    GroupWinAction.initWinAction(nil, true)

    -- The scripts play what the settings say.
    local group = panel:GetComponent(Velto.CanvasGroup)
    group.alpha = 0
    GameTween.DOScale(scale.transform, scale.scaleTo[1], scale.durationTo[1])
    GameTween.DOFade(group, 1, fade.duration)
    played = {panel = panel, group = group}
  )");
  // Twenty frames outlast both tweens, of 0.1 and 0.2 seconds. The single number 0.8 has scaled
  // all three axes.
  Frames(20);
  Run(R"(
    expectNear(played.panel.localScale, Velto.Vector3(0.8, 0.8, 0.8))
    expectNear(played.group.alpha, 1)
  )");
}

}  // namespace
