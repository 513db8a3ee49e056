#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "velto/core/Bytes.h"

namespace velto {

// The installed application, which EngineOptions::package names: a zip archive or a folder. It has
// the built-in resources under "resources/" and the read-only data folder under "assets/".
class Package {
 public:
  static constexpr std::string_view kResourcesFolder = "resources/";
  static constexpr std::string_view kDataFolder = "assets";

  // The read-only data folder, without a "/" at its end: a plain path for a folder, and
  // "jar:file:///games/duel.zip!/assets", with exactly one "!", for an archive. Empty without a
  // package.
  static std::string GetStreamingPath();

  // Whether Read understands the address: a "jar:file://" or "file://" one.
  static bool IsLocalAddress(std::string_view address);

  // The content at such an address or at a plain path; nothing when it cannot be read. Any thread.
  static std::optional<Bytes> Read(std::string_view address);

  // The folder "builtin" beside or above the running program; empty when there is none.
  static std::string FindBuiltinFolder();
};

}  // namespace velto
