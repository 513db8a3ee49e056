#pragma once

#include <string>
#include <string_view>

#include "velto/core/Shared.h"

// Named integers and texts that survive restarts, in the file "preferences" of the persistent data
// folder. Only Load and Save touch the file. Main thread only.
class GamePrefs {
 public:
  static void Describe(velto::Class<GamePrefs>& c);

  static int GetInt(std::string_view key, int fallback);
  static void SetInt(std::string_view key, int value);
  static std::string GetString(std::string_view key, std::string_view fallback);
  static void SetString(std::string_view key, std::string_view value);

  // A file that is missing or damaged leaves the preferences as they are.
  static void Load();
  // Throws velto::FileError, and then leaves the old file whole.
  static void Save();

  // Forgets what is in memory, for a process that runs one game after another.
  static void Reset();
};
