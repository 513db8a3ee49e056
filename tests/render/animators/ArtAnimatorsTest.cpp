/*
 * Tests components that animate material values by stepping frames and reading the values back
 * from materials, global shader values or pictures. Objects are made in Lua, and components are
 * added either there or from C++, where the tests set their fields directly. The components follow
 * different clocks: game time, real time or physics steps. The expected numbers depend on which
 * one is used.
 */
#include <cmath>

#include "render/animators/ColorChangeComponent.h"
#include "render/animators/LightMoveAndFlash.h"
#include "render/animators/MotifyPoly.h"
#include "render/animators/SpriteAnimation.h"
#include "render/animators/WireFrameShaderAnimation.h"
#include "support/LuaTest.h"
#include "velto/graphics/Shader.h"
#include "velto/scene/SceneObject.h"

using namespace velto;

namespace {

// A frame is a tenth of a second. `cube` has a renderer with its own lit material.
class ArtAnimatorsTest : public LuaTest {
 protected:
  void SetUp() override {
    LuaTest::SetUp();
    Run(R"(
      Velto.Application.targetFrameRate = 10
      cube = Velto.Primitives.Create(Velto.PrimitiveType.Cube)
      renderer = cube:GetComponent(Velto.MeshRenderer)
      renderer.sharedMaterial = Velto.Material(Velto.Shader.Find("Velto/Lit"))
      material = renderer.material)");
  }

