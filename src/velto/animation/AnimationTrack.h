#pragma once

#include <string>
#include <vector>

#include "velto/core/Class.h"

namespace velto {

enum class TrackProperty { Position, Rotation, EulerAngles, Scale, BlendShape };
VELTO_ENUM(TrackProperty, Position, Rotation, EulerAngles, Scale, BlendShape);

enum class TrackInterpolation { Linear, Step, Cubic };
VELTO_ENUM(TrackInterpolation, Linear, Step, Cubic);

// The keys of one local property of one object, as a person or an importer writes them.
struct AnimationTrack {
  static void Describe(Class<AnimationTrack>& c);

  std::string path;  // from the animated object; empty for that object itself
  TrackProperty property = TrackProperty::Position;
  std::string blendShape;
  TrackInterpolation interpolation = TrackInterpolation::Linear;
  std::vector<float> times;
  // For each key x, y, z; x, y, z, w of a rotation; or a blend shape's weight. A cubic key has
  // three such groups: the slope that arrives, the value, and the slope that leaves.
  std::vector<float> values;
};

}  // namespace velto
