/*
 * Checks a camera end to end: quads of flat colour are placed before it, frames are run, and
 * pixels of the screen or of a render texture are compared. The fixture's camera stands at z -10
 * looking along +z, and its view spans 8 units over 64 pixels, so x and y run from -4 to 4 and a
 * quad from AddQuad is 2 units wide. Shoot runs a frame and then reads a point, while At reads a
 * point of what has been drawn already, so a change to the scene shows up in At only after a
 * Shoot, a Step or a Render.
 */
#include "Stage.h"
#include "support/PlayerRun.h"
#include "velto/device/Screen.h"
#include "velto/device/Window.h"
#include "velto/graphics/SceneView.h"

namespace velto {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using CameraTest = Stage;

// An effect of a single blit, in which the material's shader reads the source as _MainTex. The
// tests set the material right after adding the component, before a frame can run it.
struct ImageEffect final : ScriptBehaviour {
  void OnImage(RenderTexture& source, RenderTexture* destination) override {
    Graphics::Blit(&source, destination, material.Get());
  }

  Ref<Material> material;
};

// Moves each colour channel on by one, so the number of passes can be read from the result: red
// (1,0,0) becomes (b,r,g) = (0,1,0), green, and a second pass gives (0,0,1), blue.
constexpr std::string_view kRotateChannels = R"(texture _MainTex black
@pass
@fragment
void main() { fragColor = texture(_MainTex, vUv).brga; })";

// Step alone must not open a context for a view with nothing in it. The read in At is what forces
// one, and it still has to find the background colour.
TEST_F(CameraTest, AnEmptyViewNeedsNoContextUntilSomebodyLooks) {
  camera_->SetBackgroundColor(Color::Blue());
  engine_->Step();
  EXPECT_FALSE(Window::HasContext());
  EXPECT_THAT(At(0, 0), Looks(Color::Blue()));
}

TEST_F(CameraTest, ConvertsBetweenWorldAndScreen) {
  camera_->SetOrthographic(false);
  camera_->SetFieldOfView(90);
  camera_->SetRect({0.5f, 0, 0.5f, 1});
  // The camera has the right half of a 64 by 64 screen, so its aspect is 0.5. At distance 10 a
  // field of 90 degrees reaches 10 units up and 5 to the side, which puts (5, 10) in the top right
  // corner, (64, 64), with the distance as z.
  EXPECT_THAT(camera_->WorldToScreenPoint({5, 10, 0}), IsAt(Vector3(64, 64, 10)));
  // Two units behind the camera the depth is negative rather than clamped.
  EXPECT_THAT(camera_->WorldToViewportPoint({0, 0, -12}), IsAt(Vector3(0.5f, 0.5f, -2)));

  camera_->GetTransform().SetEulerAngles({20, 130, 5});
  // The uneven and mirrored scale is there to upset a view matrix that takes it in wrongly; the
  // round trip has to hold in both projections.
  camera_->GetTransform().SetLocalScale({3, -1, 2});
  for (bool orthographic : {false, true}) {
    camera_->SetOrthographic(orthographic);
    const Vector3 point = camera_->ScreenToWorldPoint({40, 50, 7});
    EXPECT_THAT(camera_->WorldToScreenPoint(point), IsAt(Vector3(40, 50, 7)));
    const Ray ray = camera_->ScreenPointToRay({40, 50});
    // Going the point's own distance along the ray lands on the point only if the ray passes
    // through it and its direction has length one.
    EXPECT_THAT(ray.GetPoint(Distance(ray.origin, point)), IsAt(point));
  }
}