  // The name is evaluated as a Lua expression, so "picture.sceneObject" works as well as a global.
  // The reference is to a component on that object, so it must not be used once the object is
  // destroyed.
  template <class T>
  T& Add(std::string_view object = "cube") {
    return Eval<SceneObject*>(object)->AddComponent<T>();
  }
  // Index 0 is red and 1 is green; one is added because Lua tables start at 1.
  float Channel(int index) {
    return Eval<float>("({material.color.r, material.color.g})[" + std::to_string(index + 1) + "]");
  }
};

// The third frame paints the time 0.2 s, which is 0.2 / 0.5 = 0.4 of the way to red. The duration
// of 2 s includes the fade in: frame 21 paints 2.0 s, still fully red, and frame 24 paints 2.3 s,
// which is 0.6 of the way back. By frame 27 the fade has ended, and `duration` is no longer above
// 0.
TEST_F(ArtAnimatorsTest, AColourFlashFadesInHoldsAndFadesBack) {
  Run("material.color = Color(0, 1, 0, 1)");
  auto& flash = Add<ColorChangeComponent>();
  flash.Enable(Color(1, 0, 0, 1), 2, 0.5f);
  struct Step {
    int frames;
    float red, green;
    bool active;
  };
  // The colour of a frame is painted before that frame's time is added.
  for (const Step& step : {Step{3, 0.4f, 0.6f, true}, Step{3, 1, 0, true}, Step{15, 1, 0, true},
                           Step{3, 0.4f, 0.6f, true}, Step{3, 0, 1, false}}) {
    Frames(step.frames);
    EXPECT_NEAR(Channel(0), step.red, 1e-4);
    EXPECT_NEAR(Channel(1), step.green, 1e-4);
    EXPECT_EQ(flash.duration > 0, step.active);
  }
  flash.Enable(Color(1, 0, 0, 1), 2, 0.5f);
  Frames(10);
  // Disabled while fully red, the flash doesn't wait for its 2 s. The third frame paints 0.2 s of
  // the fade back, so red is 1 - 0.4 = 0.6.
  flash.Disable();
  Frames(3);
  EXPECT_NEAR(Channel(0), 0.6f, 1e-4) << "the fade back starts at once";
}

TEST_F(ArtAnimatorsTest, AFadeOfNoLengthCompletesAtOnce) {
  Run("material.color = Color(0, 1, 0, 1)");
  auto& flash = Add<ColorChangeComponent>();
  for (const float fade : {0.0f, -1.0f, NAN}) {
    flash.Enable(Color(1, 0, 0, 1), 0.3f, fade);
    Frames();
    EXPECT_EQ(Channel(0), 1) << fade;
    Frames(5);
    EXPECT_EQ(Channel(1), 1) << fade;
    EXPECT_FALSE(flash.duration > 0);
  }
}

// The time scale is 0, so only real time can move this. In one second the curve is read from 0 to
// `AniTime`, 2. After half a second it is read at 1 and gives 0.25, a quarter of the way from
// `fromV` to `toV`. At the end it gives 0.5, and the values stay there.
TEST_F(ArtAnimatorsTest, ShaderAnimationWalksItsCurveInOneRealSecondWhilePaused) {
  Run(R"(
    Velto.Time.timeScale = 0
    local animation = cube:AddComponent(ShaderAnimation)
    animation.mat, animation.AniTime = material, 2
    animation.AniCuv = Velto.AnimationCurve.Linear(0, 0, 4, 1)
    animation.fromV, animation.toV = Vector3(0, 10, 0), Vector3(4, 10, 8))");
  Frames(5);
  Run("expectNear(material:GetVector('_Params'), Vector4(1, 10, 2, 0))");
  Frames(10);
  Run("expectNear(material:GetVector('_Params'), Vector4(2, 10, 4, 0))");
}

// Fifteen frames are 1.5 s, so the scroll is 0.5 × 1.5 = 0.75 and -1 × 1.5 = -1.5. The sweep moves
// in physics steps, which need not line up with frames, so its phase is worked out from
// `fixedTime` and not from the frame count.
TEST_F(ArtAnimatorsTest, TexturesScrollInGameTimeAndSweepInPhysicsSteps) {
  Run(R"(
    local scroll = cube:AddComponent(UVAnimation)
    scroll.uSpeed, scroll.vSpeed = 0.5, -1)");
  auto& sweep = Add<LightMoveAndFlash>();
  sweep.MoveAni = AnimationCurve::Linear(0, 0, 1, 1);
  sweep.AlphaAni = AnimationCurve::Linear(0, 1, 1, 0);
  sweep.LoopTime = 1;
  Frames(15);
  Run(R"(
    local offset = material:GetTextureOffset("_MainTex")
    expectNear({offset.x, offset.y}, {0.75, -1.5}, 1e-3)
    local shared = renderer.sharedMaterial
    local phase = Velto.Time.fixedTime % 1
    expectNear({shared:GetTextureOffset("_LightTex").x, shared:GetFloat("_AlphaIntensity")},
               {phase, 1 - phase}, 1e-3))");
  // A loop of no length has no phase to compute, and the offset must go to 0 and not to NaN.
  sweep.LoopTime = 0;
  Frames();
  Run("expectEqual(renderer.sharedMaterial:GetTextureOffset('_LightTex').x, 0)");
}

// Two frames give 0.6, or 0.3 a frame. Seven would give 2.1, so reading 2 shows the upper limit.
// The wireframe values are read from the shader globals, and the two the test never sets, 10 and
// the red colour, are the component's defaults.
TEST_F(ArtAnimatorsTest, PowerRisesToTwoAndWireframeParametersGoGlobal) {
  Add<MotifyPoly>();
  auto& wire = Add<WireFrameShaderAnimation>();
  wire.WirePos = 3;
  wire.WireColor2 = Color(0, 0, 1, 1);
  Frames(2);
  Run("expectNear(material:GetFloat('_AllPower'), 0.6)");
  Frames(5);
  Run("expectNear(material:GetFloat('_AllPower'), 2)");
  EXPECT_EQ(Shader::GetGlobalFloat("_WireAlphaPos"), 3);
  EXPECT_EQ(Shader::GetGlobalFloat("_WireFrameAlpha2"), 10);
  EXPECT_EQ(Shader::GetGlobalVector("_Wire_Color_2"), Vector4(0, 0, 1, 1));
  EXPECT_EQ(Shader::GetGlobalVector("_V_WIRE_Color"), Vector4(1, 0, 0, 1));
}

// The raw image and the plain image each get a material with their own shader, while the text gets
// none. Each physics step of 0.02 s adds speed × 0.02, so the offsets follow the number of steps.
// Half a second into the alpha curve gives 0.5. Once stopped, the offsets must hold.
TEST_F(ArtAnimatorsTest, OnlyPlainUIPicturesScrollThroughAMaterialOfTheirOwn) {
  Run(R"(
    local canvas = Velto.SceneObject():AddComponent(Velto.Canvas)
    function scroller(class)
      local object = Velto.SceneObject()
      object.transform:SetParent(canvas.transform, false)
      object:AddComponent(class)
      local scroll = object:AddComponent(UVAniRaw)
      scroll.u_speed, scroll.v_speed = 1, 2
      scroll.alpha_curve = Velto.AnimationCurve.Linear(0, 0, 1, 1)
      return scroll
    end
    raw, text = scroller(Velto.UI.RawImage), scroller(Velto.UI.Text)
    plain = scroller(Velto.UI.Image)
    plain.bAlphaScale = false)");
  Frames(5);
  Run(R"(
    expectEqual({raw.tempMat.shader.name, plain.tempMat.shader.name, text.tempMat},
                {"QV/UI/UVOffset", "QV/UI/UVOffsetEx", nil})
    expectEqual(raw.raw_image.material, raw.tempMat)
    local steps = Velto.Time.fixedTime / 0.02
    expectNear({raw.tempMat:GetFloat("_OffsetScaleX"), raw.tempMat:GetFloat("_OffsetScaleY")},
               {0.02 * steps, 0.04 * steps}, 1e-4)
    expectNear(raw.tempMat:GetFloat("_AlphaScale"), 0.5)
    raw.IsStop = true
    held = raw._uvOffsets)");
  Frames(3);
  Run("expectEqual(raw._uvOffsets, held)");
}

// A flip-book on a texture of `width` × 256 pixels.
class SpriteAnimationTest : public ArtAnimatorsTest {
 protected:
  // Makes a new picture on each call, so two animations in one test don't share one. The update
  // time equals a frame, so each frame steps one cell. The cells are cut once frames run, so
  // callers step a frame before reading `sprites`.
  SpriteAnimation& Play(int width, int spnum) {
    Run("picture = Velto.SceneObject():AddComponent(Velto.UI.Image)\n"
        "picture.sprite = Velto.Sprite.Create(Velto.Texture2D(" +
        std::to_string(width) + ", 256), Velto.Rect(0, 0, 0, 0))");
    auto& animation = Add<SpriteAnimation>("picture.sceneObject");
    animation.spnum = spnum;
    animation.update_sp = 0.1f;
    return animation;
  }
};

// A 256 × 256 texture gives 16 cells, four to a column and 64 apart. Cell 0 is at x = 192, cell 1
// above it at y = 64, and cell 4 starts the next column to the left at x = 128. With `spnum` 15
// the index goes from 14 back to 0, so the sixteenth cell is cut but not shown.
TEST_F(SpriteAnimationTest, CellsRunFromTheRightColumnBottomToTopAndCycleThroughSpnum) {
  SpriteAnimation& animation = Play(256, 15);
  Frames();
  ASSERT_EQ(animation.sprites.size(), 16u);
  const Rect first = animation.sprites[0]->GetRect();
  EXPECT_EQ((std::vector<float>{first.x, first.y, first.width, first.height}),
            (std::vector<float>{192, 0, 51.2f, 64}));
  EXPECT_EQ(animation.sprites[1]->GetRect().y, 64);
  EXPECT_EQ(animation.sprites[4]->GetRect().x, 128);
  std::vector<int> shown;
  for (int i = 0; i < 16; ++i) {
    shown.push_back(animation.index);
    EXPECT_EQ(Eval<Sprite*>("picture.sprite"), animation.sprites[animation.index].Get());
    Frames();
  }
  // The first cell shows in the first frame, which already steps to the second.
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0, 1}));
}

// A `spnum` of 40 exceeds the 16 cells, so the index must stay within those that exist. A texture
// 3 pixels wide is too narrow for four columns: no cell is cut, and the frames must pass with
// nothing to show.
TEST_F(SpriteAnimationTest, OnlyTheCellsThatExistAreShown) {
  SpriteAnimation& many = Play(256, 40);
  Frames(20);
  EXPECT_LT(many.index, 16);
  SpriteAnimation& narrow = Play(3, 15);
  Frames(3);
  EXPECT_TRUE(narrow.sprites.empty());
}

}  // namespace
