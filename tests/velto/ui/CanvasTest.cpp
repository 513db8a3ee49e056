/*
 * Builds small canvases from script, changes them and compares the colours at chosen screen
 * points, written as one letter a point with '.' where nothing is drawn. The points lie on either
 * side of an edge or overlap, so a wrong order, size or clip changes a letter. Where a test loops
 * over steps or runs several scripts, later ones build on the state left by earlier ones, so their
 * order matters. Hits are checked beside the picture where the two must agree or differ.
 */
#include "UITest.h"
#include "velto/graphics/Sprite.h"
#include "velto/ui/CanvasBatcher.h"

namespace {

using namespace velto;

class CanvasTest : public UITest {
 protected:
  // A texture whose pixels are these letters, the bottom row first; '.' is clear.
  void DefineSprite(std::string_view name, int width, std::string_view letters,
                    Vector4 border = {}) {
    // The height follows from the count of letters, which has to be a multiple of the width: 12
    // letters at width 4 make three rows.
    const auto texture = Make<Texture2D>(width, static_cast<int>(letters.size()) / width);
    std::vector<Color32> pixels;
    for (const char letter : letters) {
      pixels.emplace_back(Color(letter == 'R', letter == 'G', letter == 'B', letter != '.'));
    }
    texture->SetPixels(pixels);
    // Point filtering keeps neighbouring pixels from blending, so a stretched sprite still shows
    // pure letters.
    texture->SetFilterMode(FilterMode::Point);
    texture->Apply();
    // A sprite of 4 by 3 pixels is therefore 40 by 30 units at its native size.
    constexpr float kTenUnitsPerPixel = 10;
    SetGlobal(name, Sprite::Create(*texture, {}, {}, kTenUnitsPerPixel, border));
  }

