#include "PostTest.h"
#include "render/lighting/MirrorReflectionManager.h"
#include "velto/graphics/Shader.h"
#include "velto/scene/SceneObject.h"
#include "velto/scene/Transform.h"

namespace {

using namespace velto;
using MirrorTest = PostTest;

TEST_F(MirrorTest, TheMirrorPlaneSitsJustAboveTheGround) {
  const Matrix4x4 mirror = MirrorReflectionManager::ReflectionMatrix({0, 1, 0, -2.07f});
  EXPECT_NEAR(MultiplyPoint3x4(mirror, {1, 5, 3}).y, 2 * 2.07f - 5, 1e-5f);
  EXPECT_NEAR(MultiplyPoint3x4(mirror, {1, 5, 3}).x, 1, 1e-6f);
}

TEST_F(MirrorTest, TheReflectionShowsOnlyTheReflectedLayersUpsideDown) {
  // A perspective camera above a red square on the "Reflected" layer, lying above the floor.
  Run(R"(camera.orthographic = false
         camera.transform.position = Vector3(0, 3, -6)
         camera.transform.eulerAngles = Vector3(25, 0, 0)
         square.transform.position = Vector3(0, 1, 0)
         square.layer = Velto.LayerMask.NameToLayer('Reflected')
         square:GetComponent(Velto.MeshRenderer).material.color = Color(1, 0, 0, 1)
         apply(-1, {}, 1, 900))");
  MirrorReflectionManager& manager = MirrorReflectionManager::Instance();
  EXPECT_FALSE(manager.GetTexture()) << "built over the next frames";
  Frames(3);
  const Ref<RenderTexture> texture(manager.GetTexture());  // kept, to be seen destroyed
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->GetWidth(), 256);
  EXPECT_EQ(texture->GetHeight(), 128);
  EXPECT_EQ(Shader::GetGlobalTexture("_PlanarReflectionTex"), texture.Get());
  EXPECT_FALSE(Graphics::IsCullingInverted());
  EXPECT_EQ(Eval<Camera*>("camera")->GetTransform().GetPosition(), Vector3(0, 3, -6));

  // The square itself shows above the middle of the camera's view; its mirror image below it.
  const auto read = [](RenderTexture& from) {
    const Ref<Texture2D> read = Make<Texture2D>(from.GetWidth(), from.GetHeight());
    RenderTexture::SetActive(&from);
    read->ReadPixels(
        {0, 0, static_cast<float>(from.GetWidth()), static_cast<float>(from.GetHeight())}, 0, 0);
    RenderTexture::SetActive(nullptr);
    return read;
  };
  // Blurred, the square's edges pass through shades of red.
  const auto shades = [](const Texture2D& picture) {
    int count = 0;
    for (int y = 0; y < picture.GetHeight(); ++y) {
      const float red = picture.GetPixel(picture.GetWidth() / 2, y).r;
      count += red > 0.3f && red < 0.9f;  // between the grey background and the square
    }
    return count;
  };
  const Ref<Texture2D> pixels = read(*texture);
  EXPECT_GT(shades(*pixels), 3);
  int lowest = -1;
  for (int y = 0; y < 128 && lowest < 0; ++y) {
    if (pixels->GetPixel(128, y).r > 0.5f) lowest = y;
  }
  ASSERT_GE(lowest, 0) << "the square is reflected";
  EXPECT_GT(lowest, 30);
  EXPECT_LT(lowest, 56);

  // At LOD 800 it is not blurred.
  Run("apply(-1, {}, 1, 800)");
  Frames(3);
  EXPECT_EQ(shades(*read(*manager.GetTexture())), 0);

  // A low reflection replaces the texture at the end of the frame.
  Run("apply(-1, {}, 0, 900)");
  Frames(3);
  ASSERT_TRUE(manager.GetTexture());
  EXPECT_EQ(manager.GetTexture()->GetWidth(), 128);
  EXPECT_FALSE(texture) << "the old texture is destroyed";

  Run("apply(-1, {}, -1)");
  EXPECT_EQ(Shader::GetGlobalTexture("_PlanarReflectionTex"), &Texture2D::GetBlack());
}

