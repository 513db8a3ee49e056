/*
 * Checks textures, sprites, temporary render textures and cubemaps, partly through their own
 * accessors and partly by drawing them and reading the screen. MakeFlag supplies a picture whose
 * halves differ, so a flipped or wrongly cut image shows at once. Pictures are encoded in memory
 * and added as resource files, then loaded by name without the extension. As in the other Stage
 * tests, expected errors have to be taken from the log before the test ends.
 */
#include "Stage.h"
#include "velto/assets/Resources.h"
#include "velto/graphics/Cubemap.h"
#include "velto/graphics/Sprite.h"

namespace velto {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using TextureTest = Stage;

// Red below and green above.
Ref<Texture2D> MakeFlag() {
  const auto texture = Make<Texture2D>(32, 32);
  // Row 0 is the bottom one, so y 0 to 15 make the red half.
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) texture->SetPixel(x, y, y < 16 ? Color::Red() : Color::Green());
  }
  return texture;
}

TEST_F(TextureTest, PicturesKeepTheirWayUpFromFileToScreen) {
  for (const Bytes& file : {MakeFlag()->EncodeToPng(), MakeFlag()->EncodeToJpeg(95)}) {
    // The blit goes straight to the screen, so At can read it without a frame. The tolerance in
    // Looks absorbs the small losses of the JPEG round trip.
    Graphics::Blit(Texture2D::Decode(file).Get(), nullptr);
    EXPECT_THAT(At(0, -2), Looks(Color::Red()));
    EXPECT_THAT(At(0, 2), Looks(Color::Green()));
  }
}

TEST_F(TextureTest, AppliedRowsReachTheScreen) {
  const auto glyphs = Make<Texture2D>(3, 4, TextureFormat::Alpha8);
  // Keeps the enlarged texels from blending into their neighbours, which would blur the rows told
  // apart below.
  glyphs->SetFilterMode(FilterMode::Point);
  const Ref<Material> material = Flat(Color::Yellow(), kSpriteShader);
  material->SetMainTexture(glyphs.Get());
  // At 8 units the quad fills the view, and each of the four rows is 2 units high: row 3 spans y 2
  // to 4, row 2 spans 0 to 2, and row 1 spans -2 to 0.
  AddQuad({0, 0, 0}, material).GetTransform().SetLocalScale(Vector3(8));
  // Drawing once while the alpha is still zero makes the later edits changes to a texture already
  // in use.
  EXPECT_THAT(Shoot(0, 3), Looks(Color::Black()));
  for (int row : {3, 1}) {
    // Alpha8 takes one byte a texel and a row has three, so this is the middle column: byte 10 for
    // row 3 and byte 4 for row 1.
    glyphs->EditBytes()[3 * row + 1] = 255;
    glyphs->ApplyRows(row, 1);
  }
  EXPECT_THAT(Shoot(0, 3), Looks(Color::Yellow()));
  EXPECT_THAT(At(0, -1), Looks(Color::Yellow()));
  // Row 2 lies between the two applied rows and must stay transparent.
  EXPECT_THAT(At(0, 1), Looks(Color::Black()));
}

TEST_F(TextureTest, ADamagedPictureGivesOneErrorAndNothing) {
  const std::string sound(AsText(MakeFlag()->EncodeToPng()));
  std::string huge = sound;
  huge[18] = 0x40;  // the width's second byte
  // The files are empty, of a foreign format, and cut off after 60 bytes, besides the one altered
  // above.
  for (const std::string& file :
       {std::string(), std::string("GIF89a"), sound.substr(0, 60), huge}) {
    Restart();
    AddResources({{"bad.png", file}});
    EXPECT_FALSE(Resources::Load<Sprite>("bad"));
    EXPECT_THAT(log_.TakeErrors(), ElementsAre(HasSubstr("bad.png")));
    // LoadImage reports failure by its result alone. An error logged here would spoil the next
    // round's exact list or fail the fixture's final check.
    EXPECT_FALSE(MakeFlag()->LoadImage(AsBytes(file)));
  }
}

