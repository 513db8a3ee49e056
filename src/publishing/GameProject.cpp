/*
 * Maps "game.json" onto GameProject and its nested lists, and folds the two version numbers into
 * one code. Each Describe ties JSON keys to members, and Load reads the file through them into a
 * project that starts out with the defaults. The range of the version numbers is checked in
 * GetVersionCode, not on loading.
 */
#include "publishing/GameProject.h"

#include "velto/assets/StoredForm.h"
#include "velto/core/Files.h"

using namespace velto;

namespace {

// GameProject.h splits the default code by this same number, so the two must change together.
constexpr int kSubVersionsPerBuild = 10000;
// One below the quotient, so that the highest sub version still fits: 214747 with 9999 gives
// 2147479999, while 214748 with 9999 would overflow an int.
constexpr int kLastMainVersion = INT32_MAX / kSubVersionsPerBuild - 1;

}  // namespace

void BundleExtraCacheInfo::Describe(Class<BundleExtraCacheInfo>& c) {
  c.Field("notCache", &BundleExtraCacheInfo::NotCache, Stored)
      .Field("inScene", &BundleExtraCacheInfo::CacheInScene, Stored)
      .Field("allTime", &BundleExtraCacheInfo::CacheAllTime, Stored)
      .Field("notCompress", &BundleExtraCacheInfo::NotCompress, Stored)
      .Field("lzma", &BundleExtraCacheInfo::CompressLZMA, Stored)
      .Field("lz4", &BundleExtraCacheInfo::CompressLZ4, Stored);
}

// Overwrites all three compress lists, also those that were given by hand, so ask HasCompressLists
// first where they matter.
void BundleExtraCacheInfo::ResetCompressToDefault() {
  NotCompress = CacheAllTime;
  CompressLZMA = NotCache;
  CompressLZ4 = CacheInScene;
}

bool BundleExtraCacheInfo::HasCompressLists() const {
  return !NotCompress.empty() || !CompressLZMA.empty() || !CompressLZ4.empty();
}

void BundleExtraPackageInfo::Describe(Class<BundleExtraPackageInfo>& c) {
  c.Field("1", &BundleExtraPackageInfo::PackgesCategory1, Stored)
      .Field("2", &BundleExtraPackageInfo::PackgesCategory2, Stored)
      .Field("3", &BundleExtraPackageInfo::PackgesCategory3, Stored);
}

void GameProject::Pack::Describe(Class<Pack>& c) {
  c.Field("name", &Pack::name, Stored)
      .Field("assets", &Pack::assets, Stored)
      .Field("dependencies", &Pack::dependencies, Stored);
}

void GameProject::Describe(Class<GameProject>& c) {
  c.Field("mainVersion", &GameProject::mainVersion, Stored)
      .Field("subVersion", &GameProject::subVersion, Stored)
      .Field("versionUrl", &GameProject::versionUrl, Stored)
      .Field("resRoot", &GameProject::resRoot, Stored)
      .Field("apkUrl", &GameProject::apkUrl, Stored)
      .Field("ipaUrl", &GameProject::ipaUrl, Stored)
      .Field("packs", &GameProject::packs, Stored)
      .Field("looseFiles", &GameProject::looseFiles, Stored)
      .Field("cache", &GameProject::cache, Stored)
      .Field("categories", &GameProject::categories, Stored)
      .Field("zipDownloads", &GameProject::zipDownloads, Stored);
}

GameProject GameProject::Load(const std::string& gameFolder) {
  const std::string path = JoinPath(gameFolder, "game.json");
  GameProject project;
  try {
    // Without the file the project keeps its defaults.
    if (const auto text = ReadTextFile(path)) ReadStoredForm(*text, project);
  } catch (const Error& mistake) {
    Fail("{0}: {1}", path, mistake.what());
  }
  return project;
}

int GameProject::GetVersionCode() const {
  Require(mainVersion >= 1 && mainVersion <= kLastMainVersion,
          "The main version must be from 1 to {0}, not {1}", kLastMainVersion, mainVersion);
  Require(subVersion >= 0 && subVersion < kSubVersionsPerBuild,
          "The sub version must be from 0 to {0}, not {1}", kSubVersionsPerBuild - 1, subVersion);
  // Main 3 and sub 25 give 30025. The checks above keep the sub version out of the main version's
  // digits.
  return mainVersion * kSubVersionsPerBuild + subVersion;
}
