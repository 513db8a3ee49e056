/*
 * Turns the player's command line into the settings of one run. Parse binds options to fields of
 * PlayerOptions and its engine options, lets CLI11 fill and check them, and then works out what
 * depends on the result: absolute paths, the title and the data folder. The order matters, since
 * the title comes from the absolute game path and the default data folder from the title. A
 * mistake found by a helper is thrown as a CLI11 error and ends in the same handler as the
 * library's own.
 */
#include "PlayerOptions.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>

#include "velto/core/Files.h"
#include "velto/core/Text.h"

using namespace velto;

namespace {

constexpr int kUsageStatus = 2;
constexpr int kLargestScreenSide = 8192;

const std::map<std::string, RuntimePlatform> kPlatforms = {
    {"android", RuntimePlatform::Android},
    {"iphone", RuntimePlatform::IPhone},
    {"linux", RuntimePlatform::Linux},
    {"mac", RuntimePlatform::Mac},
    {"mac-editor", RuntimePlatform::MacEditor},
    {"windows", RuntimePlatform::Windows},
    {"windows-editor", RuntimePlatform::WindowsEditor}};

const std::map<std::string, NetworkReachability> kNetworks = {
    {"mobile", NetworkReachability::Mobile},
    {"none", NetworkReachability::None},
    {"wifi", NetworkReachability::Wifi}};

// Offers the keys of a map as the words an option accepts. The callback runs during parsing, after
// this function has returned, and holds references, so both the map and the value must outlive the
// parse. The check comes first, so the lookup finds its key.
template <class T>
void AddChoice(CLI::App& app, const char* name, const std::map<std::string, T>& choices, T& value,
               const char* help) {
  const auto choose = [&](const std::string& choice) { value = choices.at(choice); };
  app.add_option_function<std::string>(name, choose, help)->check(CLI::IsMember(choices));
}

void SetScreenSize(EngineOptions& engine, const std::string& text) {
  const std::vector<std::string> sides = Split(text, 'x');
  // A side that is not a number becomes 0, which the range check below refuses.
  engine.width = ParseInt(sides.front()).value_or(0);
  engine.height = ParseInt(sides.back()).value_or(0);
  const auto fits = [](int side) { return side > 0 && side <= kLargestScreenSide; };
  // The count matters: "1280" alone is both front and back, and would otherwise pass as 1280x1280.
  if (sides.size() == 2 && fits(engine.width) && fits(engine.height)) return;
  // This is a kind of ParseError, so Parse reports it in one line with status 2.
  throw CLI::ValidationError(
      Format("--size: expected WxH, such as 1280x720, up to {0} a side", kLargestScreenSide));
}

// The trailing slash has to go, because the title is taken from the last part of the path:
// "/games/demo/" would give an empty title, "/games/demo" gives "demo". The root "/" stays as it
// is.
std::string MakeAbsolute(const std::string& path) {
  std::string absolute = std::filesystem::absolute(path).lexically_normal();
  if (absolute.size() > 1 && absolute.ends_with('/')) absolute.pop_back();
  return absolute;
}

std::string FindUserDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // A variable that is set but empty counts as unset.
  if (dataHome && *dataHome) return dataHome;
  const char* home = std::getenv("HOME");
  // Without HOME the result is relative to the working folder; Parse makes it absolute.
  return JoinPath(home ? home : ".", ".local/share");
}

}  // namespace

std::optional<int> PlayerOptions::Parse(int argc, char** argv) {
  // A flag that is not given leaves its variable alone, so the player's default has to be in place
  // before parsing.
  engine.headless = false;
  CLI::App app("Plays a Darozoro game.", "darozoro");
  // Options copy these defaults when they are added, so this must come before them. When one is
  // repeated, the last value wins instead of being an error.
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  // Accepts a file as well as a folder, so the path may also name a package.
  app.add_option("game", game, "The game's folder")->required()->check(CLI::ExistingPath);
  app.add_flag("--headless", engine.headless,
               "No window and no sound device; still draws and mixes");
  // Stays empty when it is not given, which differs from 0: empty means no limit.
  app.add_option("--frames", frames, "Quit N frames after `main` was called")
      ->option_text("N")
      ->check(CLI::Range(0, std::numeric_limits<int>::max()));
  app.add_flag("--fixed-step", engine.fixedStep,
               "Every frame is one frame period of game time, and only the start-up is paced");
  app.add_option_function<std::string>(
         "--size", [&](const std::string& text) { SetScreenSize(engine, text); },
         "The device's screen; 1280x720 by default")
      ->option_text("WxH");
  app.add_option("--screenshot", engine.screenshotFile, "Save the last frame as PNG")
      ->option_text("FILE");
  app.add_option("--input", engine.inputFile, "Replay touches, keys and gamepad events")
      ->option_text("FILE")
      ->check(CLI::ExistingFile);
  app.add_option("--data", engine.dataFolder,
                 "The persistent data folder; by default under the user's XDG data folder")
      ->option_text("DIR");
  app.add_option("--version-url", versionUrl, "Use this version service")->option_text("URL");
  app.add_option("--ca", engine.trustedRootFile, "Trust this root certificate too")
      ->option_text("FILE")
      ->check(CLI::ExistingFile);
  app.add_option("--microphone", engine.microphoneFile,
                 "What the microphone hears, paced like the game; without it, no microphone")
      ->option_text("FILE")
      ->check(CLI::ExistingFile);
  app.add_option("--scene", scene, "Start from this first scene instead of the usual one")
      ->option_text("NAME");
  app.add_flag("--scene-view", engine.sceneView,
               "Also draw what the level-design components draw in an editor's scene view");
  AddChoice(app, "--platform", kPlatforms, engine.platform,
            "What the device is; android by default");
  AddChoice(app, "--network", kNetworks, engine.network,
            "What it is connected to; wifi by default");
  app.footer(
      "The exit status is 0 after a normal quit, 1 when the game cannot start, and 2 for a mistake "
      "in the options.");

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    // Prints the help and gives 0.
    return app.exit(help);
  } catch (const CLI::ParseError& mistake) {
    std::cerr << "darozoro: " << mistake.what() << '\n';
    return kUsageStatus;
  }

  game = MakeAbsolute(game);
  // Drops the last extension: both "/games/demo" and "/games/demo.apk" give "demo", and so share a
  // data folder unless --data separates them.
  engine.title = std::filesystem::path(game).stem();
  if (engine.dataFolder.empty()) {
    engine.dataFolder = JoinPath(FindUserDataFolder(), "darozoro/" + engine.title);
  }
  engine.dataFolder = MakeAbsolute(engine.dataFolder);
  // Empty means that there is no microphone, and has to stay empty.
  if (!engine.microphoneFile.empty()) engine.microphoneFile = MakeAbsolute(engine.microphoneFile);
  return std::nullopt;
}
