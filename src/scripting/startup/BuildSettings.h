#pragma once

#include <string>
#include <string_view>

#include "scripting/core/GameVersion.h"
#include "velto/core/Shared.h"

// What the packer decides about a build. It travels in the package as a built-in text.
struct BuildSettings {
  static void Describe(velto::Class<BuildSettings>& c);

  static constexpr std::string_view kAssetPath = "build_settings";

  // The defaults when the package has none. Raises an Error when they are malformed.
  static BuildSettings Load();
  // Makes them those of the running application.
  void Apply() const;

  int versionCode = GameVersion::kDefaultCode;
  std::string versionUrl;  // empty for the default service
};
