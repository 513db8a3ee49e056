#pragma once

#include <cstdint>
#include <string>

#include "render/quality/RenderLevelInfoObject.h"
#include "velto/core/Handle.h"
#include "velto/graphics/Camera.h"

namespace velto {
class Camera;
}

// Decides how expensive the current scene's rendering may be. The scripts hand it the device's
// profile and tell it about scene switches; for each scene it lowers the profile to what the
// scene's own quality asset allows, and applies the result: shader LOD, hidden layers, particle
// quality, post-processing, planar reflection and dynamic lights.
//
// Its state is process-wide and set up at the first touch of the class.
class RenderLevelManager : public velto::Shared {
 public:
  static void Describe(velto::Class<RenderLevelManager>& c);

  using EnvironmentInfo = RenderLevelInfoObject::EnvironmentInfo;

  static constexpr int kLowMemoryMegabytes = 800;
  static constexpr int kDynamicLightsLod = 150;

  static RenderLevelManager& Instance();

  void Initialize() { CurrentScene.clear(); }
  // With a record, its engine quality level is applied too; with anything else, the defaults.
  void DataLoaded(velto::Ref<EnvironmentInfo> record);
  void DataLoaded(velto::Object* ignored);
  void SceneLoaded(const std::string& scene);
  // Before a scene switch: drops the reflection, the point lights and the post-processing buffers.
  void OnLoadScene();
  void CurrentSceneWillUnload() {}
  void ForceApplyEnviromentSettings(EnvironmentInfo* record);
  void ForceApplyEnviromentSettings(RenderLevelInfoObject* asset);
  void ResetToDefaultEnviromentSettings() { SceneLoaded(CurrentScene); }
  void Update(velto::Camera& camera);
  void OnPreCull();
  int GetPlatform() const { return RenderLevelInfoObject::ePLATFORM::Android; }

  static velto::Camera* GetCurrentCamera();
  static void SetCurrentCamera(velto::Camera* camera);
  static bool IsLowMemoryDevice();

  // Back to before the first touch, for tests.
  static void ResetForTests();

  int HiddenLayerMask = 0;
  std::string CurrentScene;
  velto::Ref<RenderLevelInfoObject> PerformanceInfo;

  // Set up at the first touch of the class; see State.
  struct State {
    std::string profileName = "No Name";
    int ShaderLOD = 1300;
    int ParticleQuality = RenderLevelInfoObject::ePARTICLE_QUALITY::High;
    int PostFXQuality = RenderLevelInfoObject::ePOSTFX_QUALITY::Off;
    bool DynamicLightsEnabled = true;
    bool LimitFEAnimation = false;
    velto::Handle<velto::Camera> CurrentCamera;
    float msaaScale = 1;
    int PropsPrimaryBitmask = 0;
    int PropsPrimaryLowEndBitmask = 0;
    std::string PlanarReflectionOnlyLayer = "PlanarReflectionOnly";
  };
  static State& GetState();

  // 1 << (the layer's number & 31): a missing name gives bit 31.
  static int LayerBit(std::string_view name);

 private:
  void Apply(const EnvironmentInfo& record);
  void ApplyLimits(const EnvironmentInfo& profile, const RenderLevelInfoObject* limits,
                   std::uint64_t request);
  void SetHiddenLayerMask(int mask);
  void SetUpPostProcessing(const EnvironmentInfo& record);
  void SetUpReflection(const EnvironmentInfo& record);
  void TakeProfile(velto::Ref<RenderLevelInfoObject> holder);
};
