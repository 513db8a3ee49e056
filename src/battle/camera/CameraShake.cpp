/*
 * Plays a decaying sine swing as a temporary offset of the camera. Each late frame advances
 * swings_, then starts a task that stores the pose in rest_, applies the offset and puts the pose
 * back at the end of the frame. rest_ is set only in between, which is how ReturnToRest knows
 * whether there is anything to undo.
 */
#include "battle/camera/CameraShake.h"

#include <cmath>

#include "velto/scene/SceneObject.h"
#include "velto/scene/Time.h"

using namespace velto;

namespace {

constexpr int kAfterOtherComponents = 10'000;
constexpr float kFullTurn = 2 * kPi;

}  // namespace

void CameraShake::Describe(Class<CameraShake>& c) {
  c.Base<ScriptBehaviour>().Order(kAfterOtherComponents);
}

void CameraShake::Shake(const CamDataObject::ShakeClass& shake) {
  swings_ = 0;
  // Without a positive speed swings_ would never climb to numberOfShakes, so nothing is played.
  shake_ = shake.speed > 0 ? std::optional(shake) : std::nullopt;
}

void CameraShake::OnDisabled() {
  CancelShake();
  ReturnToRest();
}

void CameraShake::OnLateFrame() {
  if (!shake_) return;
  const float seconds =
      shake_->multiplyByTimeScale ? Time::GetDeltaTime() : Time::GetUnscaledDeltaTime();
  // At a speed of 60, three swings take 3 * 6.28 / 60, about 0.31 seconds.
  swings_ += shake_->speed * seconds / kFullTurn;
  if (!(swings_ < static_cast<float>(shake_->numberOfShakes))) return CancelShake();

  const float swing = std::floor(swings_);
  // With a decay of 0.2, the first three swings have sizes 1, 0.8 and 0.64.
  const float size =
      std::sin((swings_ - swing) * kFullTurn) * std::pow(Clamp01(1 - shake_->decay), swing);
  // Every other swing is mirrored, so that the picture does not run along one line.
  const Vector3 mirror{TruncateToInt(swing) % 2 ? -1 : 1, 1, 1};
  StartTask(DisplaceForThisFrame(shake_->shakeAmount * mirror * (shake_->distance * size),
                                 shake_->rotationAmount * mirror * size));
}

Task CameraShake::DisplaceForThisFrame(Vector3 offset, Vector3 degrees) {
  // An offset still in place would otherwise be stored as the rest pose, and the camera would
  // drift.
  ReturnToRest();
  Transform& transform = GetTransform();
  rest_ = Pose{transform.GetLocalPosition(), transform.GetLocalRotation()};
  transform.SetLocalPosition(rest_->position + rest_->rotation * offset);
  transform.SetLocalRotation(rest_->rotation * FromEuler(degrees));
  co_await EndOfFrame{};
  ReturnToRest();
}

void CameraShake::ReturnToRest() {
  if (!rest_) return;
  GetTransform().SetLocalPosition(rest_->position);
  GetTransform().SetLocalRotation(rest_->rotation);
  rest_.reset();
}
