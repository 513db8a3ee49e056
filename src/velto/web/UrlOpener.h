#pragma once

#include <string>

namespace velto {

// Hands an address to the desktop's browser or store, as one argument and through no shell. Without
// a window it is only logged. Gives false, with a log line, for a text that is no such address.
bool OpenUrl(const std::string& url);

}  // namespace velto
