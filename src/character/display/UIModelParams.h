#pragma once

#include <string>

#include "velto/assets/Asset.h"
#include "velto/core/Color.h"
#include "velto/scene/Component.h"

// Which of a model's viewing presets a viewer applies. Scripts give it as a number.
enum class UIModelDirection { Forward = 0, LeftWard = 1, RightWard = 2 };

// One way of showing a model in a viewer: where the camera stands, how big the model is and how it
// turns, and the two point lights.
class UIModelParamsObject : public velto::DataAsset {
 public:
  static void Describe(velto::Class<UIModelParamsObject>& c);

  // For colours authored in steps of 0 to 255.
  static float ColorFloat(int value) { return static_cast<float>(value) / 255.0f; }

  velto::Vector3 cameraPosition{0, 1, -3.65f};
  float modelScale = 1;
  velto::Vector3 rotationAmend{0};  // Euler degrees
  velto::Vector3 light1Position{1.5f, 1.5f, 3};
  velto::Color light1Color{ColorFloat(150), ColorFloat(150), ColorFloat(150), ColorFloat(150)};
  float light1Range = 55;
  float light1Intensity = 2;
  velto::Vector3 light2Position{-2.5f, 1, 0};
  velto::Color light2Color = light1Color;
  float light2Intensity = 2;
  float light2Range = 55;
};
class UIModelParams final : public UIModelParamsObject {};

// On the root of a model that viewers show: its preset for each direction, any of them empty.
class UIModelParamsComponent : public velto::Behaviour {
 public:
  static void Describe(velto::Class<UIModelParamsComponent>& c);

  const UIModelParamsObject* GetParams(UIModelDirection direction) const;

  velto::Ref<UIModelParamsObject> ForwardParams;
  velto::Ref<UIModelParamsObject> LeftWardParams;
  velto::Ref<UIModelParamsObject> RightWardParams;
};
class UIModelParamsTool final : public UIModelParamsComponent {};

// Plays the state that a viewer asks for whenever it shows the model.
class ModelStartAnimation final : public velto::Behaviour {
 public:
  static void Describe(velto::Class<ModelStartAnimation>& c);

  void Trigger() { PlayAnimation(); }
  // On layer 0, from where the state stands.
  void PlayAnimation();
  // "idle" on layer 0, from its start.
  void PlayIdle();

  std::string animationName;
};
