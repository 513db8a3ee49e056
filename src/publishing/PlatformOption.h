// The platforms as the programs' command lines name them.
#pragma once

#include <map>
#include <string>

#include "velto/scene/Application.h"

inline std::map<std::string, velto::RuntimePlatform> GetPlatformsByName() {
  using enum velto::RuntimePlatform;
  return {{"android", Android},
          {"iphone", IPhone},
          {"mac", Mac},
          {"windows", Windows},
          {"linux", Linux}};
}
