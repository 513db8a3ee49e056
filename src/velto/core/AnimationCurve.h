// A function of time drawn through keys, with a cubic Hermite segment between each two.
#pragma once

#include <vector>

namespace velto {

// Tangents are slopes, in value per second. An infinite one makes its segment a step.
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;

  bool operator==(const Keyframe&) const = default;
};

// What happens outside the keys. For a curve, all but Loop and PingPong hold the end value.
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

class AnimationCurve {
 public:
  static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
  static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

  // 0 without keys. Of keys with one time, the last holds from that time on.
  float Evaluate(float time) const;

  // Inserts in order of time and returns the index; -1 when that time has a key or is not finite.
  int AddKey(const Keyframe& key);
  // The same, with tangents that lead smoothly from one neighbour to the other.
  int AddKey(float time, float value);

  bool operator==(const AnimationCurve&) const = default;

  std::vector<Keyframe> keys;  // In any order. One whose time is not finite is ignored.
  WrapMode preWrapMode = WrapMode::ClampForever;
  WrapMode postWrapMode = WrapMode::ClampForever;
};

}  // namespace velto
