/*
 * Checks where UIBindingComponent and HudHanger put labels for targets in the world, by probing
 * colours on the screen and by reading transforms and alpha. SetUp leaves cameras, a canvas and
 * helper functions as Lua globals, and each test builds its scene in one script, lets frames run,
 * and reads the same globals in a later one.
 */
#include "velto/ui/UITest.h"

namespace {

// The UI objects that the first scene makes: "UI/UICamera" draws "UI/Canvas" over the world,
// which `camera` sees from 10 in front of the origin.
class PlacementTest : public UITest {
 protected:
  // The base set-up comes first because the script uses its `camera`. The names "UI" and
  // "UICamera" matter: the last test renames the camera and expects errors that name this path.
  void SetUp() override {
    UITest::SetUp();
    Run(R"(
      camera.transform.position = V3(0, 0, -10)
      local ui = Velto.SceneObject("UI")
      uiCamera = Velto.SceneObject("UICamera", ui.transform):AddComponent(Velto.Camera)
      uiCamera.depth, uiCamera.clearFlags, uiCamera.orthographic = 10, Velto.CameraClearFlags.Depth, true
      uiCamera.transform.position = V3(0, 1000, 0)
      local uiCanvasObject = Velto.SceneObject("Canvas", ui.transform)
      uiCanvas = uiCanvasObject:AddComponent(Velto.Canvas)
      uiCanvas.renderMode, uiCanvas.camera, uiCanvas.planeDistance = Velto.RenderMode.Camera, uiCamera, 100
      uiRect = uiCanvasObject:GetComponent(Velto.RectTransform)

      function target(x, y, z)
        local object = Velto.SceneObject("Target")
        object.transform.position = V3(x, y, z)
        return object.transform
      end
      function label(color, size)
        local image = add(UI.Image, uiCanvas, 0, 0, size or 10, size or 10, "Label")
        image.color = color
        image.transform.anchorMin, image.transform.anchorMax = V2(0.5, 0.5), V2(0.5, 0.5)
        return image
      end
      function bind(color, x, y, z)
        local binding = attach(label(color), UIBindingComponent)
        binding:SetTarget(target(x, y, z))
        binding:SetTargetCamera(camera)
        binding:SetContainer(uiRect)
        return binding
      end
    )");
  }
};

// The offset of 30 counts in pixels, putting green at 130, whereas targets move in world units.
TEST_F(PlacementTest, LabelsFollowTheirTargetsAndHideBehindTheCamera) {
  Run(R"(
    red = bind(RED, 0, 0, 0)
    green = bind(GREEN, 0, 0, 0)
    green:SetOffset(30, 0)
    behind = bind(BLUE, 0, 0, -20)
    unbound = attach(label(WHITE), UIBindingComponent)
  )");
  // The screen is 200 by 100, so the origin is at its middle.
  EXPECT_EQ(ColorsAt({{100, 50}, {130, 50}, {60, 50}}), "RG.");
  // One unit at this depth is 10 pixels, so -4 takes the label from 100 to 60.
  Run("red.target.position = V3(-4, 0, 0)");
  EXPECT_EQ(ColorsAt({{100, 50}, {60, 50}}), ".R");
  Run(R"(
    expectEqual(behind:GetComponent(Velto.CanvasGroup).alpha, 0)
    expectEqual(unbound:GetComponent(Velto.CanvasGroup).alpha, 0)
    local before = behind.transform.localPosition
    behind.target.position = V3(2, 0, -20)
    Velto.Object.Destroy(green.target.sceneObject)
  )");
  // The script above only changes the targets; the labels take it up as frames run.
  Frames(2);
  Run(R"(
    expectEqual(green:GetComponent(Velto.CanvasGroup).alpha, 0)
    local moved = behind.transform.localPosition
    assert(moved.x ~= 0)  -- hidden, but still placed
  )");
}

// The scale is 1 less the ratio times the distance beyond the minimum, with the distance held to
// the maximum. At 10 that is 1 - 0.02 * (10 - 5) = 0.9, at -10 the sign turns and gives 1.1, and
// 30 counts as 15, giving 0.8.
TEST_F(PlacementTest, DistanceScalesAndDepthOrdersTheLabels) {
  Run(R"(
    local reference = target(0, 0, 0)
    local factors = {}
    for _, case in ipairs({{10, 0.9}, {-10, 1.1}, {30, 0.8}}) do
      local binding = bind(WHITE, 0, 0, case[1])
      binding.scaleTarget, binding.scaleRatio = reference, 0.02
      binding.scaleMinDistance, binding.scaleMaxDistance = 5, 15
      factors[#factors + 1] = {binding, case[2]}
    end
    crossed = bind(WHITE, 0, 0, 10)
    crossed.scaleTarget, crossed.scaleRatio = reference, 0.02
    crossed.scaleMinDistance, crossed.scaleMaxDistance = 15, 5
    CHECK = factors
  )");
  Frames();
  // `scaleDistance` keeps the 30 from before the limit. For the crossed bounds 10 is cut to 5, and
  // 1 - 0.02 * (5 - 15) = 1.2. The sorted labels get a container of their own, so that their
  // sibling indices start at 0.
  Run(R"(
    for _, pair in ipairs(CHECK) do expectNear(pair[1].transform.localScale.x, pair[2]) end
    expectNear(CHECK[3][1].scaleDistance, 30)
    expectNear(crossed.transform.localScale.x, 1.2)  -- the bounds cross: the maximum counts

    local container = Velto.SceneObject("Container", uiCanvas.transform):AddComponent(Velto.RectTransform)
    sorted = {}
    for i, z in ipairs({1, 3, 2}) do
      local binding = bind(WHITE, 0, 0, z)
      binding.transform:SetParent(container.transform, false)
      binding:SetContainer(container)
      binding.sortEnabed = true
      sorted[i] = binding
    end
  )");
  Frames(3);
  // The farthest comes first and the nearest last: depths 1, 3 and 2 get indices 2, 0 and 1.
  Run(R"(
    local order = {}
    for i, binding in ipairs(sorted) do order[i] = binding.transform:GetSiblingIndex() end
    expectEqual(order, {2, 0, 1})
  )");
}

TEST_F(PlacementTest, AHudLabelHangsAboveItsTarget) {
  Run(R"(
    camera.sceneObject.tag = "MainCamera"
    hud = attach(label(GREEN), HudHanger)
    hud.target = target(0, -1.8, 0)
    lost = attach(label(RED), HudHanger)
    lost.transform.anchoredPosition = V2(50, 30)
  )");
  // The target lies 1.8 units below the middle, so green at the middle shows the lift that a
  // hanger has by default.
  EXPECT_EQ(ColorsAt({{100, 50}}), "G");
  // Without the lift the label drops 18 pixels to 32, and -4 sideways takes it to 60. The hanger
  // with no target stays visible where it was put, 50 and 30 from the middle.
  Run("hud:SetOffset(0) hud:SetOffsetx(-4)");
  EXPECT_EQ(ColorsAt({{100, 50}, {60, 32}, {150, 80}}), ".GR");
}

TEST_F(PlacementTest, WithoutTheUICameraEachSaysSoOnceAndLeavesItsLabelWhereItIs) {
  Run(R"(
    uiCamera.sceneObject.name = "Elsewhere"
    camera.sceneObject.tag = "MainCamera"
    binding = bind(RED, 0, 0, 0)
    hud = attach(label(GREEN), HudHanger)
    hud.target = target(0, -1.8, 0)
    places = {binding.transform.localPosition, hud.transform.localPosition}
  )");
  // Several frames, so that an error repeated in each would show: ElementsAre accepts exactly two,
  // one from each component.
  Frames(3);
  Run(R"(
    expectEqual({binding.transform.localPosition, hud.transform.localPosition}, places)
  )");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("UI/UICamera"),
                                                 testing::HasSubstr("UI/UICamera")));
}

}  // namespace
