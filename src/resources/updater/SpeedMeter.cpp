/*
 * Turns running totals into a speed text, keeping the latest samples in a ring.
 */
#include "resources/updater/SpeedMeter.h"

#include <algorithm>
#include <numeric>

#include "velto/core/Format.h"

namespace {

constexpr double kSecondsBetweenSamples = 0.1;

}  // namespace

void SpeedMeter::Sample(double megabytesDone, double now) {
  // Also keeps the divisor below above zero.
  if (now - lastTime_ <= kSecondsBetweenSamples) return;
  // A failed attempt takes back what it had fetched.
  const double gained = std::max(0.0, megabytesDone - lastMegabytes_);
  samples_[count_++ % samples_.size()] = gained / (now - lastTime_);
  lastMegabytes_ = megabytesDone;
  lastTime_ = now;

  // Unfilled slots count as 0: a first sample of 2 MB/S shows "200.0KB/S".
  const double average = std::accumulate(samples_.begin(), samples_.end(), 0.0) / samples_.size();
  text_ = average < 1 ? velto::Format("{0:0.0}KB/S", average * 1000)
                      : velto::Format("{0:0.0}MB/S", average);
}
