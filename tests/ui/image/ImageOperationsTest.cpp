/*
 * Checks BasicTool's picture helpers by what they leave behind: colours on a captured screen,
 * pixels in a turned texture, or callbacks that ran. The tests build their objects in a Lua script
 * and let frames pass where drawing or refreshing needs them.
 */
#include "ui/chart/UIMatrixStarComponent.h"
#include "velto/graphics/MeshRenderer.h"
#include "velto/graphics/Texture2D.h"
#include "velto/scene/SceneObject.h"
#include "velto/ui/RectTransform.h"
#include "velto/ui/UITest.h"

namespace {

using ImageOperationsTest = UITest;

TEST_F(ImageOperationsTest, GreysTurnPicturesGreyAndSoftGreyFollowsItsIntensity) {
  // Four boxes 40 wide start at 0, 50, 100 and 150, so x 20, 70, 120 and 170 are their middles.
  // The last is greyed by one setter and cleared by the other, which must leave no material.
  Run(R"(
    B = BasicTool
    local function red(x) return box(canvas, RED, x, 0, 40, 100) end
    local head, back, soft, cleared = red(0), red(50), red(100), red(150)
    B.SetHeadGrey(head, true)
    B.SetImageGrey(back, true); B.SetImageSoftGrey(back, false)
    B.SetImageGrey(soft, true); B.SetImageSoftGrey(soft, true)
    B.SetImageGrey(cleared, true); B.SetHeadGrey(cleared, false)
    print(cleared.material == nil, soft.material ~= back.material))");
  EXPECT_THAT(TakePrints(), testing::ElementsAre("true\ttrue"));
  Frames();
  const velto::Ref<velto::Texture2D> screen = velto::Graphics::CaptureScreen();
  const auto at = [&](int x) { return velto::Color32(screen->GetPixel(x, 50)); };
  for (const int x : {20, 120}) {
    // Red weighs 0.299 in the usual luminance, and 0.299 * 255 is about 76.
    EXPECT_NEAR(at(x).r, 76, 2) << x;
    EXPECT_EQ(at(x).r, at(x).g) << x;
    EXPECT_EQ(at(x).g, at(x).b) << x;
  }
  for (const int x : {70, 170}) EXPECT_EQ(at(x), velto::Color32(255, 0, 0)) << x;
}

TEST_F(ImageOperationsTest, AQuarterTurnMovesEveryPixelAndOtherAnglesChangeNothing) {
  // Each pixel holds its number, x + 4 * y, as tenths of red; at() rounds because eight bits don't
  // hold tenths exactly.
  Run(R"(
    source = Velto.Texture2D(4, 2, Velto.TextureFormat.RGBA32, false)
    for y = 0, 1 do
      for x = 0, 3 do source:SetPixel(x, y, Color((x + 4 * y) / 10, 0, 0, 1)) end
    end
    source:Apply()
    function at(texture, x, y) return math.floor(texture:GetPixel(x, y).r * 10 + 0.5) end
    left, right = BasicTool.RotateTexture(source, 90), BasicTool.RotateTexture(source, -90))");
  EXPECT_EQ(Eval<std::string>("left.width .. 'x' .. left.height"), "2x4");
  // Pixel 0 goes from (0, 0) to the top left and pixel 7 from (3, 1) to the bottom right; the turn
  // by -90 swaps these two places.
  EXPECT_EQ(Eval<int>("at(left, 0, 3)"), 0);
  EXPECT_EQ(Eval<int>("at(left, 1, 0)"), 7);
  EXPECT_EQ(Eval<int>("at(right, 1, 0)"), 0);
  EXPECT_EQ(Eval<int>("at(right, 0, 3)"), 7);
  EXPECT_TRUE(Eval<bool>(R"((function()
    local back = BasicTool.RotateTexture(left, -90)
    for y = 0, 1 do for x = 0, 3 do if at(back, x, y) ~= at(source, x, y) then return false end end end
    return true
  end)())"));
  // Angles other than 90 and -90 give back the source, even one as close as 89.9.
  for (const char* angle : {"45", "180", "89.9"})
    EXPECT_TRUE(Eval<bool>(std::string("BasicTool.RotateTexture(source, ") + angle + ") == source"))
        << angle;
  EXPECT_NE(ErrorOf("BasicTool.RotateTexture(nil, 90)"), "");
}

TEST_F(ImageOperationsTest, RefreshesReachOnlyTheWidgetsThatAreThere) {
  velto::SceneObject& chart = velto::SceneObject::Create("Chart");
  chart.AddComponent<velto::RectTransform>().SetSizeDelta({200, 200});
  chart.AddComponent<velto::MeshRenderer>();
  chart.AddComponent<UIMatrixStarComponent>().attributes.assign(5, 100);
  // The plain object has no widget to refresh, so its callbacks must not run.
  Run(R"(
    BasicTool.UpdateMatrixStar(Velto.SceneObject.Find "Chart", 0.5, 0.5, 0.5, 0.5, 0.5, function() print "built" end)
    local plain = Velto.SceneObject "Plain"
    BasicTool.UpdateTiltScroll(plain)
    BasicTool.UpdateMatrixStar(plain, 1, 2, 3, 4, 5, function() print "called" end)
    BasicTool.UpdateMatrix(plain, 1, 2, 3, 4, 5, 6, function() print "called" end))");
  Frames(2);
  EXPECT_THAT(TakePrints(), testing::ElementsAre("built"));
}

}  // namespace
