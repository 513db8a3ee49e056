/*
 * Draws extra views of the scene into textures and hands them to shaders, mostly as global
 * textures and for water and glass through their materials. The components share a pattern: make a
 * helper camera and a texture, keep the camera in step with a host camera, then publish the
 * texture. Some helper cameras sit on inactive objects and are drawn by an explicit call with a
 * replacement shader. Others are set up as ordinary cameras with a target texture. Several views
 * depend on the global maximum LOD and are left out or no longer updated when it is low.
 */
#include "render/post/DepthViews.h"

#include <algorithm>

#include "render/post/ImageEffectSupport.h"
#include "velto/core/Log.h"
#include "velto/device/Screen.h"
#include "velto/graphics/Renderer.h"
#include "velto/graphics/Shader.h"
#include "velto/scene/SceneObject.h"
#include "velto/scene/Time.h"
#include "velto/scene/Transform.h"

using namespace velto;

namespace {

constexpr int kDepthBits = 24;
constexpr float kDepthFarPlane = 32;
constexpr float kIceFarPlane = 100;
// Taken off the host camera's depth: a host at 0 gives its helper -2 here, or -1 with the next
// constant.
constexpr int kBelowHostForDepth = 2;
constexpr int kBelowHostForViews = 1;
// Divisors of the screen size, picked by Index: at 1920 x 1080 the low environment map is 480 x
// 270 and the high one 960 x 540.
constexpr int kEnvironmentDivisors[] = {4, 2};  // low, high
constexpr int kPlayerDivisors[] = {2, 1};
constexpr std::string_view kEnvironmentDepthShader = "QV/CreatDepthPlayerMap12";
constexpr std::string_view kPlayerDepthShader = "QV/CreatDepthPlayerMap";
constexpr std::string_view kTestDepthShader = "Unlit/TestDepthshader";
// The order matters: SwitchOffEffects takes the list from its start, and switchedOff_ uses the
// same indices.
constexpr const char* kWaterfallEffects[WaterfallDistort::kEffectCount] = {
    "effect_byzhid_pubu/effect_byzhid_pubu04", "effect_byzhid_pubu/effect_byzhid_pubu05",
    "effect_byzhid_pubu/effect_byzhid_pubu06", "effect_byzhid_pubu/effect_byzhid_pubu_lizi",
    "effect_byzhid_pubu/effect_byzhid_cjfw"};
constexpr int kWaterfallDistortions = 3;  // the first three; then the particles

const PropertyId kEnvironmentDepth("_DepthTexturePlayerss");
const PropertyId kPlayerDepth("_DepthTexturePlayerssmana");
const PropertyId kIceView("_GrabTextureFromIceCam");
const PropertyId kWaterfallView("_MainTexDistort");
const PropertyId kWaterDepth("_DepthTexture");
const PropertyId kGlassReflection("_ReflectionTex");

// One texture shared by the FastGlass components, whichever of them makes it first.
Ref<RenderTexture> glassTexture;

int Index(DepthRenderLev level) { return level == DepthRenderLev::low ? 0 : 1; }

// A fraction of a tiny screen is still a pixel.
Ref<RenderTexture> MakeView(int width, int height, const char* name = nullptr) {
  Ref<RenderTexture> texture =
      Make<RenderTexture>(std::max(width, 1), std::max(height, 1), kDepthBits);
  if (name) texture->SetName(name);
  return texture;
}

bool SwitchOff(const char* path) {
  SceneObject* found = SceneObject::Find(path);
  // The result tells callers whether to try again, as the object may not be in the scene yet.
  if (found) found->SetActive(false);
  return found != nullptr;
}

}  // namespace

void BattleShadowSwitch::Update() {
  // Once an object has been found its flag stays set, which ends the search by path for it.
  if (!enemyDone_) enemyDone_ = SwitchOff("UltimateBattleCamEnemy/shadow");
  if (!playerDone_) playerDone_ = SwitchOff("UltimateBattleCamPlayer/shadow");
}

void DepthMapCamera::MakeCamera(std::string_view shader, Transform* parent) {
  shader_ = image_effects::FindShader(shader);
  Camera& camera = image_effects::MakeCamera(GetName() + " depth", parent);
  camera.SetCullingMask(image_effects::AllLayersBut({"Effect"}));
  camera.SetBackgroundColor(Color::White());
  // The object is switched off because Draw renders this camera explicitly.
  camera.GetSceneObject().SetActive(false);
  camera_ = &camera;
}

