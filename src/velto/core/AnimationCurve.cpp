#include "velto/core/AnimationCurve.h"

#include <cmath>

#include "velto/core/Math.h"

namespace velto {
namespace {

struct Neighbours {
  const Keyframe* before = nullptr;  // At the time or before it.
  const Keyframe* after = nullptr;
  // The first and the last in time, which the scan finds on the way; FindInOrder leaves them empty.
  const Keyframe* first = nullptr;
  const Keyframe* last = nullptr;
};

// Anyone may edit the keys, so their order cannot be trusted; curves are short enough to scan.
[[gnu::always_inline]] inline Neighbours FindNeighbours(const std::vector<Keyframe>& keys,
                                                        float time) {
  Neighbours found;
  for (const Keyframe& key : keys) {
    if (!std::isfinite(key.time)) continue;
    if (key.time <= time) {
      if (!found.before || key.time >= found.before->time) found.before = &key;
    } else if (!found.after || key.time < found.after->time) {
      found.after = &key;
    }
    if (!found.first || key.time < found.first->time) found.first = &key;
    if (!found.last || key.time >= found.last->time) found.last = &key;
  }
  return found;
}

// The common case: a time at or after the first key and before the last, of keys in strictly
// ascending order. It finds what the scan would, looking at each key once; anything else (a time or
// key that is not finite, keys out of order or sharing a time) leaves both empty.
[[gnu::always_inline]] inline Neighbours FindInOrder(const std::vector<Keyframe>& keys,
                                                     float time) {
  if (keys.size() < 2) return {};
  const Keyframe* key = keys.data();
  const Keyframe* const last = key + keys.size() - 1;
  if (!(key->time <= time && time < last->time && std::isfinite(key->time) &&
        std::isfinite(last->time))) {
    return {};
  }
  // Between finite ends, strict order leaves no key that is not finite.
  for (; key->time <= time; ++key) {
    if (!(key->time < key[1].time)) return {};
  }
  for (const Keyframe* later = key; later != last; ++later) {
    if (!(later->time < later[1].time)) return {};
  }
  return {.before = key - 1, .after = key};
}

float Slope(const Keyframe& from, const Keyframe& to) {
  return from.time == to.time ? 0.0f : (to.value - from.value) / (to.time - from.time);
}

float Interpolate(const Neighbours& keys, float time) {
  if (!keys.before) return keys.after ? keys.after->value : 0.0f;
  const Keyframe& from = *keys.before;
  if (!keys.after) return from.value;
  return AnimationCurve::Segment(from, *keys.after, time);
}

// Into the span of the keys that the scan found.
float WrapTime(const Neighbours& around, float time, WrapMode mode) {
  const float start = around.first->time;
  const float end = around.last->time;
  if (time == end) return time;
  const auto wrap = mode == WrapMode::Loop ? Repeat : PingPong;
  return start + wrap(time - start, end - start);
}

}  // namespace

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime,
                                      float endValue) {
  const float slope = Slope({startTime, startValue}, {endTime, endValue});
  return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime,
                                         float endValue) {
  return {{{startTime, startValue}, {endTime, endValue}}};
}

float AnimationCurve::EvaluateAnywhere(float time) const {
  if (const Neighbours inside = FindInOrder(keys, time); inside.before) {
    return Interpolate(inside, time);
  }
  Neighbours around = FindNeighbours(keys, time);
  const bool outside = (around.before == nullptr) != (around.after == nullptr);
  const WrapMode mode = around.before ? postWrapMode : preWrapMode;
  if (outside && std::isfinite(time) && (mode == WrapMode::Loop || mode == WrapMode::PingPong)) {
    time = WrapTime(around, time, mode);
    around = FindNeighbours(keys, time);
  }
  return Interpolate(around, time);
}

int AnimationCurve::AddKey(const Keyframe& key) {
  const Keyframe* before = FindNeighbours(keys, key.time).before;
  if (!std::isfinite(key.time) || (before && before->time == key.time)) return -1;
  const auto index = before ? before - keys.data() + 1 : 0;
  keys.insert(keys.begin() + index, key);
  return static_cast<int>(index);
}

int AnimationCurve::AddKey(float time, float value) {
  Keyframe key{time, value};
  const Neighbours around = FindNeighbours(keys, time);
  key.inTangent = key.outTangent =
      Slope(around.before ? *around.before : key, around.after ? *around.after : key);
  return AddKey(key);
}

}  // namespace velto
