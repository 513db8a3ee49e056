// A clip's keys, checked and ready to sample. Sampling and blending use only + - * / and the square
// root, which give the same bits on every machine.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "velto/animation/AnimationTrack.h"

namespace velto {

// Every animated value is a Vector4: a rotation is x, y, z, w, and the others leave the rest zero.
inline Vector4 ToVector(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion ToRotation(const Vector4& v) { return {v.w, v.x, v.y, v.z}; }

inline Vector4 ToUnitLength(const Vector4& v) { return v * (1.0f / Magnitude(v)); }

// Along the shorter arc, at an even pace. Both have length 1.
Vector4 BlendRotations(Vector4 from, Vector4 to, float t);

// Where a time lies among a track's keys. Outside them, both keys are the nearest one.
struct KeySpan {
  std::size_t from = 0;
  std::size_t to = 0;
  float fraction = 0;
};

class KeyTrack {
 public:
  // `neighbour` lends its times if they are the same, so that one search serves both.
  KeyTrack(const AnimationTrack& written, const KeyTrack* neighbour);

  const std::string& GetPath() const { return path_; }
  TrackProperty GetProperty() const { return property_; }
  const std::string& GetBlendShape() const { return blendShape_; }
  const std::vector<float>& GetTimes() const { return *times_; }

  KeySpan Locate(float time) const;
  // Euler angles come out as a rotation.
  Vector4 Sample(const KeySpan& span) const;
  Vector4 Sample(float time) const { return Sample(Locate(time)); }

  // The values, if a straight line from each to the next is the track, or else null. A rotation on
  // that line is yet to be normalised.
  const Vector4* GetStraightValues() const { return isStraight_ ? values_.data() : nullptr; }

 private:
  void ReadValues(const std::vector<float>& numbers);
  Vector4 SampleCubic(const KeySpan& span) const;

  std::shared_ptr<const std::vector<float>> times_;
  std::vector<Vector4> values_;
  TrackProperty property_;
  TrackInterpolation interpolation_;
  bool isStraight_;
  std::string path_;
  std::string blendShape_;
};

// It never changes, so clips share it.
class ClipKeys {
 public:
  // Raises an Error that names the faulty track.
  explicit ClipKeys(const std::vector<AnimationTrack>& tracks);

  const std::vector<KeyTrack>& GetTracks() const { return tracks_; }
  float GetLength() const { return length_; }
  const KeyTrack* FindPositionTrack(std::string_view path) const;

 private:
  std::vector<KeyTrack> tracks_;
  float length_ = 0;
};

}  // namespace velto
