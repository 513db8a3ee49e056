/*
 * Lists the fields of a track under the names they are stored by, so renaming one here changes
 * what stored tracks must contain.
 */
#include "velto/animation/AnimationTrack.h"

namespace velto {

void AnimationTrack::Describe(Class<AnimationTrack>& c) {
  c.Field("path", &AnimationTrack::path, Stored)
      .Field("property", &AnimationTrack::property, Stored)
      .Field("blendShape", &AnimationTrack::blendShape, Stored)
      .Field("interpolation", &AnimationTrack::interpolation, Stored)
      .Field("times", &AnimationTrack::times, Stored)
      .Field("values", &AnimationTrack::values, Stored);
}

}  // namespace velto
