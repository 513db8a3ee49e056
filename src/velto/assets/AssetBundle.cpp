/*
 * Opens zip archives as bundles and loads assets from them. Opening is scheduled work that builds
 * the source, wraps it in a bundle and registers both with AssetStore, whose list holds the bundle
 * until OnDestroyed takes it out.
 */
#include "velto/assets/AssetBundle.h"

#include "velto/assets/AssetStore.h"
#include "velto/core/Log.h"
#include "velto/core/Text.h"

namespace velto {
namespace {

Ref<Object> LoadFrom(const AssetStore::Source& source, std::string_view path,
                     const ClassInfo& wanted) {
  // "Assets/Resources/ui/icon.png" matches the root in its first 17 characters, whatever their
  // case, and the store is asked for "ui/icon.png". A path shorter than the root fails the
  // comparison.
  const std::size_t rootLength = AssetBundle::kRoot.size();
  if (!source || ToLower(path.substr(0, rootLength)) != AssetBundle::kRoot) return nullptr;
  return AssetStore::Load({source}, path.substr(rootLength), wanted);
}

Ref<AssetBundle> Open(const std::string& file) {
  try {
    const AssetStore::Source source = AssetSource::FromZip(file, AssetBundle::kRoot);
    const Ref<AssetBundle> bundle = Make<AssetBundle>(source);
    bundle->SetName(std::string(AssetNameOf(file)));
    AssetStore::AddBundle(bundle, source);
    return bundle;
  } catch (const Error& failure) {
    Log::Warning("The bundle {0} cannot be opened: {1}", file, failure.what());
    return nullptr;
  }
}

}  // namespace

void AssetBundle::Describe(Class<AssetBundle>& c) { c.Base<Asset>(); }

Ref<BundleRequest> AssetBundle::LoadFromFileAsync(std::string file) {
  const Ref<BundleRequest> request = Make<BundleRequest>();
  // A plain pointer, because a Ref inside the request's own work would make the request keep
  // itself alive.
  request->Schedule([self = request.Get(), file = std::move(file)] {
    self->bundle_ = Open(file);
    return static_cast<bool>(self->bundle_);
  });
  return request;
}

AssetBundle::AssetBundle(std::shared_ptr<const AssetSource> source) : source_(std::move(source)) {}

Ref<Object> AssetBundle::LoadAsset(std::string_view path, const ClassInfo& wanted) const {
  return LoadFrom(source_, path, wanted);
}

Ref<AssetRequest> AssetBundle::LoadAssetAsync(std::string path, const ClassInfo& wanted) const {
  // The work shares the source instead of pointing to the bundle, so it can run after Unload.
  // `wanted` is held by reference and must outlive the request.
  return AssetRequest::Start([source = source_, path = std::move(path), &wanted] {
    return LoadFrom(source, path, wanted);
  });
}

void AssetBundle::Unload() { DestroyImmediate(this); }

void AssetBundle::OnDestroyed() { AssetStore::RemoveBundle(std::exchange(source_, nullptr)); }

void BundleRequest::Describe(Class<BundleRequest>& c) { c.Base<AsyncOperation>(); }

}  // namespace velto