TEST_F(CameraTest, CamerasDrawByDepthWithinTheirRectanglesAndMasks) {
  AddQuad({0, 0, 0}, Flat(Color::Red())).GetTransform().SetLocalScale(Vector3(20));
  AddQuad({0, 0, 5}, Flat(Color::Green())).GetSceneObject().SetLayer(9);
  Camera& under = AddCamera();
  under.SetDepth(-1);
  camera_->SetCullingMask(1 << 9);
  // The colours of the lower camera stay but its depths go, so the green quad at z 5 is drawn over
  // the red one at z 0. At (3, 3) the red of the first camera is still there.
  camera_->SetClearFlags(CameraClearFlags::Depth);
  EXPECT_THAT(Shoot(), Looks(Color::Green()));
  EXPECT_THAT(At(3, 3), Looks(Color::Red()));

  // With the depths kept as well, the red surface is nearer and hides the green quad.
  camera_->SetClearFlags(CameraClearFlags::Nothing);
  EXPECT_THAT(Shoot(), Looks(Color::Red()));

  camera_->SetClearFlags(CameraClearFlags::SolidColor);
  // The view now shrinks into the top right quarter, whose middle is (2, 2), and the quad covers
  // 1.5 to 2.5 there. The clear has to stop at the rectangle: (3.5, 3.5) is black, but (-1, 2)
  // keeps its red.
  camera_->SetRect({0.5f, 0.5f, 0.5f, 0.5f});
  EXPECT_THAT(Shoot(2, 2), Looks(Color::Green()));
  EXPECT_THAT(At(3.5f, 3.5f), Looks(Color::Black()));
  EXPECT_THAT(At(-1, 2), Looks(Color::Red()));
}

TEST_F(CameraTest, CullsAndTellsWhatItSees) {
  std::vector<std::string> calls;
  // The quad reaches from 3.9 to 5.9, so a sliver of it is inside the edge at 4. Moved to 5.1 it
  // starts at 4.1 and is out of view.
  MeshRenderer& quad = AddQuad({4.9f, 0, 0}, Flat(Color::Red()));
  auto& hooks = quad.GetSceneObject().AddComponent<Hooks>();
  auto& cameraHooks = camera_->GetSceneObject().AddComponent<Hooks>();
  hooks.on = cameraHooks.on = [&](const std::string& call) { calls.push_back(call); };
  engine_->Step();
  EXPECT_TRUE(quad.IsVisible());
  EXPECT_THAT(calls, ElementsAre("before culling", "shown", "will draw", "after drawing"));

  calls.clear();
  cameraHooks.SetEnabled(false);
  engine_->Step();
  quad.GetTransform().SetPosition({5.1f, 0, 0});
  // Taken after the last frame that shows the quad, so that both frames below must add no draw
  // call at all.
  const auto drawCalls = Graphics::GetDrawCallCount();
  engine_->Step();
  engine_->Step();
  // The first call comes from the frame before the move. Two frames pass with the quad outside,
  // yet "hidden" is told once, on the change.
  EXPECT_THAT(calls, ElementsAre("will draw", "hidden"));
  EXPECT_EQ(Graphics::GetDrawCallCount(), drawCalls);
}

TEST_F(CameraTest, HooksMayDestroyOrRenderAnything) {
  const Handle<MeshRenderer> victim = &AddQuad({0, 0, 0}, Flat(Color::Red()));
  auto& hooks = AddQuad({2, 0, 0}, Flat(Color::Green())).GetSceneObject().AddComponent<Hooks>();
  // The hook runs in the middle of a frame that has already found both quads visible. The victim
  // must drop out of that same frame, and the nested Render must be refused with an error while
  // the outer one goes on to draw the green quad.
  hooks.on = [&](const std::string& call) {
    if (call != "will draw") return;
    DestroyImmediate(&victim->GetSceneObject());
    Camera::GetCurrent()->Render();
  };
  EXPECT_THAT(Shoot(), Looks(Color::Black()));
  EXPECT_THAT(At(2, 0), Looks(Color::Green()));
  EXPECT_THAT(log_.TakeErrors(), ElementsAre(HasSubstr("drawing already")));

  // Now the camera itself goes while it is drawing, and the frame must end without the green quad.
  hooks.on = [&](const std::string&) { DestroyImmediate(camera_.Get()); };
  EXPECT_THAT(Shoot(2, 0), Looks(Color::Black()));
}

TEST_F(CameraTest, ImageEffectsChainInComponentOrder) {
  // Placed off the middle so that an image turned upside down by an effect would show the quad at
  // y -2 instead.
  AddQuad({0, 2, 0}, Flat(Color::Red()));
  const auto addEffect = [&] {
    camera_->GetSceneObject().AddComponent<ImageEffect>().material = FromCode(kRotateChannels);
  };
  addEffect();
  EXPECT_THAT(Shoot(0, 2), Looks(Color::Green()));
  addEffect();
  EXPECT_THAT(Shoot(0, 2), Looks(Color::Blue()));
  // In the quarter view, offsets from the middle (2, 2) are halved, so the quad at (0, 2) appears
  // at (2, 3).
  camera_->SetRect({0.5f, 0.5f, 0.5f, 0.5f});
  EXPECT_THAT(Shoot(2, 3), Looks(Color::Blue()));
  EXPECT_THAT(At(0, 2), Looks(Color::Black()));
}

