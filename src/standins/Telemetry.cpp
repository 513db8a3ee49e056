/*
 * Holds up to 256 events in memory: recording into a full list drops the oldest, taking empties
 * it.
 */
#include "standins/Telemetry.h"

#include <utility>

namespace {

constexpr std::size_t kEventsKept = 256;

std::vector<std::string> events;

}  // namespace

void Telemetry::Record(std::string event) {
  if (events.size() == kEventsKept) events.erase(events.begin());
  events.push_back(std::move(event));
}

std::vector<std::string> Telemetry::Take() { return std::exchange(events, {}); }
