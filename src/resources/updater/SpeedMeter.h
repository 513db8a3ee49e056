#pragma once

#include <array>
#include <string>

// A download's speed as the boot screen shows it: the average of the last ten samples.
class SpeedMeter {
 public:
  // Times are in seconds.
  explicit SpeedMeter(double start) : lastTime_(start) {}

  // Ignored when it comes too soon after the last.
  void Sample(double megabytesDone, double now);

  // "500.0KB/S" or "1.5MB/S"; empty before the first sample.
  const std::string& GetText() const { return text_; }

 private:
  std::array<double, 10> samples_ = {};
  std::size_t count_ = 0;
  double lastTime_;
  double lastMegabytes_ = 0;
  std::string text_;
};
