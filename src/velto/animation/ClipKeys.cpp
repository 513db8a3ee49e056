/*
 * Checks the tracks of a clip as written, packs their numbers into vectors and samples them at any
 * time. ClipKeys builds one KeyTrack per track, offering each the one before it so that equal
 * times are stored once. Sampling has two steps: Locate finds the keys around a time, and Sample
 * interpolates between them, so tracks that share times can share one span. Rotations are brought
 * to unit length and to matching signs on reading, which lets most of the later work be a plain
 * line between neighbours.
 */
#include "velto/animation/ClipKeys.h"

#include <algorithm>
#include <cmath>

namespace velto {
namespace {

// A cubic key holds its arriving slope, its value and its leaving slope, in that order.
constexpr std::size_t kGroupsOfCubicKey = 3;

// Along an arc with a greater cosine than this, a chord's pace is even to a twentieth of a degree.
constexpr float kFlatArcCosine = 0.985f;

std::size_t WidthOf(TrackProperty property) {
  if (property == TrackProperty::BlendShape) return 1;
  return property == TrackProperty::Rotation ? 4 : 3;
}

bool AreFinite(const std::vector<float>& numbers) {
  return std::all_of(numbers.begin(), numbers.end(), [](float x) { return std::isfinite(x); });
}

}  // namespace

// A rotation and its negative are the same turn, so flipping one end when the cosine is negative
// picks the shorter arc. At most a right angle between the vectors is then left, which four
// halvings bring under the limit.
Vector4 BlendRotations(Vector4 from, Vector4 to, float t) {
  float cosine = Dot(from, to);
  if (cosine < 0) {
    to = -to;
    cosine = -cosine;
  }
  // An arc's middle needs no sine, so halve it until it is as good as straight.
  for (; cosine < kFlatArcCosine; cosine = Dot(from, to)) {
    // With t at 0.7 the middle replaces `from` and t becomes 0.4, the same point measured along
    // the second half.
    const bool inFirstHalf = t < 0.5f;
    (inFirstHalf ? to : from) = ToUnitLength(from + to);
    t = inFirstHalf ? 2 * t : 2 * t - 1;
  }
  return ToUnitLength(LerpUnclamped(from, to, t));
}

// isStraight_ is worked out from interpolation_ and property_, so the class must go on declaring
// it after both. Euler angles are excluded because their samples are converted to rotations.
KeyTrack::KeyTrack(const AnimationTrack& written, const KeyTrack* neighbour)
    : property_(written.property),
      interpolation_(written.interpolation),
      isStraight_(interpolation_ == TrackInterpolation::Linear &&
                  property_ != TrackProperty::EulerAngles),
      path_(written.path),
      blendShape_(written.blendShape) {
  const std::vector<float>& times = written.times;
  Require(!times.empty(), "it has no times");
  Require(AreFinite(times) && std::is_sorted(times.begin(), times.end()),
          "its times must be finite and in order");
  // Equal times are shared by pointer, and Rig recognises shared times by their address.
  times_ = neighbour && neighbour->GetTimes() == times
               ? neighbour->times_
               : std::make_shared<const std::vector<float>>(times);
  ReadValues(written.values);
}

void KeyTrack::ReadValues(const std::vector<float>& numbers) {
  const bool isCubic = interpolation_ == TrackInterpolation::Cubic;
  const std::size_t width = WidthOf(property_);
  values_.resize(times_->size() * (isCubic ? kGroupsOfCubicKey : 1));
  // Two cubic position keys make 6 vectors of width 3, so 18 numbers are needed. The loop below
  // relies on this to stay within values_.
  Require(numbers.size() == values_.size() * width, "its {0} times need {1} values, not {2}",
          times_->size(), values_.size() * width, numbers.size());
  Require(AreFinite(numbers), "its values must be finite");
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    values_[i / width][static_cast<int>(i % width)] = numbers[i];
  }
  // Cubic rotations stay as written, since their slopes are not of unit length; Sample normalises
  // the result instead.
  if (property_ != TrackProperty::Rotation || isCubic) return;
  for (Vector4& value : values_) value = ToVector(Normalized(ToRotation(value)));
  // Each key is flipped to the side of the one before it, so a straight line between them follows
  // the shorter arc. One wide gap makes the whole track give up its straight form.
  for (std::size_t i = 1; i < values_.size(); ++i) {
    if (Dot(values_[i - 1], values_[i]) < 0) values_[i] = -values_[i];
    if (Dot(values_[i - 1], values_[i]) < kFlatArcCosine) isStraight_ = false;
  }
}