// Needs MakeCamera to have run, or the texture has no camera drawing into it. That is why the
// subclasses make the camera in OnCreated and the texture in OnFirstFrame.
void DepthMapCamera::MakeTexture(int divisor) {
  texture_ = MakeView(Screen::GetWidth() / divisor, Screen::GetHeight() / divisor);
  if (camera_) camera_->SetTargetTexture(texture_.Get());
}

// The camera and the texture must exist; both callers test them first. The lens is copied at each
// call so that changes of the host's view carry over, while the far plane stays at its own fixed
// distance.
void DepthMapCamera::Draw(const Camera& host, const PropertyId& global) {
  Camera& camera = *camera_;
  camera.SetDepth(host.GetDepth() - kBelowHostForDepth);
  camera.SetClearFlags(CameraClearFlags::SolidColor);
  camera.SetFieldOfView(host.GetFieldOfView());
  camera.SetAspect(host.GetAspect());
  camera.SetNearClipPlane(host.GetNearClipPlane());
  camera.SetFarClipPlane(kDepthFarPlane);
  camera.RenderWithShader(shader_.Get(), "Queue");
  // Published after the render, so the global name refers to the map just drawn.
  Shader::SetGlobalTexture(global, texture_.Get());
}

void DepthManagerEnv::Describe(Class<DepthManagerEnv>& c) {
  c.Base<ScriptBehaviour>().Field("_renderLevi", &DepthManagerEnv::_renderLevi, Stored);
}

void DepthManagerEnv::OnCreated() { MakeCamera(kEnvironmentDepthShader, nullptr); }

void DepthManagerEnv::OnFirstFrame() { MakeTexture(kEnvironmentDivisors[Index(_renderLevi)]); }

void DepthManagerEnv::OnBeforeCulling() {
  Camera* camera = camera_.Get();
  const Camera* host = GetComponent<Camera>();
  if (!camera || !host || !texture_) return;
  // This camera was made without a parent, so its placement has to be copied before each draw.
  image_effects::CopyPlacement(*camera, *host);
  camera->SetOrthographic(host->IsOrthographic());
  camera->SetOrthographicSize(host->GetOrthographicSize());
  Log::Info("{0} shadow", Time::GetTime());
  Draw(*host, kEnvironmentDepth);
}

void DepthManagerEnv::OnDestroyed() {
  if (texture_) DestroyImmediate(texture_.Get());
}

void DepthManagersPlayer::Describe(Class<DepthManagersPlayer>& c) {
  c.Base<ScriptBehaviour>().Field("_renderLev", &DepthManagersPlayer::_renderLev, Stored);
}

// As a child of this object the camera moves along with it, so OnLateFrame copies no placement.
void DepthManagersPlayer::OnCreated() { MakeCamera(kPlayerDepthShader, &GetTransform()); }

void DepthManagersPlayer::OnFirstFrame() { MakeTexture(kPlayerDivisors[Index(_renderLev)]); }

void DepthManagersPlayer::OnLateFrame() {
  const Camera* host = GetComponent<Camera>();
  if (camera_ && host && texture_) Draw(*host, kPlayerDepth);
}

void CreatIceTex::Describe(Class<CreatIceTex>& c) { c.Base<ScriptBehaviour>(); }

void CreatIceTex::OnFirstFrame() {
  // Decided once: if the limit is too low at the first frame, no camera or texture is made, and
  // raising it later does not start the view.
  isOn_ = Shader::GetGlobalMaximumLod() > kLeastLod;
  if (!isOn_) return;
  SceneObject* holder = SceneObject::Find("IceCamera");
  Camera* camera = holder ? holder->GetComponent<Camera>() : nullptr;
  if (!camera) {
    // An object of this name already in the scene is reused, and is given a camera if it has none.
    camera = holder ? &holder->AddComponent<Camera>() : &image_effects::MakeCamera("IceCamera");
  }
  camera->SetCullingMask(image_effects::AllLayersBut({"Effect", "Distort"}));
  camera->SetBackgroundColor(Color::White());
  texture_ = MakeView(kSize, kSize, "IceTexture");
  camera->SetTargetTexture(texture_.Get());
  camera_ = camera;
  // Taken once, so a different main camera chosen later is not followed.
  host_ = Camera::GetMain();
}

