/*
 * Works on the built-in scope of the AssetStore: sources are added to it, and loads and listings
 * look through it. Load and UnloadAsset act within the call, whereas LoadAsync and
 * UnloadUnusedAssets hand their work to an operation that runs it later.
 */
#include "velto/assets/Resources.h"

#include <set>

#include "velto/assets/AssetStore.h"
#include "velto/core/Log.h"
#include "velto/core/Text.h"
#include "velto/scene/LayerMask.h"

namespace velto {
namespace {

constexpr std::string_view kLayersFile = "layers.json";

void ApplyLayerNames(const AssetSource& source) {
  try {
    const std::optional<Bytes> text = source.Read(kLayersFile);
    if (!text) return;
    // The whole map is read before the first name is set, so a mistake in the text changes no
    // layer. JSON keys are texts, which the reader turns into numbers: {"8": "Water"} names layer
    // 8.
    std::map<int, std::string> names;
    ReadStoredForm(AsText(*text), names);
    for (const auto& [layer, name] : names) LayerMask::SetLayerName(layer, name);
  } catch (const Error& mistake) {
    Log::Error("{0}: {1}", kLayersFile, mistake.what());
  }
}

// A null class stands for Object, so a call without a type takes whatever the file is.
const ClassInfo& OrAnything(const ClassInfo* wanted) {
  return wanted ? *wanted : ClassOf<Object>();
}

}  // namespace

void Resources::Describe(Class<Resources>& c) {
  c.Doc("The built-in resources. Paths ignore case and need no extension.")
      .StaticMethod("Load(path, type)",
                    [](std::string_view path, const ClassInfo* wanted) {
                      return Load(path, OrAnything(wanted));
                    })
      .StaticMethod("LoadAsync(path, type)",
                    [](std::string path, const ClassInfo* wanted) {
                      return LoadAsync(std::move(path), OrAnything(wanted));
                    })
      .StaticMethod("UnloadUnusedAssets", &UnloadUnusedAssets)
      .StaticMethod("UnloadAsset(asset)", &UnloadAsset);
}

void Resources::AddSource(std::shared_ptr<const AssetSource> source) {
  // A mistake in the layer names is logged there, and the source is added all the same.
  ApplyLayerNames(*source);
  AssetStore::AddBuiltIn(std::move(source));
}

Ref<Object> Resources::Load(std::string_view path, const ClassInfo& wanted) {
  return AssetStore::Load(AssetStore::GetBuiltInScope(), path, wanted);
}

Ref<AssetRequest> Resources::LoadAsync(std::string path, const ClassInfo& wanted) {
  // The closure owns the path because the load runs after this call has returned. The class is
  // only referred to, so it must live until then.
  return AssetRequest::Start([path = std::move(path), &wanted] { return Load(path, wanted); });
}

std::vector<std::string> Resources::ListFiles(std::string_view extension) {
  const std::string ending = ToLower(extension);
  // The set lists a path once even when several sources hold it, and keeps the paths sorted.
  std::set<std::string> paths;
  for (const AssetStore::Source& source : AssetStore::GetBuiltInScope()) {
    for (const auto& file : source->GetFiles()) {
      if (file.first.ends_with(ending)) paths.insert(file.first);
    }
  }
  return {paths.begin(), paths.end()};
}

Ref<AsyncOperation> Resources::UnloadUnusedAssets() {
  const Ref<AsyncOperation> sweep = Make<AsyncOperation>();
  sweep->Schedule([] {
    AssetStore::LetGoOfAll();
    return true;
  });
  return sweep;
}

void Resources::UnloadAsset(Object* asset) {
  if (asset) AssetStore::LetGo(*asset);
}

}  // namespace velto