// A red line across the screen, as a level designer's drawing.
struct Drawing final : ScriptBehaviour {
  void OnDrawSceneView() override {
    // Red tells the two paths apart: a line that went through the channel rotation would come out
    // green.
    SceneView::SetColor(Color::Red());
    SceneView::DrawLine({-4, kRow, 0}, {4, kRow, 0});
  }
  static constexpr float kRow = 0.0625f;  // a pixel's middle
};

TEST_F(CameraTest, SceneViewLinesKeepTheirColoursOverTheImageEffectsAndHideBehindTheScene) {
  EngineOptions options = MakeTestOptions();
  options.sceneView = true;
  Restart(std::move(options));
  camera_->GetSceneObject().SetTag("MainCamera");
  camera_->GetSceneObject().AddComponent<ImageEffect>().material = FromCode(kRotateChannels);
  SceneObject::Create("Drawing").AddComponent<Drawing>();
  // One quad stands before the line's plane at z 0 and one behind it. Both are green and turn blue
  // in the effect, while the line is tested against the scene's depths although it skips the
  // effect.
  AddQuad({2, 0, -1}, Flat(Color::Green()));
  AddQuad({-2, 2, 1}, Flat(Color::Green()));
  EXPECT_THAT(Shoot(-2, Drawing::kRow), Looks(Color::Red()));
  EXPECT_THAT(At(2, Drawing::kRow), Looks(Color::Blue())) << "the quad in front hides the line";
  EXPECT_THAT(At(-2, 2), Looks(Color::Blue())) << "the scene goes through the effect";
}

TEST_F(CameraTest, DrawsIntoSeparateColourAndDepthTextures) {
  AddQuad({0, 0, 0}, Flat(Color::Red()));
  AddQuad({0, 0, 5}, Flat(Color::Green()));
  const auto color = Make<RenderTexture>(16, 16, 0, RenderTextureFormat::ARGBHalf);
  const auto depth = Make<RenderTexture>(16, 16, 24, RenderTextureFormat::Depth);
  // With the camera at z -10, a near plane at 0 and a far one at 40, orthographic depth is the
  // distance divided by 40: the red quad gives 10 / 40 = 0.25, and the green one behind it would
  // give 0.375.
  camera_->SetNearClipPlane(0);
  camera_->SetFarClipPlane(40);
  camera_->SetTargetBuffers(color.Get(), depth.Get());
  // The screen stays black, since the camera's whole output goes to the two textures.
  EXPECT_THAT(Shoot(), Looks(Color::Black()));
  EXPECT_THAT(CenterOf(*color), Looks(Color::Red()));
  EXPECT_NEAR(CenterOf(*depth).r, 0.25f, 0.01f);
}

TEST_F(CameraTest, ATextureIsNeverSampledWhileItIsDrawnInto) {
  const auto target = Make<RenderTexture>(16, 16, 24);
  const Ref<Material> mirror = Flat(Color::White());
  // The quad's material samples the very texture that the camera draws into. The sample must read
  // as black, and the red background makes a quad that was not drawn at all show up.
  mirror->SetMainTexture(target.Get());
  AddQuad({0, 0, 0}, mirror);
  camera_->SetBackgroundColor(Color::Red());
  camera_->SetTargetTexture(target.Get());
  camera_->Render();
  EXPECT_THAT(CenterOf(*target), Looks(Color::Black()));

  Graphics::Blit(nullptr, target.Get(), Flat(Color::Red()).Get());
  // Source and destination are the same texture, so the shader must see the picture as it was
  // before the blit: red goes in and green comes out.
  Graphics::Blit(target.Get(), target.Get(), FromCode(kRotateChannels).Get());
  EXPECT_THAT(CenterOf(*target), Looks(Color::Green()));
}

