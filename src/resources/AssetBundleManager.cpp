/*
 * Loads assets and scenes out of bundles and closes the bundles once nothing needs them.
 * Initialize builds a record for each pack of the manifest and links the records by dependency. A
 * load marks its record as in use, holds and opens the dependencies, opens the bundle and reads
 * from it. The end of a load sets a flag, on which Update runs a release pass. Records point at
 * one another with raw pointers, so _bundleInfos has to own them.
 */
#include "resources/AssetBundleManager.h"

#include <algorithm>

#include "resources/BufferAsset.h"
#include "resources/ProcessPackRes.h"
#include "scripting/core/Coroutines.h"
#include "scripting/core/GLog.h"
#include "velto/assets/Package.h"
#include "velto/assets/Resources.h"
#include "velto/assets/SceneManager.h"
#include "velto/assets/TextAsset.h"
#include "velto/core/Files.h"

using namespace velto;

namespace {

using Info = AssetBundleManager::AssetBundleInfo;

// Only the end of a load makes a bundle idle, so a frame without one has nothing to release.
bool aLoadHasEnded = false;

bool IsHeldBy(const Info& dependency, const Info& dependent) {
  return std::count(dependency.depended.begin(), dependency.depended.end(), &dependent) != 0;
}

// The dependent keeps its own list of dependencies, so a later load can take the holds again.
void LetGoOfDependencies(Info& dependent) {
  for (Info* dependency : dependent.dependencies) std::erase(dependency->depended, &dependent);
}

void Unload(Info& info) {
  if (info.bundle) info.bundle->Unload();
  info.bundle = nullptr;
}

// These two undo their mark also when the task is stopped.

// A load from the bundle, which keeps it from being released.
class InUse {
 public:
  explicit InUse(Info& info) : info_(info) { ++info_.refCount; }
  InUse(const InUse&) = delete;
  ~InUse() {
    --info_.refCount;
    aLoadHasEnded = true;
  }

 private:
  Info& info_;
};

// The opening of the bundle. One that does not open holds no dependencies.
class Opening {
 public:
  explicit Opening(Info& info) : info_(info) { info_.isLoading = true; }
  Opening(const Opening&) = delete;
  ~Opening() {
    info_.isLoading = false;
    aLoadHasEnded = true;
    // A closed bundle that went on holding would keep its dependencies open, since a record that
    // is not done counts as staying in a release pass.
    if (!info_.isDone()) LetGoOfDependencies(info_);
  }

 private:
  Info& info_;
};

}  // namespace

std::string AssetBundleManager::AssetBundleInfo::url() const {
  if (pack->location == XFat::Location::Data) return JoinPath(dataBasePath(), pack->name);
  if (pack->location != XFat::Location::Streaming) return {};
  const bool extracted = ProcessPackRes::NeedsExtraction();
  return JoinPath(extracted ? ProcessPackRes::OutCachePath() : streamBasePath(), pack->name);
}

AssetBundleManager& AssetBundleManager::Instance() {
  static AssetBundleManager instance;
  return instance;
}

std::string AssetBundleManager::dataBasePath() {
  return JoinPath(Application::GetPersistentDataPath(), BundlePrefix);
}

std::string AssetBundleManager::streamBasePath() {
  return JoinPath(Package::GetStreamingPath(), BundlePrefix);
}

void AssetBundleManager::Initialize() {
  for (const Record& old : _bundleInfos) {
    Unload(*old);
    // A task may keep one record, but not the others that it points at.
    old->dependencies.clear();
    old->depended.clear();
  }
  _bundles.clear();
  _bundleInfos.clear();

  for (const auto& pack : XFat::Instance().GetPacks()) {
    const Record record = std::make_shared<Info>();
    record->pack = pack;
    _bundles[pack->name] = record;
    _bundleInfos.push_back(record);
  }
  // Needs a second pass, because a pack may name one that comes later in the manifest. Unknown
  // names and a pack naming itself are skipped.
  for (const Record& record : _bundleInfos) {
    for (const std::string& name : record->pack->dependencies) {
      const Record dependency = GetAssetBundleInfo(name);
      if (dependency && dependency != record) record->dependencies.push_back(dependency.get());
    }
  }
  // A release pass puts a record on this list at most once, so the list does not outgrow the
  // reserved space.
  kept_.reserve(_bundleInfos.size());
  Resources::UnloadUnusedAssets();
}

AssetBundleManager::Record AssetBundleManager::GetAssetBundleInfo(
    std::string_view bundleName) const {
  const auto found = _bundles.find(std::string(bundleName));
  return found == _bundles.end() ? nullptr : found->second;
}

AssetBundleManager::Record AssetBundleManager::FindOrReport(std::string_view bundleName,
                                                            std::string_view wantedFor) const {
  Record record = GetAssetBundleInfo(bundleName);
  if (!record)
    GLog::LogError("AssetBundleManager has no pack \"{0}\" for {1}", bundleName, wantedFor);
  return record;
}

// An opening waits for nothing but its file, so packs that need each other cannot block each other.
Task AssetBundleManager::Open(Record bundleInfo) {
  GLog::Log("AssetBundleManager.LoadAssetBundleAsync {0}", bundleInfo->url());
  // Marks the record before the first wait, so other tasks see isLoading and wait instead of
  // opening the same file again.
  const Opening opening(*bundleInfo);
  const Ref<BundleRequest> request = AssetBundle::LoadFromFileAsync(bundleInfo->url());
  co_await request;

  const std::string& name = bundleInfo->pack->name;
  bundleInfo->bundle = request->GetBundle();
  // After a new manifest, nobody would release it.
  if (GetAssetBundleInfo(name) != bundleInfo) Unload(*bundleInfo);
  if (bundleInfo->isDone()) {
    GLog::Log("AssetBundleManager.LoadAssetBundle async load done bundle: {0}", name);
  } else {
    GLog::LogError("AssetBundleManager.LoadAssetBundle can't async load bundle: {0}", name);
  }
}