TEST_F(TextureTest, SettingsCutAPictureIntoSprites) {
  AddResources({{"sheet.png", std::string(AsText(MakeFlag()->EncodeToPng()))},
                {"sheet.png.settings", R"({"filterMode": "Point", "border": [1, 2, 3, 4],
                   "sprites": {"top": {"rect": [0, 16, 32, 16], "pivot": [0, 1]}}})"}});
  // A plain name gives the sprite of the whole picture, and the part after # picks one from the
  // settings.
  const Ref<Sprite> whole = Resources::Load<Sprite>("sheet"),
                    top = Resources::Load<Sprite>("sheet#top");
  EXPECT_EQ(whole->GetBorder(), Vector4(1, 2, 3, 4));
  // The rect starts 16 pixels up in a picture 32 high, so it covers v from 0.5 to 1. The pivot is
  // given as a fraction but kept in pixels: 1 times the height of 16 is 16.
  EXPECT_EQ(top->GetUvRect(), (Rect{0, 0.5f, 1, 0.5f}));
  EXPECT_EQ(top->GetPivot(), Vector2(0, 16));
  // Sprites cut from one picture share its texture, so the filter mode from the settings holds for
  // them too.
  EXPECT_EQ(top->GetTexture(), Resources::Load<Texture2D>("sheet").Get());
  EXPECT_EQ(top->GetTexture()->GetFilterMode(), FilterMode::Point);
}

TEST_F(TextureTest, BilinearReadsBlendTexelCentresAndWrapOutside) {
  // Black and white across, and the same one row up.
  const auto texture = Make<Texture2D>(2, 2);
  for (int y = 0; y < 2; ++y) texture->SetPixel(1, y, Color::White());
  for (int y = 0; y < 2; ++y) texture->SetPixel(0, y, Color::Black());
  struct Case {
    TextureWrapMode mode;
    float u;
    float red;
  };
  // Texel centres lie at u 0.25 and 0.75. For 0.375 the position is 0.375 * 2 - 0.5 = 0.25, a
  // quarter of the way to white. At u 0 the left neighbour decides: Repeat brings in the white
  // texel and gives 0.5, while Clamp and Mirror find black again. The huge u must be clamped
  // before it becomes an integer index.
  for (const auto& [mode, u, red] :
       std::initializer_list<Case>{{TextureWrapMode::Clamp, 0.25f, 0},
                                   {TextureWrapMode::Clamp, 0.75f, 1},
                                   {TextureWrapMode::Clamp, 0.5f, 0.5f},
                                   {TextureWrapMode::Clamp, 0.375f, 0.25f},
                                   {TextureWrapMode::Clamp, 0, 0},
                                   {TextureWrapMode::Clamp, -7, 0},
                                   {TextureWrapMode::Clamp, 1e30f, 1},
                                   {TextureWrapMode::Repeat, 0, 0.5f},
                                   {TextureWrapMode::Repeat, 3.25f, 0},
                                   {TextureWrapMode::Repeat, -0.25f, 1},
                                   {TextureWrapMode::Mirror, 1.25f, 1},
                                   {TextureWrapMode::Mirror, 0, 0}}) {
    texture->SetWrapMode(mode);
    // Both rows are alike, so v has no influence on the result.
    EXPECT_NEAR(texture->GetPixelBilinear(u, 0.3f).r, red, 1e-5f) << "u " << u;
  }
}

TEST_F(TextureTest, ReadingOutsideEitherSideIsRefused) {
  const auto texture = Make<Texture2D>(8, 8);
  // The screen is 64 wide and 60 + 8 passes its edge. In the next line the source fits, but column
  // 1 + 8 passes the edge of the 8 wide texture.
  EXPECT_THROW(texture->ReadPixels({60, 0, 8, 8}, 0, 0), Error);
  EXPECT_THROW(texture->ReadPixels({0, 0, 8, 8}, 1, 0), Error);
  EXPECT_THROW(texture->ReadPixels({0, 0, INFINITY, 8}, 0, 0), Error);
  EXPECT_THROW(texture->GetPixelBilinear(INFINITY, 0), Error);
  EXPECT_THROW(texture->GetPixelBilinear(0, -INFINITY), Error);
  // Width times height is zero here, so a limit on the area alone would let this through.
  EXPECT_THROW(texture->Resize(0, 1 << 20), Error);
}

TEST_F(TextureTest, TemporariesAreReusedOnceReleasedAndFreedWhenIdle) {
  const Ref<RenderTexture> held = RenderTexture::GetTemporary(8, 8);
  // Only a Handle is kept, which does not own the texture and so can tell later that it is gone.
  const Handle<RenderTexture> dropped = RenderTexture::GetTemporary(8, 8).Get();
  EXPECT_NE(held.Get(), dropped.Get());
  RenderTexture::ReleaseTemporary(held.Get());
  // The third argument differs from the request that made held, so the released texture must not
  // be handed out. The next line repeats the first request and gets it back.
  EXPECT_NE(RenderTexture::GetTemporary(8, 8, 24), held);
  EXPECT_EQ(RenderTexture::GetTemporary(8, 8), held);
  for (int frame = 0; frame < 40; ++frame) engine_->Step();
  EXPECT_FALSE(dropped);
  // The Ref still keeps held alive, so a new texture cannot turn up at the same address and pass
  // for it.
  EXPECT_NE(RenderTexture::GetTemporary(8, 8), held);
}

}  // namespace
}  // namespace velto

