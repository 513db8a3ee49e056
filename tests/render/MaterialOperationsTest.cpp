/*
 * Drives the BasicTool material operations from Lua and checks the renderers' material lists,
 * shader values and callback counts. The fixture builds a character for each test, remembers its
 * materials and offers Lua helpers to read values and to tell whether everything was put back. A
 * test starts an operation in one script, lets frames pass and checks in another. What a later
 * script needs must therefore be a Lua global, since a local ends with its script.
 */
#include "support/LuaTest.h"

namespace {

// A shader that declares `properties` (lines of the shader format) and draws unlit.
std::string ShaderWith(const std::string& properties) {
  // The properties go before the passes. The drawing is plain white because the tests read values
  // from the materials, not pixels.
  return properties + R"(
texture _MainTex white
@pass
@vertex
void main() { gl_Position = uViewProjection * (uModel * aPosition); }
@fragment
void main() { fragColor = vec4(1.0); }
)";
}

// `character` has two renderers: `body` with a lit skin and a glass, `head` with transparent hair
// and a reflective visor. The three dissolve materials tell themselves apart by "_Marker".
// A frame is a tenth of a second.
class MaterialOperationsTest : public LuaTest {
 protected:
  // The shaders are added before the script runs because it looks them up by name:
  // shaders/Test/Skin.shader is found as "Test/Skin". The lighting values are declared as 0, so
  // any other value was set by a script or an operation. `before` is read after both lists are
  // filled, and `restored` compares the two slots of each renderer with it, so one slot left
  // unrestored makes it false.
  void SetUp() override {
    LuaTest::SetUp();
    const std::string lit =
        "float _SpecularIntensity 0\nfloat _ShadowHigh 0\n"
        "float _ShadowFalloff 0\nvector _LightDir 0 0 0 0\n";
    AddResources(
        {{"shaders/Test/Skin.shader", ShaderWith(lit)},
         {"shaders/Test/VisorREFLECTIONS_ON.shader", ShaderWith(lit)},
         {"shaders/Test/Glass.shader", ShaderWith("queue Transparent\ncolor _TintColor 1 1 1 1")},
         {"shaders/Test/Aniso_Hair.shader", ShaderWith("queue Transparent\ncolor _Color 1 1 1 1")},
         {"shaders/Test/Dissolve.shader", ShaderWith("float _Amount 0\nfloat _Marker 0\n"
                                                     "float _SpecularIntensity 0")}});
    Run(R"(
      Velto.Application.targetFrameRate = 10
      function material(shader) return Velto.Material(Velto.Shader.Find("Test/" .. shader)) end
      function part(name)
        local cube = Velto.Primitives.Create(Velto.PrimitiveType.Cube)
        cube.name = name
        cube.transform:SetParent(character.transform, false)
        return cube:GetComponent(Velto.MeshRenderer)
      end
      character = Velto.SceneObject("character")
      body, head = part "body", part "head"
      skin, glass = material "Skin", material "Glass"
      skin.mainTexture = Velto.Texture2D(2, 2)
      skin:SetFloat("_SpecularIntensity", 1.6)
      glass:SetColor("_TintColor", Color(1, 1, 1, 0.8))
      body.sharedMaterials = {skin, glass}
      head.sharedMaterials = {material "Aniso_Hair", material "VisorREFLECTIONS_ON"}
      dissolve = {}
      for i = 1, 3 do
        dissolve[i] = material "Dissolve"
        dissolve[i]:SetFloat("_Marker", i)
      end
      before = {body.materials, head.materials}
      calls = 0
      function count() calls = calls + 1 end
      function shown(renderer, index, property)
        return renderer.sharedMaterials[index]:GetFloat(property)
      end
      function restored()
        local now = {body.sharedMaterials, head.sharedMaterials}
        for r = 1, 2 do
          for i = 1, 2 do if now[r][i] ~= before[r][i] then return false end end
        end
        return true
      end)");
  }
};

// The skin takes the first dissolve material, the visor the second and the hair the third, while
// the glass keeps its shader in another material. The skin's specular 1.6 arrives as 0.6, one
// less. `_Amount` reads 0.85 at once and 0.5 after half a second, a linear fall of 0.07 a frame.
TEST_F(MaterialOperationsTest, TheCommonDissolveCarriesTheLightingOverAndGivesTheMaterialsBack) {
  Run(R"(
    BasicTool.CommonDissolveSimple(dissolve, character, 1, true, XEase.Linear, count)
    local own = body.sharedMaterials[1]
    expectEqual({shown(body, 1, "_Marker"), shown(head, 1, "_Marker"), shown(head, 2, "_Marker")},
                {1, 3, 2})
    expectEqual(own.mainTexture, skin.mainTexture)
    expectNear({own:GetFloat("_Amount"), own:GetFloat("_SpecularIntensity")}, {0.85, 0.6})
    expectEqual({body.sharedMaterials[2].shader.name, body.sharedMaterials[2] ~= before[1][2]},
                {"Test/Glass", true})
    expectNear(shown(head, 1, "_Amount"), 0.85))");
  Frames(5);
  Run("expectNear(shown(body, 1, '_Amount'), 0.5); expectEqual(calls, 0)");
  // Eleven frames in all, one more than the ten of the dissolve, so its end and the callback are
  // surely reached.
  Frames(6);
  Run("expectEqual({restored(), calls}, {true, 1})");
}

