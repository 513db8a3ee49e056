#pragma once

#include <string_view>

// The constants of this build.
struct GameVersion {
  static constexpr int kDefaultCode = 1311227;

  // The package's version: its main version times 10000, plus its sub version.
  static inline int code = kDefaultCode;
  static constexpr std::string_view identifier = "version";
  static constexpr int stragetyOrder = 0;
  static constexpr int vendor = 0;
  static constexpr int buildTime = 1576758634;  // Unix seconds
};
