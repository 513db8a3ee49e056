/*
 * Keeps loaded assets in a list with user counts: Add and Find raise the count of a path, and the
 * public Unload calls lower it. When it reaches zero, the entry leaves the list.
 */
#include "resources/AssetCache.h"

#include "scripting/core/GLog.h"
#include "velto/assets/AssetBundle.h"
#include "velto/assets/Resources.h"

using namespace velto;

AssetCache& AssetCache::Instance() {
  static AssetCache instance;
  return instance;
}

void AssetCache::Add(std::string_view path, Ref<Object> asset, AssetSource source) {
  // A path that is already listed keeps its first asset and source; only its count rises.
  if (!GetLoadedAsset(path)) mLoadedAssets.push_back({asset, std::string(path), 0, source});
  ++GetLoadedAsset(path)->refCount;
}

Ref<Object> AssetCache::Find(std::string_view path) {
  Info* info = GetLoadedAsset(path);
  if (!info) return nullptr;
  ++info->refCount;
  return info->asset;
}

AssetCache::Info* AssetCache::GetLoadedAsset(std::string_view path) {
  for (Info& info : mLoadedAssets) {
    if (info.path == path) return &info;
  }
  return nullptr;
}

bool AssetCache::Unload(std::string_view path) {
  Info* info = GetLoadedAsset(path);
  if (!info || --info->refCount > 0) return false;
  Unload(*info);
  return true;
}

bool AssetCache::Unload(Object& asset) {
  for (const Info& info : mLoadedAssets) {
    if (info.asset == &asset) return Unload(std::string_view(info.path));
  }
  return false;
}

// Taken by value, since the erase destroys the listed entry while its path and asset are still
// needed.
void AssetCache::Unload(Info info) {
  std::erase_if(mLoadedAssets, [&](const Info& other) { return other.path == info.path; });
  Object* asset = info.asset.Get();
  if (!asset) return;
  GLog::Log("[AssetCache] Unloading asset {0}", info.path);
  info.asset = nullptr;
  const bool isSingleAsset = Cast<Asset>(asset) && !Cast<AssetBundle>(asset);
  // A bundle, or an asset from one, just leaves the list.
  if (info.source == AssetSource::Resources && isSingleAsset) Resources::UnloadAsset(asset);
}