// Unlike the common dissolve, this one starts `_Amount` at 0, keeps the specular at 1.6 and leaves
// the glass in its slot at first.
TEST_F(MaterialOperationsTest, TheMainDissolveTweensOpaqueAmountsAndFadesTransparentColours) {
  Run(R"(
    BasicTool.MainDissolveSimple(dissolve, character, 1, false, count)
    expectEqual({body.sharedMaterials[2] == before[1][2], shown(body, 1, "_Amount")}, {true, 0})
    expectEqual(shown(head, 1, "_Marker"), 3)
    expectNear(shown(body, 1, "_SpecularIntensity"), 1.6))");
  Frames(5);
  // Halfway the amount is 0.5 cubed, 0.125, and the glass's alpha has gone from 0.8 to 0.8 × 0.125
  // = 0.1. The tint of `glass` itself stays 0.8, so the fade must work on the renderer's own
  // material and not on the one it was made from.
  Run(R"(
    expectNear(shown(body, 1, "_Amount"), 0.125, 1e-3)
    expectNear(glass:GetColor("_TintColor").a, 0.8, 1e-3)
    expectNear(body.sharedMaterials[2]:GetColor("_TintColor").a, 0.1, 1e-3))");
  Frames(6);
  Run("expectEqual({restored(), calls}, {true, 1})");
}

// The second dissolve begins while the renderers still wear the first one's materials. If it took
// those as the ones to give back, the character would end up in dissolve materials. Both callbacks
// must still come, hence two calls.
TEST_F(MaterialOperationsTest, ADissolveBegunDuringAnotherEndsWithTheCharactersOwnMaterials) {
  Run("BasicTool.MainDissolveSimple(dissolve, character, 1, false, count)");
  Frames(5);
  Run("BasicTool.CommonDissolveSimple(dissolve, character, 1, true, XEase.OutQuad, count)");
  Frames(12);
  Run("expectEqual({restored(), calls}, {true, 2})");
}

// The hair keeps its own material here. Eight frames outlast the half second, yet `restored` stays
// false: this dissolve ends with `_Amount` at 0 and its materials still on, so a caller that wants
// the old ones back must set them.
TEST_F(MaterialOperationsTest, TheLotteryDissolveLeavesItsMaterialsAndCallsBackOnce) {
  Run(R"(
    BasicTool.LotteryDissolveSimple(dissolve, character, 0.5, true, count)
    expectEqual({shown(body, 1, "_Marker"), shown(head, 2, "_Marker")}, {1, 2})
    expectEqual(head.sharedMaterials[1], before[2][1]))");
  Frames(8);
  Run("expectEqual({restored(), calls, shown(body, 1, '_Amount')}, {false, 1, 0})");
}

// Too few dissolve materials or a nil character must change nothing and not call back. An object
// with nothing to draw does call back, at once, and the count of 1 also proves that the three
// calls before it stayed silent. In the last case the head is destroyed during the dissolve, and
// the body must still get its material back, with one more call.
TEST_F(MaterialOperationsTest, MisuseAndLostCharactersChangeNothingOrCallBackOnce) {
  Run(R"(
    BasicTool.CommonDissolveSimple({dissolve[1], dissolve[2]}, character, 1, true, XEase.Linear, count)
    BasicTool.MainDissolveSimple(dissolve, nil, 1, true, count)
    BasicTool.LotteryDissolveSimple({dissolve[1]}, character, 1, true, count)
    expectEqual(restored(), true)
    BasicTool.MainDissolveSimple(dissolve, Velto.SceneObject("nothing to draw"), 1, true, count)
    expectEqual(calls, 1)
    BasicTool.CommonDissolveSimple(dissolve, character, 0.3, true, XEase.Linear, count)
    Velto.Object.Destroy(head.sceneObject))");
  Frames(6);
  Run("expectEqual({calls, body.sharedMaterials[1] == before[1][1]}, {2, true})");
}

