#pragma once

#include <string_view>

// The constants of this build.
struct GameVersion {
  static constexpr int code = 1311227;
  static constexpr std::string_view identifier = "version";
  static constexpr int stragetyOrder = 0;
  static constexpr int vendor = 0;
  static constexpr int buildTime = 1576758634;  // Unix seconds
};
