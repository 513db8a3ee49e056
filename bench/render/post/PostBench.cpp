/*
 * Times the post-effect compose and the planar reflection, each beside similar drawing done by
 * hand with blits. Every benchmark builds a Stage, sets up the manager singleton and steps the
 * engine three times before its loop, which then calls the drawing directly without further steps.
 * Each iteration ends in Finish(), so that the time covers the drawing itself and not just the
 * issuing of commands.
 */
#include "Bench.h"
#include "render/lighting/MirrorReflectionManager.h"
#include "render/post/PostEffectManager.h"
#include "support/TestFiles.h"
#include "velto/Engine.h"
#include "velto/graphics/GpuObject.h"
#include "velto/graphics/Graphics.h"
#include "velto/graphics/MeshRenderer.h"
#include "velto/graphics/Primitives.h"
#include "velto/graphics/Texture2D.h"
#include "velto/scene/LayerMask.h"
#include "velto/scene/SceneObject.h"

using namespace velto;

namespace {

// The side of the two square targets that PlainCompose blurs through.
constexpr int kWorkSize = 1024;
constexpr int kHighBloomPass = 1;
constexpr int kReflectionWidth = 256;
constexpr int kReflectionHeight = 128;

// Waits for the drawing to finish, as reading a pixel back must.
void Finish() {
  // Made once, on the first call, and kept, so that later calls create no texture.
  static const Ref<Texture2D> pixel = Make<Texture2D>(1, 1);
  // ReadPixels reads from the active target, so the screen is made active first.
  RenderTexture::SetActive(nullptr);
  pixel->ReadPixels({0, 0, 1, 1}, 0, 0);
}

// Counts the textures and render textures made between its own making and its end, and fails the
// row if there are any: a warm compose takes every texture it needs from its own or the pool.
class TextureCounter {
 public:
  explicit TextureCounter(benchmark::State& state) : state_(state) {}
  // A copy would report its counts a second time from its own destructor.
  TextureCounter(const TextureCounter&) = delete;
  // Writes both differences to the row's counters before it judges them, so a failing row still
  // has its numbers set. One new object of either kind is enough to fail.
  ~TextureCounter() {
    const std::int64_t textures = Made(GpuObject::Kind::Texture) - textures_;
    const std::int64_t targets = Made(GpuObject::Kind::Framebuffer) - targets_;
    state_.counters["textures made"] = static_cast<double>(textures);
    state_.counters["render textures made"] = static_cast<double>(targets);
    if (textures + targets > 0) state_.SkipWithError("a warm compose made a texture");
  }

 private:
  static std::int64_t Made(GpuObject::Kind kind) { return GpuObject::GetCreatedCount(kind); }

  benchmark::State& state_;
  // The starting counts, read as the object is made. The destructor subtracts them: 12 at the
  // start and 14 at the end report 2.
  std::int64_t textures_ = Made(GpuObject::Kind::Texture);
  std::int64_t targets_ = Made(GpuObject::Kind::Framebuffer);
};

// A 1280 x 720 screen with a main camera over a few quads, one of them on the reflected layer.
struct Stage {
  Stage() : engine(MakeTestOptions()) {
    camera = &SceneObject::Create("Main").AddComponent<Camera>();
    camera->GetSceneObject().SetTag("MainCamera");
    camera->GetTransform().SetPosition({0, 3, -6});
    camera->GetTransform().SetEulerAngles({25, 0, 0});
    for (int i = 0; i < 4; ++i) {
      SceneObject& quad = CreatePrimitive(PrimitiveType::Quad);
      // The quads stand at x = -1.5, -0.5, 0.5 and 1.5, centred before the camera; only the first
      // is on the reflected layer.
      quad.GetTransform().SetPosition({static_cast<float>(i) - 1.5f, 1, 0});
      quad.SetLayer(LayerMask::NameToLayer(i == 0 ? "Reflected" : "Default"));
    }
  }

