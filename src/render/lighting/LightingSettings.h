/*
 * Holds one set of lighting values together with a single list of their names, so that presets and
 * the scene component describe and copy the same settings. ForEach walks that list with pairs of
 * name and member pointer; AddFields uses it to register the fields of a class, and
 * RenderSettingsInstance to find a setting by the name in an animation event. Plain assignment
 * copies the whole set.
 */
#pragma once

#include "velto/core/Class.h"
#include "velto/graphics/Cubemap.h"

// What a lighting preset and the scene's lighting component both hold. Rotations are Euler degrees.
struct LightingSettings {
  // Calls visit(name, member) for every setting.
  template <class Visitor>
  static void ForEach(Visitor visit) {
    using Self = LightingSettings;
    // The strings are looked up at run time, so each must match what events and scripts write. A
    // new member has to be added here too, or it is neither registered as a field nor found by
    // name.
    visit("GlobalLightDiffuse", &Self::GlobalLightDiffuse);
    visit("GlobalLightDiffuse1", &Self::GlobalLightDiffuse1);
    visit("GlobalLightSpecular", &Self::GlobalLightSpecular);
    visit("GlobalLightRotation", &Self::GlobalLightRotation);
    visit("GlobalLightRotation1", &Self::GlobalLightRotation1);
    visit("EnvGlobalLightDiffuse", &Self::EnvGlobalLightDiffuse);
    visit("EnvGlobalLightSpecular", &Self::EnvGlobalLightSpecular);
    visit("EnvGlobalLightRotation", &Self::EnvGlobalLightRotation);
    visit("EnvironmentCubemap", &Self::EnvironmentCubemap);
    visit("EnvironmentBlurryCubemap", &Self::EnvironmentBlurryCubemap);
    visit("PlanarReflectionCameraClearColor", &Self::PlanarReflectionCameraClearColor);
    visit("PlanarReflectionRamp", &Self::PlanarReflectionRamp);
    visit("FogColor", &Self::FogColor);
    visit("FogDistStart", &Self::FogDistStart);
    visit("FogDistEnd", &Self::FogDistEnd);
    visit("FogHeightStart", &Self::FogHeightStart);
    visit("FogHeightEnd", &Self::FogHeightEnd);
    visit("PostFXBloomBlur", &Self::PostFXBloomBlur);
    visit("PostFXBloomRamp", &Self::PostFXBloomRamp);
    visit("PostFXBloomColor", &Self::PostFXBloomColor);
    visit("PostFXBloomIntensity", &Self::PostFXBloomIntensity);
    visit("PostFXBloomThreshold", &Self::PostFXBloomThreshold);
    visit("PostFXBloomThresholdColor", &Self::PostFXBloomThresholdColor);
    visit("PostFXDistortIntensity", &Self::PostFXDistortIntensity);
    visit("PostFXDistortBumpAmt", &Self::PostFXDistortBumpAmt);
    visit("IsStartMotionBlur", &Self::IsStartMotionBlur);
    visit("CullingLayerMask", &Self::CullingLayerMask);
    visit("AccumOrig", &Self::AccumOrig);
    visit("ParticleColor", &Self::ParticleColor);
    visit("AdjustmentScaleBase", &Self::AdjustmentScaleBase);
    visit("AdjustmentOffsetBase", &Self::AdjustmentOffsetBase);
    visit("AdjustmentNoRelfScale", &Self::AdjustmentNoRelfScale);
    visit("AdjustmentNoRelfOffset", &Self::AdjustmentNoRelfOffset);
    visit("AdjustmentNoRelfSpecScale", &Self::AdjustmentNoRelfSpecScale);
    visit("AdjustmentNoRelfSpecOffset", &Self::AdjustmentNoRelfSpecOffset);
  }

  // Holder must derive from LightingSettings: the cast turns a pointer to a member of the base
  // into one of Holder, which is the form its class description takes.
  template <class Holder>
  static void AddFields(velto::Class<Holder>& c) {
    ForEach([&]<class F>(const char* name, F LightingSettings::* member) {
      c.Field(name, static_cast<F Holder::*>(member));
    });
  }

  velto::Color GlobalLightDiffuse{0.3f, 0.3f, 0.3f, 1};
  velto::Color GlobalLightDiffuse1{0.3f, 0.3f, 0.3f, 1};
  velto::Color GlobalLightSpecular{0.3f, 0.3f, 0.3f, 1};
  velto::Vector3 GlobalLightRotation{1, 1, 1};
  velto::Vector3 GlobalLightRotation1{1, 1, 1};
  velto::Color EnvGlobalLightDiffuse{0.3f, 0.3f, 0.3f, 1};
  velto::Color EnvGlobalLightSpecular{0.3f, 0.3f, 0.3f, 1};
  velto::Vector3 EnvGlobalLightRotation{1, 1, 1};
  // While a cubemap is null, ApplySettings leaves the shader global as it was.
  velto::Ref<velto::Cubemap> EnvironmentCubemap;
  velto::Ref<velto::Cubemap> EnvironmentBlurryCubemap;
  velto::Color PlanarReflectionCameraClearColor{0, 0, 0, 0};
  float PlanarReflectionRamp = 3;
  velto::Color FogColor{0.3f, 0.3f, 0.3f, 0};
  // Start and end must differ, for the distances and for the heights alike, because ApplySettings
  // divides by their difference.
  float FogDistStart = 5;
  float FogDistEnd = 50;
  float FogHeightStart = -1;
  float FogHeightEnd = 20;
  float PostFXBloomBlur = 2;
  float PostFXBloomRamp = 2;
  velto::Color PostFXBloomColor{0, 0, 0, 1};
  // Intensity, threshold and threshold colour are copied to the post effects by ApplyEveryFrame,
  // not by ApplySettings.
  float PostFXBloomIntensity = 1;
  float PostFXBloomThreshold = 1;
  velto::Color PostFXBloomThresholdColor{1, 1, 1, 1};
  velto::Vector2 PostFXDistortIntensity{1, 1};
  float PostFXDistortBumpAmt = 40;
  bool IsStartMotionBlur = false;
  int CullingLayerMask = 20;
  float AccumOrig = 0.8f;
  velto::Color ParticleColor{1, 1, 1, 1};
  // For a scale, 0.5 is neutral, since ApplyEveryFrame doubles it: 0.5 gives a factor of 1, and
  // 0.75 one of 1.5. Offsets are added undoubled, so their neutral value is 0.
  velto::Color AdjustmentScaleBase{0.5f, 0.5f, 0.5f, 1};
  velto::Color AdjustmentOffsetBase{0, 0, 0, 1};
  // This pair and the next stand in for the base pair, not on top of it, when the environment
  // adjustment mode leaves out reflections, or reflections and specular.
  velto::Color AdjustmentNoRelfScale{0.5f, 0.5f, 0.5f, 1};
  velto::Color AdjustmentNoRelfOffset{0, 0, 0, 1};
  velto::Color AdjustmentNoRelfSpecScale{0.5f, 0.5f, 0.5f, 1};
  velto::Color AdjustmentNoRelfSpecOffset{0, 0, 0, 1};
};
