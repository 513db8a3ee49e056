#pragma once

#include <string>
#include <vector>

#include "scripting/core/GameVersion.h"
#include "velto/core/Shared.h"

// The build's lists of packs by name: how long the player keeps each open, and how it is
// compressed.
struct BundleExtraCacheInfo {
  static void Describe(velto::Class<BundleExtraCacheInfo>& c);

  // Long-kept packs uncompressed, the others by how long they are kept.
  void ResetCompressToDefault();
  bool HasCompressLists() const;

  std::vector<std::string> NotCache;
  std::vector<std::string> CacheInScene;
  std::vector<std::string> CacheAllTime;
  std::vector<std::string> NotCompress;
  std::vector<std::string> CompressLZMA;
  std::vector<std::string> CompressLZ4;
};

// The packs of the three optional categories, by name.
struct BundleExtraPackageInfo {
  static void Describe(velto::Class<BundleExtraPackageInfo>& c);

  std::vector<std::string> PackgesCategory1;
  std::vector<std::string> PackgesCategory2;
  std::vector<std::string> PackgesCategory3;
};

// A game's "game.json": how its assets are shared out, and the settings of its build.
struct GameProject {
  static void Describe(velto::Class<GameProject>& c);

  struct Pack {
    static void Describe(velto::Class<Pack>& c);

    std::string name;
    std::vector<std::string> assets;  // files, with or without their extension, and folders
    std::vector<std::string> dependencies;
  };

  // The defaults for a game without that file. A mistake raises an Error that names the field.
  static GameProject Load(const std::string& gameFolder);

  // Raises an Error when the two numbers do not fit one.
  int GetVersionCode() const;

  int mainVersion = GameVersion::kDefaultCode / 10000;
  int subVersion = GameVersion::kDefaultCode % 10000;
  std::string versionUrl;
  std::string resRoot;
  std::string apkUrl;
  std::string ipaUrl;
  std::vector<Pack> packs;
  std::vector<std::string> looseFiles;  // like a pack's assets
  BundleExtraCacheInfo cache;
  BundleExtraPackageInfo categories;
  bool zipDownloads = false;
};