TEST_F(MirrorTest, AnInitDuringABuildLeavesOneLiveTextureOfTheLastSize) {
  Run("camera.orthographic = false apply(-1, {}, 1, 900)");
  Frames(3);
  MirrorReflectionManager& manager = MirrorReflectionManager::Instance();
  const Ref<RenderTexture> first(manager.GetTexture());
  ASSERT_TRUE(first);

  // Two builds begin in one frame, and a third in the frame that the first two release in.
  Run("apply(-1, {}, 0, 900) apply(-1, {}, 1, 900)");
  Frames();
  Run("apply(-1, {}, 0, 900)");
  Frames(3);
  const Ref<RenderTexture> last(manager.GetTexture());
  ASSERT_TRUE(last);
  EXPECT_EQ(last->GetWidth(), 128);
  EXPECT_EQ(manager.GetReflectionCamera()->GetTargetTexture(), last.Get());
  EXPECT_EQ(Shader::GetGlobalTexture("_PlanarReflectionTex"), last.Get());
  EXPECT_FALSE(first) << "destroyed";
}

TEST_F(MirrorTest, OutsidePvpThePlayersGroundPlacesTheMirror) {
  AddResources({{"fighter.template", R"({"components": [{"class": "HeroComponent"}]})"}});
  Run(R"(camera.orthographic = false
         camera.transform.position = Vector3(0, 5, -6)
         BasicTool.AddUltimateBattleCamCS(camera.sceneObject)
         BasicTool.SetIsPVP(false, -10, 10)
         hero = Velto.Object.Instantiate(Velto.Resources.Load('fighter')):GetComponent(HeroComponent)
         hero.sceneObject.name = 'UltimateBattleCamPlayer'
         hero:ApplyGroundHeight(2))");
  Frames();
  TakeErrors();  // a bare fighter complains of what it lacks
  ASSERT_FALSE(Eval<bool>("BasicTool.GetIsPVP()"));
  MirrorReflectionManager& manager = MirrorReflectionManager::Instance();
  for (const int quality : {1, 0}) {
    Run(Format("apply(-1, {{}}, {0}, 900)", quality));
    Frames(3);
    TakeErrors();
    ASSERT_TRUE(manager.GetTexture());
    EXPECT_EQ(manager.GetTexture()->GetWidth(), quality == 1 ? 256 : 128);
    // What the mirror sees at a height above the plane y = 2.07 is what the camera sees as far
    // below it.
    const Matrix4x4 mirrored = manager.GetReflectionCamera()->GetWorldToCameraMatrix();
    const Matrix4x4 view = Eval<Camera*>("camera")->GetWorldToCameraMatrix();
    const Vector3 seen = MultiplyPoint3x4(mirrored, {1, 2.07f + 0.5f, 2});
    const Vector3 wanted = MultiplyPoint3x4(view, {1, 2.07f - 0.5f, 2});
    EXPECT_LT(Distance(seen, wanted), 1e-4f) << quality;
  }
}

TEST_F(MirrorTest, ACameraMirrorsAcrossTheCentreAndAClonesFollows) {
  Run(R"(local o = Velto.SceneObject('Mirrored')
         o.transform.position = Vector3(2, 1, 3)
         o.transform.eulerAngles = Vector3(10, 30, 0)
         o:AddComponent(DoCamMirror):DoMirror()
         mirrored = o
         clone = Velto.SceneObject('Clone'):AddComponent(Velto.Camera).sceneObject:AddComponent(CameraClone)
         clone.origin = camera
         clone:SetCullingMask(5)
         clone.depth = 3)");
  const Transform& mirrored = Eval<SceneObject*>("mirrored")->GetTransform();
  EXPECT_EQ(mirrored.GetPosition(), Vector3(-2, 1, 3));
  const Quaternion wanted = FromEuler({10, 330, 0});
  EXPECT_NEAR(std::abs(Dot(mirrored.GetRotation(), wanted)), 1, 1e-5f);
  // A rotation keeps no angles: the 360 of the mirrored roll reads back as 0.
  EXPECT_LT(Distance(Eval<Vector3>("mirrored.transform.eulerAngles"), Vector3(10, 330, 0)), 1e-3f);

  Run("camera.transform.position = Vector3(4, 5, 6)");
  Frames();
  EXPECT_EQ(Eval<Vector3>("clone.transform.position"), Vector3(4, 5, 6));
  EXPECT_EQ(Eval<int>("clone:GetComponent(Velto.Camera).cullingMask"), 5);
  EXPECT_EQ(Eval<float>("clone:GetComponent(Velto.Camera).depth"), 3);
}

}  // namespace
