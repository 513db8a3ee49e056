/*
 * Moves a transform along a path that Capture cuts into short straight pieces, keeping the
 * distance along the path to each joint. Show turns the time into an eased distance, Apply looks
 * that distance up to place and turn the transform, and Show then reports the waypoints passed.
 * Each leg has `curveSteps` pieces, so waypoint n is point n * `curveSteps`; CountLegs and
 * DistanceTo depend on that layout.
 */
#include "velto/tween/PathTween.h"

#include <algorithm>
#include <cmath>

namespace velto {

namespace {

constexpr int kMaxCurveSteps = 100;
constexpr int kSearchSteps = 32;
// Of the whole path: a waypoint this near counts as reached.
constexpr float kNear = 1e-5f;

Vector3 CatmullRom(const std::vector<Vector3>& corners, std::size_t leg, float t) {
  const Vector3 from = corners[leg];
  const Vector3 to = corners[leg + 1];
  // At either end of the path the missing neighbour is mirrored from the leg itself. With just the
  // corners 0 and 10, the neighbours are -10 and 20, the higher terms vanish and the curve is a
  // straight line.
  const Vector3 before = leg > 0 ? corners[leg - 1] : 2.0f * from - to;
  const Vector3 after = leg + 2 < corners.size() ? corners[leg + 2] : 2.0f * to - from;
  const Vector3 cubic = 3.0f * (from - to) + after - before;
  const Vector3 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
  return from + 0.5f * t * (to - before + t * (square + t * cubic));
}

}  // namespace

void PathTween::Describe(Class<PathTween>& c) { c.Base<ValueTween>(); }

PathTween::PathTween(Transform& transform, Space space, Path path, float duration)
    : ValueTween(&transform, duration),
      transform_(&transform),
      space_(space),
      path_(std::move(path)) {
  Require(!path_.waypoints.empty(), "a path needs at least one waypoint");
  // At least 1, since CountLegs divides by it.
  path_.curveSteps = Clamp(path_.curveSteps, 1, kMaxCurveSteps);
}

Vector3 PathTween::ReadPosition() const {
  return space_ == Space::World ? transform_->GetPosition() : transform_->GetLocalPosition();
}

void PathTween::Capture(bool isRelative) {
  const Vector3 start = ReadPosition();
  std::vector<Vector3> corners = path_.waypoints;
  for (Vector3& corner : corners) corner += isRelative ? start : Vector3();
  // A lone waypoint gets the start put before it even if it equals it, because a path needs two
  // corners to have a leg.
  if (corners.size() == 1 || corners.front() != start) corners.insert(corners.begin(), start);

  points_ = {start};
  distances_ = {0};
  for (std::size_t leg = 0; leg + 1 < corners.size(); ++leg) {
    for (int step = 1; step <= path_.curveSteps; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(path_.curveSteps);
      // Ends each leg on the corner itself rather than on a rounded result.
      const Vector3 point = t == 1 ? corners[leg + 1] : CatmullRom(corners, leg, t);
      distances_.push_back(distances_.back() + Distance(points_.back(), point));
      points_.push_back(point);
    }
  }
  Require(std::isfinite(GetDistance()), "the path is too long");
}

void PathTween::Show(double time, Voice voice) {
  const float before = travelled_;
  // An ease that overshoots is held at the ends of the path, as there is nothing beyond them.
  Apply(Clamp01(GetEase()(ToProgress(time))));
  const float near = GetDistance() * kNear;
  // Reporting a waypoint can run a callback. If the serial has changed after it, the loop stops
  // rather than go on with outdated progress.
  const std::uint32_t serial = GetSerial();
  while (serial == GetSerial()) {
    if (reached_ < CountLegs() && DistanceTo(reached_ + 1) <= travelled_ + near) {
      ++reached_;
    } else if (reached_ > 0 && travelled_ < before &&
               DistanceTo(reached_ - 1) >= travelled_ - near &&
               DistanceTo(reached_) > travelled_ + near) {
      --reached_;
    } else {
      return;
    }
    if (voice != Voice::Silent) ReportWaypoint(reached_);
  }
}

void PathTween::Apply(float fraction) {
  travelled_ = fraction * GetDistance();
  // Leaving out the first and last entries keeps the result between 1 and the last index, so there
  // is a piece before it even at the ends. Exactly on a joint the later piece is chosen, so the
  // transform already faces onwards.
  const auto next = std::upper_bound(distances_.begin() + 1, distances_.end() - 1, travelled_);
  const std::size_t i = next - distances_.begin();
  const float along = InverseLerp(distances_[i - 1], distances_[i], travelled_);
  const Vector3 lap = (points_.back() - points_.front()) * static_cast<float>(GetIncrements());
  const Vector3 position =
      lap + (fraction == 1 ? points_.back() : Lerp(points_[i - 1], points_[i], along));
  space_ == Space::World ? transform_->SetPosition(position)
                         : transform_->SetLocalPosition(position);
  Face(points_[i] - points_[i - 1]);
}

void PathTween::Rebase(bool forward) {
  const Vector3 shift = ReadPosition() - (forward ? points_.front() : points_.back());
  // The distances stay as they are, since all points move alike.
  for (Vector3& point : points_) point += shift;
  Apply(forward ? 1 : 0);
}

void PathTween::Face(Vector3 direction) {
  // A piece without length has no direction, so the rotation is left alone.
  if (path_.facing == Facing::Unchanged || Magnitude(direction) <= kTinyLength) return;
  const bool flips = path_.facing == Facing::SideOn2D && direction.x < 0;
  // Going up and left, (-1, 1), rolls by 45 degrees with the flip, where 135 would turn it upside
  // down.
  const float roll = std::atan2(direction.y, flips ? -direction.x : direction.x) * kRadToDeg;
  const Quaternion rotation = path_.facing == Facing::Full3D
                                  ? LookRotation(direction)
                                  : FromEuler({0, flips ? 180 : 0, roll});
  space_ == Space::World ? transform_->SetRotation(rotation)
                         : transform_->SetLocalRotation(rotation);
}

// Finds the time at which the ease gets there by halving.
void PathTween::GotoWaypoint(int index, bool andPlay) {
  // Must come first: the distances looked up below do not exist before the path is captured.
  Initialize();
  if (!CanBeControlled()) return;
  const float distance = DistanceTo(Clamp(index, 0, CountLegs()));
  float early = 0;
  float late = distance > 0 ? 1 : 0;
  // `late` stays a time at which the ease has got there, so the search does not stop short. For a
  // waypoint a quarter along, linear easing closes in on 0.25 and InQuad on 0.5. The path's end
  // needs no search and keeps 1.
  for (int i = 0; i < kSearchSteps && distance < GetDistance(); ++i) {
    const float middle = (early + late) / 2;
    (GetEase()(middle) * GetDistance() < distance ? early : late) = middle;
  }
  Goto(GetLoopDuration() * double{late}, andPlay);
}

}  // namespace velto
