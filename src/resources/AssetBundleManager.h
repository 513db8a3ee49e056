#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "resources/XFat.h"
#include "velto/assets/AssetBundle.h"
#include "velto/core/Callback.h"

// Opens the bundles of the manifest's packs when something in them is asked for, with those that
// they depend on, and releases them by their cache type. Assets outlive their bundle.
class AssetBundleManager {
 public:
  // One pack's bundle. Tasks share it, so they survive a new manifest.
  struct AssetBundleInfo {
    // The bundle's file; empty for a pack that has none.
    std::string url() const;
    bool isDone() const { return static_cast<bool>(bundle); }

    std::shared_ptr<const XFat::Pack> pack;
    velto::Ref<velto::AssetBundle> bundle;
    bool isLoading = false;
    int refCount = 0;  // loads in progress
    // The records of the pack's dependencies, and those of the dependents that hold this one.
    std::vector<AssetBundleInfo*> dependencies;
    std::vector<AssetBundleInfo*> depended;
    bool isReleasable = false;  // within a release pass
  };
  using Record = std::shared_ptr<AssetBundleInfo>;

  // The folder of packs, in the data folder and in the read-only one.
  static constexpr std::string_view BundlePrefix = "bundle";

  static AssetBundleManager& Instance();

  // Where downloaded packs are, and where shipped ones are when they need no extraction.
  static std::string dataBasePath();
  static std::string streamBasePath();

  // Drops every bundle and starts over with the manifest's packs.
  void Initialize();

  // Null for a name that is no pack.
  Record GetAssetBundleInfo(std::string_view bundleName) const;

  // Neither calls back when the bundle cannot be opened.
  velto::Task DoLoadAssetAsync(XFat::AssetInfo info, const velto::ClassInfo* type,
                               velto::Callback<void(velto::Ref<velto::Object>)> callback);
  velto::Task DoLoadSceneAsync(std::shared_ptr<const XFat::Scene> info,
                               velto::Callback<void(bool)> callback);

  // Releases the idle bundles of this cache type and of None, unless a dependent stays.
  void ReleaseBundle(XFat::CacheType cacheType);
  void Update();
  void ReleaseSceneCachedBundleOnSceneSwitch() { ReleaseBundle(XFat::CacheType::InScene); }

 private:
  velto::Task Open(Record bundleInfo);
  // With its dependencies, one level deep.
  velto::Task LoadAssetBundleAsync(Record bundleInfo);
  // Holds them all, and gives those that are not open yet.
  std::vector<Record> StartLoadingDependencies(AssetBundleInfo& dependent);
  Record FindOrReport(std::string_view bundleName, std::string_view wantedFor) const;
  void KeepWhatIsDependedOn();

  std::unordered_map<std::string, Record> _bundles;
  std::vector<Record> _bundleInfos;
  std::vector<AssetBundleInfo*> kept_;  // a release pass's work list, reserved once
};
