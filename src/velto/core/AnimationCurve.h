// A function of time drawn through keys, with a cubic Hermite segment between each two.
#pragma once

#include <cmath>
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
  float Evaluate(float time) const {
    // Two keys in order with the time between them, the most common case, are worked out where
    // they are asked for, so that the caller's other work overlaps them.
    if (keys.size() == 2) {
      const Keyframe& from = keys[0];
      const Keyframe& to = keys[1];
      if (from.time <= time && time < to.time && std::isfinite(from.time) &&
          std::isfinite(to.time)) {
        return Segment(from, to, time);
      }
    }
    return EvaluateAnywhere(time);
  }

  // Between two keys of different times: a step where a tangent is not finite, else the cubic
  // through both values with both tangents.
  static float Segment(const Keyframe& from, const Keyframe& to, float time) {
    if (!std::isfinite(from.outTangent) || !std::isfinite(to.inTangent)) return from.value;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rise = to.value - from.value;
    const float leaving = from.outTangent * span;
    const float arriving = to.inTangent * span;
    const float cubic = leaving + arriving - 2.0f * rise;
    const float square = rise - leaving - cubic;
    return from.value + t * (leaving + t * (square + t * cubic));
  }

  // Inserts in order of time and returns the index; -1 when that time has a key or is not finite.
  int AddKey(const Keyframe& key);
  // The same, with tangents that lead smoothly from one neighbour to the other.
  int AddKey(float time, float value);

  bool operator==(const AnimationCurve&) const = default;

  std::vector<Keyframe> keys;  // In any order. One whose time is not finite is ignored.
  WrapMode preWrapMode = WrapMode::ClampForever;
  WrapMode postWrapMode = WrapMode::ClampForever;

 private:
  float EvaluateAnywhere(float time) const;
};

}  // namespace velto
