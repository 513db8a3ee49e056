#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "velto/assets/Asset.h"
#include "velto/assets/AsyncOperation.h"

namespace velto {

class AssetSource;
class BundleRequest;

// A zip archive of assets and scenes under "assets/resources/". It stays loaded, whoever refers to
// it, until Unload. Its files' references lead into itself, then into the other loaded bundles,
// then to the built-in resources; SceneManager finds its scenes.
class AssetBundle : public Asset {
 public:
  static void Describe(Class<AssetBundle>& c);

  static constexpr std::string_view kRoot = "assets/resources/";

  // Takes a file's path. A missing or damaged archive is logged as a warning and gives no bundle.
  static Ref<BundleRequest> LoadFromFileAsync(std::string file);

  explicit AssetBundle(std::shared_ptr<const AssetSource> source);

  // The path is the one in the archive: "assets/resources/ui/icon.png". See Resources::Load.
  Ref<Object> LoadAsset(std::string_view path, const ClassInfo& wanted) const;
  Ref<AssetRequest> LoadAssetAsync(std::string path, const ClassInfo& wanted) const;

  // Destroys the bundle. What was loaded from it lives on, and requests under way still finish.
  void Unload();

 private:
  void OnDestroyed() override;

  std::shared_ptr<const AssetSource> source_;
};

// The opening of a bundle.
class BundleRequest : public AsyncOperation {
 public:
  static void Describe(Class<BundleRequest>& c);

  // Empty until it is done, and when it failed.
  const Ref<AssetBundle>& GetBundle() const { return bundle_; }

 private:
  friend class AssetBundle;

  Ref<AssetBundle> bundle_;
};

}  // namespace velto