  Engine engine;
  Camera* camera = nullptr;
};

void Compose(benchmark::State& state) {
  Stage stage;
  PostEffectManager& post = PostEffectManager::Instance();
  post.Initial(1, {2, 1, 4});
  post.StartBlur({0, 1, 0}, 0.4f, 2.5f, 10);
  for (int i = 0; i < 3; ++i) stage.engine.Step();
  // Fetched once, after the steps, and composed from again in each iteration.
  RenderTexture* buffer = post.GetColorBuffer();
  const auto compose = [&] {
    post.PostRender(*stage.camera, buffer, nullptr);
    Finish();
  };
  compose();  // the driver readies its programs for these states on their first draw
  // Must come after the call above, which also runs Finish() and so makes sure its static pixel
  // texture exists. Counted from earlier, that texture alone could fail the row.
  const TextureCounter textures(state);
  const bench::AllocationCounter allocations(state);
  for (auto _ : state) compose();
}

// The plain side of the compose pair, in three blits: the buffer blurred into `middle`, `middle`
// blurred into `bloom`, and the buffer drawn to the screen by a material that reads `bloom`.
void PlainCompose(benchmark::State& state) {
  Stage stage;
  PostEffectManager& post = PostEffectManager::Instance();
  post.Initial(1, {2, 1, 4});
  for (int i = 0; i < 3; ++i) stage.engine.Step();
  RenderTexture* buffer = post.GetColorBuffer();
  const Ref<Material> blur = Material::Create("QV/ImageEffect/DownSampleAndBlurOnce");
  // No heat distortion lives, so the compose leaves the distortion out.
  const Ref<Material> uber = Material::Create("QV/ImageEffect/bloomblur");
  const Ref<RenderTexture> middle = Make<RenderTexture>(kWorkSize, kWorkSize);
  const Ref<RenderTexture> bloom = Make<RenderTexture>(kWorkSize, kWorkSize);
  // Bound once for all iterations: the blits redraw the contents of `bloom`, while the texture
  // object stays the same.
  uber->SetTexture("_Bloom", bloom.Get());
  uber->SetTexture("_BumpTex", post.GetDistortTexture());
  const auto compose = [&] {
    Graphics::Blit(buffer, middle.Get(), blur.Get(), kHighBloomPass);
    Graphics::Blit(middle.Get(), bloom.Get(), blur.Get(), kHighBloomPass);
    Graphics::Blit(buffer, nullptr, uber.Get());
    Finish();
  };
  compose();
  const bench::AllocationCounter allocations(state);
  for (auto _ : state) compose();
}

void Reflection(benchmark::State& state) {
  Stage stage;
  MirrorReflectionManager& mirror = MirrorReflectionManager::Instance();
  mirror.Init({MirrorReflectionManager::eMirrorReflectionQuality::high, 0, false});
  for (int i = 0; i < 3; ++i) stage.engine.Step();
  for (auto _ : state) {
    // Called directly on the main camera, so the time holds the reflection pass and not a whole
    // engine step.
    mirror.PreCullRender(*stage.camera);
    Finish();
  }
}

void PlainReflection(benchmark::State& state) {
  Stage stage;
  MirrorReflectionManager& mirror = MirrorReflectionManager::Instance();
  mirror.Init({MirrorReflectionManager::eMirrorReflectionQuality::high, 0, false});
  for (int i = 0; i < 3; ++i) stage.engine.Step();
  // Borrows the manager's own reflection camera with the target texture it already has, and sets
  // only its culling mask.
  Camera& camera = *mirror.GetReflectionCamera();
  camera.SetCullingMask(LayerMask::GetMask({"Reflected", "Player", "ReflectedOnly"}));
  const Ref<Material> blur = Material::Create("QV/ImageEffect/DownSampleAndBlurOnce");
  const Ref<RenderTexture> middle = Make<RenderTexture>(kReflectionWidth, kReflectionHeight, 24);
  for (auto _ : state) {
    camera.Render();
    // The blur goes to `middle` and back, so the result ends in the camera's own target. It takes
    // a second texture because one blit cannot read and draw the same one.
    Graphics::Blit(camera.GetTargetTexture(), middle.Get(), blur.Get(), kHighBloomPass);
    Graphics::Blit(middle.Get(), camera.GetTargetTexture(), blur.Get(), kHighBloomPass);
    Finish();
  }
}

const bench::Comparison kCompose(
    "post/composing bloom, warp and radial blur at High onto 1280x720, warm", Compose, PlainCompose,
    1.2);
const bench::Comparison kReflection("post/the planar reflection at High with its blur", Reflection,
                                    PlainReflection, 1.3);

}  // namespace
