/*
 * Interpolates Euler angles and turns the result into a rotation. In the absolute modes the angles
 * run from the present ones to the end; in the adding modes they run from zero and are combined
 * with `base_`, or, when blending, with whatever the transform's rotation is at that moment.
 * PlaceEnd works out the end from `start_`, so Capture sets that first.
 */
#include "velto/tween/RotationTween.h"

namespace velto {

void RotationTween::Describe(Class<RotationTween>& c) { c.Base<ValueTween>(); }

RotationTween::RotationTween(Transform& transform, Space space, Vector3 angles, float duration,
                             Mode mode, bool blends)
    : ValueTween(&transform, duration),
      transform_(&transform),
      space_(space),
      mode_(mode),
      blends_(blends),
      given_(angles) {}

RotationTween::RotationTween(Transform& transform, const Aim& aim, float duration)
    : ValueTween(&transform, duration), transform_(&transform), aim_(aim) {}

Quaternion RotationTween::Read() const {
  return space_ == Space::World ? transform_->GetRotation() : transform_->GetLocalRotation();
}

Vector3 RotationTween::AimAngles() const {
  const Vector3 direction = aim_->point - transform_->GetPosition();
  // On top of the point there is no direction to face, so the tween ends where it starts.
  if (Magnitude(direction) <= kTinyLength) return start_;
  const Vector3 facing = ToEuler(LookRotation(direction, aim_->up));
  if (!aim_->onlyAxis) return facing;
  Vector3 angles = start_;
  angles[*aim_->onlyAxis] = facing[*aim_->onlyAxis];
  return angles;
}

void RotationTween::Capture(bool isRelative) {
  base_ = Read();
  applied_ = {};
  start_ = Adds() ? Vector3() : ToEuler(base_);
  PlaceEnd(isRelative);
}

void RotationTween::PlaceEnd(bool isRelative) {
  // An aim ignores being relative, as its end is a place to look at and not an amount to turn.
  const bool isOffset = Adds() || (isRelative && !aim_);
  end_ = isOffset ? start_ + given_ : aim_ ? AimAngles() : given_;
  // From 350 to 10 degrees, the end becomes 370, a turn of 20 instead of 340 back. Offsets are
  // left as given, so they can exceed half a turn.
  if (isOffset || mode_ != Mode::Shortest) return;
  for (int axis = 0; axis < 3; ++axis)
    end_[axis] = start_[axis] + DeltaAngle(start_[axis], end_[axis]);
}

void RotationTween::Apply(float fraction) {
  Quaternion rotation = FromEuler(LerpUnclamped(start_, end_, fraction));
  const bool ownAxes = mode_ == Mode::AddOwnAxes;
  if (blends_) {
    // Takes out the tween's previous share and puts in the new one: after 30 degrees, 45 about the
    // same axis turns the transform by 15 more. Multiplying on the right turns about its own axes,
    // on the left about the outer ones.
    const Quaternion undo = Inverse(std::exchange(applied_, rotation));
    rotation = ownAxes ? Read() * undo * rotation : rotation * undo * Read();
  } else if (Adds()) {
    rotation = ownAxes ? base_ * rotation : rotation * base_;
  }
  space_ == Space::World ? transform_->SetRotation(rotation)
                         : transform_->SetLocalRotation(rotation);
}

bool RotationTween::Reverse() {
  std::swap(start_, end_);
  return true;
}

bool RotationTween::SetEnd(const lua::Value& end) {
  const std::optional<Vector3> value = end.As<Vector3>();
  if (!value) return false;
  (aim_ ? aim_->point : given_) = *value;
  PlaceEnd(IsRelative());
  return true;
}

void RotationTween::Rebase(bool forward) {
  const Vector3 shift = (forward ? 1.0f : -1.0f) * (end_ - start_);
  base_ = Read();
  // What was added so far is now part of the new base, and undoing it again would turn the
  // transform back.
  applied_ = {};
  const Vector3 now = Adds() ? Vector3() : ToEuler(base_);
  (forward ? start_ : end_) = now;
  (forward ? end_ : start_) = now + shift;
  Apply(forward ? 1 : 0);
}

}  // namespace velto