void CreatIceTex::OnEveryFrame() {
  Camera* camera = camera_.Get();
  const Camera* host = host_.Get();
  // The limit is tested again because it can drop during play; the camera then stops following its
  // host.
  if (!isOn_ || Shader::GetGlobalMaximumLod() <= kLeastLod || !camera || !host) return;
  camera->SetDepth(host->GetDepth() - kBelowHostForDepth);
  image_effects::CopyPlacement(*camera, *host);
  camera->SetOrthographic(host->IsOrthographic());
  camera->SetOrthographicSize(host->GetOrthographicSize());
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetFieldOfView(host->GetFieldOfView());
  camera->SetAspect(host->GetAspect());
  camera->SetFarClipPlane(kIceFarPlane);
  camera->SetNearClipPlane(host->GetNearClipPlane());
  Shader::SetGlobalTexture(kIceView, texture_.Get());
}

void CreatIceTex::OnDestroyed() {
  if (texture_) Destroy(texture_.Get());
  if (camera_) Destroy(camera_.Get());
}

void WaterManager::Describe(Class<WaterManager>& c) {
  c.Base<ScriptBehaviour>()
      .Doc("Gives the water material the depth texture that its camera draws.")
      .Field("replacementShader", &WaterManager::replacementShader, Stored)
      .Field("mat", &WaterManager::mat)
      .Method("ReStart", &WaterManager::ReStart);
}

void WaterManager::OnCreated() {
  if (replacementShader) {
    // The shader found by name replaces the assigned one; if the search fails, the assigned one
    // stays.
    if (Ref<Shader> found = Shader::Find(replacementShader->GetName())) replacementShader = found;
  }
  texture_ = MakeView(Screen::GetWidth(), Screen::GetHeight(), "SurfaceTexture");
  texture_->Create();
  Camera& camera = image_effects::MakeCamera("SurfaceCamera", &GetTransform());
  // The depth, lens and culling mask are copied only here, so later changes to the host do not
  // reach this camera.
  if (const Camera* host = GetComponent<Camera>()) {
    camera.SetDepth(host->GetDepth() - kBelowHostForViews);
    image_effects::CopyLens(camera, *host);
    camera.SetCullingMask(host->GetCullingMask());
  }
  camera.SetClearFlags(CameraClearFlags::SolidColor);
  camera.GetSceneObject().SetActive(false);
  camera.SetTargetTexture(texture_.Get());
  camera_ = &camera;
}

void WaterManager::ReStart() {
  // Making the texture does not give it to the material; this call does, and it has to be repeated
  // if mat is replaced.
  if (mat) mat->SetTexture(kWaterDepth, texture_.Get());
}

void WaterManager::OnLateFrame() {
  if (Camera* camera = camera_.Get())
    camera->RenderWithShader(replacementShader.Get(), "RenderType");
}

void WaterManager::OnDestroyed() {
  // Detached first, so that the camera is not left with a released texture as its target.
  if (camera_) camera_->SetTargetTexture(nullptr);
  if (texture_) texture_->Release();
}

void WaterfallDistort::Describe(Class<WaterfallDistort>& c) { c.Base<ScriptBehaviour>(); }

void WaterfallDistort::MakeTexture() {
  texture_ = MakeView(Screen::GetWidth() / 2, Screen::GetHeight() / 2);
  if (camera_) camera_->SetTargetTexture(texture_.Get());
}

void WaterfallDistort::OnFirstFrame() {
  // OnEnabled does nothing until this is set, so the first texture is made here and not twice.
  started_ = true;
  MakeTexture();
}

void WaterfallDistort::OnEnabled() {
  // Disabling destroyed the texture and switched the camera off with it.
  if (!started_) return;
  MakeTexture();
  if (camera_) camera_->SetEnabled(true);
}

