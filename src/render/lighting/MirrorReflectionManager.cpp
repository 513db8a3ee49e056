/*
 * Prepares a planar reflection in one phase and draws it in another. Init starts a task that makes
 * the blur material, the camera and, after the old texture is gone, a new texture; PreCullRender
 * then uses them for the host camera it is given. The quality, the camera and the texture are the
 * shared state that gates drawing: with the quality off or either object absent, PreCullRender
 * does nothing. Two small components follow, one that makes a camera follow another and one that
 * mirrors an object's placement.
 */
#include "render/lighting/MirrorReflectionManager.h"

#include "battle/fighter/HeroComponent.h"
#include "render/post/ImageEffectSupport.h"
#include "scripting/core/BasicTool.h"
#include "velto/graphics/Graphics.h"
#include "velto/graphics/Material.h"
#include "velto/graphics/QualitySettings.h"
#include "velto/graphics/RenderTexture.h"
#include "velto/graphics/Shader.h"
#include "velto/scene/LayerMask.h"
#include "velto/scene/SceneObject.h"
#include "velto/scene/Transform.h"

using namespace velto;

namespace {

// Indexed by QualityIndex, as are the heights.
constexpr int kTextureWidths[] = {128, 256};  // low, high
constexpr int kTextureHeights[] = {64, 128};
constexpr int kDepthBits = 24;
constexpr int kHighBlurPass = 1;
constexpr int kLowBlurPass = 0;
constexpr std::string_view kBlurShader = "QV/ImageEffect/DownSampleAndBlurOnce";
constexpr std::string_view kPlayerHolder = "UltimateBattleCamPlayer";

const PropertyId kReflectionTexture("_PlanarReflectionTex");

Handle<MirrorReflectionManager> instance;

// 0 at 0, unlike the engine's sign.
float Sgn(float value) { return value > 0 ? 1.0f : value < 0 ? -1.0f : 0.0f; }

bool IsPvp() { return BasicTool::GetIsPVP(); }

// Runs its function when it goes out of scope, also through an exception.
template <class F>
struct ScopeExit {
  F run;
  ~ScopeExit() { run(); }
};

}  // namespace

void MirrorReflectionManager::Describe(Class<MirrorReflectionManager>& c) {
  c.Base<ScriptBehaviour>();
}

MirrorReflectionManager& MirrorReflectionManager::Instance() {
  if (!instance) {
    SceneObject& holder = SceneObject::Create("MirrorReflectionManager");
    holder.KeepAcrossLoads();
    instance = &holder.AddComponent<MirrorReflectionManager>();
  }
  return *instance;
}

// Stops the former build first, so that it cannot wake after its wait and make a texture next to
// the new one. Switching off sets the quality at once, which stops drawing right away, while the
// texture itself goes at the end of the frame.
void MirrorReflectionManager::Init(Config config) {
  if (build_) build_->Stop();
  build_ = nullptr;
  // Stored before the build starts, because Build reads it again after its wait.
  config_ = config;
  if (config.Quality == eMirrorReflectionQuality::off) {
    quality_ = eMirrorReflectionQuality::off;
    StartTask(ReleaseTexture());
    return;
  }
  reflectedLayers_ = LayerMask::GetMask({"Reflected", "Player", "ReflectedOnly"});
  build_ = StartTask(Build());
  InitPlayerTrans();
}

Task MirrorReflectionManager::Build() {
  blur_ = image_effects::MakeMaterial(kBlurShader);
  // Both tests are needed: Clear resets the flag while the camera may still exist, and the camera
  // can be gone while the flag is still set.
  if (!cameraCreated_ || !camera_) CreateCamera();
  co_await StartTask(ReleaseTexture());
  // Set before the texture is made, since its size follows from the quality.
  quality_ = config_.Quality;
  ignoreMask_ = config_.ReflectionIgnoreLayerMask;
  if (quality_ != eMirrorReflectionQuality::off) GenQualityTextures();
}

void MirrorReflectionManager::CreateCamera() {
  SceneObject& holder = SceneObject::Create("MirrorReflectionCamera");
  Camera& camera = holder.AddComponent<Camera>();
  // Disabled, so that it draws when PreCullRender calls Render and not as a camera of its own in
  // the frame.
  camera.SetEnabled(false);
  camera.SetClearFlags(CameraClearFlags::SolidColor);
  holder.AddComponent<FlareLayer>();
  camera_ = &camera;
  cameraCreated_ = true;
}

Task MirrorReflectionManager::ReleaseTexture() {
  // This reference holds the texture across the wait, whatever happens to the member meanwhile.
  // The camera is detached before the wait, so it no longer targets a texture about to be
  // destroyed.
  const Ref<RenderTexture> detached = texture_;
  if (camera_ && camera_->GetTargetTexture() == detached.Get()) camera_->SetTargetTexture(nullptr);
  co_await EndOfFrame{};
  // A build that began meanwhile may have made a new texture: only the detached one goes.
  if (texture_ == detached) texture_ = nullptr;
  if (detached) Destroy(detached.Get());
}

