#pragma once

#include "publishing/GamePacker.h"
#include "resources/XFat.h"
#include "support/TestFiles.h"

// A game in a temporary folder that a test packs, changes and packs again.
class TestGame {
 public:
  // It gets an empty "scripts/main.lua" unless the files have one.
  explicit TestGame(const FileSet& files = {});

  void Write(const FileSet& files);

  // Each call has an output folder of its own.
  PackedGame Pack(std::optional<int> subVersion = {},
                  velto::RuntimePlatform platform = velto::RuntimePlatform::Android);

 private:
  TemporaryFolder folder_;
  int packed_ = 0;
};

// The manifest in the Android folder of a server's tree.
XFat::XFatInfo ReadManifest(const PackedGame& game);

// The bytes of a zip archive of these files.
std::string ZipOf(const FileSet& files);
