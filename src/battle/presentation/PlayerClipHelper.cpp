/*
 * Works out the height from the elapsed scene time instead of adding to it each frame, so the rise
 * does not depend on the frame rate.
 */
#include "battle/presentation/PlayerClipHelper.h"

#include "velto/scene/SceneObject.h"
#include "velto/scene/Time.h"

using namespace velto;

namespace {

constexpr float kSpeed = 250;
constexpr float kRiseScale = 0.35f;
constexpr float kLastTime = 0.9f;

}  // namespace

void PlayerClipHelper::OnFirstFrame() {
  startTime_ = Time::GetTimeSinceSceneLoad();
  startHeight_ = GetTransform().GetPosition().y;
}

void PlayerClipHelper::OnEveryFrame() {
  const float elapsed = Time::GetTimeSinceSceneLoad() - startTime_;
  if (elapsed > kLastTime) return GetSceneObject().SetActive(false);
  Vector3 position = GetTransform().GetPosition();
  // After 0.4 seconds the object is 0.4 * 250 * 0.35 = 35 units up.
  position.y = startHeight_ + elapsed * kSpeed * kRiseScale;
  GetTransform().SetPosition(position);
}
