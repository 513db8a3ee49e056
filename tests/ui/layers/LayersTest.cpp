/*
 * Checks how windows, backgrounds, icons and masks find their place among the UI's layers. The
 * fixture builds a small UI tree in Lua with cameras, canvases and two window layers; native
 * components join through Add, work as frames pass, and are judged by Lua properties, shader
 * globals or pixel colours. The last two tests play whole games with templates and judge the
 * screenshot, where canvas scaling and the order of cameras come together.
 */
#include "support/PlayerRun.h"
#include "support/TestFiles.h"
#include "ui/layers/UiSort.h"
#include "velto/graphics/Shader.h"
#include "velto/ui/UITest.h"

namespace {

using velto::Handle;
using velto::SceneObject;
using velto::Transform;

// The first scene's UI objects, and two window layers "Low" and "High" under its canvas.
class LayersTest : public UITest {
 protected:
  // The background camera starts disabled so that a test can see it being enabled. `window`
  // returns the depth component first and its root second, and binds a script to the root only
  // when it gets an answer function.
  void SetUp() override {
    UITest::SetUp();
    Run(R"(
      Velto.SortingLayer.names = {"Default", "Low", "High"}
      local ui = Velto.SceneObject("UI")
      local uiCamera = Velto.SceneObject("UICamera", ui.transform):AddComponent(Velto.Camera)
      uiCamera.depth, uiCamera.clearFlags = 10, Velto.CameraClearFlags.Depth
      bgCamera = Velto.SceneObject("BGCamera", ui.transform):AddComponent(Velto.Camera)
      bgCamera.enabled = false
      bgCanvas = Velto.SceneObject("BGCanvas", ui.transform):AddComponent(Velto.Canvas)
      uiCanvas = Velto.SceneObject("Canvas", ui.transform):AddComponent(Velto.Canvas)
      layers = {}
      for _, name in ipairs({"Low", "High"}) do
        local layer = Velto.SceneObject(name, uiCanvas.transform)
        layer:AddComponent(Velto.RectTransform):Stretch()
        layer.tag = "UILayer"
        layers[name] = layer.transform
      end
      function window(layer, answer)
        local root = Velto.SceneObject("Window", layers[layer])
        root:AddComponent(Velto.RectTransform)
        if answer then LuaComponent.Bind(root, {get_suit_depth = answer}, {}) end
        local part = Velto.SceneObject("Part", root.transform)
        part:AddComponent(Velto.RectTransform)
        return part:AddComponent(UIDepthComponent), root
      end
    )");
  }

