#pragma once

#include <string>
#include <vector>

// Stands in for the publisher's event collectors. Nothing leaves the machine: the latest events are
// kept to be looked at. Main thread only.
class Telemetry {
 public:
  static void Record(std::string event);
  // What has been recorded since the last call, the oldest first.
  static std::vector<std::string> Take();
};