Task AssetBundleManager::LoadAssetBundleAsync(Record bundleInfo) {
  while (bundleInfo->isLoading) co_await NextFrame();
  // Also when it is open: that may have been for a dependent, and so without its own dependencies.
  const std::vector<Record> awaited = StartLoadingDependencies(*bundleInfo);
  if (!bundleInfo->isDone()) co_await Open(bundleInfo);
  // The dependencies open side by side, so this lasts as long as the slowest. One that fails to
  // open ends its wait too.
  for (const Record& dependency : awaited) {
    while (dependency->isLoading) co_await NextFrame();
  }
}

// If A needs B, which is open, and C, which is closed, both get A in depended, C starts to open
// and the result is {C}. The result shares ownership, because the caller waits over several frames
// and a new manifest may drop the records meanwhile.
std::vector<AssetBundleManager::Record> AssetBundleManager::StartLoadingDependencies(
    Info& dependent) {
  std::vector<Record> awaited;
  for (Info* dependency : dependent.dependencies) {
    if (!IsHeldBy(*dependency, dependent)) dependency->depended.push_back(&dependent);
    if (dependency->isDone()) continue;
    awaited.push_back(GetAssetBundleInfo(dependency->pack->name));
    if (!dependency->isLoading) Coroutines::Run(Open(awaited.back()));
  }
  return awaited;
}

Task AssetBundleManager::DoLoadAssetAsync(XFat::AssetInfo info, const ClassInfo* type,
                                          Callback<void(Ref<Object>)> callback) {
  const Record record = FindOrReport(info.bundle, info.fullName);
  if (!record) {
    co_await NextFrame();  // Even a failure does not come inside the call that asks.
    co_return;
  }
  // Taken before the wait for the bundle and kept until after the callback, so no release pass
  // closes the bundle in between.
  const InUse use(*record);
  co_await LoadAssetBundleAsync(record);
  if (!record->isDone()) co_return;

  // The bundle is asked for a TextAsset when a BufferAsset is wanted, and the text is converted
  // below.
  const bool raw = type == &ClassOf<BufferAsset>();
  const Ref<AssetRequest> request = record->bundle->LoadAssetAsync(
      Format("{0}{1}", AssetBundle::kRoot, info.fullName), raw ? ClassOf<TextAsset>() : *type);
  co_await request;
  Ref<Object> asset = request->GetAsset();
  if (raw) asset = BufferAsset::OfText(asset);
  callback(asset);
}

Task AssetBundleManager::DoLoadSceneAsync(std::shared_ptr<const XFat::Scene> info,
                                          Callback<void(bool)> callback) {
  const Record record = FindOrReport(info->bundle, info->name);
  if (!record) co_return;
  const InUse use(*record);
  co_await LoadAssetBundleAsync(record);
  if (!record->isDone()) co_return;

  const Ref<AsyncOperation> load = SceneManager::LoadSceneAsync(info->name);
  co_await load;
  callback(load->HasSucceeded());
}

void AssetBundleManager::Update() {
  if (std::exchange(aLoadHasEnded, false)) ReleaseBundle(XFat::CacheType::None);
}

// Marks the idle bundles, unmarks those that a staying dependent needs, then closes the rest. The
// marks must be final before closing starts, since closing removes the holds that they are worked
// out from.
void AssetBundleManager::ReleaseBundle(XFat::CacheType cacheType) {
  bool anyIsIdle = false;
  for (const Record& record : _bundleInfos) {
    // A record that is still opening is not done, so it counts as staying and keeps the
    // dependencies that it holds.
    record->isReleasable =
        record->refCount <= 0 && record->isDone() &&
        (record->pack->cacheType == cacheType || record->pack->cacheType == XFat::CacheType::None);
    anyIsIdle |= record->isReleasable;
  }
  if (!anyIsIdle) return;

  KeepWhatIsDependedOn();
  for (const Record& record : _bundleInfos) {
    if (!record->isReleasable) continue;
    LetGoOfDependencies(*record);
    Unload(*record);
    GLog::Log("AssetManager.UnloadAssetBundle bundle:{0} unloaded ref:{1} cache type: {2}",
              record->pack->name, record->refCount, NameOf(record->pack->cacheType));
  }
}

// Follows each chain of dependents once, whatever the order of the packs.
void AssetBundleManager::KeepWhatIsDependedOn() {
  // Say A is in use and holds B, and B holds C, with B and C idle. If C is visited first, B is
  // still marked and C is passed over; then B is kept because of A, and the work list reaches C
  // through B. Clearing the mark lets a record in once, so packs that need each other do not loop.
  const auto keep = [this](Info& info) {
    info.isReleasable = false;
    kept_.push_back(&info);
  };
  const auto stays = [](const Info* info) { return !info->isReleasable; };
  for (const Record& record : _bundleInfos) {
    if (!record->isReleasable) continue;
    if (std::any_of(record->depended.begin(), record->depended.end(), stays)) keep(*record);
  }
  while (!kept_.empty()) {
    const Info& dependent = *kept_.back();
    kept_.pop_back();
    for (Info* dependency : dependent.dependencies) {
      // Being listed is not enough: a bundle opened just as a dependency has not taken hold of its
      // own dependencies.
      if (dependency->isReleasable && IsHeldBy(*dependency, dependent)) keep(*dependency);
    }
  }
}
