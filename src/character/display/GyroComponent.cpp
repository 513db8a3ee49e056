/*
 * Turns an object by dragging the mouse and shifts it and its layers to match. OnFirstFrame
 * records the starting angles and positions, and OnLateFrame needs them on each frame of a drag.
 * Mouse movement adds to a clamped yaw and pitch, the pair gives one offset, and that offset is
 * added to the recorded positions, so the shifts do not pile up from frame to frame. Describe
 * opens the values to scripts.
 */
#include "character/display/GyroComponent.h"

#include <cmath>

#include "velto/core/Math.h"
#include "velto/device/Input.h"
#include "velto/scene/SceneObject.h"

using namespace velto;

namespace {

// Scales the mouse axis to degrees: an axis value of 10 at speed 1 turns by 0.2 degrees.
constexpr float kDegreesPerAxisUnit = 0.02f;
constexpr float kTurn = 360;

// The layer index is a template parameter because the accessors capture nothing and must know it
// at compile time. The origin has a getter alone, so it cannot be set through its property.
template <int kLayer>
void DescribeLayer(Class<GyroComponent>& c, const char* target, const char* speed,
                   const char* origin) {
  c.Property(
       target, [](const GyroComponent& g) { return g.targetLayers[kLayer].Get(); },
       [](GyroComponent& g, Transform* layer) { g.targetLayers[kLayer] = layer; }, Stored | Script)
      .Property(
          speed, [](const GyroComponent& g) { return g.layerSpeeds[kLayer]; },
          [](GyroComponent& g, float value) { g.layerSpeeds[kLayer] = value; }, Stored | Script)
      .Property(origin, [](const GyroComponent& g) { return g.layerOriPos[kLayer]; });
}

}  // namespace

void GyroComponent::Describe(Class<GyroComponent>& c) {
  using T = GyroComponent;
  c.Base<ScriptBehaviour>().Field("target", &T::target);
  DescribeLayer<0>(c, "targetLayer1", "layer1Speed", "layer1OriPos");
  DescribeLayer<1>(c, "targetLayer2", "layer2Speed", "layer2OriPos");
  DescribeLayer<2>(c, "targetLayer3", "layer3Speed", "layer3OriPos");
  DescribeLayer<3>(c, "targetLayer4", "layer4Speed", "layer4OriPos");
  DescribeLayer<4>(c, "targetLayer5", "layer5Speed", "layer5OriPos");
  c.Field("iosLayerSpeedFix", &T::iosLayerSpeedFix)
      .Field("androidLayerSpeedFix", &T::androidLayerSpeedFix)
      .Field("eulerAngles_x", &T::eulerAngles_x, Script)
      .Doc("The yaw, in degrees.")
      .Field("eulerAngles_y", &T::eulerAngles_y, Script)
      .Field("oriPosition", &T::oriPosition, Script)
      .Field("diffPosValue", &T::diffPosValue, Script)
      .Field("xMaxLimit", &T::xMaxLimit)
      .Field("xMinLimit", &T::xMinLimit)
      .Field("yMaxLimit", &T::yMaxLimit)
      .Field("yMinLimit", &T::yMinLimit)
      .Field("xIosSpeed", &T::xIosSpeed)
      .Field("yIosSpeed", &T::yIosSpeed)
      .Field("xSpeed", &T::xSpeed)
      .Field("ySpeed", &T::ySpeed)
      .Field("have_mouse_down", &T::have_mouse_down, Script)
      .Field("isOpen", &T::isOpen)
      .StaticMethod("ClampAngle(angle, min, max)", &T::ClampAngle);
}

// Before the clamp, 370 becomes 10, -725 becomes -5 and 720 becomes 360. Angles already within one
// turn are not changed.
float GyroComponent::ClampAngle(float angle, float min, float max) {
  if (angle < -kTurn || angle > kTurn) {
    // Whole turns off, keeping the sign: a whole number of turns past one ends on a full turn.
    const float rest = std::fmod(angle, kTurn);
    angle = rest != 0 ? rest : std::copysign(kTurn, angle);
  }
  return Clamp(angle, min, max);
}

void GyroComponent::OnFirstFrame() {
  const Vector3 euler = GetTransform().GetEulerAngles();
  // The names cross over: eulerAngles_x holds the turn about y, and eulerAngles_y the turn about
  // x.
  eulerAngles_x = euler.y;
  eulerAngles_y = euler.x;
  oriPosition = GetTransform().GetLocalPosition();
  // An empty slot keeps its default origin, and a layer assigned to it later is placed relative to
  // that.
  for (std::size_t k = 0; k < targetLayers.size(); ++k) {
    if (Transform* layer = targetLayers[k].Get()) layerOriPos[k] = layer->GetLocalPosition();
  }
}

void GyroComponent::OnLateFrame() {
  if (!isOpen) return;
  // Letting go clears the flag, so the next press starts a new drag.
  if (!target || !Input::GetMouseButton(0)) {
    have_mouse_down = false;
    return;
  }
  // The first frame of a press just sets the flag, so movement that came with the press does not
  // make the object jump.
  if (!have_mouse_down) {
    have_mouse_down = true;
    return;
  }
  eulerAngles_x =
      ClampAngle(eulerAngles_x + Input::GetAxis("Mouse X") * xSpeed * kDegreesPerAxisUnit,
                 xMinLimit, xMaxLimit);
  // Subtracted, so a positive Mouse Y lowers the pitch.
  eulerAngles_y =
      ClampAngle(eulerAngles_y - Input::GetAxis("Mouse Y") * ySpeed * kDegreesPerAxisUnit,
                 yMinLimit, yMaxLimit);
  GetTransform().SetRotation(FromEuler({eulerAngles_y, eulerAngles_x, 0}));
  // With a factor of 10, a yaw of 2 and a pitch of 1 give an offset of (-20, 10, 0), and a layer
  // of speed 3 moves by (-60, 30, 0).
  diffPosValue = {-eulerAngles_x * androidLayerSpeedFix, eulerAngles_y * androidLayerSpeedFix, 0};
  GetTransform().SetLocalPosition(oriPosition + diffPosValue);
  for (std::size_t k = 0; k < targetLayers.size(); ++k) {
    if (Transform* layer = targetLayers[k].Get())
      layer->SetLocalPosition(layerOriPos[k] + diffPosValue * layerSpeeds[k]);
  }
}
