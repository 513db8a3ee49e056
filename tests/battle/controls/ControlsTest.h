/*
 * Builds the screen that the gamepad and touch tests share: a camera, a canvas, a joystick with
 * eight arrows, a block and an attack button, and a player that receives their events. SetUp first
 * waits for the parameter data, then creates the parts in Lua and registers them with BasicTool.
 * Joystick codes go straight to print, while button and swipe events pass through the player's
 * module, which prints them and keeps their parameters. A test feeds input through Play and
 * compares the resulting row of text.
 */
#pragma once

#include "battle/ParamsForDebugComponent.h"
#include "support/LuaTest.h"
#include "velto/scene/SceneObject.h"

// A battle window on a screen of 640x360, where a pixel is two canvas units. The block area is the
// left half and the attack area the right one. The joystick's centre is at (100, 100), and its
// thumb travels 40 pixels. Every input is printed.
class ControlsTest : public LuaTest {
 protected:
  // With the canvas reference of 1280x720 below, this size makes one pixel two canvas units, so
  // the joystick at (-440, -160) from the centre lands on pixel (320 - 220, 180 - 80).
  void Configure(velto::EngineOptions& options) override {
    options.width = 640;
    options.height = 360;
  }

  void SetUp() override {
    LuaTest::SetUp();
    AddResources({{"ui.template", R"({"children": [
        {"name": "UICamera", "components": [{"class": "Camera", "backgroundColor": "black", "orthographic": true, "orthographicSize": 5}]},
        {"name": "EventSystem", "components": [{"class": "EventSystem"}]},
        {"name": "Canvas", "components": [{"class": "RectTransform"}, {"class": "GraphicRaycaster"},
          {"class": "Canvas", "renderMode": "Camera", "camera": "../UICamera", "planeDistance": 100},
          {"class": "CanvasScaler", "mode": "ScreenSize", "referenceResolution": [1280, 720]}]}]})"}});
    auto& params = velto::SceneObject::Create("Darozoro").AddComponent<ParamsForDebug>();
    params.Init();
    // The wait is bounded, so missing data lets the set-up go on after 10,000 frames and does not
    // hang the run.
    for (int i = 0; i < 10'000 && !(params.yoDataObject && params.yoDataObject_joy); ++i) Frames();
    // The arrows are listed counterclockwise from the right, 45 degrees apart and 80 units (40
    // pixels) from the centre. Only the thumb image is red, which lets a test find it by its
    // pixel. The module stores each event's float and bool under its name, so a repeated event
    // overwrites the earlier values, and then calls afterEvent if a test has set it.
    Run(R"(
      B, V, V2 = BasicTool, Velto.Vector3, Velto.Vector2
      local ui = Velto.Object.Instantiate(Velto.Resources.Load "ui")
      ui.name = "UI"
      function part(parent, name, x, y, side, ...)
        local object = Velto.SceneObject(name, parent.transform)
        local rect = object:AddComponent(Velto.RectTransform)
        rect.anchoredPosition, rect.sizeDelta = V2(x, y), V2(side, side)
        for _, class in ipairs{...} do object:AddComponent(class) end
        return object
      end
      function area(object, side)
        local collider = object:AddComponent(Velto.BoxCollider)
        collider.size = V(side, side, 5)
        return collider
      end
      window = part(part(ui.transform:Find "Canvas", "screen", 0, 0, 0), "BattleWindow", 0, 0, 0)

      joystick = part(window, "Joystick", -440, -160, 0)
      back = area(part(joystick, "back", 0, 0, 0), 300)
      for i, name in ipairs{"BtnRight", "arrow_leftup2", "BtnUp", "arrow_leftup1", "BtnLeft", "arrow_leftup3", "BtnDown", "arrow_leftup4"} do
        local angle = math.rad(45 * (i - 1))
        part(joystick, name, 80 * math.cos(angle), 80 * math.sin(angle), 40, Velto.UI.Image, BtnScaleAnimation)
      end
      part(joystick, "circle1", 0, 0, 0, Velto.CircleCollider2D)
      part(joystick, "circle3", 0, 0, 0):AddComponent(Velto.CircleCollider2D).radius = 100
      part(joystick, "circle", 0, 0, 12):AddComponent(Velto.UI.Image).color = Velto.Color(1, 0, 0, 1)
      part(joystick, "circle_normal", 0, 0, 12, Velto.UI.Image)

      module = {}
      function module:dealPlayerInputEvent(event)
        local name = event.stringParameter
        print(name == "swipe" and "swipe " .. event.intParameter or name)
        events[name] = {event.floatParameter, event.boolParameter}
        if afterEvent then afterEvent() end
      end
      events, player = {}, Velto.SceneObject "Player"
      LuaComponent.Bind(player, module, {})

      B.UseGamepad(true)
      B.AddUltimateYoButtonCS(joystick, print)
      B.AddUltimateBlockButtonCS(part(window, "BlockButton", -320, 0, 0, Velto.BoxCollider), {back}, nil)
      B.AddUltimateAttackButtonCS(part(window, "AttackButton", 320, 0, 0, Velto.BoxCollider), {}, nil)
      B.SetButtonPlayer(player)
      B.AddSwipeDetectionCS(player))");
    Frames(3);
  }

  // Plays each line in a frame of its own, waits for what follows, and gives the prints in a row.
  std::string Play(std::initializer_list<std::string_view> lines) {
    // The four extra frames let events that are decided after the last input still reach the row.
    LuaTest::Play(lines);
    Frames(4);
    return TakeRow();
  }

  // Taking the prints also clears them, so each row holds only what came since the last one. No
  // prints give an empty string, and two give "a, b".
  std::string TakeRow() {
    std::string row;
    for (const std::string& print : TakePrints()) row += (row.empty() ? "" : ", ") + print;
    return row;
  }
};
