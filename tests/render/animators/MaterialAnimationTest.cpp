/*
 * Starts material modifiers and curves from Lua or C++, lets a fixed number of frames pass and
 * compares the materials, in one case also a rendered pixel, with values worked out by hand. The
 * fixture keeps its cube, renderer, materials and modifier in Lua globals, so later script chunks
 * of a test go on from the state that earlier ones left. The order of calls within a test is
 * therefore part of what it checks.
 */
#include "render/animators/MaterialCurveComponent.h"
#include "support/LuaTest.h"
#include "velto/scene/SceneObject.h"

namespace {

// A white cube fills the camera's view. A frame is a tenth of a second.
class MaterialAnimationTest : public LuaTest {
 protected:
  void SetUp() override {
    LuaTest::SetUp();
    // glow ends at 0.45, between the frames at 0.4 and 0.5, so rounding in the summed frame times
    // can't shift its last frame. gloss names no exit time and opens its list with a null entry,
    // which has to be skipped.
    AddResources({{"glow.asset", R"({"class": "MaterialModifier", "ExitTime": 0.45,
                     "Curve": [[0, 0, 1, 1], [1, 1, 1, 1]],
                     "CurveColorList": [{"PropertyName": "_Color", "ParamColor": [1, 0.5, 0, 1]}]})"},
                  {"gloss.asset", R"({"class": "MaterialModifier",
                     "ConstSingleList": [null, {"PropertyName": "_Glossiness", "ParamFloat": 0.9}]})"},
                  {"never.asset", R"({"class": "MaterialModifier", "ExitTime": 0})"}});
    Run(R"(
      Velto.Application.targetFrameRate = 10
      load = Velto.Resources.Load
      function material(shader) return Velto.Material(Velto.Shader.Find("Velto/" .. shader)) end
      cube = Velto.Primitives.Create(Velto.PrimitiveType.Cube)
      cube.transform.position = Vector3(0, 0, 0.9)
      renderer, unlit, lit = cube:GetComponent(Velto.MeshRenderer), material "Unlit", material "Lit"
      renderer.sharedMaterial = unlit
      modifier = cube:AddComponent(MaterialsAnimationModifier))");
  }
};

TEST_F(MaterialAnimationTest, ACurveScalesAColourUntilTheExitTime) {
  Run(R"(
    local camera = Velto.SceneObject():AddComponent(Velto.Camera)
    camera.targetTexture = Velto.RenderTexture(4, 4, 16)
    function pixel()
      local picture = Velto.Texture2D(4, 4)
      Velto.RenderTexture.active = camera.targetTexture
      picture:ReadPixels(Velto.Rect(0, 0, 4, 4), 0, 0)
      Velto.RenderTexture.active = nil
      local color = picture:GetPixel(2, 2)
      return {color.r, color.g, color.b}
    end
    modifier:InitModifierData({unlit}, load "glow"))");
  Frames(2);
  // Starts over in the middle of a run. If the clock ran on, five more frames would make 0.7, and
  // if the tinted colour were saved as the original, white couldn't come back.
  Run("modifier:InitModifierData({unlit}, load 'glow')");
  Frames(5);
  // The frame that passes 0.45 still shows its value: at 0.5 the curve gives 0.5, and 0.5 times
  // (1, 0.5, 0, 1) is (0.5, 0.25, 0, 0.5). One frame later white is back.
  Run("expectNear(unlit.color, Color(0.5, 0.25, 0, 0.5)); expectNear(pixel(), {0.5, 0.25, 0}, "
      "0.01)");
  Frames();
  // After its end the modifier has let go of unlit: neither Cancle nor a start on lit may write
  // the saved white over the new blue.
  Run(R"(
    expectEqual({unlit.color, pixel()}, {Color(1, 1, 1, 1), {1, 1, 1}})
    unlit.color = Color(0, 0, 1, 1)
    modifier:Cancle()
    modifier:InitModifierData({lit}, load "glow")
    expectEqual(unlit.color, Color(0, 0, 1, 1)))");
}