// A camera that sees nothing leaves its texture as its last clear left it, and clears again after
// anything else has drawn there.
TEST_F(CameraTest, AClearComesBackAfterAnythingDrewOverIt) {
  const auto target = Make<RenderTexture>(16, 16, 24);
  const auto red = Make<RenderTexture>(16, 16, 24);
  Graphics::Blit(nullptr, red.Get(), Flat(Color::Red()).Get());
  Camera& other = AddCamera();
  // Disabled, this camera takes no part in frames and draws only when a writer below calls Render.
  // It alone sees the quad on layer 5.
  other.SetEnabled(false);
  other.SetTargetTexture(target.Get());
  other.SetCullingMask(1 << 5);
  AddQuad({0, 0, 0}, Flat(Color::Red())).GetSceneObject().SetLayer(5);
  camera_->SetCullingMask(0);
  camera_->SetTargetTexture(target.Get());
  camera_->SetBackgroundColor(Color::Blue());
  const std::pair<const char*, std::function<void()>> writers[] = {
      {"a blit", [&] { Graphics::Blit(nullptr, target.Get(), Flat(Color::Red()).Get()); }},
      {"a copy", [&] { Graphics::Blit(red.Get(), target.Get()); }},
      {"a clear",
       [&] {
         // The active texture is shared state, so it is set back to null once the clear is done.
         RenderTexture::SetActive(target.Get());
         Graphics::Clear(true, true, Color::Red());
         RenderTexture::SetActive(nullptr);
       }},
      {"a camera", [&] { other.Render(); }},
  };
  for (const auto& [writer, draw] : writers) {
    camera_->Render();
    // The second render finds its own clear untouched, which is the state that each writer then
    // has to break.
    camera_->Render();
    ASSERT_THAT(CenterOf(*target), Looks(Color::Blue())) << writer;
    draw();
    // Without this check a writer that drew nothing would let the last expectation pass for no
    // reason.
    ASSERT_THAT(CenterOf(*target), Looks(Color::Red())) << writer;
    camera_->Render();
    EXPECT_THAT(CenterOf(*target), Looks(Color::Blue())) << writer;
  }
  // A new background colour must bring the clear back too, although nothing else has drawn since.
  camera_->SetBackgroundColor(Color::Green());
  camera_->Render();
  EXPECT_THAT(CenterOf(*target), Looks(Color::Green()));
}

// Every texel of a copy is the source's, whether the driver copies it or the copy shader draws it.
TEST_F(CameraTest, APlainBlitGivesEveryTexelAsItIs) {
  constexpr int kSide = 8;
  std::vector<Color32> pattern;
  // The channels vary independently, alpha included, to expose swapped, blended or premultiplied
  // copies. Texel 0 is (0, 255, 0, 0), whose green would vanish if it were multiplied by its
  // alpha.
  for (int i = 0; i < kSide * kSide; ++i) {
    pattern.push_back({static_cast<std::uint8_t>(i * 4), static_cast<std::uint8_t>(255 - i * 3),
                       static_cast<std::uint8_t>(i * 7 % 256), static_cast<std::uint8_t>(i * 2)});
  }
  const auto picture = Make<Texture2D>(kSide, kSide);
  picture->SetFilterMode(FilterMode::Point);
  picture->SetPixels(pattern);
  picture->Apply();
  const auto read = [](RenderTexture& texture) {
    const auto pixels = Make<Texture2D>(texture.GetWidth(), texture.GetHeight());
    RenderTexture::SetActive(&texture);
    pixels->ReadPixels(
        {0, 0, static_cast<float>(texture.GetWidth()), static_cast<float>(texture.GetHeight())}, 0,
        0);
    RenderTexture::SetActive(nullptr);
    return pixels->GetPixels();
  };
  const auto source = Make<RenderTexture>(kSide, kSide);
  source->SetFilterMode(FilterMode::Point);
  Graphics::Blit(picture.Get(), source.Get());
  ASSERT_EQ(read(*source), pattern);

  const auto copy = Make<RenderTexture>(kSide, kSide, 24);
  Graphics::Blit(source.Get(), copy.Get());
  EXPECT_EQ(read(*copy), pattern);
  // A half float between 0.5 and 1 has steps of 1/2048, much finer than 1/255, so bytes come back
  // unchanged from this detour.
  const auto half = Make<RenderTexture>(kSide, kSide, 0, RenderTextureFormat::ARGBHalf);
  Graphics::Blit(source.Get(), half.Get());
  const auto back = Make<RenderTexture>(kSide, kSide);
  Graphics::Blit(half.Get(), back.Get());
  EXPECT_EQ(read(*back), pattern) << "through the copy shader";
}

