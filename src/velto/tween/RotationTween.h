#pragma once

#include <optional>

#include "velto/scene/Transform.h"
#include "velto/tween/ValueTween.h"

namespace velto {

// Turns a transform to, or by, Euler angles, or until it faces a point.
class RotationTween final : public ValueTween {
 public:
  static void Describe(Class<RotationTween>& c);

  enum class Mode {
    Shortest,      // to the angles, at most half a turn about each axis
    Full,          // to the angles as they are given, beyond 360 degrees too
    AddWorldAxes,  // by the angles
    AddOwnAxes,
  };

  struct Aim {
    Vector3 point;
    Vector3 up = kUp;
    std::optional<int> onlyAxis;  // the one axis to turn about
  };

  // A blending tween always turns by the angles, on top of whatever else turns the transform.
  RotationTween(Transform& transform, Space space, Vector3 angles, float duration, Mode mode,
                bool blends = false);
  RotationTween(Transform& transform, const Aim& aim, float duration);

 private:
  void Capture(bool isRelative) override;
  float GetDistance() const override { return Distance(start_, end_); }
  void Apply(float fraction) override;
  bool Reverse() override;
  bool SetEnd(const lua::Value& end) override;
  void Rebase(bool forward) override;

  bool Adds() const { return blends_ || mode_ >= Mode::AddWorldAxes; }
  void PlaceEnd(bool isRelative);
  Vector3 AimAngles() const;
  Quaternion Read() const;

  Handle<Transform> transform_;
  Space space_ = Space::World;
  Mode mode_ = Mode::Shortest;
  bool blends_ = false;
  std::optional<Aim> aim_;
  Vector3 given_;
  Vector3 start_;
  Vector3 end_;
  Quaternion base_;     // what the angles are added to
  Quaternion applied_;  // what a blending tween has added so far
};

}  // namespace velto
