/*
 * Turns the device's profile and a scene's limits into render settings. DataLoaded stores the
 * profile in PerformanceInfo; SceneLoaded clones it, loads the scene's asset and passes both to
 * ApplyLimits, which lowers the reflection and post-processing and hands the result to Apply.
 * Apply writes the shared State, sets shader LOD and culling, and adds or removes trigger
 * components on the camera. Those triggers call back into Update and OnPreCull during the frame. A
 * request number decides whether a late scene load still counts.
 */
#include "render/quality/RenderLevelManager.h"

#include <algorithm>

#include "render/lighting/DynamicPointLightManager.h"
#include "render/lighting/MirrorReflectionManager.h"
#include "render/post/PostEffectManager.h"
#include "render/quality/ParticleLevel.h"
#include "render/quality/RenderGlobals.h"
#include "render/quality/RenderLevelManagerTriggers.h"
#include "resources/XRes.h"
#include "scripting/core/GLog.h"
#include "velto/core/Text.h"
#include "velto/device/SystemInfo.h"
#include "velto/graphics/Camera.h"
#include "velto/graphics/QualitySettings.h"
#include "velto/graphics/Shader.h"
#include "velto/graphics/Texture2D.h"
#include "velto/scene/LayerMask.h"
#include "velto/scene/SceneObject.h"

using namespace velto;

namespace {

using Info = RenderLevelInfoObject;

constexpr std::string_view kSceneAssetPrefix = "data/LevelInfosData/RenderLevelInfo_";
constexpr std::string_view kNoMainCamera = "Current scene has NO main camera! : {0}";
constexpr int kLayerBits = 31;

struct Process {
  bool isSetUp = false;
  RenderLevelManager::State state;
  Ref<RenderLevelManager> instance;
  // Number of the newest scene request. SceneLoaded and OnLoadScene raise it, and ApplyLimits
  // drops a result that carries an older number.
  std::uint64_t lastRequest = 0;
};

Process& GetProcess() {
  static Process process;
  return process;
}

// The lower bound is the Off value, -1. With highest at 1, a script's 5 becomes 1 and its -7
// becomes -1.
int ClampQuality(int quality, int highest) { return std::clamp(quality, -1, highest); }

// Can return null. The object found by name need not have a Camera component either, so
// SetUpReflection checks for one.
SceneObject* FindCameraObject(const std::string& scene) {
  if (Camera* main = Camera::GetMain()) return &main->GetSceneObject();
  GLog::Log(kNoMainCamera, scene);
  return SceneObject::Find("Camera");
}

}  // namespace