  std::int64_t CountDrawCalls() {
    const std::int64_t before = Graphics::GetDrawCallCount();
    Frames();
    return Graphics::GetDrawCallCount() - before;
  }
};

// Red spans 0 to 40 and green 20 to 60, so the point at 30 tells which is on top, and the later
// sibling wins. Moving the panel by 20 takes green to 40 to 80, and by 40 to 60 to 100. The '?'
// stands for a half-transparent green that matches no plain letter.
TEST_F(CanvasTest, EveryKindOfChangeReachesTheScreen) {
  Run(R"(
    holder = Velto.SceneObject("Plain", canvas.transform)
    holder.transform.position = V3(0, 0, 0)
    red, green = box(holder, RED, 0, 0, 40, 40), box(holder, GREEN, 20, 0, 40, 40)
    panel = add(Velto.CanvasGroup, canvas, 0, 0, 200, 100)
  )");
  const std::pair<const char*, const char*> steps[] = {
      {"", "RGG."},
      {"red.transform:SetAsLastSibling()", "RRG."},
      {"green.transform:SetParent(panel.transform)", "RGG."},
      {"panel.transform:SetAsFirstSibling()", "RRG."},
      {"panel.transform.anchoredPosition = V2(120, 50)", "RRGG"},
      {"panel.transform.anchoredPosition = V2(140, 50)", "RR.G"},
      {"red.transform.sizeDelta = V2(70, 40)", "RRRG"},
      {"red.color = BLUE", "BBBG"},
      {"red.enabled = false", "...G"},
      {"red.transform.sizeDelta = V2(40, 40) red.enabled = true", "BB.G"},
      {"panel.alpha = 0.5", "BB.?"},
      {"panel.enabled = false", "BB.G"},
      {"green.canvasRenderer.alpha = 0", "BB.."},
      {"green.color = RED green.canvasRenderer.alpha = 1", "BB.R"},
      {"Velto.Object.DestroyImmediate(holder)", "...R"},
      {"canvas.enabled = false", "...."},
  };
  for (const auto& [change, colors] : steps) {
    Run(change);
    EXPECT_EQ(ColorsAt({{10, 10}, {30, 10}, {50, 10}, {70, 10}}), colors) << change;
  }
}

TEST_F(CanvasTest, DrawsInItsThreeModes) {
  Run("box(canvas, RED, 0, 0, 100, 50)");
  // Two points lie just inside the box's corners and two just past its right and top edges, so a
  // shift or a wrong scale of a few pixels shows.
  const auto look = [&] { return ColorsAt({{1, 1}, {98, 48}, {101, 48}, {98, 51}}); };
  EXPECT_EQ(look(), "RR..");
  Run(R"(
    camera.transform.position, camera.transform.eulerAngles = V3(500, 0, 0), V3(20, 45, 10)
    canvas.renderMode, canvas.camera = Velto.RenderMode.Camera, camera
  )");
  // In camera mode the canvas follows the camera, so moving and turning it leaves the picture as
  // it was.
  EXPECT_EQ(look(), "RR..");
  Run("camera.orthographic = true");
  EXPECT_EQ(look(), "RR..");
  Run("camera.cullingMask = 2");
  EXPECT_EQ(look(), "....");
  Run(R"(
    camera.cullingMask = -1
    canvas.renderMode = Velto.RenderMode.World
    camera.transform:Translate(-1, 0, 0)
  )");
  // A world canvas stays where it is, so a camera moved left sees it further right: the point at x
  // = 1 falls off the box and the one at x = 101 falls on it.
  EXPECT_EQ(look(), ".RR.");
}

// The canvas of a graphic is the nearest one above it, past any number of objects that hold none.
TEST_F(CanvasTest, AGraphicBelongsToTheNearestCanvasAboveIt) {
  Run(R"(
    outer = box(canvas, RED, 0, 0, 100, 100, "outer")
    leaf = box(box(outer, GREEN, 0, 0, 50, 50, "middle"), BLUE, 0, 0, 10, 10, "leaf")
    expectEqual(leaf.canvas, canvas)
    inner = attach(outer, Velto.Canvas)
    expectEqual(leaf.canvas, inner)
    expectEqual(outer.canvas, inner)
    Velto.Object.DestroyImmediate(inner)
    expectEqual(leaf.canvas, canvas)
    leaf.transform:SetParent(nil)
    expectEqual(leaf.canvas, nil)
  )");
}

TEST_F(CanvasTest, OverriddenSortingOrdersBothDrawingAndHits) {
  Run(R"(
    group = attach(canvas, Velto.CanvasGroup)
    first = attach(box(canvas, RED, 0, 0, 50, 50, "first"), UI.GraphicRaycaster):GetComponent(Velto.Canvas)
    box(canvas, GREEN, 0, 0, 50, 50, "second")
    function hit() return UI.EventSystem.RaycastAll(V2(9, 9))[1].sceneObject.name end
  )");
  // An order without the override changes nothing, so the later sibling stays on top. With it, 1
  // beats the root's 0 until the root gets 2, and then the sorting layer outranks the order. A
  // group at alpha 0 hides the picture but still takes hits.
  const std::tuple<const char*, const char*, const char*> steps[] = {
      {"first.sortingOrder = 1", "G", "second"},
      {"first.overrideSorting = true", "R", "first"},
      {"canvas.sortingOrder = 2", "G", "second"},
      {"first.sortingLayerName = 'Popups'", "R", "first"},
      {"group.alpha = 0", ".", "first"},
      {"group.alpha = 1 first.enabled = false", "G", "second"},
  };
  for (const auto& [change, color, hit] : steps) {
    Run(change);
    EXPECT_EQ(ColorsAt({{9, 9}}), color) << change;
    EXPECT_EQ(Eval<std::string>("hit()"), hit) << change;
  }
}

// Each blue square overlaps its own red box but none of the later ones, so the ten reds can go
// into one draw and the ten blues into a second.
TEST_F(CanvasTest, BatchesAcrossOtherTexturesUnlessTheyOverlapAndRestsWhenStill) {
  DefineSprite("blue", 1, "B");
  Run(R"(
    for i = 0, 9 do
      box(canvas, RED, i * 20, 0, 20, 20)
      box(canvas, WHITE, i * 20, 0, 10, 10).sprite = blue
    end
  )");
  Frames();
  const std::int64_t gathered = ui::CanvasBatcher::GetGatherCount();
  const std::int64_t draws = CountDrawCalls();
  // A canvas that did not change must be drawn without gathering its graphics again.
  EXPECT_EQ(ui::CanvasBatcher::GetGatherCount(), gathered);
  Run("canvas.enabled = false");
  // Subtracting the count with the canvas off leaves out whatever else the frame draws.
  EXPECT_EQ(draws - CountDrawCalls(), 2);

  Run("canvas.enabled = true box(canvas, GREEN, 0, 0, 5, 5)");
  // The green square shares the plain look of the red boxes but lies over a blue one, so it may
  // not join their batch: blue would then cover it at (2, 2).
  EXPECT_EQ(ColorsAt({{2, 2}, {7, 7}, {15, 15}, {185, 5}}), "GBRB");
}

TEST_F(CanvasTest, SlicedAndTiledImagesKeepTheirBorders) {
  // The middle row is RGBR, and a border of one pixel takes up 10 units on each side.
  DefineSprite("frame", 4, "RRRRRGBRRRRR", Vector4(1));
  Run("image = box(canvas, WHITE, 0, 0, 70, 60) image.sprite = frame");
  const auto row = [&] {
    return ColorsAt({{5, 15}, {15, 15}, {25, 15}, {32, 15}, {45, 15}, {55, 15}, {65, 15}});
  };
  Run("image.type = UI.Image.Type.Sliced");
  // The middle, from 10 to 60, is stretched: green reaches 35 and blue the rest.
  EXPECT_EQ(row(), "RGGGBBR");
  Run("image.type = UI.Image.Type.Tiled");
  // The middle repeats in tiles of 20 units, 10 of green and 10 of blue, and the last tile is cut
  // off after its green half.
  EXPECT_EQ(row(), "RGBGBGR");
  Run("image.fillCenter = false");
  EXPECT_EQ(row(), "R.....R");
  Run("image.fillCenter = true image.transform.sizeDelta = V2(1e9, 1e9)");
  // Tiles of 20 units would number about 50 million along one side here, so the mesh has to be
  // capped.
  EXPECT_LT(GeometryOf("image").GetVertices().size(), 100'000u);
  Run("image:SetNativeSize() expectNear(image.transform.rect.size, V2(40, 30))");
}

TEST_F(CanvasTest, FilledImagesStartAtTheirOrigin) {
  Run("image = box(canvas, RED, 0, 0, 100, 100) image.type = UI.Image.Type.Filled");
  // The points are in the eight sectors, clockwise from the top.
  const std::pair<const char*, const char*> cases[] = {
      {"'Horizontal', 0, 0.5, true", "....RRRR"},  {"'Vertical', 1, 0.2, true", "R......R"},
      {"'Radial360', 2, 0.375, true", "RRR....."}, {"'Radial360', 0, 0.625, false", "RRRR...R"},
      {"'Radial180', 0, 0.5, true", "....RRRR"},   {"'Radial180', 3, 0.5, false", "RR....RR"},
      {"'Radial90', 0, 0.5, true", "R....RRR"},    {"'Radial90', 1, 0.5, false", "...RRRR."},
      {"'Radial360', 0, 0, true", "........"},
  };
  for (const auto& [settings, colors] : cases) {
    Run(
        Format("local method; method, image.fillOrigin, image.fillAmount, image.fillClockwise = {0}"
               " image.fillMethod = UI.Image.FillMethod[method]",
               settings));
    // Each sector is an eighth of the turn: 0.375 clockwise from the top fills the first three
    // points, and 0.625 the other way from the bottom fills five.
    EXPECT_EQ(
        ColorsAt({{70, 90}, {90, 70}, {90, 30}, {70, 10}, {30, 10}, {10, 30}, {10, 70}, {30, 90}}),
        colors)
        << settings;
  }
}

TEST_F(CanvasTest, MasksCutWhatIsBelowThemAndNothingAfterThem) {
  DefineSprite("gap", 4, "B.BB");
  Run(R"(
    outer = box(canvas, WHITE, 0, 0, 80, 50)
    outer.sprite = gap
    attach(outer, UI.Mask)
    inner = box(outer, GREEN, 0, 0, 60, 50)
    attach(inner, UI.Mask).showGraphic = false
    content = box(inner, RED, 0, 0, 200, 20)
    box(canvas, GREEN, 0, 10, 200, 5)
  )");
  const auto row = [&](int y) { return ColorsAt({{10, y}, {30, y}, {50, y}, {70, y}, {90, y}}); };
  // The content shows where both masks let it through: the sprite's gap cuts it at 30 and the
  // inner mask, 60 wide, at 70, where the outer picture remains.
  EXPECT_EQ(row(5), "R.RB.");
  EXPECT_EQ(row(12), "GGGGG");
  // Above the content the inner mask leaves no green, since its own graphic is hidden though it
  // still cuts.
  EXPECT_EQ(row(30), "B.BB.");
  Run("content.maskable = false");
  EXPECT_EQ(row(5), "RRRRR");
}

TEST_F(CanvasTest, ARectMaskCutsPicturesAndHitsWithoutSqueezingThem) {
  DefineSprite("stripes", 4, "RGBR");
  Run(R"(
    mask = add(UI.RectMask, canvas, 30, 0, 40, 50)
    box(mask, WHITE, -30, 0, 100, 50).sprite = stripes
    expectEqual(#UI.EventSystem.RaycastAll(V2(40, 9)), 1)
    expectEqual(#UI.EventSystem.RaycastAll(V2(20, 9)), 0)
  )");
  const auto row = [&] { return ColorsAt({{28, 9}, {32, 9}, {48, 9}, {68, 9}, {72, 9}}); };
  // The stripes are 25 wide and change from green to blue at 50 with or without the mask, which
  // shows that the picture is cut at 30 and 70 and not fitted into that width.
  EXPECT_EQ(row(), ".GGB.");
  Run("mask.enabled = false");
  EXPECT_EQ(row(), "GGGBB");
}

TEST_F(CanvasTest, ShadowsAndOutlinesLieBehindAndCannotGrowWithoutLimit) {
  Run(R"(
    image = box(canvas, RED, 20, 20, 20, 20)
    outline = attach(image, UI.Outline)
    outline.effectColor, outline.effectDistance = GREEN, V2(3, 3)
    shadow = attach(image, UI.Shadow)
    shadow.effectColor, shadow.effectDistance = BLUE, V2(10, 0)
  )");
  const auto row = [&] { return ColorsAt({{15, 30}, {18, 30}, {30, 30}, {41, 30}, {51, 30}}); };
  // The shadow also copies the outline made before it: the box ends at 40, its outline at 43 and
  // the outline's shadow at 53, so the point at 51 is blue. Without the outline the shadow ends at
  // 50.
  EXPECT_EQ(row(), ".GRGB");
  Run("outline.enabled = false");
  EXPECT_EQ(row(), "..RB.");
  Run("for i = 1, 20 do attach(image, UI.Outline) end");
  Frames(2);
  // Effects work on what the earlier ones produced, so twenty outlines multiply the vertices. The
  // limit must report this once, not again in each of the two frames.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("vertices")));
}

}  // namespace