  template <class T>
  T& Add(std::string_view object) {
    // Returns the native component itself, so a test can set its fields before the next frame.
    return Eval<Handle<SceneObject>>(object)->AddComponent<T>();
  }
};

TEST_F(LayersTest, TheWindowScriptChoosesTheOrderInTheLayersSortingLayer) {
  // The answer is rounded to the nearest whole number, halves to the even one: 4.6 gives 5 and 2.5
  // gives 2. Nothing, NaN, text and an error leave the component's own order of 7, while 0 and -3
  // mean no canvas at all. The first answer can look into `cases` because it is called in the
  // frames below, when the table is filled.
  Run(R"(
    cases = {}
    for i, case in ipairs({
      {function(self, depth) assert(depth == cases[1].depth) return 5 end, 5},
      {function() return 4.6 end, 5}, {function() return 2.5 end, 2},
      {function() end, 7}, {function() return 0 / 0 end, 7}, {function() return "x" end, 7},
      {function() error("broken") end, 7}, {function() return 0 end, nil}, {function() return -3 end, nil},
    }) do
      local depth = window("Low", case[1])
      depth.order = 7
      cases[i] = {depth = depth, expected = case[2]}
    end
    plain = window("High")
  )");
  Frames(2);
  // Of the answers that can't be used, only the one that raises an error is reported.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken")));
  // A window without a script gets a canvas even at order 0. Moving a window to another layer
  // takes effect at once, with no frame between. With isUI off the order goes to the renderers
  // below the component, an inactive one included.
  Run(R"(
    for i, case in ipairs(cases) do
      local canvas = case.depth:GetComponent(Velto.Canvas)
      if case.expected then
        assert(canvas and canvas.overrideSorting, i)
        expectEqual({i, canvas.sortingLayerName, canvas.sortingOrder}, {i, "Low", case.expected})
        assert(case.depth:GetComponent(UI.GraphicRaycaster), i)
      else
        expectEqual({i, canvas}, {i, nil})
      end
    end
    local canvas = plain:GetComponent(Velto.Canvas)
    expectEqual({canvas.sortingLayerName, canvas.sortingOrder}, {"High", 0})

    cases[1].depth.transform.parent.parent = layers.High
    expectEqual(cases[1].depth:GetComponent(Velto.Canvas).sortingLayerName, "High")

    local models = window("High")
    models.isUI, models.order = false, 3
    local shown = Velto.SceneObject("Shown", models.transform):AddComponent(Velto.MeshRenderer)
    local hidden = Velto.SceneObject("Hidden", models.transform):AddComponent(Velto.MeshRenderer)
    hidden.sceneObject:SetActive(false)
    models:RefreshDepthSet()
    for _, renderer in ipairs({shown, hidden}) do
      expectEqual({renderer.sortingLayerName, renderer.sortingOrder}, {"High", 3})
    end
  )");
}

// The window's script orders a red panel, a green model and a blue panel by their own orders.
TEST_F(LayersTest, TheWindowScriptPutsAModelBetweenTwoPanels) {
  // The blue panel is made before the red one and would lie under it by tree order; the orders 1,
  // 2 and 3 from the script must win. The canvas uses the test's camera, so that panels and model
  // are sorted together.
  Run(R"(
    Velto.SceneObject.Find("UI/UICamera"):GetComponent(Velto.Camera).enabled = false
    uiCanvas.renderMode, uiCanvas.camera, uiCanvas.planeDistance = Velto.RenderMode.Camera, camera, 10
    attach(uiCanvas, UI.GraphicRaycaster)
    local root = Velto.SceneObject("Window", layers.Low)
    root:AddComponent(Velto.RectTransform):Stretch()
    LuaComponent.Bind(root, {get_suit_depth = function(self, depth) return depth.order end}, {})
    local function panel(color, x, width, order)
      local image = box(root, color, x, 0, width, 100)
      local depth = attach(image, UIDepthComponent)
      depth.order = order
    end
    panel(BLUE, 100, 100, 3)
    panel(RED, 0, 200, 1)
    local model = Velto.Primitives.Create(Velto.PrimitiveType.Quad)
    model.transform:SetParent(root.transform, false)
    model.transform.position, model.transform.localScale = V3(0, 0, 5), V3(20, 20, 20)  -- canvas units
    local material = Velto.Material(Velto.Shader.Find("Velto/UI/Plain"))
    material.color = GREEN
    model:GetComponent(Velto.MeshRenderer).material = material
    local depth = model:AddComponent(UIDepthComponent)
    depth.isUI, depth.order = false, 2
  )");
  Frames(2);
  // The quad is 20 wide around x 100 and covers 90 to 110: at 92 it hides the red panel, and at
  // 108 the blue panel, which starts at 100, hides it.
  EXPECT_EQ(ColorsAt({{40, 50}, {92, 50}, {108, 50}, {160, 50}}), "RGBB");
}

TEST_F(LayersTest, AWindowsBackgroundsLiveOnTheBackgroundCanvasAndDieWithIt) {
  // The window is switched off before UiSort is added, so that its lists can be filled before it
  // starts work.
  Run(R"(
    local _, root = window("Low")
    root:SetActive(false)
    root:AddComponent(UI.RawImage)  -- the window's own, which stays with it
    win = root
    local function picture(name)
      local object = Velto.SceneObject(name, root.transform)
      object:AddComponent(UI.RawImage)
      return object
    end
    shown, kept, stays = picture("Shown"), picture("Kept"), picture("Stays")
  )");
  auto& sort = Add<UiSort>("win");
  // `shown` is in neither list, so it moves to the background canvas and is hidden with the
  // window; `kept` moves too but stays active; `stays` isn't moved.
  sort.BgList_ws = {&Eval<Handle<SceneObject>>("kept")->GetTransform()};
  sort.BgList_ws_no_move = {&Eval<Handle<SceneObject>>("stays")->GetTransform()};
  Run("win:SetActive(true)");
  Frames(2);
  Run(R"(
    expectEqual(shown.transform.parent, bgCanvas.transform)
    expectEqual(kept.transform.parent, bgCanvas.transform)
    expectEqual(stays.transform.parent, win.transform)
    expectEqual(win.transform.parent, layers.Low)
    assert(bgCamera.enabled)
    win:SetActive(false)
    expectEqual({shown.activeSelf, kept.activeSelf}, {false, true})
    win:SetActive(true)
    expectEqual(shown.activeSelf, true)
    Velto.Object.Destroy(win)
  )");
  // Destroy needs this frame to take effect. Both pictures had left the window's tree, so they
  // would outlive it if nothing else destroyed them.
  Frames();
  Run("assert(not Velto.Object.Exists(shown) and not Velto.Object.Exists(kept))");
}

TEST_F(LayersTest, AnElementKeepsItsSizeOnAScaledCanvasAndAMaskPublishesItsCorners) {
  // The two icons start alike. On the canvas scaled by 2 the first gets a scale of 0.5, and its
  // position (10, 20) becomes (5, 10); the second names BGCanvas, which has no scaler, and stays
  // as it was.
  Run(R"(
    attach(uiCanvas, UI.CanvasScaler).scaleFactor = 2
    function element(x, y)
      local rect = Velto.SceneObject("Icon", uiCanvas.transform):AddComponent(Velto.RectTransform)
      rect.anchoredPosition = V2(x, y)
      return rect.sceneObject
    end
    scaled, unscaled = element(10, 20), element(10, 20)
    mask = box(canvas, WHITE, 20, 10, 60, 30)
  )");
  Add<KeepOriginSize>("scaled");
  Add<KeepOriginSize>("unscaled").CanvasPathInHierarchy = "UI/BGCanvas";
  Add<UICutMask>("mask.sceneObject");
  Frames(2);
  Run(R"(
    expectNear(scaled.transform.localScale, V3(0.5, 0.5, 1))
    expectNear(scaled.transform.anchoredPosition, V2(5, 10))
    expectNear(unscaled.transform.localScale, V3(1, 1, 1))
    expectNear(unscaled.transform.anchoredPosition, V2(10, 20))
  )");
  using velto::Shader;
  // The mask starts at (20, 10) and is 60 by 30, so its far corner is (80, 40).
  EXPECT_EQ(Shader::GetGlobalFloat("_CornerMinX"), 20);
  EXPECT_EQ(Shader::GetGlobalFloat("_CornerMinY"), 10);
  EXPECT_EQ(Shader::GetGlobalFloat("_CornerMaxX"), 80);
  EXPECT_EQ(Shader::GetGlobalFloat("_CornerMaxY"), 40);
}

TEST_F(LayersTest, AShaderCutsByTheMasksCorners) {
  // gl_FragCoord counts pixels from the lower left, as the corners do, so the shader can compare
  // them directly. The resource must be added before Shader.Find asks for it.
  AddResources({{"shaders/Test/CutByMask.shader", R"(
    queue Transparent
    texture _MainTex white
    @pass
    depthwrite off
    cull Off
    @fragment
    uniform float _CornerMinX, _CornerMinY, _CornerMaxX, _CornerMaxY;
    void main() {
      vec2 p = gl_FragCoord.xy;
      if (p.x < _CornerMinX || p.x > _CornerMaxX || p.y < _CornerMinY || p.y > _CornerMaxY) discard;
      fragColor = vColor;
    }
  )"}});
  // This mask has a RectTransform but no picture; its edges give x 20 to 80 and y 10 to 40.
  Run(R"(
    local cut = box(canvas, GREEN, 0, 0, 200, 100)
    cut.material = Velto.Material(Velto.Shader.Find("Test/CutByMask"))
    local mask = Velto.SceneObject("Mask", canvas.transform):AddComponent(Velto.RectTransform)
    mask:AttachToEdge(Velto.RectEdge.Left, 20, 60)
    mask:AttachToEdge(Velto.RectEdge.Bottom, 10, 30)
    maskObject = mask.sceneObject
  )");
  Add<UICutMask>("maskObject");
  // One point inside, then one beyond each side: left, right, bottom and top.
  EXPECT_EQ(ColorsAt({{50, 25}, {10, 25}, {90, 25}, {50, 5}, {50, 45}}), "G....");
}

}  // namespace

namespace {

// On a 2560 by 1440 screen the UI canvas is scaled by 2; an icon that keeps its size is not.
TEST(KeepOriginSizeGameTest, AnIconKeepsItsPixelSizeOnALargeScreen) {
  const char* icon = R"({"components": [
      {"class": "RectTransform", "sizeDelta": [100, 100], "anchoredPosition": [-300, 0]},
      {"class": "Image", "color": "#ff0000"}, {"class": "KeepOriginSize"}]})";
  const char* plain = R"({"components": [
      {"class": "RectTransform", "sizeDelta": [100, 100], "anchoredPosition": [300, 0]},
      {"class": "Image", "color": "#00ff00"}]})";
  PlayerRun game({{"assets/icon.template", icon},
                  {"assets/plain.template", plain},
                  {"scripts/main.lua", R"(function main()
    -- The start-up chain keeps the screen smaller than the device's.
    Velto.Screen.SetResolution(2560, 1440)
    Velto.SceneObject.Find("BootScreen"):SetActive(false)
    Velto.StartTask(function()
      coroutine.yield()
      local canvas = Velto.SceneObject.Find("UI/Canvas").transform
      for _, name in ipairs({"icon", "plain"}) do
        Velto.Object.Instantiate(Velto.Resources.Load(name, Velto.SceneObject), canvas)
      end
    end)
    return true
  end)"}});
  const ProcessResult result = game.Play({"--frames=5", "--size=2560x1440"});
  ASSERT_EQ(result.status, 0) << result.log;
  const Screenshot screen = game.GetScreenshot();
  // Counts the pixels of one colour along the middle row, which crosses both icons; the two limits
  // keep out white and blended edges.
  const auto width = [&](bool red) {
    int count = 0;
    for (int x = 0; x < screen.width; ++x) {
      const velto::Color32 pixel = screen.At(x, screen.height / 2);
      if ((red ? pixel.r : pixel.g) > 200 && (red ? pixel.g : pixel.r) < 50) ++count;
    }
    return count;
  };
  EXPECT_NEAR(width(true), 100, 2);
  // 100 units at 2 pixels each, with some slack for edges that fall between pixels.
  EXPECT_NEAR(width(false), 200, 2);
}

}  // namespace