// For times 0, 1 and 3, a time of 1.5 gives keys 1 and 2 and a fraction of 0.25. The search passes
// over keys at equal times, so the two keys chosen always differ in time and the division is never
// by zero.
KeySpan KeyTrack::Locate(float time) const {
  const std::vector<float>& times = *times_;
  const std::size_t to = std::upper_bound(times.begin(), times.end(), time) - times.begin();
  if (to == 0) return {};
  const std::size_t from = to - 1;
  if (to == times.size()) return {from, from};
  return {from, to, (time - times[from]) / (times[to] - times[from])};
}

Vector4 KeyTrack::Sample(const KeySpan& span) const {
  const bool isRotation = property_ == TrackProperty::Rotation;
  Vector4 value = values_[span.from];
  if (interpolation_ == TrackInterpolation::Linear) {
    if (isRotation) return BlendRotations(value, values_[span.to], span.fraction);
    value = LerpUnclamped(value, values_[span.to], span.fraction);
  } else if (interpolation_ == TrackInterpolation::Cubic) {
    value = SampleCubic(span);
    if (isRotation) return ToVector(Normalized(ToRotation(value)));
  }
  if (property_ != TrackProperty::EulerAngles) return value;
  return ToVector(Normalized(FromEuler(Vector3(value))));
}

// Slopes are per second, so they are scaled by the gap between the keys. With a rise of 1 and flat
// slopes, square is 3 and cubic is -2, which puts t = 0.5 at half the rise. Outside the keys both
// ends are one key, the gap is zero and its value comes out.
Vector4 KeyTrack::SampleCubic(const KeySpan& span) const {
  const Vector4* from = &values_[span.from * kGroupsOfCubicKey];
  const Vector4* to = &values_[span.to * kGroupsOfCubicKey];
  const float seconds = (*times_)[span.to] - (*times_)[span.from];
  const Vector4 rise = to[1] - from[1];
  const Vector4 leaving = from[2] * seconds;
  const Vector4 cubic = leaving + to[0] * seconds - 2.0f * rise;
  const Vector4 square = rise - leaving - cubic;
  const float t = span.fraction;
  return from[1] + t * (leaving + t * (square + t * cubic));
}

ClipKeys::ClipKeys(const std::vector<AnimationTrack>& tracks) {
  tracks_.reserve(tracks.size());
  for (const AnimationTrack& track : tracks) {
    try {
      // Only the track just before is offered, so equal times further apart in the list are not
      // shared.
      tracks_.emplace_back(track, tracks_.empty() ? nullptr : &tracks_.back());
    } catch (const Error& error) {
      Fail("tracks[{0}] ({1} of \"{2}\"): {3}", tracks_.size(), NameOf(track.property), track.path,
           error.what());
    }
    // The constructor has made sure that the times are sorted and not empty, so the last one is
    // the greatest.
    length_ = std::max(length_, track.times.back());
  }
}

const KeyTrack* ClipKeys::FindPositionTrack(std::string_view path) const {
  for (const KeyTrack& track : tracks_) {
    if (track.GetProperty() == TrackProperty::Position && track.GetPath() == path) return &track;
  }
  return nullptr;
}

}  // namespace velto