// The aliases pick the overloads by exact type; a plain &Self::DataLoaded would be ambiguous.
// Properties without a setter are read-only for scripts. Setting one of the others changes the
// recorded value and does not run Apply again.
void RenderLevelManager::Describe(Class<RenderLevelManager>& c) {
  using Self = RenderLevelManager;
  using Record = void (Self::*)(Ref<EnvironmentInfo>);
  using Anything = void (Self::*)(Object*);
  using ForceRecord = void (Self::*)(EnvironmentInfo*);
  using ForceAsset = void (Self::*)(RenderLevelInfoObject*);
  c.Doc("How expensive the current scene's rendering may be.")
      .StaticProperty("Instance", [] { return &Instance(); })
      .Method("Initialize", &Self::Initialize)
      .Method("DataLoaded(profile)", static_cast<Record>(&Self::DataLoaded))
      .Method("DataLoaded(anything)", static_cast<Anything>(&Self::DataLoaded))
      .Doc("Nil, or any object that is not a profile, stands for the default profile.")
      .Method("SceneLoaded(scene)",
              [](Self& self, std::optional<std::string> scene) {
                self.SceneLoaded(scene.value_or(""));
              })
      .Method("OnLoadScene", &Self::OnLoadScene)
      .Method("CurrentSceneWillUnload", &Self::CurrentSceneWillUnload)
      .Method("ForceApplyEnviromentSettings(profile)",
              static_cast<ForceRecord>(&Self::ForceApplyEnviromentSettings))
      .Method("ForceApplyEnviromentSettings(asset)",
              static_cast<ForceAsset>(&Self::ForceApplyEnviromentSettings))
      .Method("ResetToDefaultEnviromentSettings", &Self::ResetToDefaultEnviromentSettings)
      .Method("Update(camera)", &Self::Update)
      .Method("OnPreCull", &Self::OnPreCull)
      .Method("GetPlatform", &Self::GetPlatform)
      .StaticMethod("GetCurrentCamera", &GetCurrentCamera)
      .StaticProperty(
          "profileName", [] { return GetState().profileName; },
          [](std::string name) { GetState().profileName = std::move(name); })
      .StaticProperty(
          "PostFXQuality", [] { return GetState().PostFXQuality; },
          [](int quality) { GetState().PostFXQuality = quality; })
      .StaticProperty("CurrentCamera", &GetCurrentCamera, &SetCurrentCamera)
      .StaticProperty(
          "msaaScale", [] { return GetState().msaaScale; },
          [](float scale) { GetState().msaaScale = scale; })
      .Property("HiddenLayerMask", [](const Self& self) { return self.HiddenLayerMask; })
      .Property("CurrentScene", [](const Self& self) { return self.CurrentScene; })
      .Property("PerformanceInfo", [](const Self& self) { return self.PerformanceInfo; })
      .StaticProperty("ShaderLOD", [] { return GetState().ShaderLOD; })
      .StaticProperty(
          "ParticleQuality", [] { return GetState().ParticleQuality; },
          [](int quality) { GetState().ParticleQuality = quality; })
      .StaticProperty(
          "DynamicLightsEnabled", [] { return GetState().DynamicLightsEnabled; },
          [](bool enabled) { GetState().DynamicLightsEnabled = enabled; })
      .StaticProperty(
          "LimitFEAnimation", [] { return GetState().LimitFEAnimation; },
          [](bool limit) { GetState().LimitFEAnimation = limit; })
      .StaticProperty("IsLowMemoryDevice", &IsLowMemoryDevice)
      .Doc("True with 800 MB of memory or less.");
}

RenderLevelManager::State& RenderLevelManager::GetState() {
  Process& process = GetProcess();
  if (process.isSetUp) return process.state;
  // The flag goes up first, so a call that comes back here during the set-up gets the state
  // instead of starting a second set-up.
  process.isSetUp = true;
  process.state = State();
  if (!process.instance) {
    process.instance = Make<RenderLevelManager>();
    process.instance->Initialize();
  }
  process.state.PropsPrimaryBitmask = LayerBit("PropsPrimary");
  process.state.PropsPrimaryLowEndBitmask = LayerBit("PropsPrimaryLowend");
  // Both systems get functions that read the state when called, so they see a later Apply or
  // script write without being told.
  DynamicPointLightManager::SetConfig({[] { return GetState().DynamicLightsEnabled; }});
  ParticleLevel::SetConfig({[] { return GetState().ParticleQuality; }});
  return process.state;
}

RenderLevelManager& RenderLevelManager::Instance() {
  GetState();
  return *GetProcess().instance;
}

void RenderLevelManager::ResetForTests() {
  GetProcess() = Process();
  DynamicPointLightManager::SetConfig({});
  ParticleLevel::SetConfig({});
}

// Shifts an unsigned 1, so that bit 31 is reached without overflowing a signed int.
int RenderLevelManager::LayerBit(std::string_view name) {
  return static_cast<int>(1u << (LayerMask::NameToLayer(name) & kLayerBits));
}

Camera* RenderLevelManager::GetCurrentCamera() { return GetState().CurrentCamera.Get(); }

void RenderLevelManager::SetCurrentCamera(Camera* camera) { GetState().CurrentCamera = camera; }

bool RenderLevelManager::IsLowMemoryDevice() {
  return SystemInfo::GetSystemMemorySize() <= kLowMemoryMegabytes;
}

// The cast on null selects the other overload. The record itself is stored, not a clone, so
// changes that scripts make to it show at the next SceneLoaded.
void RenderLevelManager::DataLoaded(Ref<EnvironmentInfo> record) {
  if (!record) return DataLoaded(static_cast<Object*>(nullptr));
  Ref<RenderLevelInfoObject> holder = Make<RenderLevelInfoObject>();
  holder->GlobalEnvirInfo = record;
  TakeProfile(holder);
  // Pulled into 0 to 2, so 7 becomes 2. It is set here from the record, because Clone leaves this
  // field out and Apply does not read it.
  QualitySettings::SetQualityLevel(std::clamp(
      record->globalQualityLevel, Info::eGLOBAL_QUALITY::Low, Info::eGLOBAL_QUALITY::High));
  SceneLoaded(CurrentScene);
}

