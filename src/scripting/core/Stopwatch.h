#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

// Adds up the real time between each start and the stop after it.
class Stopwatch {
 public:
  void Start() {
    if (!startedAt_) startedAt_ = Clock::now();
  }
  void Stop() {
    earlier_ = GetElapsed();
    startedAt_.reset();
  }
  void Reset() { *this = {}; }

  std::int64_t GetMilliseconds() const { return GetElapsed() / std::chrono::milliseconds(1); }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::duration GetElapsed() const {
    return startedAt_ ? earlier_ + (Clock::now() - *startedAt_) : earlier_;
  }

  Clock::duration earlier_{};
  std::optional<Clock::time_point> startedAt_;
};
