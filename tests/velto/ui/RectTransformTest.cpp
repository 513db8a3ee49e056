/*
 * Lays out rectangles in Lua on a canvas of 200 by 100 units and compares their corners, sizes and
 * hit points with numbers worked out by hand. The cases go from a single child and parent over
 * cloned templates and canvas scaling to screen points cast through a turned camera. Each test
 * builds its own objects below the fixture's canvas.
 */
#include "UITest.h"
#include "support/TestFiles.h"
#include "velto/device/Screen.h"

namespace {

using RectTransformTest = UITest;

TEST_F(RectTransformTest, FollowsItsParentThroughAnchorsPivotAndOffsets) {
  // The stretched child spans its parent less the offsets: x from 10 + 5 to 110 - 7. In a parent
  // 50 wide it is 50 - 12 = 38. Keeping its corners under the canvas makes its size delta 38 - 200
  // = -162, which back in the parent gives a width of -112: negative sizes are not cut off at 0.
  Run(R"(
    local parent = add(Velto.RectTransform, canvas, 10, 20, 100, 60)
    local child = add(Velto.RectTransform, parent, 0, 0, 1, 1)
    child.pivot = V2(0, 1)
    child:Stretch()
    child.offsetMin, child.offsetMax = V2(5, 6), V2(-7, -8)
    expectNear(child:GetWorldCorners(), {V3(15, 26, 0), V3(15, 72, 0), V3(103, 72, 0), V3(103, 26, 0)})

    parent.sceneObject:SetActive(false)
    parent.sizeDelta = V2(50, 60)
    expectNear(child.rect.size, V2(38, 46))

    child.localPosition = child.localPosition + V3(3, 0, 0)
    expectNear(child.offsetMin, V2(8, 6))

    local corners = child:GetWorldCorners()
    child:SetParent(canvas.transform, true)
    expectNear(child:GetWorldCorners(), corners)
    child:SetParent(parent, false)
    expectNear(child.rect.width, 38 - 200 + 50)
  )");
}

TEST_F(RectTransformTest, ATemplateAndItsCloneAreLaidOutInTheirNewParent) {
  AddResources({{"panel.template", R"({
    "components": [{"class": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                    "sizeDelta": [-20, 0], "pivot": [0, 0]}],
    "children": [{"name": "Bar", "components": [
      {"class": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
       "sizeDelta": [0, 10]},
      {"class": "Slider", "value": 7, "maxValue": 10}]}]})"}});
  // The second object is cloned from the first, which already stands in the scene. The panel is
  // 200 - 20 = 180 wide and starts at x 0 because of its pivot.
  Run(R"(
    local panel = Velto.Object.Instantiate(Velto.Resources.Load("panel"), canvas.transform)
    for _, object in ipairs{panel, Velto.Object.Instantiate(panel, canvas.transform)} do
      local bar = object.transform:Find("Bar")
      expectNear(bar:GetWorldCorners(), {V3(0, 90, 0), V3(0, 100, 0), V3(180, 100, 0), V3(180, 90, 0)})
      expectEqual(bar:GetComponent(UI.Slider).value, 7)
    end
  )");
}

TEST_F(RectTransformTest, TheScalerFitsTheCanvasToTheScreen) {
  // The screen is 4 times as wide as the reference and just as high. A weight of 0.5 gives 2, the
  // root of 4 * 1, not the mean 2.5.
  Run(R"(
    scaler = attach(canvas, UI.CanvasScaler)
    scaler.mode, scaler.referenceResolution = UI.CanvasScaler.Mode.ScreenSize, V2(50, 100)
    for _, case in ipairs{{"WidthOrHeight", 0, 4}, {"WidthOrHeight", 0.5, 2}, {"Expand", 0, 1}, {"Shrink", 1, 4}} do
      scaler.match, scaler.matchWeight = UI.CanvasScaler.Match[case[1]], case[2]
      expectNear(canvas.scaleFactor, case[3])
      expectNear(canvas.transform.rect.size, V2(200, 100) / case[3])
    end
  )");
  // Shrink is still set from the last case, so the larger of the ratios 2 and 1 counts.
  velto::Screen::SetResolution(100, 100);
  Frames();
  Run("expectNear(canvas.transform.rect.size, V2(50, 50))");
}

TEST_F(RectTransformTest, ScreenPointsMeetATurnedFlatRectangleThroughTheCamera) {
  // The rectangle's x axis points up at double size, so 30 pixels above its centre is x 15, within
  // its half width of 20. 30 pixels to the right is y -15, beyond its half height of 10. A z scale
  // of 0 must not stop the hit, but a scale of 0 throughout has no local point to give.
  Run(R"(
    local Utility = Velto.RectTransformUtility
    camera.transform.position, camera.transform.eulerAngles = V3(5, 2, 1), V3(10, 70, 0)
    canvas.renderMode, canvas.camera = Velto.RenderMode.Camera, camera
    local rect = add(Velto.RectTransform, canvas, 80, 40, 40, 20)
    rect.localEulerAngles, rect.localScale = V3(0, 0, 90), V3(2, 2, 0)

    local hit, point = Utility.ScreenPointToLocalPoint(rect, V2(100, 80), camera)
    expectEqual(hit, true)
    expectNear(point, V2(15, 0), 0.01)
    expectEqual(Utility.ContainsScreenPoint(rect, V2(100, 80), camera), true)
    expectEqual(Utility.ContainsScreenPoint(rect, V2(130, 50), camera), false)
    expectNear(Utility.WorldToScreenPoint(camera, rect.position), V2(100, 50), 0.01)

    rect.localScale = V3(0, 0, 0)
    expectEqual((Utility.ScreenPointToLocalPoint(rect, V2(100, 50), camera)), false)
  )");
}

}  // namespace