void RenderLevelManager::DataLoaded(Object* /*ignored*/) {
  Ref<RenderLevelInfoObject> holder = Make<RenderLevelInfoObject>();
  holder->GlobalEnvirInfo->SetDefaults();
  TakeProfile(holder);
  SceneLoaded(CurrentScene);
}

void RenderLevelManager::TakeProfile(Ref<RenderLevelInfoObject> holder) {
  PerformanceInfo = std::move(holder);
  GetState().profileName = PerformanceInfo->ProfileName;
}

void RenderLevelManager::SceneLoaded(const std::string& scene) {
  // Taken before the early return, so that even a call without a profile outdates a load still
  // under way.
  const std::uint64_t request = ++GetProcess().lastRequest;
  CurrentScene = scene;
  if (!PerformanceInfo || !PerformanceInfo->GlobalEnvirInfo) return;
  // Fixes the profile as it is now; the shared record may change while the asset loads.
  Ref<EnvironmentInfo> profile = PerformanceInfo->GlobalEnvirInfo->Clone();
  if (scene.empty()) return ApplyLimits(*profile, nullptr, request);
  Ref<RenderLevelManager> self(this);
  // The captured Ref keeps the manager alive until the load answers. If the answer is null,
  // nothing is applied and the settings in force stay.
  XRes::LoadAsync<RenderLevelInfoObject>(
      std::string(kSceneAssetPrefix) + ToLower(scene),
      [self, profile, request](Ref<RenderLevelInfoObject> limits) {
        if (limits) self->ApplyLimits(*profile, limits.Get(), request);
      });
}

// Null limits mean no scene, which leaves reflection and post-processing off. Otherwise the
// smaller quality wins: a profile with reflection 1 and post-processing 1 against a scene with 0
// and -1 gives 0 and -1. The effects follow the scene's order, less those the profile lacks. LOD,
// hidden layers and particle quality come from the profile alone.
void RenderLevelManager::ApplyLimits(const EnvironmentInfo& profile,
                                     const RenderLevelInfoObject* limits, std::uint64_t request) {
  const EnvironmentInfo* scene = limits ? limits->GlobalEnvirInfo.Get() : nullptr;
  if (request != GetProcess().lastRequest || (limits && !scene)) return;
  Ref<EnvironmentInfo> applied = profile.Clone();
  applied->reflectionQuality = Info::eREFLECTION_QUALITY::Off;
  applied->postFXQuality = Info::ePOSTFX_QUALITY::Off;
  if (scene) {
    applied->reflectionQuality = std::min(scene->reflectionQuality, profile.reflectionQuality);
    applied->postFXQuality = std::min(scene->postFXQuality, profile.postFXQuality);
    applied->postFX.clear();
    for (const int effect : scene->postFX) {
      if (profile.HasPostFX(effect)) applied->postFX.push_back(effect);
    }
  }
  Apply(*applied);
}

void RenderLevelManager::OnLoadScene() {
  // Outdates a limits load still running for the scene being left, which could otherwise set up
  // reflection and effects again after this clean-up.
  ++GetProcess().lastRequest;
  MirrorReflectionManager::Instance().Clear();
  if (DynamicPointLightManager* lights = DynamicPointLightManager::Instance())
    lights->DeRegisterAll();
  PostEffectManager::Instance().ReleaseAll();
}

// Applies the record without scene limits. PerformanceInfo stays as it is, so
// ResetToDefaultEnviromentSettings goes back to the stored profile.
void RenderLevelManager::ForceApplyEnviromentSettings(EnvironmentInfo* record) {
  if (record) Apply(*record);
}

void RenderLevelManager::ForceApplyEnviromentSettings(RenderLevelInfoObject* asset) {
  if (asset && asset->GlobalEnvirInfo) Apply(*asset->GlobalEnvirInfo);
}

