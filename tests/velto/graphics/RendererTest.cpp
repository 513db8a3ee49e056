/*
 * Checks what renderers put on the screen: sorting, own copies of materials and meshes, batching,
 * skinning, lights and shadows, sprites, lines and trails. The tests build a small scene through
 * the fixture, run frames with Shoot and read further points of the same frame with At. The view
 * spans -4 to 4 over 64 pixels from a camera at z -10, so a surface faces it when its normal
 * points along -z. The batching tests run the same expectations before and after
 * StaticBatching::Combine, so the first round pins down what the second must keep.
 */
#include "Stage.h"
#include "velto/assets/StoredForm.h"
#include "velto/graphics/DrawSource.h"
#include "velto/graphics/Light.h"
#include "velto/graphics/LineRenderer.h"
#include "velto/graphics/RenderSettings.h"
#include "velto/graphics/SkinnedMeshRenderer.h"
#include "velto/graphics/SpriteRenderer.h"
#include "velto/graphics/StaticBatching.h"
#include "velto/graphics/TrailRenderer.h"

namespace velto {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using RendererTest = Stage;

TEST_F(RendererTest, BlendedThingsSortByLayerOrderQueueAndDistance) {
  MeshRenderer& near = AddQuad({0, 0, 0}, Flat(Color::Red(), kSpriteShader));
  MeshRenderer& far = AddQuad({0, 0, 1}, Flat(Color::Green(), kSpriteShader));
  // An opaque quad stays beneath the blended ones despite its high sorting order.
  AddQuad({0, 0, 2}, Flat(Color::Blue())).SetSortingOrder(100);
  EXPECT_THAT(Shoot(), Looks(Color::Red()));
  // The steps below climb the ranking: a later queue beats a smaller distance, the sorting order
  // beats the queue, and the layer beats even an order of 30000.
  far.GetMaterial()->SetRenderQueue(3001);
  EXPECT_THAT(Shoot(), Looks(Color::Green()));
  far.SetSortingOrder(-1);
  EXPECT_THAT(Shoot(), Looks(Color::Red()));
  far.SetSortingLayerName("Front");
  near.SetSortingOrder(30000);
  EXPECT_THAT(Shoot(), Looks(Color::Green()));
}

TEST_F(RendererTest, AnOverlayRunKeepsItsOrderAndCanMask) {
  struct Source : DrawSource {
    // Registers the source when it is constructed, so the engine asks it for its overlay without a
    // scene object.
    Source() { StartDrawing(); }
    void SubmitOverlay(DrawList& list) override { list.AddRun(draws, {}); }
    std::vector<Draw> draws;
  } source;
  // Overlay matrices are in pixels: the mask covers 12 to 20 both ways, and the content covers the
  // whole screen. The depths of 5000 and 0 must not change the order of the run.
  const Matrix4x4 small = Trs({16, 16, 5000}, {}, Vector3(8)),
                  large = Trs({32, 32, 0}, {}, Vector3(64));
  const StateOverrides write{.stencil =
                                 StencilState{CompareFunction::Always, 1, StencilOp::Replace}};
  const StateOverrides test{.stencil = StencilState{CompareFunction::Equal, 1}};
  const Ref<Material> mask = Flat(Color::Red(), kSpriteShader), content = Flat(Color::Green());
  Mesh* quad = &GetPrimitiveMesh(PrimitiveType::Quad);
  // The draws hold plain pointers to the matrices, materials and states above, which therefore
  // have to live until the frames are done. The mask must come first: it writes 1 into the
  // stencil, and the content passes only where it finds that 1.
  source.draws = {{.mesh = quad, .material = mask.Get(), .matrix = &small, .state = &write},
                  {.mesh = quad, .material = content.Get(), .matrix = &large, .state = &test}};
  // One unit from the camera and larger than the view, this quad still has to end up under the
  // overlay.
  AddQuad({0, 0, -9}, Flat(Color::Blue())).GetTransform().SetLocalScale(Vector3(20));
  // World -2 is pixel (-2 + 4) * 8 = 16, the middle of the mask; 2 is pixel 48, outside it.
  EXPECT_THAT(Shoot(-2, -2), Looks(Color::Green()));
  EXPECT_THAT(At(2, 2), Looks(Color::Blue()));
}

TEST_F(RendererTest, OwnMaterialsAreCopiedOnce) {
  const Ref<Material> shared = Flat(Color::Red());
  MeshRenderer& changed = AddQuad({-2, 0, 0}, shared);
  AddQuad({0, 0, 0}, shared);
  // Its own property value overrides the shared material's colour without making a copy.
  AddQuad({2, 0, 0}, shared).EditProperties().SetColor("_Color", Color::Blue());
  // The first call makes the copy and puts it in the renderer's slot, so later edits through it
  // leave the quad at the middle red.
  Material* own = changed.GetMaterial();
  own->SetColor(Color::Green());
  own->SetFloat("_Unknown", 1);
  EXPECT_EQ(changed.GetMaterials()[0].Get(), own);
  EXPECT_THAT(Shoot(-2, 0), Looks(Color::Green()));
  EXPECT_THAT(At(0, 0), Looks(Color::Red()));
  EXPECT_THAT(At(2, 0), Looks(Color::Blue()));
  // A clone must not edit its original's copy, so asking it for a material gives another one.
  EXPECT_NE(Instantiate(changed.GetSceneObject()).GetComponent<Renderer>()->GetMaterial(), own);
}

TEST_F(RendererTest, AnOwnMeshIsCopiedOnceAndLeavesTheSharedOneAlone) {
  MeshRenderer& changed = AddQuad({-2, 0, 0}, Flat(Color::Red()));
  MeshRenderer& other = AddQuad({2, 0, 0}, Flat(Color::Red()));
  Mesh* shared = changed.GetSharedMesh();
  Mesh* own = changed.GetMesh();
  EXPECT_NE(own, shared);
  EXPECT_EQ(changed.GetMesh(), own);
  EXPECT_EQ(changed.GetSharedMesh(), own);
  // The half width shrinks from 1 to 0.25, so a point 0.4 above the middle leaves the own mesh but
  // stays inside the shared one.
  for (Vector3& position : own->Edit().positions) position *= 0.25f;
  EXPECT_THAT(Shoot(-2, 0), Looks(Color::Red()));
  EXPECT_THAT(At(-2, 0.4f), testing::Not(Looks(Color::Red()))) << "the own copy shrank";
  EXPECT_THAT(At(2, 0.4f), Looks(Color::Red())) << "the shared mesh did not";
  EXPECT_EQ(other.GetSharedMesh(), shared);
  changed.SetSharedMesh(shared);
  EXPECT_NE(changed.GetMesh(), shared) << "a mesh shared again is copied again";
}

TEST_F(RendererTest, OnlyFrontsShowAlsoWhenMirrored) {
  // Writes the direction of the normal as a colour: a front has z -1 and gives (1, -1, 0), clamped
  // to red, while a back gives green.
  const Ref<Material> front = FromCode(
      "@pass\n@common\nvarying float z;\n@vertex\n"
      "void main() { z = WorldNormal(aNormal).z; gl_Position = uViewProjection * uModel * "
      "aPosition; }\n"
      "@fragment\nvoid main() { fragColor = vec4(-z, z, 0.0, 1.0); }");
  MeshRenderer& renderer = AddQuad({0, 0, 0}, front);
  for (auto type : {PrimitiveType::Quad, PrimitiveType::Cube, PrimitiveType::Sphere,
                    PrimitiveType::Capsule, PrimitiveType::Cylinder}) {
    renderer.SetSharedMesh(&GetPrimitiveMesh(type));
    // A negative width reverses the winding of the triangles on screen, so culling has to turn
    // round with it to keep the fronts.
    for (float width : {6, -6}) {
      renderer.GetTransform().SetLocalScale({width, 6, 6});
      EXPECT_THAT(Shoot(), Looks(Color::Red())) << NameOf(type) << width;
    }
  }
}

// Combined through its mirroring matrix, a part still shows its fronts and only them.
TEST_F(RendererTest, AMirroredPartStaysRightSideOutWhenBatched) {
  const Ref<Material> front = FromCode(
      "@pass\n@common\nvarying float z;\n@vertex\n"
      "void main() { z = WorldNormal(aNormal).z; gl_Position = uViewProjection * uModel * "
      "aPosition; }\n"
      "@fragment\nvoid main() { fragColor = vec4(-z, z, 0.0, 1.0); }");
  SceneObject& root = SceneObject::Create("Level");
  MeshRenderer& part = AddQuad({0, 0, 0}, front);
  part.GetTransform().SetParent(&root.GetTransform());
  part.GetTransform().SetLocalScale({-2, 2, 2});
  StaticBatching::Combine(root);
  // Combine switches the part off once the joined mesh draws in its place, so the red below comes
  // from the batch.
  EXPECT_FALSE(part.IsEnabled());
  EXPECT_THAT(Shoot(), Looks(Color::Red()));
}

// Batched, a renderer draws what it drew: a sub-mesh past its materials not at all, and a material
// past its sub-meshes over the last one.
TEST_F(RendererTest, BatchingDrawsWhatEachRendererDrew) {
  const Ref<Mesh> halves = MakePrimitiveMesh(PrimitiveType::Quad);
  halves->SetSubMeshCount(2);
  // The quad is cut along its diagonal: sub-mesh 1 is the lower right half and sub-mesh 0 the
  // upper left.
  halves->SetTriangles(std::array{0u, 3u, 1u}, 1);
  halves->SetTriangles(std::array{0u, 2u, 3u}, 0);
  SceneObject& root = SceneObject::Create("Level");
  // One material for two sub-meshes, so only the upper left half shows and the point at (-1.5,
  // -0.5) stays black.
  MeshRenderer& fewer = AddQuad({-2, 0, 0}, Flat(Color::Red()));
  fewer.SetSharedMesh(halves.Get());
  MeshRenderer& more = AddQuad({2, 0, 0}, nullptr);
  // Two materials for one sub-mesh: the green one is drawn over the red on the same triangles.
  more.SetSharedMaterials({Flat(Color::Red()), Flat(Color::Green(), kSpriteShader)});
  for (MeshRenderer* part : {&fewer, &more}) part->GetTransform().SetParent(&root.GetTransform());
  for (const bool batched : {false, true}) {
    if (batched) StaticBatching::Combine(root);
    EXPECT_THAT(Shoot(-2.5f, 0.5f), Looks(Color::Red())) << batched;
    EXPECT_THAT(At(-1.5f, -0.5f), Looks(Color::Black())) << batched;
    EXPECT_THAT(At(2, 0), Looks(Color::Green())) << batched;
  }
}

// What sets renderers of one material apart survives batching: their own property values, and
// their places in the sorting order.
TEST_F(RendererTest, BatchingKeepsWhatSetsRenderersApart) {
  SceneObject& root = SceneObject::Create("Level");
  const Ref<Material> shared = Flat(Color::Red()), blended = Flat(Color::Green(), kSpriteShader);
  MeshRenderer& plain = AddQuad({-2, 0, 0}, shared);
  MeshRenderer& tinted = AddQuad({2, 0, 0}, shared);
  // Shares its material with the plain quad, so joining by material alone would lose the blue.
  tinted.EditProperties().SetColor("_Color", Color::Blue());
  MeshRenderer& under = AddQuad({0, -2, 1}, blended);  // the farther, drawn last by its order
  MeshRenderer& over = AddQuad({0, -2, 0}, Flat(Color::Blue(), kSpriteShader));
  over.SetSortingOrder(1);
  // By distance the nearer blue quad would end on top; order 2 over 1 puts the green there
  // instead, and a batch has to carry that along.
  under.SetSortingOrder(2);
  for (MeshRenderer* part : {&plain, &tinted, &under, &over})
    part->GetTransform().SetParent(&root.GetTransform());
  for (const bool batched : {false, true}) {
    if (batched) StaticBatching::Combine(root);
    EXPECT_THAT(Shoot(-2, 0), Looks(Color::Red())) << batched;
    EXPECT_THAT(At(2, 0), Looks(Color::Blue())) << batched;
    EXPECT_THAT(At(0, -2), Looks(Color::Green())) << batched;
  }
}

// Lines joined with triangles of their material are still drawn as lines.
TEST_F(RendererTest, BatchedLinesStayLines) {
  SceneObject& root = SceneObject::Create("Level");
  const Ref<Material> red = Flat(Color::Red());
  const Ref<Mesh> cross = Make<Mesh>();
  constexpr float kMid = 0.0625f;  // through the middle of a row and of a column of pixels
  cross->Edit().positions = {{-4, kMid, 0}, {4, kMid, 0}, {kMid, -4, 0}, {kMid, 4, 0}};
  cross->Edit().indices = {0, 1, 2, 3};
  cross->Edit().subMeshes = {{0, 4, MeshTopology::Lines}};
  MeshRenderer& lines = AddQuad({0, 0, 0}, red);
  lines.SetSharedMesh(cross.Get());
  // The vertices already reach from edge to edge, so the scale that AddQuad gives is taken back to
  // one.
  lines.GetTransform().SetLocalScale(Vector3(1));
  // Has the same material as the lines, so the topology is all that keeps the two apart.
  MeshRenderer& quad = AddQuad({3, 3, 0}, red);
  for (MeshRenderer* part : {&lines, &quad}) part->GetTransform().SetParent(&root.GetTransform());
  for (const bool batched : {false, true}) {
    if (batched) StaticBatching::Combine(root);
    EXPECT_THAT(Shoot(-2, kMid), Looks(Color::Red())) << batched;
    EXPECT_THAT(At(kMid, -2), Looks(Color::Red())) << batched;
    EXPECT_THAT(At(-2, -2), Looks(Color::Black())) << batched;
    EXPECT_THAT(At(3, 3), Looks(Color::Red())) << batched;
  }
}

// A mesh that cannot be drawn stays with its own renderer, which reports it, and the rest is
// joined.
TEST_F(RendererTest, BatchingLeavesABrokenMeshOut) {
  SceneObject& root = SceneObject::Create("Level");
  MeshRenderer& broken = AddQuad({-2, 0, 0}, Flat(Color::Red()));
  // GetMesh gives this renderer a copy of its own, so the bad index does not reach the mesh of the
  // other quad. With 4 vertices the last valid index is 3.
  broken.GetMesh()->Edit().indices[0] = 4;
  MeshRenderer& whole = AddQuad({2, 0, 0}, Flat(Color::Green()));
  for (MeshRenderer* part : {&broken, &whole}) part->GetTransform().SetParent(&root.GetTransform());
  StaticBatching::Combine(root);
  EXPECT_TRUE(broken.IsEnabled());
  EXPECT_FALSE(whole.IsEnabled());
  EXPECT_THAT(Shoot(2, 0), Looks(Color::Green()));
  EXPECT_THAT(log_.TakeErrors(), ElementsAre(HasSubstr("beyond its 4 vertices")));
}

TEST_F(RendererTest, MeshEditsShowAndBadIndicesAreReportedOnce) {
  const Ref<Mesh> mesh = MakePrimitiveMesh(PrimitiveType::Quad);
  MeshRenderer& renderer = AddQuad({0, 0, 0}, nullptr);
  renderer.SetSharedMesh(mesh.Get());
  renderer.SetSharedMaterials({Flat(Color::Red()), Flat(Color::Green())});
  mesh->SetSubMeshCount(2);
  mesh->SetTriangles(std::array{0u, 3u, 1u}, 1);
  mesh->SetTriangles(std::array{0u, 2u, 3u}, 0);
  EXPECT_THAT(Shoot(-0.5f, 0.5f), Looks(Color::Red()));
  EXPECT_THAT(At(0.5f, -0.5f), Looks(Color::Green()));

  renderer.GetTransform().SetPosition({-18, 0, 0});
  engine_->Step();
  // Ten units in the mesh are 20 in the world at scale 2, which takes the quad from -18 to 2. The
  // bounds must follow the edit, or the renderer would still be culled as outside the view.
  for (Vector3& position : mesh->EditShape().positions) position.x += 10;
  EXPECT_THAT(Shoot(1.5f, 0.5f), Looks(Color::Red()));

  mesh->Edit().indices[0] = 4;
  // Two frames run with the bad index, and a single error is expected from them.
  engine_->Step();
  EXPECT_THAT(Shoot(2.5f, -0.5f), Looks(Color::Black()));
  EXPECT_THAT(log_.TakeErrors(), ElementsAre(HasSubstr("beyond its 4 vertices")));
}

TEST_F(RendererTest, ASkinFollowsItsBonesAndBlendShapes) {
  const Ref<Mesh> mesh = MakePrimitiveMesh(PrimitiveType::Quad);
  MeshData& data = mesh->Edit();
  // A skinned vertex goes through the bind pose and then the bone, so with the bone at 0 the quad
  // centres on -1. The renderer's own place at x 50 has no part in it.
  data.bindPoses = {Trs({-1, 0, 0}, {}, kOne)};
  data.boneWeights.assign(4, {{0}, {1}});
  data.blendShapes = {{"Rise", std::vector(4, Vector3(0, 4, 0))}};
  auto& skin = SceneObject::Create("Skin").AddComponent<SkinnedMeshRenderer>();
  Transform& bone = SceneObject::Create("Bone").GetTransform();
  skin.GetTransform().SetPosition({50, 0, 0});
  skin.SetSharedMesh(mesh.Get());
  skin.SetSharedMaterial(Flat(Color::Red()).Get());
  skin.SetBones({&bone});
  EXPECT_THAT(Shoot(-1, 0), Looks(Color::Red()));

  bone.SetPosition({3, 0, 0});
  EXPECT_THAT(Shoot(2, 0), Looks(Color::Red()));
  // Half of the shape's rise of 4 lifts the quad by 2, so it now covers y 1.5 to 2.5.
  skin.SetBlendShapeWeight(0, 50);
  EXPECT_THAT(Shoot(2, 2), Looks(Color::Red()));
  EXPECT_THAT(At(2, 0), Looks(Color::Black()));
  // There is one shape, with index 0.
  EXPECT_THROW(skin.SetBlendShapeWeight(1, 50), Error);

  // The mirrored bone gives x = -3 + (-1) * (-1) = -2, and the quad must still show its front.
  bone.SetLocalPose({-3, 0, 0}, {}, {-1, 1, 1});
  EXPECT_THAT(Shoot(-2, 2), Looks(Color::Red()));
  const auto baked = Make<Mesh>();
  skin.BakeMesh(*baked);
  // A baked mesh is in the renderer's space: -2 - 50 = -52.
  EXPECT_THAT(baked->GetBounds().center, IsAt(Vector3(-52, 2, 0)));

  DestroyImmediate(&bone.GetSceneObject());
  // Once the bone is gone the renderer's own transform places the mesh, still raised by the blend
  // shape.
  EXPECT_THAT(skin.GetBounds().center, IsAt(Vector3(50, 2, 0)));
}

TEST_F(RendererTest, LightsReachByTheirKindAndMask) {
  // Black ambient light leaves a quad dark unless the light itself reaches it.
  RenderSettings::SetAmbientLight(Color::Black());
  const Ref<Material> matt = Flat(Color::White(), kLitShader);
  matt->SetFloat("_Glossiness", 0);
  AddQuad({-2, 0, 0}, matt);
  AddQuad({2, 0, 0}, matt).GetSceneObject().SetLayer(9);
  auto& light = SceneObject::Create("Light").AddComponent<Light>();
  light.GetTransform().SetPosition({-2, 0, -3});
  light.color = Color::Red();
  light.intensity = 10;
  const auto findLit = [&] { return std::pair(Shoot(-2, 0).r > 0.5f, Shoot(2, 0).r > 0.5f); };

  EXPECT_EQ(findLit(), std::pair(true, true));
  // The light is 3 units from the first quad and 5 from the second (4 across and 3 deep), so a
  // range of 4 parts them.
  light.range = 4;
  EXPECT_EQ(findLit(), std::pair(true, false));
  light.range = 20;
  light.type = LightType::Spot;
  // A cone of 70 degrees reaches 35 to each side, while the second quad lies about 53 degrees off
  // the axis. The range of 20 rules out distance as the cause.
  light.spotAngle = 70;
  EXPECT_EQ(findLit(), std::pair(true, false));
  light.type = LightType::Directional;
  light.cullingMask = 1 << 9;
  EXPECT_EQ(findLit(), std::pair(false, true));
  // Turned round, the light shines at the backs of the quads, which leaves their visible sides
  // dark.
  light.GetTransform().SetEulerAngles({0, 180, 0});
  EXPECT_EQ(findLit(), std::pair(false, false));
  RenderSettings::SetAmbientLight(Color::Blue());
  EXPECT_THAT(Shoot(2, 0), Looks(Color::Blue()));
}

// Each engine finds its own caster shader: one that started without it leaves the next in shade.
TEST_F(RendererTest, ShadowsComeFromTheRunningEnginesOwnResources) {
  const auto castShadows = [] {
    auto& sun = SceneObject::Create("Sun").AddComponent<Light>();
    sun.type = LightType::Directional;
    sun.shadows = LightShadows::Hard;
    sun.GetTransform().SetEulerAngles({0, 30, 0});
  };
  EngineOptions bare = MakeTestOptions();
  // Without resource folders this engine cannot find the shaders, the one for casting shadows
  // included, but a shader given as code must still draw.
  bare.resourceFolders.clear();
  Restart(std::move(bare));
  castShadows();
  AddQuad({0, 0, 0}, FromCode("@pass\n@fragment\nvoid main() { fragColor = vec4(1.0); }"));
  EXPECT_THAT(Shoot(), Looks(Color::White()));
  EXPECT_THAT(log_.TakeErrors(), ElementsAre(HasSubstr("no shader")));  // the quad's first material

  Restart();
  castShadows();
  RenderSettings::SetAmbientLight(Color::Black());
  AddQuad({0, 0, 0}, Flat(Color::White(), kLitShader)).GetTransform().SetLocalScale(Vector3(8));
  // The light slants by 30 degrees, so over the 2 units down to the floor the shadow moves by 2 *
  // tan 30, about 1.15, to the right. That brings it out from behind the quad, and -0.5 is shaded
  // floor in plain view.
  AddQuad({-2, 0, -2}, Flat(Color::White(), kLitShader));  // shades the floor from -1.85 to 0.15
  const Color open = Shoot(2, 0);
  EXPECT_GT(open.r, 0.3f);
  EXPECT_LT(At(-0.5f, 0).r, open.r / 4);
}

TEST_F(RendererTest, ASpriteStandsOnItsPivotAndFlipsAboutIt) {
  const auto texture = Make<Texture2D>(3, 1);
  texture->SetPixels(std::array{Color32(0, 0, 255), Color32(255, 0, 0), Color32(255, 255, 0)});
  texture->SetFilterMode(FilterMode::Point);
  auto& renderer = SceneObject::Create("Sprite").AddComponent<SpriteRenderer>();
  // Takes the red and yellow texels, leaving out the blue, at one texel a unit with the pivot in
  // the lower left corner: red covers x 0 to 1 and yellow 1 to 2.
  renderer.SetSprite(Sprite::Create(*texture, {1, 0, 2, 1}, {0, 0}, 1).Get());
  EXPECT_THAT(Shoot(0.5f, 0.5f), Looks(Color::Red()));
  EXPECT_THAT(At(-0.5f, 0.5f), Looks(Color::Black()));
  ReadStoredForm(R"({"flipX": true, "color": [0, 1, 1]})", renderer);
  // Flipped about the pivot, the sprite lies at x -2 to 0 with yellow on the far side, and yellow
  // (1, 1, 0) times the tint (0, 1, 1) is green.
  EXPECT_THAT(Shoot(-1.5f, 0.5f), Looks(Color::Green()));
}

TEST_F(RendererTest, ALineHasItsWidthAndATrailFades) {
  auto& line = SceneObject::Create("Line").AddComponent<LineRenderer>();
  // The repeated point makes a segment of no length, which has no direction and must not break the
  // strip.
  line.SetPositions({{-3, 2, 0}, {0, 2, 0}, {0, 2, 0}, {3, 2, 0}});
  line.startWidth = 2;
  line.endWidth = 0;
  // The width falls from 2 to 0 over 6 units. Half of it is about 0.92 at x -2.5 and 0.17 at x 2,
  // so 0.7 above the middle is inside the first and outside the second.
  EXPECT_THAT(Shoot(-2.5f, 2.7f), Looks(Color::White()));
  EXPECT_THAT(At(2, 2.7f), Looks(Color::Black()));

  auto& trail = SceneObject::Create("Trail").AddComponent<TrailRenderer>();
  // The half period keeps the points' ages clear of the limit.
  trail.time = 4.5f * Application::GetFramePeriod();
  for (float x : {-3, 0, 3}) {
    trail.GetTransform().SetPosition({x, -2, 0});
    engine_->Step();
  }
  EXPECT_THAT(At(-2, -2), Looks(Color::White()));
  engine_->Step();
  engine_->Step();
  // Shoot runs the sixth frame: the point at -3 is now 5 periods old and has expired, while the
  // one at 0 is 4 old and still holds the stretch up to 3.
  EXPECT_THAT(Shoot(-2, -2), Looks(Color::Black()));
  EXPECT_THAT(At(2, -2), Looks(Color::White()));
}

}  // namespace
}  // namespace velto
