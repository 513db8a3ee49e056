#pragma once

#include "velto/core/Handle.h"
#include "velto/core/Matrix4x4.h"
#include "velto/graphics/Camera.h"
#include "velto/graphics/PropertyId.h"
#include "velto/scene/Component.h"

namespace velto {
class Camera;
class Material;
class RenderTexture;
}  // namespace velto

class HeroComponent;

// The planar reflection of the fighters and the reflection layers: before the main camera culls,
// a camera mirrored about the plane just above the player's ground draws into a small texture,
// which is blurred on capable devices and published as "_PlanarReflectionTex".
class MirrorReflectionManager : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<MirrorReflectionManager>& c);

  enum class eMirrorReflectionQuality { off = -1, low, high };

  struct Config {
    eMirrorReflectionQuality Quality = eMirrorReflectionQuality::high;
    int ReflectionIgnoreLayerMask = 0;
    bool UseReplacementShader = false;  // not read
  };

  static constexpr float kClipPlaneOffset = 0.07f;
  static constexpr int kBlurLod = 800;

  // Made at first use, and kept across scene loads.
  static MirrorReflectionManager& Instance();

  // Builds the reflection over the next frames; a build under way is dropped.
  void Init(Config config);
  // Before a scene switch: the reflection camera goes with the scene, and its texture now.
  void Clear();
  void PreCullRender(velto::Camera& camera);
  void GenQualityTextures();
  void InitPlayerTrans();

  velto::RenderTexture* GetTexture() const { return texture_.Get(); }
  velto::Camera* GetReflectionCamera() const { return camera_.Get(); }

  // The reflection about a plane (a, b, c, d), for column vectors.
  static velto::Matrix4x4 ReflectionMatrix(velto::Vector4 plane);
  // The projection with its near plane moved onto a plane given in view space.
  static velto::Matrix4x4 ObliqueProjection(velto::Matrix4x4 projection, velto::Vector4 clip);

 private:
  velto::Task Build();
  velto::Task ReleaseTexture();
  void CreateCamera();
  void Blur() const;
  int QualityIndex() const;

  Config config_;
  eMirrorReflectionQuality quality_ = eMirrorReflectionQuality::low;
  int ignoreMask_ = 0;
  velto::Ref<velto::RenderTexture> texture_;
  bool cameraCreated_ = false;
  bool m_DisablePixelLights = true;
  int reflectedLayers_ = -1;
  velto::Ref<velto::Material> blur_;
  velto::Handle<HeroComponent> player_;
  bool isPvp_ = false;
  velto::Handle<velto::Camera> camera_;
  velto::Ref<velto::RunningTask> build_;
};

// Keeps its camera where another is, every frame, with its own depth, clearing and layers.
class CameraClone : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<CameraClone>& c);

  void Sync();
  void SetCullingMask(int mask) { cullingMask = mask; }

  void OnCreated() override;
  void OnBeforeCulling() override { Sync(); }

  velto::Handle<velto::Camera> origin;
  velto::CameraClearFlags clearFlags = velto::CameraClearFlags::Nothing;
  int cullingMask = 0;
  int depth = 0;

 private:
  velto::Handle<velto::Camera> own_;
};

// Mirrors its object's placement across the plane x = 0.
class DoCamMirror : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<DoCamMirror>& c);

  void DoMirror();
};
