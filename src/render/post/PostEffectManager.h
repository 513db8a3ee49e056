#pragma once

#include <array>
#include <string>
#include <vector>

#include "velto/core/Color.h"
#include "velto/core/Handle.h"
#include "velto/core/Vector.h"
#include "velto/graphics/Camera.h"
#include "velto/graphics/Material.h"
#include "velto/graphics/RenderTexture.h"
#include "velto/scene/Component.h"

// The main camera's one post-processing stage. While it runs the main camera draws into its
// colour and depth buffers, and after the camera has drawn it composes bloom, screen distortion
// and the radial blur of hits in one pass of a combined shader onto the screen, optionally through
// a motion blur of one layer. Screen-space UI, drawn later, is never post-processed.
class PostEffectManager : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<PostEffectManager>& c);
  // Made at first use, and kept across scene loads.
  static PostEffectManager& Instance();

  static constexpr int kWorkSize = 1024;
  static constexpr int kLowBloomSize = 256;
  // The effects that the uber shader's name tells.
  static constexpr int kBloomBit = 1, kWarpBit = 2, kRadialBit = 4;

  // Takes the quality and effects of a profile; Off or no effects only frees the buffers.
  void Initial(int quality, const std::vector<int>& effects);
  // Before a scene switch: frees the work textures, and gives the main camera its screen back.
  void ReleaseAll();
  // After `camera` has drawn; a null destination is the screen.
  void PostRender(velto::Camera& camera, velto::RenderTexture* source,
                  velto::RenderTexture* destination);
  // Rises to about `strength` in `steps` physics steps, then falls. It replaces a running burst.
  void StartBlur(velto::Vector3 position, float distance, float strength, int steps);

  void OnPhysicsStep() override;
  void OnDestroyed() override;

  // The shader that Initial asked for last; empty when the compose is a plain copy.
  const std::string& GetUberShaderName() const { return _postEffectShaderName; }
  velto::RenderTexture* GetColorBuffer() const { return _colorBufferTexture.Get(); }
  velto::RenderTexture* GetDistortTexture() const { return _distortTexture.Get(); }
  velto::Camera* GetDistortCamera() const { return _distortCamera.Get(); }
  bool IsReleased() const { return _isReleased; }
  const std::vector<int>& GetEffects() const { return _postEffects; }

  // Written every frame by the scene lighting.
  float BloomIntensity = 0.5f;
  float BloomThreshold = 0.5f;
  velto::Color BloomThresholdColor = velto::Color::White();
  velto::Vector2 _distortIntensity{1, 1};
  float _distortBumpAmt = 40;
  bool _isStartMotionBlur = true;
  float _accumIntensity = 0.8f;
  int _layerMask = 20;  // a layer's number

  float SampleDist = 0.17f;
  float SampleStrength = 2.09f;
  velto::Vector3 wp{5.374f, 3.7f, 0};  // the blur's centre, in the world

 private:
  bool Has(int effect) const;
  bool IsHigh() const;
  void ReleaseBuffers();
  void StopRedirecting();
  bool MakeBuffers();
  void SetUpMotionBlur();
  void SetUpDistortion();
  void RenderMotionBlur(velto::Camera& main);
  void Compose(velto::RenderTexture& source, velto::RenderTexture* destination);
  // Each readies its effect and tells whether it changes this frame's picture.
  bool ReadyBloom(velto::RenderTexture& source);
  bool ReadyDistortion(const velto::Camera* main);
  velto::Material* ChooseUber(int working);
  void SetUberProperties(velto::Material& uber, int working, const velto::Camera* main);
  void BlurForBloom(velto::RenderTexture& source, velto::RenderTexture& target);

  int _postQuality = 0;
  std::vector<int> _postEffects;
  velto::Ref<velto::RenderTexture> _bloomOut;
  velto::Ref<velto::RenderTexture> _colorBufferTexture;
  velto::Ref<velto::RenderTexture> _depthBufferTexture;
  velto::Handle<velto::Camera> _currentCamera;
  bool _isReleased = false;
  std::string _postEffectShaderName;
  velto::Ref<velto::Material> _uberMaterial;
  std::array<velto::Ref<velto::Material>, 8> _uberVariants;  // by the effects at work
  velto::Ref<velto::Material> _bloomBlurMaterial;
  velto::Handle<velto::Camera> _distortCamera;
  velto::Ref<velto::RenderTexture> _distortTexture;
  float _startSampleStrength = 0;
  float _destSampleStrength = 0;
  long long _fixedFrameCount = 0;
  int _blurFrame = 0;
  bool _isRadialEnable = false;
  velto::Ref<velto::Material> _motionBlurMaterial;
  velto::Ref<velto::RenderTexture> _motionBlurTexture;
  velto::Ref<velto::RenderTexture> _accumTexture;
  velto::Handle<velto::Camera> _motionBlurCamera;
  bool _initializeAccumTexture = false;
};
