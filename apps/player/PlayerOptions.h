#pragma once

#include <optional>
#include <string>

#include "velto/scene/Application.h"

// What the player's command line asks for.
struct PlayerOptions {
  // Prints the help, or one line about a mistake, and gives the exit status in those two cases.
  std::optional<int> Parse(int argc, char** argv);

  std::string game;  // an absolute path
  std::optional<int> frames;
  std::string versionUrl;
  std::string scene = "Launch";  // the first scene
  velto::EngineOptions engine;
};