// With only a height given, the direction is (-0.5, 1, -1) and the falloff 0.5. A Vector3
// direction is stored with a fourth component of 0. `own` is read before the second call, so its
// new value shows that the same material was written to again.
TEST_F(MaterialOperationsTest, PlanarShadowsReachOnlyOpaqueCustomMaterials) {
  Run(R"(
    BasicTool.SetPalaneShadow(character, 2)
    local own = body.sharedMaterials
    expectNear({own[1]:GetVector("_LightDir"), own[1]:GetFloat("_ShadowFalloff"),
                own[1]:GetFloat("_ShadowHigh")}, {Vector4(-0.5, 1, -1, 0), 0.5, 2})
    expectEqual(own[2]:GetVector("_LightDir"), Vector4(0, 0, 0, 0))
    BasicTool.SetPalaneShadow(character, Vector3(0, 1, 0), 3, 0.25)
    expectNear(own[1]:GetVector("_LightDir"), Vector4(0, 1, 0, 0)))");
}

// The first call must fail, so it runs before a main camera exists. From the camera at (0, 1, 0),
// the point (4, 1, 10) is scaled by 0.5 / 10 to x = 0.2 and z = 0.5. A distance of 0.25 changes
// only z. A point at the camera's own depth comes back unchanged, as there is no depth to divide
// by.
TEST_F(MaterialOperationsTest, SmallOperations) {
  // In the second half, `dissolve[1]` is not put on the weapon but `ice`, named "ice_shell", takes
  // its second slot. The curve starts at 0.5 and the last argument is 4, so `_Amount` becomes 2. A
  // nil material must leave the lists as they were.
  Run(R"(
    expectError("main camera", BasicTool.GetNearClipPlanePos, Vector3(0, 0, 10))
    local camera = Velto.SceneObject("eye"):AddComponent(Velto.Camera)
    camera.sceneObject.tag, camera.nearClipPlane = "MainCamera", 0.5
    camera.transform.position = Vector3(0, 1, 0)
    expectNear(BasicTool.GetNearClipPlanePos(Vector3(4, 1, 10)), Vector3(0.2, 1, 0.5))
    expectNear(BasicTool.GetNearClipPlanePos(Vector3(4, 1, 10), 0.25), Vector3(0.2, 1, 0.25))
    expectEqual(BasicTool.GetNearClipPlanePos(Vector3(4, 1, 0)), Vector3(4, 1, 0))
    expectEqual(BasicTool.ArrayToList({"a", "b"}), {"a", "b"})

    local curve = Velto.AnimationCurve.Linear(0, 0.5, 1, 1)
    body.sceneObject.name = "weapon_l"
    BasicTool.ReplaceMaterials(body.sceneObject, dissolve[1], {"_Amount"}, curve)
    expectEqual(body.sharedMaterials[1], before[1][1])
    local ice = material "Dissolve"
    ice.name = "ice_shell"
    BasicTool.ReplaceMaterials(body.sceneObject, ice, {"_Amount"}, curve, true, 4)
    expectEqual({#body.sharedMaterials, body.sharedMaterials[2], ice:GetFloat("_Amount")},
                {2, ice, 2})
    BasicTool.AddMaterials(character, ice)
    local skinned = Velto.SceneObject("skinned"):AddComponent(Velto.SkinnedMeshRenderer)
    skinned.sharedMaterials = {skin, glass}
    BasicTool.ReplaceMaterials(head.sceneObject, nil, {"_Amount"}, curve)
    BasicTool.AddMaterials(skinned.sceneObject, nil)
    expectEqual({head.sharedMaterials[1], #skinned.sharedMaterials, skinned.sharedMaterials[2]},
                {before[2][1], 2, glass}))");
}

TEST_F(MaterialOperationsTest, TheRimSwitchOverlaysClonesThatGoWithTheFade) {
  Run(R"(
    body.sceneObject.transform.localPosition = Vector3(1, 2, 3)
    BasicTool.SwitchObjWithEffect(character, 0.5, 3, count))");
  // Body and head are two children, and a clone of each makes four. The clones come last, so index
  // 2, counted from 0, is the body's clone. The wait is open-ended because they need not appear at
  // once.
  FramesUntil("character.transform.childCount == 4");
  Run(R"(
    local clone = character.transform:GetChild(2)
    expectEqual(clone.localPosition, Vector3(1, 2, 3))
    rim = clone:GetComponent(Velto.MeshRenderer).sharedMaterials
    expectEqual(#rim, 2))");
  Frames(8);
  // After the half second the clones are gone and the count is back to two. `rim` was kept as a
  // global so that the materials can still be read, and `_AllPower` holds the 3 that was passed
  // in.
  Run(R"(
    expectEqual({character.transform.childCount, calls}, {2, 1})
    expectNear({rim[1]:GetFloat("_AllPower"), rim[2]:GetFloat("_AlphaPower")}, {3, 8}))");
}

}  // namespace
