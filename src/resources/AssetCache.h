#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "velto/scene/Object.h"

// Assets by path with a count of their users, behind XRes::Unload. Loads do not enter it by
// themselves.
class AssetCache {
 public:
  enum class AssetSource { Resources, Bundle };

  struct Info {
    velto::Ref<velto::Object> asset;
    std::string path;
    int refCount = 0;
    AssetSource source = AssetSource::Resources;
  };

  static AssetCache& Instance();

  // Both count one more user.
  void Add(std::string_view path, velto::Ref<velto::Object> asset, AssetSource source);
  velto::Ref<velto::Object> Find(std::string_view path);

  // Good until the cache changes.
  Info* GetLoadedAsset(std::string_view path);
  const std::vector<Info>& GetLoadedAssets() const { return mLoadedAssets; }
  std::size_t Size() const { return mLoadedAssets.size(); }

  // Both count one user less, and say whether that was the last and the asset is unloaded.
  bool Unload(std::string_view path);
  bool Unload(velto::Object& asset);

  // Forgets the assets without unloading them.
  void ClearLoaded() { mLoadedAssets.clear(); }

 private:
  void Unload(Info info);

  std::vector<Info> mLoadedAssets;
};