// A picture copied over all of the screen stands in for its clear of colours, and the next camera
// still finds the screen's depths cleared.
TEST_F(CameraTest, APictureCopiedOverTheScreenLeavesItsDepthsClearedForTheNextCamera) {
  constexpr int kOverLayer = 9;
  AddQuad({0, 0, 5}, Flat(Color::Blue())).GetTransform().SetLocalScale(Vector3(20));
  const auto picture = Make<RenderTexture>(kSize, kSize, 24);
  camera_->SetTargetTexture(picture.Get());
  camera_->SetCullingMask(~(1 << kOverLayer));
  // The picture reaches the screen only through this hook, after the first camera has finished and
  // before the second one draws.
  camera_->GetSceneObject().AddComponent<Hooks>().on = [&](const std::string& call) {
    if (call == "after drawing") Graphics::Blit(picture.Get(), nullptr);
  };
  Camera& over = AddCamera();
  over.SetDepth(1);
  // This camera clears nothing itself, so it relies on the screen's depths having been cleared by
  // then.
  over.SetClearFlags(CameraClearFlags::Nothing);
  over.SetCullingMask(1 << kOverLayer);
  const Ref<Material> paint = Flat(Color::Red());
  MeshRenderer& quad = AddQuad({0, 0, 0}, paint);
  quad.GetSceneObject().SetLayer(kOverLayer);
  EXPECT_THAT(Shoot(), Looks(Color::Red()));
  EXPECT_THAT(At(3, 3), Looks(Color::Blue()));

  // Behind where it stood in the frame before.
  quad.GetTransform().SetPosition({0, 0, 8});
  // The quad goes from distance 10 to 18, so depths left from the last frame would reject it. The
  // new colour keeps leftover red pixels from passing for a fresh draw.
  paint->SetColor(Color::Green());
  EXPECT_THAT(Shoot(), Looks(Color::Green()));
  EXPECT_THAT(At(3, 3), Looks(Color::Blue()));
}

// An effect may turn the image it is given into a depth texture, which a failing effect after it
// leaves to be copied onto the screen: it has no colours, so the screen keeps a camera's clear.
TEST_F(CameraTest, AnImageWithoutColoursCopiedOntoTheScreenLeavesItsClear) {
  struct ToDepth final : ScriptBehaviour {
    void OnImage(RenderTexture&, RenderTexture* destination) override {
      destination->SetFormat(RenderTextureFormat::Depth);
    }
  };
  struct Failing final : ScriptBehaviour {
    void OnImage(RenderTexture&, RenderTexture*) override { throw Error("the effect fails"); }
  };
  MeshRenderer& quad = AddQuad({0, 0, 0}, Flat(Color::Red()));
  quad.GetTransform().SetLocalScale(Vector3(20));
  Camera& under = AddCamera();
  under.SetDepth(-1);
  under.SetCullingMask(0);
  under.SetBackgroundColor(Color::Blue());
  // Fills the screen with red first, so the blue expected later cannot be a leftover.
  EXPECT_THAT(Shoot(), Looks(Color::Red()));

  quad.SetEnabled(false);
  // Effects run in component order, so the format has changed by the time the second one throws.
  camera_->GetSceneObject().AddComponent<ToDepth>();
  camera_->GetSceneObject().AddComponent<Failing>();
  EXPECT_THAT(Shoot(), Looks(Color::Blue()));
  EXPECT_THAT(log_.TakeErrors(), ElementsAre(HasSubstr("the effect fails")));
}