TEST_F(MaterialAnimationTest, TheFirstMaterialWithEveryPropertyGivesItsValuesToAll) {
  // Unlit lacks _Glossiness, so a list of it alone changes nothing. In the second list lost is the
  // first to have it, so lit ends up with lost's value and needs its 0.3 again. In the third list
  // lit comes first, and 0.3 is saved.
  Run(R"(
    function gloss() return {unlit:GetFloat("_Glossiness"), lit:GetFloat("_Glossiness")} end
    lit:SetFloat("_Glossiness", 0.3)
    modifier:InitModifierData({unlit}, load "gloss")
    expectNear(gloss(), {0, 0.3})
    local lost = material "Lit"
    modifier:InitModifierData({lost, unlit, lit}, load "gloss")
    modifier:Cancle()
    lit:SetFloat("_Glossiness", 0.3)
    modifier:InitModifierData({unlit, lit, lost}, load "gloss")
    Velto.Object.DestroyImmediate(lost)
    modifier:InitModifierData({lit}, load "never")
    modifier:InitModifierData({}, load "glow")
    modifier:InitModifierData(nil, load "glow")
    modifier:InitModifierData({lit}, nil))");
  // gloss has to last these 5 seconds, undisturbed by the destroyed lost or by the four starts
  // with a zero exit time, no materials or no data.
  Frames(50);
  Run("expectNear(gloss(), {0.9, 0.9}); modifier:InitModifierData({lit}, load 'glow')");
  // Starting glow undid gloss first, and the 0.3 saved from lit went to unlit too.
  Run("expectNear(gloss(), {0.3, 0.3})");
}

TEST_F(MaterialAnimationTest, OverridesReachOnlyTheRenderersOwnOpaqueMaterials) {
  AddResources({{"tan.asset", R"({"class": "CharacterMaterialModifier", "Elements": [
    {"PropertyName": "_Color", "PropertyType": "Color", "PropertyColor": [1, 0, 0]},
    {"PropertyName": "_Glossiness", "PropertyFloat": 0.75}]})"}});
  // The nil renderer is ignored. The values go into the renderer's own copies, so the shared lit
  // keeps green 1, as does the cutout. Unlit takes the colour but no gloss, since it lacks that
  // property.
  Run(R"(
    renderer.sharedMaterials = {lit, unlit, material "LitCutout"}
    load("tan"):ApplyMaterialProperty(nil)
    load("tan"):ApplyMaterialProperty(renderer)
    local own = renderer.sharedMaterials
    expectEqual({own[1].color.g, own[2].color.g, own[3].color.g, lit.color.g}, {0, 0, 1, 1})
    expectEqual({own[1]:GetFloat("_Glossiness"), own[2]:GetFloat("_Glossiness")}, {0.75, 0}))");
}

TEST_F(MaterialAnimationTest, OneCurveDrivesFloatsAndVectorComponents) {
  Run("renderer.sharedMaterial = lit");
  auto& curve = Eval<velto::SceneObject*>("cube")->AddComponent<MaterialCurveComponent>();
  // An entry with v4 in front drives the one component after its dot. The last two name no
  // component and have to be passed over.
  curve.param_s = {"_Glossiness", "v4_Color.g", "v4_Color.a", "v4", "v4x"};
  curve.curve_s = velto::AnimationCurve::Linear(0, 0, 1, 1);
  curve.IsMulti = true;
  curve.SetMultipler(3);
  // At 0.2 seconds the line from 0 to 1 gives 0.2. The multiplier raises that to 0.6 for the
  // float, while green and alpha stay at 0.2.
  Frames(2);
  Run(R"(
    expectNear({renderer.material.color, renderer.material:GetFloat("_Glossiness")}, {Color(1, 0.2, 1, 0.2), 0.6})
    expectEqual(lit.color, Color(1, 1, 1, 1)))");
}

}  // namespace
