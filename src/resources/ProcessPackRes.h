#pragma once

#include <set>
#include <string>
#include <string_view>

#include "resources/updater/Updater.h"

// Gets the shipped packs out of the package's "bundlezip" into the cache folder: all of them at the
// first start of a build, and later those that have gone missing. A failure is logged and reported
// as the stage DiskFull or Unknow.
class ProcessPackRes {
 public:
  using ProgressCallback = velto::Callback<void(Updater::UpdateStage, float)>;

  static constexpr std::string_view ORV_CACHE = "orv_cache";
  static constexpr std::string_view BundleZipName = "bundlezip";

  static std::string OutCachePath();

  // Only Android's package is an archive. Elsewhere the packs are read where they are.
  static bool NeedsExtraction();

  // Whether the cache holds a copy of the shipped manifest, the mark that it was filled before.
  static bool CheckFatOut();
  // Whether that mark is another package's, even one of the same version.
  static bool IsCacheOfAnotherBuild();

  static velto::Task CheckDataIntegrity(ProgressCallback progressCallback);
  static velto::Task MoveZipResOutOfPack(ProgressCallback progressCallback);

 private:
  using Names = std::set<std::string>;

  // Without names, these extract everything.
  static velto::Task ExtractOrReport(ProgressCallback progressCallback, Names disappearFiles);
  static velto::Task Extract(ProgressCallback progressCallback, Names disappearFiles);
};