void WaterfallDistort::OnAfterDrawing() {
  // At or below this limit the view is not updated and the effects that would use it are switched
  // off instead.
  if (Shader::GetGlobalMaximumLod() <= kViewLod) return SwitchOffEffects();
  Camera* host = Camera::GetMain();
  if (!host || !texture_) return;
  // Made on first need, once there is a main camera to hang it on. Later passes reuse it and only
  // refresh its settings.
  if (!camera_) {
    camera_ = &image_effects::MakeCamera("WaterFall Camera", &host->GetTransform());
    camera_->SetTargetTexture(texture_.Get());
  }
  Camera& camera = *camera_;
  camera.SetCullingMask(image_effects::AllLayersBut({"Water", "Player", "Effect", "Distort"}));
  camera.SetDepth(host->GetDepth() - kBelowHostForViews);
  camera.SetClearFlags(CameraClearFlags::Skybox);
  camera.SetFieldOfView(host->GetFieldOfView());
  camera.SetAspect(host->GetAspect());
  camera.SetFarClipPlane(host->GetFarClipPlane());
  camera.SetNearClipPlane(host->GetNearClipPlane());
  Shader::SetGlobalTexture(kWaterfallView, texture_.Get());
}

void WaterfallDistort::SwitchOffEffects() {
  const bool particlesToo = Shader::GetGlobalMaximumLod() <= kParticlesLod;
  // All five effects go at or below kParticlesLod; above it just the first three, and the
  // particles stay.
  const int count = particlesToo ? std::ssize(kWaterfallEffects) : kWaterfallDistortions;
  for (int index = 0; index < count; ++index) {
    // Tried again on each call until the object is found, then left alone.
    if (!switchedOff_[index]) switchedOff_[index] = SwitchOff(kWaterfallEffects[index]);
  }
}

void WaterfallDistort::OnDisabled() {
  if (camera_) {
    // The camera must let go of the texture before it is destroyed below.
    camera_->SetTargetTexture(nullptr);
    camera_->SetEnabled(false);
  }
  if (texture_) DestroyImmediate(texture_.Get());
  // The empty reference makes OnAfterDrawing return early until OnEnabled has made a new texture.
  texture_ = nullptr;
}

void FastGlass::Describe(Class<FastGlass>& c) {
  c.Base<ScriptBehaviour>().Field("renderCamera", &FastGlass::renderCamera, Stored);
}

RenderTexture* FastGlass::GetSharedTexture() { return glassTexture.Get(); }

void FastGlass::OnWillDraw() {
  Camera* camera = renderCamera.Get();
  if (!camera) return;
  // The reference can outlast the texture itself, so both are tested. Only the component that
  // makes the texture points its camera at it; the others show that same view.
  if (!glassTexture || !glassTexture->IsAlive()) {
    glassTexture = MakeView(kSize, kSize);
    camera->SetTargetTexture(glassTexture.Get());
  }
  const auto* renderer = GetComponent<Renderer>();
  if (!renderer) return;
  for (const Ref<Material>& material : renderer->GetSharedMaterials()) {
    const Shader* shader = material ? material->GetShader() : nullptr;
    if (shader && (shader->GetName() == "QV/Glass" || shader->GetName() == "QV/Glass_Light")) {
      // Shared materials are changed, so other renderers using the same material show the
      // reflection too.
      material->SetTexture(kGlassReflection, glassTexture.Get());
    }
  }
}

void TestDepthMap::Describe(Class<TestDepthMap>& c) { c.Base<ScriptBehaviour>(); }

void TestDepthMap::OnFirstFrame() {
  if (auto* camera = GetComponent<Camera>()) {
    // Set once at the first frame, and the camera keeps it from then on.
    camera->SetReplacementShader(image_effects::FindShader(kTestDepthShader).Get(), "RenderType");
  }
}

void RenderToCubemap::Describe(Class<RenderToCubemap>& c) {
  using Self = RenderToCubemap;
  c.Base<ScriptBehaviour>()
      .Field("cubemap", &Self::cubemap, Stored)
      .Field("faceSize", &Self::faceSize, Stored)
      .Field("far", &Self::far, Stored)
      .Field("layerMask", &Self::layerMask, Stored)
      .Field("replacementShader", &Self::replacementShader, Stored)
      .Field("source", &Self::source, Stored)
      .Field("minDepth", &Self::minDepth, Stored)
      .Field("camera", &Self::camera, Stored);
}
