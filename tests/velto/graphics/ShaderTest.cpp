/*
 * Renders small scenes through the Stage fixture and judges shaders by the colours that reach the
 * screen. Shader text comes from the built-in names, from strings parsed in place, or from
 * resource files that a test adds before it looks them up. Shoot steps the engine and then reads a
 * pixel, while At reads the screen as it already stands, so a change to a material or a global
 * shows only after the next Shoot. Tests that expect errors must take them from log_, because the
 * fixture's destructor fails on leftovers.
 */
#include <algorithm>
#include <array>
#include <string>

#include "Stage.h"
#include "velto/assets/Resources.h"
#include "velto/assets/StoredForm.h"

namespace velto {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using ShaderTest = Stage;

TEST_F(ShaderTest, EveryBuiltInShaderCompilesAndSamplesItsTexture) {
  const auto green = Make<Texture2D>();
  green->SetPixel(0, 0, Color::Green());
  MeshRenderer& quad = AddQuad({0, 0, 0}, nullptr);
  // Without a texture the quad must show some red. The green texture has none, so red falling
  // while green stays up proves that the shader samples it.
  for (auto name :
       {kUnlitShader, kLitShader, kLitCutoutShader, kLitTransparentShader, kSkinnedShader,
        kSpriteShader, kAdditiveParticleShader, kBlendedParticleShader}) {
    quad.SetMaterial(Material::Create(name).Get());
    EXPECT_GT(Shoot().r, 0.3f) << name;
    quad.GetMaterial()->SetMainTexture(green.Get());
    EXPECT_LT(Shoot().r, 0.05f) << name;
    EXPECT_GT(At(0, 0).g, 0.3f) << name;
  }
}

TEST_F(ShaderTest, ValuesComeFromTheMaterialOrElseTheGlobals) {
  // Only _Red is declared with a default, so the material holds a value for it from the start.
  // _Green and _Blues are bare uniforms, which read as zero until a global or the material
  // supplies them.
  const Ref<Material> material = FromCode(R"(float _Red 1
keywords SWAP
@pass
@fragment
uniform float _Green;
uniform vec4 _Blues[2];
void main() {
  fragColor = vec4(_Red, _Green, _Blues[1].z, 1.0);
#ifdef SWAP
  fragColor = fragColor.bgra;
#endif
})");
  AddQuad({0, 0, 0}, material);
  EXPECT_THAT(Shoot(), Looks(Color::Red()));
  Shader::SetGlobalFloat("_Green", 1);
  // The material's own _Red of 1 hides this global, while _Green comes from its global: (1, 1, 0)
  // is yellow.
  Shader::SetGlobalFloat("_Red", 0);
  EXPECT_THAT(Shoot(), Looks(Color::Yellow()));
  // The material's 0 now hides the global 1, leaving (1, 0, 0), which the keyword's swizzle turns
  // into blue.
  material->SetFloat("_Green", 0);
  material->EnableKeyword("SWAP");
  EXPECT_THAT(Shoot(), Looks(Color::Blue()));
  material->DisableKeyword("SWAP");
  // Four floats go to an element, so index 6 is the z of _Blues[1]. The second element is left one
  // float short on purpose to cover an incomplete vec4.
  Shader::SetGlobalArray("_Blues", std::array<float, 7>{0, 0, 0, 0, 0, 0, 1});
  EXPECT_THAT(Shoot(), Looks(Color::Magenta()));
}

TEST_F(ShaderTest, GlobalsFilledInPlaceHoldExactlyWhatWasWritten) {
  // Two of the first names, in a store made small again, and one never used before, numbered past
  // the room that the store has: it moves for the last, and the places of the first two must hold.
  Shader::ResetGlobals();
  const PropertyId matrixId = PropertyId::MainTexture();
  const PropertyId vectorId = PropertyId::MainColor();
  // If the two numbers were 0 and 1, room would be 4, and the loop would make up names until one
  // is numbered 5 or more.
  const int room = 2 * std::max(matrixId.GetNumber(), vectorId.GetNumber()) + 2;
  PropertyId freshId("_FilledFirstHere");
  for (int i = 0; freshId.GetNumber() <= room; ++i) {
    freshId = PropertyId("_FilledFirstHere" + std::to_string(i));
  }
  // Both names start with the wrong contents: an array longer than a matrix, and a texture where a
  // vector will be asked for. Preparing them must replace both.
  Shader::SetGlobalArray(matrixId, std::array<float, 20>{});
  Shader::SetGlobalTexture(vectorId, Make<Texture2D>().Get());
  // The flag asks for sixteen floats instead of four. The three places are written only after the
  // whole call, so growth for the last entry must not leave the earlier pointers dangling.
  const auto [matrix, vector, fresh] = Shader::PrepareGlobals(std::array<Shader::GlobalToFill, 3>{{
      {matrixId, true},
      {vectorId},
      {freshId},
  }});
  for (int i = 0; i < 16; ++i) matrix[i] = static_cast<float>(i);
  // Only z is written. The other components must read as zero, so the place has to be cleared when
  // it is handed out.
  vector[2] = 3;
  fresh[0] = 5;
  EXPECT_EQ(Shader::FindGlobal(matrixId)->array.size(), 16u) << "no longer than a matrix";
  EXPECT_EQ(Shader::FindGlobal(matrixId)->GetMatrix()[1], Vector4(4, 5, 6, 7)) << "by column";
  EXPECT_EQ(Shader::GetGlobalVector(vectorId), Vector4(0, 0, 3, 0));
  EXPECT_EQ(Shader::GetGlobalTexture(vectorId), nullptr) << "a vector now";
  EXPECT_EQ(Shader::GetGlobalVector(freshId), Vector4(5, 0, 0, 0));
}

TEST_F(ShaderTest, TheLodLimitPicksALevelAndAllItsPassesDraw) {
  // The passes of level 500 add up: red, then green blended One One, gives yellow. Level 100 draws
  // blue, so the colour tells which level was picked.
  AddResources({{"shaders/Game/Levels.shader", R"(@level 500
@pass
@fragment
void main() { fragColor = vec4(1, 0, 0, 1); }
@pass Glow
blend One One
@fragment
void main() { fragColor = vec4(0, 1, 0, 1); }
@level 100
queue Transparent-1
@pass
@fragment
void main() { fragColor = vec4(0, 0, 1, 1); })"}});
  const Ref<Material> material = Material::Create("Game/Levels");
  EXPECT_EQ(material->GetShader()->GetName(), "Game/Levels");
  AddQuad({0, 0, 0}, material);
  EXPECT_THAT(Shoot(), Looks(Color::Yellow()));
  // Pass 0 alone is drawn over the whole screen, without a new frame. The point (3, 3) lies
  // outside the quad, so its red can only come from the blit.
  Graphics::Blit(nullptr, nullptr, material.Get(), 0);
  EXPECT_THAT(At(3, 3), Looks(Color::Red()));
  // The level in use has passes 0 and 1, so 2 is the first index out of range.
  EXPECT_THROW(Graphics::Blit(nullptr, nullptr, material.Get(), 2), Error);

  // One below 500 rules out the first level, and 99 further down rules out both, leaving just the
  // black background.
  Shader::SetGlobalMaximumLod(499);
  EXPECT_THAT(Shoot(), Looks(Color::Blue()));
  EXPECT_EQ(material->GetRenderQueue(), 2999);
  Shader::SetGlobalMaximumLod(99);
  EXPECT_THAT(Shoot(), Looks(Color::Black()));
}

TEST_F(ShaderTest, BrokenCodeIsReportedOnceWithItsLineAndDrawsInMagenta) {
  AddResources({{"shaders/Own.shader", "@pass\n@fragment\n@include ok.glsl\nvoid main() { oops; }"},
                {"shaders/Other.shader", "@pass\n@fragment\n@include bad.glsl\nvoid main() {}"},
                {"shaders/ok.glsl", "\n\n\n\n\nfloat one;"},
                {"shaders/bad.glsl", "float one;\nfloat two = oops;"}});
  AddQuad({-2, 0, 0}, Material::Create("Own"));
  AddQuad({2, 0, 0}, Material::Create("Other"));
  // This extra frame makes the broken shaders draw twice, so an error repeated per frame would
  // break the exact list below.
  engine_->Step();
  EXPECT_THAT(Shoot(-2, 0), Looks(Color::Magenta()));
  EXPECT_FALSE(Shader::Find("Own")->IsSupported());
  EXPECT_THAT(log_.TakeErrors(),
              ElementsAre(HasSubstr("shaders/Own.shader:4"), HasSubstr("bad.glsl:2")));
}

TEST_F(ShaderTest, AMalformedFileLoadsAsNothing) {
  // Blank lines count towards the reported line. The last case includes itself, and the limit on
  // files is what ends the recursion.
  const std::pair<std::string, std::string> cases[] = {
      {"", "has no @pass"},
      {"\ncolor _Color 1 1", ":2: a value is missing"},
      {"queue Geometry+9999", ":1: \"+9999\" is not a whole number"},
      {"@pass\n\nblend One Sideways", ":3: \"Sideways\" is not a"},
      {"@pass\ncull Off please", ":2: \"please\" is too much"},
      {"@include nowhere.glsl", ":1: there is no file"},
      {"@include Bad.shader", "at most 32 files"}};
  for (const auto& [text, complaint] : cases) {
    // The cases share one file name, so each gets a new engine before its text is added.
    Restart();
    AddResources({{"shaders/Bad.shader", text}});
    EXPECT_FALSE(Shader::Find("Bad")) << text;
    EXPECT_THAT(log_.TakeErrors(), ElementsAre(HasSubstr(complaint)));
  }
}

TEST_F(ShaderTest, AMaterialFileDrawsAndSurvivesBeingWritten) {
  const auto texture = Make<Texture2D>(2, 1);
  texture->SetPixels(std::array{Color32(0, 0, 255), Color32(255, 255, 0)});
  // A scale of 0 and an offset of 0.75 make the whole quad read the centre of the right texel.
  // Yellow tinted with red gives red, whereas the blue texel would give black.
  AddResources({{"art/two.png", std::string(AsText(texture->EncodeToPng()))},
                {"art/two.material", R"({"class": "Material", "shader": "shaders/Velto/Unlit",
                   "colors": {"_Color": "red"}, "textures": {"_MainTex": "art/two"},
                   "vectors": {"_MainTex_ST": [0, 0, 0.75, 0]}, "cull": "Off", "queue": 2100})"}});
  AddResources({{"art/again.material", WriteStoredForm(*Resources::Load<Material>("art/two"))}});
  const Ref<Material> material = Resources::Load<Material>("art/again");
  // Half a turn shows the quad's back, which is visible only if "cull": "Off" survived the
  // writing.
  AddQuad({0, 0, 0}, material).GetTransform().SetEulerAngles({0, 180, 0});
  EXPECT_THAT(Shoot(), Looks(Color::Red()));
  EXPECT_EQ(material->GetRenderQueue(), 2100);
}

}  // namespace
}  // namespace velto
