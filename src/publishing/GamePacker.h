#pragma once

#include <optional>
#include <string>

#include "velto/scene/Application.h"

struct PackOptions {
  std::string gameFolder;
  std::string builtinFolder;
  std::string outputFolder;
  velto::RuntimePlatform platform = velto::RuntimePlatform::Android;
  // In place of those in "game.json".
  std::optional<int> mainVersion;
  std::optional<int> subVersion;
};

struct PackedGame {
  std::string package;     // what the player runs: an archive for Android, otherwise a folder
  std::string serverTree;  // what the content server serves
};

// Makes a game's package and its content server's tree in the output folder, in place of those that
// it made there before. The same input gives the same bytes. Raises an Error that says what is
// wrong with the game. No engine may be running if the game has simulation data to bake.
PackedGame PackGame(const PackOptions& options);
