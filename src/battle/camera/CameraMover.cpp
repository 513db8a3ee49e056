/*
 * Moves a camera behind a target by easing x and z separately, while the pitch is constant and the
 * height and clamps come from SetTarget. SetTarget only records these, and OnEveryFrame then
 * glides there; SetTargetImmediately also jumps. Both ways end in Place, the one method that
 * writes the transform.
 */
#include "battle/camera/CameraMover.h"

#include <limits>

#include "velto/scene/Time.h"

using namespace velto;

namespace {

constexpr float kDistance = 6.5f;
constexpr float kPitch = 9.72f;
constexpr float kSmoothSecondsX = 0.2f;
constexpr float kSmoothSecondsZ = 0.15f;
constexpr float kAnySpeed = std::numeric_limits<float>::infinity();

}  // namespace

void CameraMover::Describe(Class<CameraMover>& c) {
  c.Base<ScriptBehaviour>()
      .Doc("A camera that glides along behind a target.")
      .Field("target", &CameraMover::target)
      .Method("SetTarget(object, zoom, height, leftClamp, rightClamp)", &CameraMover::SetTarget)
      .Method("SetTargetImmediately(object, zoom, height, leftClamp, rightClamp)",
              &CameraMover::SetTargetImmediately);
}

void CameraMover::SetTarget(SceneObject& object, float /*zoom*/, float height, float leftClamp,
                            float rightClamp) {
  // Must come before target is set. While a target exists, the glide simply goes on from its
  // current values; without one, OnEveryFrame has not kept them up, so the real position is read.
  if (!target) StartFromHere();
  target = &object.GetTransform();
  height_ = height;
  leftClamp_ = leftClamp;
  rightClamp_ = rightClamp;
}

void CameraMover::SetTargetImmediately(SceneObject& object, float zoom, float height,
                                       float leftClamp, float rightClamp) {
  SetTarget(object, zoom, height, leftClamp, rightClamp);
  const Vector3 position = target->GetPosition();
  currentX_ = Clamp(position.x, leftClamp_, rightClamp_);
  currentZ_ = position.z - kDistance;
  Place();
}

void CameraMover::OnEveryFrame() {
  if (!target) return;
  const Vector3 position = target->GetPosition();
  const float seconds = Time::GetDeltaTime();
  // The eased x is not clamped; Place clamps it when writing. With a target at 25 and a right
  // clamp of 19.5, currentX_ goes on towards 25 while the camera stops at 19.5.
  currentX_ = SmoothDamp(currentX_, position.x, xVelocity_, kSmoothSecondsX, kAnySpeed, seconds);
  currentZ_ = SmoothDamp(currentZ_, position.z - kDistance, zVelocity_, kSmoothSecondsZ, kAnySpeed,
                         seconds);
  Place();
}

void CameraMover::StartFromHere() {
  currentX_ = GetTransform().GetPosition().x;
  currentZ_ = GetTransform().GetPosition().z;
}

void CameraMover::Place() {
  GetTransform().SetPosition({Clamp(currentX_, leftClamp_, rightClamp_), height_, currentZ_});
  GetTransform().SetLocalEulerAngles({kPitch, 0, 0});
}
