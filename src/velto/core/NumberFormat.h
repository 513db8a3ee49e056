// The number patterns of composite formatting; Format.h lists them.
#pragma once

#include <string>
#include <string_view>

#include "velto/core/Format.h"

namespace velto {

// An empty pattern gives the shortest text that reads back as the same number.
// Throws velto::Error for a pattern that does not suit the number.
std::string FormatNumber(const FormatArg& number, std::string_view pattern);

}  // namespace velto
