#pragma once

#include <array>

#include "velto/scene/Component.h"

// Turns its object within limits while the pointer is held and dragged, and shifts it and up to
// five layer objects by different amounts, for depth. Releasing leaves everything where it is.
class GyroComponent : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<GyroComponent>& c);

  // The angle brought into [-360, 360] by whole turns, then clamped to [min, max].
  static float ClampAngle(float angle, float min, float max);

  void OnFirstFrame() override;
  void OnLateFrame() override;

  velto::Handle<velto::Transform> target;
  std::array<velto::Handle<velto::Transform>, 5> targetLayers;
  std::array<float, 5> layerSpeeds = {1, 2, 3, 4, 4};
  std::array<velto::Vector3, 5> layerOriPos = {};
  float iosLayerSpeedFix = 1;
  float androidLayerSpeedFix = 10;  // units of shift per degree
  float eulerAngles_x = 0;          // the yaw, as scripts know it
  float eulerAngles_y = 0;          // the pitch
  velto::Vector3 oriPosition{0};
  velto::Vector3 diffPosValue{0};
  float xMaxLimit = 4.5f, xMinLimit = -6;
  float yMaxLimit = 4.8f, yMinLimit = -4.8f;
  float xIosSpeed = 1, yIosSpeed = 1;
  float xSpeed = 1, ySpeed = 1;
  bool have_mouse_down = false;
  bool isOpen = true;
};

class Gyro final : public GyroComponent {};
