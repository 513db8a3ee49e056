/*
 * Keeps a game's sources in a temporary folder and packs them on request, with helpers to read the
 * result.
 */
#include "support/TestGame.h"

#include "velto/core/Files.h"
#include "velto/core/Zip.h"

using namespace velto;

TestGame::TestGame(const FileSet& files) {
  // Written first, so that a main.lua among the files replaces the empty one.
  Write({{"scripts/main.lua", ""}});
  Write(files);
}

void TestGame::Write(const FileSet& files) {
  for (const auto& [name, content] : files) folder_.Write({{"game/" + name, content}});
}

PackedGame TestGame::Pack(std::optional<int> subVersion, RuntimePlatform platform) {
  return PackGame({.gameFolder = folder_.PathOf("game"),
                   .builtinFolder = RepositoryPath("builtin"),
                   .outputFolder = folder_.PathOf(std::to_string(++packed_)),
                   .platform = platform,
                   .subVersion = subVersion});
}

XFat::XFatInfo ReadManifest(const PackedGame& game) {
  return XFat::XFatInfo::Parse(ReadTextFile(game.serverTree + "/android/fat").value()).value();
}

std::string ZipOf(const FileSet& files) {
  ZipWriter archive;
  for (const auto& [name, content] : files) archive.Add(name, ToBytes(content));
  return std::string(AsText(archive.ToBytes()));
}
