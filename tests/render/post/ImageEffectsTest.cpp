/*
 * Checks the effects that a component brings to one camera or object: a blur made on request, a
 * fading flash, and a count of live heat distortions. Lua adds and drives the components in the
 * PostTest scene, frames are drawn, and C++ then reads back the screen, the blur's texture or the
 * material's values. Brightness is the sum of three channels, so white is 3 and the background
 * 0.6.
 */
#include "PostTest.h"
#include "render/post/HeatDistortEffect.h"
#include "render/post/SimpleBlur.h"
#include "velto/scene/SceneObject.h"

namespace {

using namespace velto;
using ImageEffectsTest = PostTest;

// The colour at the middle row of a texture, `x` pixels from its left.
Color RowPixel(RenderTexture& texture, int x) {
  // The texture is made the active target, copied into a readable one, and the target is cleared
  // again, since that setting is global.
  const Ref<Texture2D> pixels = Make<Texture2D>(texture.GetWidth(), texture.GetHeight());
  RenderTexture::SetActive(&texture);
  pixels->ReadPixels(
      {0, 0, static_cast<float>(texture.GetWidth()), static_cast<float>(texture.GetHeight())}, 0,
      0);
  RenderTexture::SetActive(nullptr);
  return pixels->GetPixel(x, texture.GetHeight() / 2);
}

TEST_F(ImageEffectsTest, ABlurRequestBlursOneCameraPictureAndTheScreenStaysSharp) {
  Run(R"(blur = camera.sceneObject:AddComponent(SimpleBlur)
         shown = Velto.SceneObject('Shown'):AddComponent(Velto.UI.RawImage))");
  Frames(2);
  Run(R"(blur:Blur(0, 4)
         blur:GetBlurs(function(texture) handed = texture end))");
  Frames();
  auto* blur = Eval<SimpleBlur*>("blur");
  ASSERT_TRUE(blur->GetResult());
  EXPECT_EQ(blur->GetMaterial()->GetVector("_Parameter"), Vector4(2, -2, 0, 0)) << "4 / 2^1";
  EXPECT_EQ(Eval<RenderTexture*>("handed"), blur->GetResult());
  // The view is 8 units high on 180 pixels, so the square of one unit is 22.5 wide and ends 11.25
  // from the middle; 12 lies outside it.
  const int edge = kWidth / 2 + 12;  // just beside the square
  const Color blurred = RowPixel(*blur->GetResult(), edge);
  EXPECT_GT(Brightness(blurred), Brightness(Pixel(edge, kHeight / 2)) + 0.05f);
  EXPECT_NEAR(Brightness(Pixel(edge, kHeight / 2)), 0.6f, 0.02f) << "the screen stays sharp";

  // Served once: the next pictures leave the result as it was.
  Run("square.transform.position = Vector3(3, 0, 0)");
  Frames(2);
  EXPECT_EQ(RowPixel(*blur->GetResult(), edge), blurred);

  // Its own result as the source is blurred through a copy.
  Run("shown.texture = handed blur.SourceRawImage = shown blur:Blur(1, 4)");
  Frames(3);
  EXPECT_TRUE(TakeErrors().empty());
  // The square has moved away, so the camera itself sees 0.6 here; more than that has to come from
  // the earlier result.
  EXPECT_GT(Brightness(RowPixel(*blur->GetResult(), edge)), 0.6f);
}

TEST_F(ImageEffectsTest, AFlashFadesForTwoSecondsThenStops) {
  Run(R"(flash = camera.sceneObject:AddComponent(BloomImageEffect)
         flash.mat = Velto.Object.Instantiate(Velto.Resources.Load('post/Flash'))
         flash:Play(true))");
  Frames();
  EXPECT_GT(Brightness(Center()), 2.9f);
  EXPECT_GT(Brightness(Pixel(5, 5)), 0.9f) << "the flash lights the whole picture";
  FramesUntil("not flash.enabled");
  EXPECT_NEAR(Eval<float>("flash.mat:GetFloat('lightPower')"), 0.5f, 0.02f);
  EXPECT_LE(Eval<float>("flash.mat:GetFloat('flarePower')"), 0.0f);
  Run("flash:PlayForceOn()");
  EXPECT_EQ(Eval<float>("flash.mat:GetFloat('flarePower')"), 1.0f);
}

TEST_F(ImageEffectsTest, HeatDistortionIsCountedFromEnablingToItsEnd) {
  // The counter is static and may not start at 0, so the checks are relative to it.
  const int before = HeatDistortEffect::ret;
  AddResources({{"fx/heat.template", R"({"components": [{"class": "HeatDistort"}]})"}});
  Run(R"(heat = Velto.Resources.Load('fx/heat')
         a = Velto.Object.Instantiate(heat) b = Velto.Object.Instantiate(heat))");
  Frames();
  EXPECT_EQ(HeatDistortEffect::ret, before + 2);
  EXPECT_EQ(Eval<int>("a.layer"), LayerMask::NameToLayer("Distort"));
  // Switching off must count down at once, with no frame in between; destroying is checked after a
  // frame.
  Run("a:SetActive(false)");
  EXPECT_EQ(HeatDistortEffect::ret, before + 1);
  Run("Velto.Object.Destroy(b)");
  Frames();
  EXPECT_EQ(HeatDistortEffect::ret, before);
}

}  // namespace
