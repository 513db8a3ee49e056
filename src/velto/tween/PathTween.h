#pragma once

#include <vector>

#include "velto/scene/Transform.h"
#include "velto/tween/ValueTween.h"

namespace velto {

// Takes a transform from where it is through waypoints, at an even pace before easing.
class PathTween final : public ValueTween {
 public:
  static void Describe(Class<PathTween>& c);

  // How the transform turns to face along the path: forward in 3D, or its right axis in the xy
  // plane. Seen from the side, it is flipped rather than upside down when it goes left.
  enum class Facing { Unchanged, Full3D, TopDown2D, SideOn2D };

  struct Path {
    std::vector<Vector3> waypoints;
    int curveSteps = 1;  // straight pieces for each leg of a Catmull-Rom curve; 1 gives corners
    Facing facing = Facing::Unchanged;
  };

  PathTween(Transform& transform, Space space, Path path, float duration);

  // Waypoint 0 is where the path begins: the transform's start, unless that is the first waypoint.
  void GotoWaypoint(int index, bool andPlay);

 private:
  void Capture(bool isRelative) override;
  float GetDistance() const override { return distances_.back(); }
  void Show(double time, Voice voice) override;
  void Apply(float fraction) override;
  void Wrap(bool forward) override { reached_ = forward ? 0 : CountLegs(); }
  void Rebase(bool forward) override;

  Vector3 ReadPosition() const;
  int CountLegs() const { return static_cast<int>(points_.size() - 1) / path_.curveSteps; }
  float DistanceTo(int waypoint) const {
    return distances_[std::size_t(waypoint) * path_.curveSteps];
  }
  void Face(Vector3 direction);

  Handle<Transform> transform_;
  Space space_;
  Path path_;
  std::vector<Vector3> points_;
  std::vector<float> distances_;  // along the path to each point
  float travelled_ = 0;
  int reached_ = 0;  // the waypoint that was passed last
};

}  // namespace velto
