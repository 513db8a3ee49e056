#pragma once

#include "velto/core/Handle.h"
#include "velto/core/Vector.h"
#include "velto/graphics/Camera.h"
#include "velto/graphics/Material.h"
#include "velto/scene/Component.h"

// Small image effects that the art places on cameras. Each takes the camera's finished picture
// and writes it, changed or not, to the next stage, with its own material.

// A flash: every picture is drawn through `mat`, whose "flarePower" and "lightPower" fall after
// Play(true) until the flare is gone, or rise without end after Play(false).
class BloomImageEffect : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<BloomImageEffect>& c);

  static constexpr float kLightFall = 0.25f;
  static constexpr float kFlareFall = 0.5f;
  static constexpr float kLightRise = 0.6f;
  static constexpr float kFlareRise = 1;

  void PlayForceOn();
  void Play(bool in);

  void OnCreated() override;
  void OnEveryFrame() override;
  void OnImage(velto::RenderTexture& source, velto::RenderTexture* destination) override;

  bool isPlaying = false;
  bool isIn = true;
  float flare = 1;
  float _light = 1;
  bool isForceOn = false;
  velto::Ref<velto::Material> mat;

 private:
  void WritePowers(float flarePower, float lightPower);
};

// A radial blur about a point of the world, for cameras that do not use the post-processing.
class RadialBlur : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<RadialBlur>& c);

  void OnFirstFrame() override;
  void OnDisabled() override { SampleDist = 0; }
  void OnDestroyed() override;
  void OnImage(velto::RenderTexture& source, velto::RenderTexture* destination) override;

  velto::Ref<velto::Shader> RadialBlurShader;
  float SampleDist = 0.17f;
  float SampleStrength = 2.09f;
  velto::Vector3 wp{5.374f, 3.7f, 0};

 private:
  velto::Ref<velto::Material> material_;
  velto::Handle<velto::Camera> camera_;
};

class ImageEffectRadialBlur final : public RadialBlur {};

// Shifts the picture by a heat-distortion camera's normals while distortion effects live.
class DistortPostEffect : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<DistortPostEffect>& c);

  void OnFirstFrame() override;
  void OnImage(velto::RenderTexture& source, velto::RenderTexture* destination) override;

 private:
  velto::Ref<velto::Material> material_;
};

// Starts the post-processing's radial-blur burst each time it is enabled.
class StartStoryBlur : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<StartStoryBlur>& c);

  static constexpr velto::Vector3 kCentre{5.57f, 0.774f, 0.446f};

  void OnEnabled() override;

  float Dist = 0.4f;
  float Strength = 2.5f;
  int Times = 1;
};

// Passes pictures through unchanged while it has no blend material, which nothing gives it.
class EffectBlend : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<EffectBlend>& c);

  void OnImage(velto::RenderTexture& source, velto::RenderTexture* destination) override;

  velto::Ref<velto::Material> blendMaterial;
};

// Mirrors every picture left to right.
class flip : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<flip>& c);

  void OnFirstFrame() override;
  void OnImage(velto::RenderTexture& source, velto::RenderTexture* destination) override;

  velto::Ref<velto::Shader> FlipShader;

 private:
  velto::Ref<velto::Material> material_;
};
