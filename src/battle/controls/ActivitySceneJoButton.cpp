/*
 * Turns the first touch inside a collider into an offset from the pad's centre. The parts are
 * looked up once, then each frame works the offset out afresh, and GetVector normalizes it when
 * asked.
 */
#include "battle/controls/ActivitySceneJoButton.h"

#include "velto/device/Input.h"

using namespace velto;

void ActivitySceneJoButton::Describe(Class<ActivitySceneJoButton>& c) {
  c.Base<ScriptBehaviour>()
      .Doc("A touch pad. It needs a BoxCollider, and a child \"Point\" at its centre.")
      .Method("GetVector", &ActivitySceneJoButton::GetVector)
      .Doc("The unit vector towards the first touch inside the pad, or zero.");
}

// A missing part ends this with an error in the log, and the pad stays idle.
void ActivitySceneJoButton::OnFirstFrame() {
  moveCollider_ = &RequirePart<BoxCollider>(*this);
  // Read once, so a pad that moves later still measures from here.
  originPoint_ = RequirePart<Transform>(*this, "Point").GetPosition();
  plane_.camera = &TouchPlane::FindCamera();
}

void ActivitySceneJoButton::OnEveryFrame() {
  // Cleared first, so a frame without a touch inside reads as zero.
  currentVector_ = {};
  if (!plane_ || !moveCollider_) return;
  for (const Touch& touch : Input::GetTouches()) {
    const Vector3 point = plane_.ToWorld(touch.position);
    if (!moveCollider_->BoundsContain(point)) continue;
    currentVector_ = Vector2(point - originPoint_);
    return;
  }
}
