#pragma once

#include <time.h>

#include <array>

// Finds out whose code the calling thread spends its real time in, by looking at its stack a few
// thousand times a second. There is one at a time.
class Sampler {
 public:
  enum Layer { kScripts, kFramework, kEngine, kDriver, kLayerCount };

  Sampler();
  Sampler(const Sampler&) = delete;
  ~Sampler();

  // Both the Lua machine and the driver generate code, which belongs to no file. It counts as the
  // driver's while this is set.
  static void SetDrawing(bool isDrawing);

  // Stops sampling. The shares add up to 1.
  std::array<double, kLayerCount> TakeShares();

 private:
  timer_t timer_{};
};
