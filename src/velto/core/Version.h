#pragma once

#include <string_view>

namespace velto {

// The engine's version, as the platform's libraries are told it.
inline constexpr std::string_view kVersion = "2.4.7";

}  // namespace velto
