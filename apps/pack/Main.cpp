// darozoro-pack: makes a game's package and its content server's tree.
#include <CLI/CLI.hpp>
#include <iostream>

#include "publishing/GamePacker.h"
#include "publishing/PlatformOption.h"
#include "velto/assets/Package.h"

// A failure in finding the built-in folder, parsing or packing lands in the handler at the end,
// which prints it and gives a failing status.
int main(int argc, char** argv) try {
  // Set before parsing, so that --builtin replaces the folder that was found.
  PackOptions options = {.builtinFolder = velto::Package::FindBuiltinFolder()};
  std::string platform = "android";
  CLI::App app("Makes a game's package, and the tree that its content server serves.");
  app.add_option("game", options.gameFolder, "The game's folder")->required();
  app.add_option("-o,--out", options.outputFolder, "The folder for both")->required();
  app.add_option("--platform", platform, "The platform to pack for")
      ->check(CLI::IsMember(GetPlatformsByName()))
      ->capture_default_str();
  app.add_option("--main-version", options.mainVersion, "In place of game.json's");
  app.add_option("--sub-version", options.subVersion, "In place of game.json's; raise it to patch");
  app.add_option("--builtin", options.builtinFolder, "The content that every game gets");
  // Returns from main after a help request or a mistake, so the lines below run only with parsed
  // options.
  CLI11_PARSE(app, argc, argv);

  // A name from the command line has passed the check against this same map; the default has not,
  // so "android" must stay one of its keys.
  options.platform = GetPlatformsByName().at(platform);
  const PackedGame packed = PackGame(options);
  std::cout << "package: " << packed.package << "\nserver tree: " << packed.serverTree << '\n';
} catch (const std::exception& failure) {
  std::cerr << "darozoro-pack: " << failure.what() << '\n';
  return EXIT_FAILURE;
}
