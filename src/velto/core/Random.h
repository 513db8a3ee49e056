// Random numbers (the PCG32 algorithm). One seed gives one sequence on every machine.
#pragma once

#include <cstdint>

#include "velto/core/Vector.h"

namespace velto {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0) { Seed(seed); }

  // The game's generator, for the main thread. It differs from run to run until it is seeded.
  static Random& Shared();

  void Seed(std::uint64_t seed);
  std::uint32_t Next();

  // From `first` towards `end`, which is left out unless the two are equal.
  int Range(int first, int end);
  // Both ends can come up in these two.
  float Range(float from, float to);
  float Value();

  Vector2 InsideUnitCircle();
  Vector3 InsideUnitSphere();

 private:
  std::uint32_t Below(std::uint32_t limit);

  std::uint64_t state_ = 0;
};

}  // namespace velto