void RenderLevelManager::Apply(const EnvironmentInfo& given) {
  // The record may be one that scripts share and change from a hook; work on a snapshot.
  const Ref<EnvironmentInfo> record = given.Clone();
  State& state = GetState();
  state.ShaderLOD = record->lod;
  Shader::SetGlobalMaximumLod(record->lod);
  RenderGlobals::SetEnvironmentAdjustment(record->lod);
  SetHiddenLayerMask(record->hiddenLayers);
  state.ParticleQuality = ClampQuality(record->particleQuality, Info::ePARTICLE_QUALITY::High);
  state.PostFXQuality = ClampQuality(record->postFXQuality, Info::ePOSTFX_QUALITY::High);
  // Written back because the two set-up methods below read the snapshot, not the state, and
  // compare its qualities with Off.
  record->postFXQuality = state.PostFXQuality;
  record->reflectionQuality =
      ClampQuality(record->reflectionQuality, Info::eREFLECTION_QUALITY::High);
  SetUpPostProcessing(*record);
  SetUpReflection(*record);
  state.DynamicLightsEnabled = record->lod >= kDynamicLightsLod;
}

// PropsPrimary and its low-end layer stand in for each other: hiding the first shows the second,
// and the reverse. If their bits were 256 and 512, a mask of 768 would become 256, and a mask of 0
// would become 512.
void RenderLevelManager::SetHiddenLayerMask(int mask) {
  const State& state = GetState();
  if (mask & state.PropsPrimaryBitmask) {
    mask &= ~state.PropsPrimaryLowEndBitmask;
  } else {
    mask |= state.PropsPrimaryLowEndBitmask;
  }
  Camera* camera = state.CurrentCamera.Get();
  if (!camera) return;
  const int planarOnly = LayerBit(state.PlanarReflectionOnlyLayer);
  camera->SetCullingMask(camera->GetCullingMask() & ~planarOnly & ~mask);
  HiddenLayerMask = mask;
}

void RenderLevelManager::SetUpPostProcessing(const EnvironmentInfo& record) {
  if (record.postFXQuality == Info::ePOSTFX_QUALITY::Off || record.postFX.empty()) {
    Camera* main = Camera::GetMain();
    if (auto* hook = main ? main->GetComponent<RenderLevelManagerPostRenderTrigger>() : nullptr) {
      DestroyImmediate(hook);
    }
  } else {
    // Without a camera object this returns before Initial, so PostEffectManager is not given the
    // new quality and effects.
    SceneObject* holder = FindCameraObject(CurrentScene);
    if (!holder) return;
    // Apply can run many times for one camera; a second hook would compose the effects twice per
    // frame.
    if (!holder->GetComponent<RenderLevelManagerPostRenderTrigger>()) {
      holder->AddComponent<RenderLevelManagerPostRenderTrigger>();
    }
  }
  PostEffectManager::Instance().Initial(record.postFXQuality, record.postFX);
}

void RenderLevelManager::SetUpReflection(const EnvironmentInfo& record) {
  if (record.reflectionQuality == Info::eREFLECTION_QUALITY::Off) {
    // Shaders that sample the reflection now get black instead of the last picture rendered.
    Shader::SetGlobalTexture("_PlanarReflectionTex", &Texture2D::GetBlack());
    Camera* main = Camera::GetMain();
    if (auto* hook = main ? main->GetComponent<RenderLevelManagerPreCullTrigger>() : nullptr) {
      DestroyImmediate(hook);
    }
    return;
  }
  // Runs before the hook is added, so that the reflection is configured when the hook first asks
  // for it. The cast relies on the clamping in Apply.
  MirrorReflectionManager::Instance().Init(
      {static_cast<MirrorReflectionManager::eMirrorReflectionQuality>(record.reflectionQuality),
       record.reflectedIgnoreLayers, false});
  SceneObject* holder = FindCameraObject(CurrentScene);
  if (!holder || !holder->GetComponent<Camera>()) return;
  if (!holder->GetComponent<RenderLevelManagerPreCullTrigger>()) {
    holder->AddComponent<RenderLevelManagerPreCullTrigger>();
  }
}

void RenderLevelManager::Update(Camera& camera) {
  State& state = GetState();
  if (state.CurrentCamera.Get() != &camera) state.CurrentCamera = &camera;
}

// Renders for the camera that Update recorded; with none recorded it does nothing.
void RenderLevelManager::OnPreCull() {
  if (Camera* camera = GetCurrentCamera())
    MirrorReflectionManager::Instance().PreCullRender(*camera);
}