void MirrorReflectionManager::Clear() {
  if (!camera_) return;
  // Stops PreCullRender at once and makes the next Build create a fresh camera.
  cameraCreated_ = false;
  StartTask(ReleaseTexture());
}

int MirrorReflectionManager::QualityIndex() const {
  // Low and off both give 0, so the result is a valid index although off itself is -1.
  return quality_ == eMirrorReflectionQuality::high ? 1 : 0;
}

void MirrorReflectionManager::GenQualityTextures() {
  // Destroys a leftover texture immediately, unlike ReleaseTexture, which waits for the end of the
  // frame.
  if (texture_) Destroy(texture_.Get());
  const int index = QualityIndex();
  texture_ = Make<RenderTexture>(kTextureWidths[index], kTextureHeights[index], kDepthBits);
  texture_->SetName("PlanarReflectionTexture");
  texture_->SetFilterMode(FilterMode::Trilinear);
  texture_->Create();
  if (camera_) camera_->SetTargetTexture(texture_.Get());
}

// Records the mode that PreCullRender compares against. In PvP, or when no player is found, the
// earlier handle stays; PreCullRender ignores it in PvP and takes a ground height of 0.
void MirrorReflectionManager::InitPlayerTrans() {
  isPvp_ = IsPvp();
  if (isPvp_) return;
  if (SceneObject* holder = SceneObject::Find(kPlayerHolder)) {
    if (auto* player = holder->GetComponent<HeroComponent>()) player_ = player;
  }
}

// The normal (x, y, z) must have length 1, or the result also scales. With the plane (0, 1, 0,
// -0.07), a point at height 1 goes to -1 + 0.14 = -0.86, as far below 0.07 as it was above.
Matrix4x4 MirrorReflectionManager::ReflectionMatrix(Vector4 p) {
  Matrix4x4 m(1);
  // m[column][row]
  m[0] = {1 - 2 * p.x * p.x, -2 * p.y * p.x, -2 * p.z * p.x, 0};
  m[1] = {-2 * p.x * p.y, 1 - 2 * p.y * p.y, -2 * p.z * p.y, 0};
  m[2] = {-2 * p.x * p.z, -2 * p.y * p.z, 1 - 2 * p.z * p.z, 0};
  m[3] = {-2 * p.w * p.x, -2 * p.w * p.y, -2 * p.w * p.z, 1};
  return m;
}

Matrix4x4 MirrorReflectionManager::ObliqueProjection(Matrix4x4 m, Vector4 clip) {
  // The far corner of the view volume on the plane's side, taken back to view space. Scaling the
  // plane against it keeps that corner at the far limit.
  const Vector4 q = Inverse(m) * Vector4(Sgn(clip.x), Sgn(clip.y), 1, 1);
  const Vector4 c = clip * (2.0f / Dot(clip, q));
  // If the plane passes through that corner, the division gives no finite result, and the ordinary
  // projection is used.
  if (!IsFinite(c)) return m;
  // Replaces only the depth row, so x, y and w stay as they were. For near 1 and far 2, the plane
  // (0, 0, -1, -1) scales to (0, 0, -4, -4), and the row becomes (0, 0, -3, -4): the same as
  // before, as that plane is already the near one.
  for (int column = 0; column < 4; ++column) m[column][2] = c[column] - m[column][3];
  return m;
}

