/*
 * Advances one 64-bit state by multiply and add, and derives its results from that state. Next
 * gives 32 mixed bits, Below and Value bring them into a range, and the balls are built on the
 * float Range. Rejected draws use up state too, so adding or dropping a single draw shifts all
 * that follows for a given seed.
 */
#include "velto/core/Random.h"

#include <bit>
#include <random>

namespace velto {
namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 109;
constexpr std::uint32_t kLargestExactFloat = (1 << 24) - 1;

// Draws one component per statement: the order of a call's arguments is up to the compiler.
template <int N>
VectorOf<N> InsideUnitBall(Random& random) {
  VectorOf<N> point;
  do {
    for (int i = 0; i < N; ++i) point[i] = random.Range(-1.0f, 1.0f);
  } while (SqrMagnitude(point) > 1.0f);
  return point;
}

}  // namespace

Random& Random::Shared() {
  static Random shared(std::random_device{}());
  return shared;
}

void Random::Seed(std::uint64_t seed) { state_ = (seed + kIncrement) * kMultiplier + kIncrement; }

std::uint32_t Random::Next() {
  const std::uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  const auto mixed = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
  return std::rotr(mixed, static_cast<int>(old >> 59));
}

// `limit` must not be zero. For 10, `unfair` is 2^32 % 10 = 6, and dropping draws 0 to 5 leaves a
// count that 10 divides.
std::uint32_t Random::Below(std::uint32_t limit) {
  // Draws under this would make the low results more likely.
  const std::uint32_t unfair = (0 - limit) % limit;
  std::uint32_t draw = Next();
  while (draw < unfair) draw = Next();
  return draw % limit;
}

int Random::Range(int first, int end) {
  if (first == end) return first;
  // Range(5, 2) has span -3 and gives 5, 4 or 3. The span of two ints can overflow an int.
  const std::int64_t span = std::int64_t{end} - first;
  const std::int64_t offset = Below(static_cast<std::uint32_t>(span < 0 ? -span : span));
  return static_cast<int>(span < 0 ? first - offset : first + offset);
}

float Random::Range(float from, float to) { return LerpUnclamped(from, to, Value()); }

float Random::Value() {
  return static_cast<float>(Next() & kLargestExactFloat) / static_cast<float>(kLargestExactFloat);
}

Vector2 Random::InsideUnitCircle() { return InsideUnitBall<2>(*this); }
Vector3 Random::InsideUnitSphere() { return InsideUnitBall<3>(*this); }

}  // namespace velto
