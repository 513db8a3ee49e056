// Small components that animate parts of windows from the values on their templates.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "velto/core/AnimationCurve.h"
#include "velto/graphics/Camera.h"
#include "velto/graphics/Material.h"
#include "velto/graphics/PropertyId.h"
#include "velto/graphics/RenderTexture.h"
#include "velto/graphics/Sprite.h"
#include "velto/ui/Image.h"

// Hides its children, animations and renderers while enabled, and shows them again after a delay.
class Delay : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<Delay>& c);

  // Shows the children and restarts the animations. Each legacy state plays in turn, so the last
  // one is left playing.
  void DelayFunc();

  void OnEnabled() override;

  float delayTime = 1;

 private:
  velto::Task ShowLater();
  void SetOwnParts(bool on);

  velto::Ref<velto::RunningTask> pending_;
  unsigned enablings_ = 0;
};

// Activates its list one entry per frame from its first frame on, then sets isDone.
class DelayActive : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<DelayActive>& c);

  // For templates: takes the direct children, in order, and deactivates them.
  void GenDelayActive();

  void OnFirstFrame() override { StartTask(ActivateInTurn()); }

  std::vector<velto::Handle<velto::SceneObject>> delayActive;
  bool isDone = false;

 private:
  velto::Task ActivateInTurn();
};

// Plays a list of sprites on the image beside it, at most one step a frame.
class UIImageAnima : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<UIImageAnima>& c);

  void Play() { Run(true, true); }
  void PlayReverse() { Run(true, false); }
  void Pause() { IsPlaying = false; }
  void Resume() { IsPlaying = true; }
  void Stop();
  void Rewind();
  void SetSprite(int index);
  int GetFrameCount() const { return static_cast<int>(SpriteFrames.size()); }

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnEveryFrame() override;

  velto::Handle<velto::ui::Image> ImageSource;
  int mCurFrame = 0;
  float mDelta = 0;
  float FPS = 5;
  std::vector<velto::Ref<velto::Sprite>> SpriteFrames;
  bool IsPlaying = false;
  bool Foward = true;
  bool AutoPlay = false;
  bool Loop = false;

 private:
  void Run(bool playing, bool forwards);
  void Step();
  void Show(int index);
};

// Sweeps a texture across the shared material of the image or raw image beside it, and sets its
// "_Power" from a curve.
class UIAniOnce : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<UIAniOnce>& c);

  void OnEnabled() override;
  void OnFirstFrame() override;
  void OnPhysicsStep() override;

  velto::Handle<velto::ui::Graphic> raw_image;
  bool isRawImage = false;
  float startTime = 0;
  bool Loop = false;
  std::string Property = "_FlowlightTex";
  float USpeed = 0;
  float UOff = 0;
  float VSpeed = 0;
  float VOff = 0;
  velto::AnimationCurve alpha_curve;

 private:
  // The id of Property, looked up again only when a script renames it.
  velto::PropertyId PropertyKey();

  std::optional<velto::PropertyId> key_;
  std::string keyName_;
};

// Scrolls "_MaskTex" of the material of the image or raw image beside it without end.
class UiAniRawMask : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<UiAniRawMask>& c);

  void OnFirstFrame() override;
  void OnPhysicsStep() override;

  float u_speed = 0.005f;
  float v_speed = 0;
  velto::Handle<velto::ui::Graphic> raw_image;
  velto::Ref<velto::Material> tempMat;
  bool IsStop = false;
  velto::Vector2 _uvOffsets;
};

// Hands the inner rectangle of its image's sprite, and the image's aspect, to its material.
class MainLineMaskFlash : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<MainLineMaskFlash>& c);

  void OnEnabled() override;

  // Left, bottom, right, top.
  velto::Vector4 UVs{0, 0, 1, 1};
};

// Blends what "PlayerCamera" sees into the picture of the camera beside it. That camera keeps
// drawing into its texture after this component is gone.
class UiBlend : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<UiBlend>& c);

  void OnCreated() override;
  void OnImage(velto::RenderTexture& source, velto::RenderTexture* destination) override;

  velto::Handle<velto::Camera> blendCamera;
  velto::Ref<velto::Material> blendMat;
  velto::Ref<velto::RenderTexture> renderTex;
};

// Turns its object about a target, by RotationFactor degrees a second about each axis whose flag is
// set. Its own `enabled` is a setting of its own; it turns only while that and the component are
// on.
class Rotate : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<Rotate>& c);

  void OnCreated() override { _trans = &GetTransform(); }
  void OnLateFrame() override;

  velto::Handle<velto::Transform> Target;
  bool enabled = true;
  float RotationFactor = 5;
  bool x = false;
  bool y = true;
  bool z = false;
  bool local = false;
  velto::Handle<velto::Transform> _trans;
};
