/*
 * Measures angles and takes smoothing steps for vectors of two and three floats. Both SmoothDamp
 * overloads go to StepSpring, whose only state between steps is the velocity that the caller
 * keeps.
 */
#include "velto/core/Vector.h"

#include <algorithm>

namespace velto {
namespace {

constexpr float kShortestSmoothTime = 1e-4f;

// Close to exp(-x), in plain arithmetic so that every machine gets the same bits.
float Decay(float x) { return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x); }

template <int N>
VectorOf<N> StepSpring(const VectorOf<N>& current, const VectorOf<N>& target, VectorOf<N>& velocity,
                       float smoothTime, float maxSpeed, float deltaTime) {
  // Written this way round so that NaN is caught too. The velocity is left as it was.
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = std::max(kShortestSmoothTime, smoothTime);
  const float stiffness = 2.0f / smoothTime;
  const float decay = Decay(stiffness * deltaTime);
  // A distant target gives way to a nearer one, current - offset, which limits the pull.
  const auto offset = ClampMagnitude(current - target, maxSpeed * smoothTime);
  const auto pull = (velocity + stiffness * offset) * deltaTime;
  const auto next = current - offset + (offset + pull) * decay;

  // Positive once next has passed the target: going from 0 to 10, a next of 10.5 gives 10 * 0.5 =
  // 5, and the step ends on the target.
  const bool overshoots = Dot(target - current, next - target) > 0.0f;
  velocity = overshoots ? VectorOf<N>(0) : (velocity - stiffness * pull) * decay;
  return overshoots ? target : next;
}

}  // namespace

float Angle(const Vector2& from, const Vector2& to) {
  return Angle(Vector3(from, 0), Vector3(to, 0));
}

float Angle(const Vector3& from, const Vector3& to) {
  const float sine = Magnitude(Cross(from, to));
  const float cosine = Dot(from, to);
  // A zero vector can give a cosine of -0, and atan2(0, -0) would make that 180 degrees.
  return sine == 0.0f && cosine == 0.0f ? 0.0f : std::atan2(sine, cosine) * kRadToDeg;
}

Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity,
                   float smoothTime, float maxSpeed, float deltaTime) {
  return StepSpring(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                   float smoothTime, float maxSpeed, float deltaTime) {
  return StepSpring(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace velto