namespace velto {
namespace {

// Shows the cube "_Sky" in the direction "_Look", over the whole quad.
constexpr std::string_view kLookShader = R"(
texture _Sky cube
vector _Look 0 0 1 0
@pass
@fragment
void main() { fragColor = texture(_Sky, _Look.xyz); }
)";

TEST_F(TextureTest, ACubemapShowsTheFaceOfEachDirection) {
  const std::pair<const char*, Color> faces[] = {
      {"right", Color::Red()},    {"left", Color::Cyan()},  {"up", Color::Green()},
      {"down", Color::Magenta()}, {"front", Color::Blue()}, {"back", Color::Yellow()}};
  FileSet files = {{"sky.asset", R"({"class": "Cubemap", "right": "faces/right", "left":
      "faces/left", "up": "faces/up", "down": "faces/down", "front": "faces/front",
      "back": "faces/back"})"}};
  for (const auto& [name, color] : faces) {
    const auto face = Make<Texture2D>(2, 2);
    // The index runs over (0, 0), (1, 0), (0, 1) and (1, 1), filling the face with one colour.
    for (int i = 0; i < 4; ++i) face->SetPixel(i % 2, i / 2, color);
    files[std::string("faces/") + name + ".png"] = AsText(face->EncodeToPng());
  }
  AddResources(files);
  const Ref<Cubemap> sky = Resources::Load<Cubemap>("sky");
  ASSERT_TRUE(sky);
  MeshRenderer& quad = AddQuad({0, 0, 0}, FromCode(kLookShader));
  quad.GetMaterial()->SetTexture("_Sky", sky.Get());
  // The order must match that of faces, since both are read with the same index: +x is right, +y
  // is up and +z is front.
  const Vector3 looks[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (int i = 0; i < 6; ++i) {
    quad.GetMaterial()->SetVector("_Look", {looks[i], 0});
    EXPECT_THAT(Shoot(), Looks(faces[i].second)) << faces[i].first;
  }

  quad.GetMaterial()->SetTexture("_Sky", MakeFlag().Get());
  EXPECT_THAT(Shoot(), Looks(Color::Black())) << "a flat texture is no cube";
  // This face is 32 pixels square among faces of 2, so the cubemap can no longer be built. It
  // draws without colour and logs one error; the flat texture before it must have logged none.
  sky->SetFace(Cubemap::kUp, MakeFlag().Get());
  quad.GetMaterial()->SetTexture("_Sky", sky.Get());
  // Looks compares red, green and blue only, so alpha plays no part here.
  EXPECT_THAT(Shoot(), Looks(Color::Clear()));
  EXPECT_THAT(log_.TakeErrors(), ElementsAre(HasSubstr("six square faces of one size")));
}

}  // namespace
}  // namespace velto