void MirrorReflectionManager::PreCullRender(Camera& host) {
  Camera* mirror = camera_.Get();
  if (quality_ == eMirrorReflectionQuality::off || !cameraCreated_ || !mirror || !texture_) return;
  const Handle<Camera> hostHandle(&host);

  mirror->SetClearFlags(host.GetClearFlags());
  mirror->SetBackgroundColor(host.GetBackgroundColor());
  image_effects::CopyLens(*mirror, host);

  // The mode can change between frames, and the player is looked up again only then.
  if (IsPvp() != isPvp_) InitPlayerTrans();
  const float height = isPvp_ || !player_ ? 0.0f : player_->GetGroundHeight();

  const Vector3 normal(0, 1, 0);
  const Vector3 point(0, height, 0);
  // Ground at height 2 gives w = -2.07, a plane at y = 2.07. A host camera at height 5 is then
  // reflected to 4.14 - 5 = -0.86.
  const Vector4 plane(normal, -Dot(normal, point) - kClipPlaneOffset);
  const Matrix4x4 reflection = ReflectionMatrix(plane);
  Transform& place = mirror->GetTransform();
  const Vector3 hostPosition = host.GetTransform().GetPosition();
  const Vector3 reflected = MultiplyPoint3x4(reflection, hostPosition);

  // World points are reflected first and then seen by the host's view. The reflection reverses the
  // winding of triangles, which is why culling is inverted around the render.
  const Matrix4x4 view = host.GetWorldToCameraMatrix() * reflection;
  mirror->SetWorldToCameraMatrix(view);
  // The same raised plane in view space, with its normal towards the side that is kept, so that
  // geometry below the ground does not show in the reflection.
  const Vector3 clipPoint = MultiplyPoint3x4(view, point + normal * kClipPlaneOffset);
  const Vector3 clipNormal = Normalized(MultiplyVector(view, normal));
  const Vector4 clip(clipNormal, -Dot(clipPoint, clipNormal));
  mirror->SetProjectionMatrix(ObliqueProjection(host.GetProjectionMatrix(), clip));

  const Vector3 hostAngles = host.GetTransform().GetEulerAngles();
  // The ignore mask counts only when all layers are reflected; otherwise the chosen layers alone
  // decide.
  mirror->SetCullingMask(reflectedLayers_ == LayerMask::kEverything
                             ? host.GetCullingMask() & ~ignoreMask_
                             : reflectedLayers_);
  const int pixelLights = QualitySettings::GetPixelLightCount();
  {
    // Whatever the render does, the engine is left as it was.
    Graphics::SetCullingInverted(true);
    place.SetPosition(reflected);
    place.SetEulerAngles({0, hostAngles.y, hostAngles.z});
    if (m_DisablePixelLights) QualitySettings::SetPixelLightCount(0);
    // Declared after the changes and before the render, so it undoes them on every way out of this
    // block. The camera is tested again in case the render ended it.
    const ScopeExit restore{[&] {
      if (m_DisablePixelLights) QualitySettings::SetPixelLightCount(pixelLights);
      if (camera_) camera_->GetTransform().SetPosition(hostPosition);
      Graphics::SetCullingInverted(false);
    }};
    mirror->Render();
  }
  if (!camera_ || !texture_) return;
  if (blur_ && Shader::GetGlobalMaximumLod() > kBlurLod) Blur();
  // Published last, so that shaders get the texture after any blur has been written back to it.
  Shader::SetGlobalTexture(kReflectionTexture, texture_.Get());
}

// Needs a material and a texture, which PreCullRender has tested. The temporary has the texture's
// own size, and the result ends in the texture.
void MirrorReflectionManager::Blur() const {
  const int index = QualityIndex();
  const int pass = quality_ == eMirrorReflectionQuality::high ? kHighBlurPass : kLowBlurPass;
  const Ref<RenderTexture> temporary =
      RenderTexture::GetTemporary(kTextureWidths[index], kTextureHeights[index], kDepthBits);
  image_effects::BlurBothWays(*blur_, pass, *texture_, *temporary, *texture_);
  RenderTexture::ReleaseTemporary(temporary.Get());
}

void CameraClone::Describe(Class<CameraClone>& c) {
  c.Base<ScriptBehaviour>()
      .Doc("Keeps its camera where another is, every frame.")
      .Method("Sync", &CameraClone::Sync)
      .Method("SetCullingMask(mask)", &CameraClone::SetCullingMask)
      .Field("origin", &CameraClone::origin)
      .Field("clearFlags", &CameraClone::clearFlags)
      .Field("cullingMask", &CameraClone::cullingMask)
      .Field("depth", &CameraClone::depth);
}

void CameraClone::OnCreated() {
  own_ = GetComponent<Camera>();
  // Does nothing yet if `origin` has not been set; a later sync before culling catches up.
  Sync();
}

// Placement and field of view come from the other camera, while depth, clearing and layers come
// from this component's fields. With either camera absent, nothing changes.
void CameraClone::Sync() {
  Camera* from = origin.Get();
  Camera* own = own_.Get();
  if (!from || !own) return;
  image_effects::CopyPlacement(*own, *from);
  own->SetFieldOfView(from->GetFieldOfView());
  own->SetDepth(static_cast<float>(depth));
  own->SetClearFlags(clearFlags);
  own->SetCullingMask(cullingMask);
}

void DoCamMirror::Describe(Class<DoCamMirror>& c) {
  c.Base<ScriptBehaviour>()
      .Doc("Mirrors its object's placement across the plane x = 0.")
      .Method("DoMirror", &DoCamMirror::DoMirror);
}

void DoCamMirror::DoMirror() {
  Transform& transform = GetTransform();
  const Vector3 position = transform.GetPosition();
  const Vector3 angles = transform.GetEulerAngles();
  transform.SetPosition({-position.x, position.y, position.z});
  // Angles (10, 30, 0) become (10, 330, 360); mirroring again gives back (10, 30, 0).
  transform.SetEulerAngles({angles.x, 360 - angles.y, 360 - angles.z});
}
