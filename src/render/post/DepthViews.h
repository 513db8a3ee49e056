#pragma once

#include <string>

#include "velto/core/Handle.h"
#include "velto/graphics/Camera.h"
#include "velto/graphics/Material.h"
#include "velto/graphics/PropertyId.h"
#include "velto/graphics/RenderTexture.h"
#include "velto/scene/Component.h"

// Auxiliary cameras that give the art what the main camera does not draw: depth maps, the view
// behind ice and waterfalls, the water's depth and a reflection for glass. Each copies its host
// camera's lens and placement every frame, draws into its own texture and publishes it.

enum class DepthRenderLev { low = 1, high = 2 };
VELTO_ENUM(DepthRenderLev, low, high);

// Switches the battle cameras' own shadow objects off, each once.
class BattleShadowSwitch {
 public:
  void Update();

 private:
  bool enemyDone_ = false;
  bool playerDone_ = false;
};

// What the two depth maps share: an inactive camera that sees all but the effects against white,
// and draws by "Queue" with a depth shader into a fraction of the screen.
class DepthMapCamera : public velto::ScriptBehaviour {
 public:
  velto::RenderTexture* GetTexture() const { return texture_.Get(); }

  void OnEveryFrame() override { shadows_.Update(); }

 protected:
  void MakeCamera(std::string_view shader, velto::Transform* parent);
  void MakeTexture(int divisor);
  // Follows the host's lens, with a far plane of 32, and publishes the map.
  void Draw(const velto::Camera& host, const velto::PropertyId& global);

  velto::Handle<velto::Camera> camera_;
  velto::Ref<velto::RenderTexture> texture_;

 private:
  velto::Ref<velto::Shader> shader_;
  BattleShadowSwitch shadows_;
};

// The scene's depth map, "_DepthTexturePlayerss", at a half or a quarter of the screen.
class DepthManagerEnv : public DepthMapCamera {
 public:
  static void Describe(velto::Class<DepthManagerEnv>& c);

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnBeforeCulling() override;
  void OnDestroyed() override;

  DepthRenderLev _renderLevi = DepthRenderLev::high;
};

// The depth map around the player, "_DepthTexturePlayerssmana", at the screen's size or half.
class DepthManagersPlayer : public DepthMapCamera {
 public:
  static void Describe(velto::Class<DepthManagersPlayer>& c);

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnLateFrame() override;

  DepthRenderLev _renderLev = DepthRenderLev::high;
};

// The view behind ice, "_GrabTextureFromIceCam", above shader LOD 500.
class CreatIceTex : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<CreatIceTex>& c);

  static constexpr int kLeastLod = 500;
  static constexpr int kSize = 256;

  void OnFirstFrame() override;
  void OnEveryFrame() override;
  void OnDestroyed() override;

  velto::RenderTexture* GetTexture() const { return texture_.Get(); }

 private:
  bool isOn_ = false;
  velto::Handle<velto::Camera> camera_;
  velto::Handle<velto::Camera> host_;
  velto::Ref<velto::RenderTexture> texture_;
};

// The water's depth texture: everything drawn by "RenderType" with `replacementShader`, given to
// `mat` as "_DepthTexture".
class WaterManager : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<WaterManager>& c);

  void ReStart();

  void OnCreated() override;
  void OnFirstFrame() override { ReStart(); }
  void OnLateFrame() override;
  void OnDestroyed() override;

  velto::Ref<velto::Shader> replacementShader;
  velto::Ref<velto::Material> mat;

 private:
  velto::Handle<velto::Camera> camera_;
  velto::Ref<velto::RenderTexture> texture_;
};

// The view behind a waterfall, "_MainTexDistort", above shader LOD 1000; below it, the stage's
// expensive waterfall effects are switched off instead.
class WaterfallDistort : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<WaterfallDistort>& c);

  static constexpr int kViewLod = 1000;
  static constexpr int kParticlesLod = 500;
  static constexpr int kEffectCount = 5;  // the stage's waterfall distortions and particles

  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnAfterDrawing() override;
  void OnDisabled() override;

  velto::RenderTexture* GetTexture() const { return texture_.Get(); }
  velto::Camera* GetCamera() const { return camera_.Get(); }

 private:
  void MakeTexture();
  void SwitchOffEffects();

  bool started_ = false;
  velto::Handle<velto::Camera> camera_;
  velto::Ref<velto::RenderTexture> texture_;
  bool switchedOff_[kEffectCount] = {};
};

// Gives its renderer's glass materials the one reflection texture that all glass shares.
class FastGlass : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<FastGlass>& c);

  static constexpr int kSize = 1024;
  static velto::RenderTexture* GetSharedTexture();

  void OnWillDraw() override;

  velto::Handle<velto::Camera> renderCamera;
};

// Shows depth in grey on its camera.
class TestDepthMap : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<TestDepthMap>& c);

  void OnFirstFrame() override;
};

// The settings of a cubemap capture; nothing captures at run time.
class RenderToCubemap : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<RenderToCubemap>& c);

  velto::Ref<velto::Texture> cubemap;
  int faceSize = 64;
  float far = 300;
  int layerMask = -1;
  velto::Ref<velto::Shader> replacementShader;
  velto::Handle<velto::Transform> source;
  float minDepth = -1;
  velto::Handle<velto::Camera> camera;
};
