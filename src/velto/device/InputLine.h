#pragma once

#include <string_view>
#include <vector>

#include "velto/device/InputChange.h"

namespace velto {

// Reads one event as replays write it, such as "touch down 0 640 360" (see docs/device.md). A blank
// line or a comment gives nothing, and a malformed one raises an Error.
std::vector<InputChange> ParseInputLine(std::string_view line);

}  // namespace velto