namespace {

// A window whose red background the background camera draws behind the UI's green panel.
TEST(UiSortGameTest, AWindowsBackgroundShowsBehindTheSceneHidesAndDiesWithIt) {
  // Back is a RawImage that fills the window, so UiSort moves it; Panel is an Image in the middle
  // and stays in the window.
  PlayerRun game({{"assets/window.template", R"({"components": [
      {"class": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"class": "UiSort"}],
      "children": [
        {"name": "Back", "components": [
          {"class": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          {"class": "RawImage", "color": "#ff0000"}]},
        {"name": "Panel", "components": [
          {"class": "RectTransform", "sizeDelta": [200, 200]}, {"class": "Image", "color": "#00ff00"}]}]})"}});
  // Writes the script anew around `then`, which runs after three frames, and sums up the run as
  // corner colour, middle colour and the number of children on BGCanvas. The corner lies outside
  // the panel, so it shows the background alone.
  const auto play = [&](const char* then) {
    game.Write({{"scripts/main.lua", std::string(R"(function main()
      Velto.SceneObject.Find("BootScreen"):SetActive(false)
      local canvas = Velto.SceneObject.Find("UI/Canvas").transform
      window = Velto.Object.Instantiate(Velto.Resources.Load("window", Velto.SceneObject), canvas)
      Velto.StartTask(function()
        for _ = 1, 3 do coroutine.yield() end
        )") + then + R"(
        print(Velto.SceneObject.Find("UI/BGCanvas").transform.childCount)
      end)
      return true
    end)"}});
    const ProcessResult result = game.Play({"--frames=10"});
    EXPECT_EQ(result.status, 0) << result.log;
    const Screenshot screen = game.GetScreenshot();
    const velto::Color32 corner = screen.At(5, 5);
    const velto::Color32 middle = screen.At(screen.width / 2, screen.height / 2);
    return std::string(corner.r > 200 ? "red" : "dark") + (middle.g > 200 ? " green " : " other ") +
           result.output;
  };
  EXPECT_EQ(play(""), "red green 1\n");
  // A hidden window switches its background off but leaves it on the canvas, so the count stays 1.
  EXPECT_EQ(play("window:SetActive(false)"), "dark other 1\n");
  // The extra yield lets Destroy take effect before the children are counted.
  EXPECT_EQ(play("Velto.Object.Destroy(window) coroutine.yield()"), "dark other 0\n");
}

}  // namespace