TEST_F(CameraTest, AReplacementShaderGoesByTag) {
  // The red expected to turn green comes from the quad's own material: the default _Color here is
  // all zero and would give black.
  const Ref<Shader> replacement = Shader::Parse(R"(color _Color 0 0 0 0
@level 0
tag RenderType Opaque
@pass
@fragment
void main() { fragColor = _Color.brga; })",
                                                "replace.shader");
  AddQuad({-2, 0, 0}, Flat(Color::Red()));
  AddQuad({2, 0, 0}, Flat(Color::Red(), kSpriteShader));
  camera_->SetReplacementShader(replacement.Get(), "RenderType");
  EXPECT_THAT(Shoot(-2, 0), Looks(Color::Green()));
  EXPECT_THAT(At(2, 0), Looks(Color::Black()));
  camera_->RenderWithShader(replacement.Get(), "");
  // RenderWithShader draws the sprite quad with the replacement as well. At reads that picture,
  // whereas Shoot would run another frame that picks by RenderType again.
  EXPECT_THAT(At(2, 0), Looks(Color::Green()));
}

TEST_F(CameraTest, AReplacementByQueueGoesByTheQueueLineAsWritten) {
  const Ref<Shader> replacement = Shader::Parse(R"(@fragment
void main() { fragColor = vec4(0, 1, 0, 1); }
@level 0
queue Geometry
@pass
@level 0
queue Transparent+10
@pass)",
                                                "queues.shader");
  const Ref<Shader> raised = Shader::Parse("queue Transparent+10\n@pass", "raised.shader");
  const Ref<Shader> tagged = Shader::Parse("tag Queue Geometry\nqueue Overlay\n@pass", "t.shader");
  // The Queue tag falls back to the text of the queue line, offset included. Where a shader has
  // both, the tag answers GetTag while the queue line still sets the number.
  EXPECT_EQ(raised->GetTag("Queue"), "Transparent+10");
  EXPECT_EQ(tagged->GetTag("Queue"), "Geometry") << "its own tag comes first";
  EXPECT_EQ(tagged->GetRenderQueue(), RenderQueue::kOverlay);

  AddQuad({-2, 0, 0}, Flat(Color::Red()));
  AddQuad({2, 0, 0}, Flat(Color::Red(), kSpriteShader));
  camera_->SetReplacementShader(replacement.Get(), "Queue");
  EXPECT_THAT(Shoot(-2, 0), Looks(Color::Green()));
  EXPECT_THAT(At(2, 0), Looks(Color::Black())) << "a plain Transparent has no level";
}

TEST_F(CameraTest, AnObliqueProjectionClipsAtItsPlane) {
  AddQuad({0, 0, 0}, Flat(Color::Red()));
  camera_->SetOrthographic(false);
  // In camera space with z forward the quad is at z 10, where the plane gives 0.6y + 0.8 * 10 - 8
  // = 0.6y. The half with positive y is kept and the lower half is cut away.
  camera_->SetProjectionMatrix(camera_->CalculateObliqueMatrix({0, 0.6f, 0.8f, -8}));
  EXPECT_THAT(Shoot(0, 0.4f), Looks(Color::Red()));
  EXPECT_THAT(At(0, -0.4f), Looks(Color::Black()));
}

TEST_F(CameraTest, AssetsOutliveTheirEngineAndItsLastFrameIsSaved) {
  const Ref<Material> material = Flat(Color::White());
  const auto texture = Make<Texture2D>();
  texture->SetPixel(0, 0, Color::Yellow());
  material->SetMainTexture(texture.Get());
  const Ref<Mesh> mesh = MakePrimitiveMesh(PrimitiveType::Cube);
  const TemporaryFolder folder;
  for (const std::string& file : {std::string(), folder.PathOf("last.png")}) {
    // Restart replaces the engine, and the same material, texture and mesh must then draw in the
    // new one.
    Restart(file);
    AddQuad({0, 3, 0}, material).SetSharedMesh(mesh.Get());
    EXPECT_THAT(Shoot(0, 3), Looks(Color::Yellow()));
  }
  // The size changes after the last frame, yet the saved picture has to keep the frame as drawn.
  // World y 3 is row (3 + 4) * 8 = 56 and y -3 is row 8, counted from the bottom.
  Screen::SetResolution(32, 32);
  // Destroying the engine writes the file, so it must come before the read.
  engine_.reset();
  const Screenshot saved = Screenshot::Read(folder.PathOf("last.png"));
  EXPECT_EQ(saved.At(32, 56), Color32(255, 255, 0));
  EXPECT_EQ(saved.At(32, 8), Color32(0, 0, 0));
}

}  // namespace
}  // namespace velto
