/*
 * Turns a path and a wanted class into an asset. Load goes through the sources of a scope in
 * order, ListCandidates pairs the matching files with importers, and each pair is looked up in the
 * cache before it is imported. An importer may call Load again for the files it refers to, so the
 * store keeps a stack of the imports under way, which exposes circles and limits depth. All of
 * this state sits in one Store without a lock.
 */
#include "velto/assets/AssetStore.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "velto/assets/TextAsset.h"
#include "velto/core/Log.h"
#include "velto/core/Text.h"
#include "velto/scene/SceneObject.h"

namespace velto {
namespace {

constexpr std::size_t kMaxChainLength = 32;

// One way to satisfy a request.
struct Candidate {
  AssetFile file;
  Importer::Function import;
};

struct Request {
  std::string subAsset;  // in lower case; may be empty
  const ClassInfo& wanted;
};

// `asset` finds the object without keeping it alive, while `hold` keeps it until the cache lets
// go. `assetClass` outlasts the object, so an asset that is gone can be told from one that the
// file does not have.
struct CachedAsset {
  std::string subAsset;
  const ClassInfo* assetClass;
  Handle<Object> asset;
  Ref<Object> hold;
};

// The source's identity, the file, and the importer's address.
using CacheKey = std::tuple<std::string, std::string, std::uintptr_t>;
using CachedFile = std::vector<CachedAsset>;

struct LoadedBundle {
  Ref<AssetBundle> bundle;
  AssetStore::Source source;
};

struct Store {
  std::vector<Importer> importers;
  AssetStore::Scope builtIn;
  std::vector<LoadedBundle> bundles;
  std::map<CacheKey, CachedFile> cache;
  std::vector<CacheKey> importing;
  // The malformed files met since the outermost import began. Trying one again at every reference
  // would take exponential time for a chain of them.
  std::set<CacheKey> failed;
};

Store& TheStore() {
  // Never deleted, so the Refs in it are not released by static destruction at exit.
  static Store& store = *new Store;
  return store;
}

CacheKey KeyOf(const Candidate& candidate) {
  // The importer is part of the key because one file can be cached both as what its importer makes
  // and as plain text.
  return {candidate.file.source->GetIdentity(), candidate.file.path,
          reinterpret_cast<std::uintptr_t>(candidate.import)};
}

template <class List, class Item>
bool Contains(const List& list, const Item& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

Ref<Object> ImportText(ImportContext& file) { return Make<TextAsset>(std::move(file.GetBytes())); }

bool Handles(const Importer& importer, std::string_view path) {
  return Contains(importer.extensions, ToLower(ExtensionOf(path)));
}

bool HasImporter(std::string_view path) {
  const std::vector<Importer>& importers = TheStore().importers;
  return std::any_of(importers.begin(), importers.end(),
                     [&](const Importer& importer) { return Handles(importer, path); });
}

bool MayProduce(const Importer& importer, const ClassInfo& wanted) {
  // Both directions count: a request for Asset accepts an importer of some derived class, and an
  // importer that declares Asset may turn out to give the DataAsset that is wanted.
  return std::any_of(
      importer.products.begin(), importer.products.end(),
      [&](const ClassInfo* product) { return product->IsA(wanted) || wanted.IsA(*product); });
}

// The best first. A file that has an importer is text only for those who ask for text.
std::vector<Candidate> ListCandidates(const AssetStore::Source& source, std::string_view path,
                                      const Request& request) {
  const ClassInfo& wanted = request.wanted;
  const std::vector<std::string> files = source->Find(path);
  std::vector<Candidate> candidates;
  // Called once per importer, so the order of registration outweighs the order of the files.
  const auto addWhere = [&](Importer::Function import, auto fits) {
    for (const std::string& file : files) {
      if (fits(file)) candidates.push_back({{source, file}, import});
    }
  };
  const bool wantsText = &wanted == &ClassOf<TextAsset>();
  for (const Importer& importer : TheStore().importers) {
    // A request for text passes over the importers and gets the file's raw content, unless it
    // names a sub-asset, which only an importer can supply.
    if ((wantsText && request.subAsset.empty()) || !MayProduce(importer, wanted)) continue;
    addWhere(importer.import, [&](std::string_view file) { return Handles(importer, file); });
  }
  // A request for a base class of TextAsset, such as Asset, gets text only from files without an
  // importer, and after all other candidates.
  if (ClassOf<TextAsset>().IsA(wanted)) addWhere(&ImportText, std::not_fn(HasImporter));
  if (wantsText) addWhere(&ImportText, HasImporter);
  return candidates;
}

// The first match wins. Import puts the main asset in front, so a request without a name gets it
// if its class fits, and otherwise the first sub-asset whose class does. The entry returned may
// belong to an asset that is gone; TakeFromCache checks that.
CachedAsset* Choose(CachedFile& file, const Request& request) {
  for (CachedAsset& cached : file) {
    const bool hasName = request.subAsset.empty() || cached.subAsset == request.subAsset;
    if (hasName && cached.assetClass->IsA(request.wanted)) return &cached;
  }
  return nullptr;
}

CachedFile Import(const Candidate& candidate, const ClassInfo& wanted) {
  ImportContext context(candidate.file, wanted);
  CachedFile file;
  const auto keep = [&](std::string_view name, const Ref<Object>& asset) {
    file.push_back({ToLower(name), &asset->GetClass(), asset.Get(), asset});
  };
  if (const Ref<Object> main = candidate.import(context)) {
    if (main->GetName().empty()) main->SetName(context.GetName());
    keep("", main);
  }
  for (const ImportContext::SubAsset& sub : context.GetSubAssets()) keep(sub.name, sub.asset);
  return file;
}

// A file is imported again when one of its assets is gone; those still in use keep their paths.
void KeepSurvivors(const CachedFile& old, CachedFile& fresh) {
  // Entries are matched by position and name. If the main asset is alive and its sub-asset "body"
  // is gone, the old main replaces its new twin and "body" comes from the new import, so those who
  // hold the main asset and those who load it later share one object.
  for (std::size_t i = 0; i < std::min(old.size(), fresh.size()); ++i) {
    if (old[i].asset && old[i].subAsset == fresh[i].subAsset) fresh[i] = old[i];
  }
}

// Says whether the file is sound.
bool ImportIntoCache(const Candidate& candidate, const ClassInfo& wanted) {
  Store& store = TheStore();
  const CacheKey key = KeyOf(candidate);
  if (store.failed.contains(key)) return false;
  // This stands before the try block, so with 32 imports under way the next one raises its error
  // into the importer that asked for it, and does not mark its own file as failed.
  Require(store.importing.size() < kMaxChainLength,
          "files refer to each other in a chain longer than {0}", kMaxChainLength);
  store.importing.push_back(key);
  bool isSound = true;
  try {
    CachedFile file = Import(candidate, wanted);
    // An import that yields nothing is not cached but still counts as sound: Load goes on to the
    // next candidate, and a later request imports the file again.
    if (!file.empty()) {
      KeepSurvivors(store.cache[key], file);
      store.cache[key] = std::move(file);
    }
  } catch (const std::exception& mistake) {
    Log::Error("{0}: {1}", candidate.file.path, mistake.what());
    store.failed.insert(key);
    isSound = false;
  }
  store.importing.pop_back();
  // Once the outermost import ends, the failures are forgotten, so a file that has been repaired
  // can load at the next request.
  if (store.importing.empty()) store.failed.clear();
  return isSound;
}

// Nothing when the cache cannot tell; empty when the file has no such asset.
std::optional<Ref<Object>> TakeFromCache(const CacheKey& key, const Request& request) {
  // No entry, or an entry whose asset is gone, means that the file must be imported. An entry
  // without a fitting asset settles the matter, and the file is not imported again for it.
  const auto file = TheStore().cache.find(key);
  if (file == TheStore().cache.end()) return std::nullopt;
  CachedAsset* cached = Choose(file->second, request);
  if (!cached) return Ref<Object>();
  if (!cached->asset) return std::nullopt;
  // Holds the asset again if LetGo had released it.
  cached->hold = cached->asset.Get();
  return cached->hold;
}

template <class F>
void ForEachCached(F f) {
  for (auto& [key, file] : TheStore().cache) {
    for (CachedAsset& cached : file) f(key, cached);
  }
}

}  // namespace

void AssetStore::AddImporter(Importer importer) {
  std::vector<Importer>& importers = TheStore().importers;
  for (const Importer& known : importers) {
    // AssetsModule registers its importers whenever it is constructed, and Clear keeps them, so a
    // second registration must change nothing.
    if (known.import == importer.import && known.extensions == importer.extensions) return;
  }
  importers.push_back(std::move(importer));
}

void AssetStore::AddBuiltIn(Source source) {
  // The newest source goes to the front and hides files of the same path in older ones. Bundles
  // are the other way round: the one added first is searched first.
  TheStore().builtIn.insert(TheStore().builtIn.begin(), std::move(source));
}

void AssetStore::AddBundle(Ref<AssetBundle> bundle, Source source) {
  TheStore().bundles.push_back({std::move(bundle), std::move(source)});
}

void AssetStore::RemoveBundle(const Source& source) {
  std::erase_if(TheStore().bundles,
                [&](const LoadedBundle& loaded) { return loaded.source == source; });
}

void AssetStore::Clear() {
  TheStore().builtIn.clear();
  TheStore().bundles.clear();
  TheStore().cache.clear();
}

AssetStore::Scope AssetStore::GetBuiltInScope() { return TheStore().builtIn; }

AssetStore::Scope AssetStore::GetWholeScope() {
  Scope scope;
  for (const LoadedBundle& loaded : TheStore().bundles) scope.push_back(loaded.source);
  scope.insert(scope.end(), TheStore().builtIn.begin(), TheStore().builtIn.end());
  return scope;
}

AssetStore::Scope AssetStore::GetScopeOf(const Source& source) {
  // Files of built-in sources, and those without a source, do not see the bundles.
  if (!source || Contains(TheStore().builtIn, source)) return GetBuiltInScope();
  Scope scope = GetWholeScope();
  // With bundles A and B and the built-in source X, the scope of B is B, A, X. A bundle that was
  // unloaded still comes first in its own scope, although the whole scope no longer has it.
  std::erase(scope, source);
  scope.insert(scope.begin(), source);
  return scope;
}

Ref<Object> AssetStore::Load(const Scope& scope, std::string_view path, const ClassInfo& wanted) {
  // Components are not cached by themselves: the scene object at the path is loaded, and its
  // component is returned, or null if there is none.
  if (wanted.IsA(ClassOf<Component>())) {
    const Ref<SceneObject> root = Cast<SceneObject>(Load(scope, path, ClassOf<SceneObject>()));
    return root ? root->GetComponent(wanted) : nullptr;
  }
  const std::size_t mark = path.find('#');
  // "hero.glb#Body" asks for the sub-asset "body" of "hero.glb". Without a mark, the substr below
  // takes the whole path.
  const Request request = {mark == path.npos ? "" : ToLower(path.substr(mark + 1)), wanted};
  bool closesCircle = false;
  for (const Source& source : scope) {
    for (const Candidate& candidate : ListCandidates(source, path.substr(0, mark), request)) {
      const CacheKey key = KeyOf(candidate);
      // Passing over it lets hero.template extend hero.glb, or the built-in file that it hides.
      if (Contains(TheStore().importing, key)) {
        closesCircle = true;
        continue;
      }
      std::optional<Ref<Object>> asset = TakeFromCache(key, request);
      if (!asset) {
        // A malformed file ends the search, so a file of the same path in a later source does not
        // quietly take its place.
        if (!ImportIntoCache(candidate, wanted)) return nullptr;
        asset = TakeFromCache(key, request);
      }
      if (asset && *asset) return *asset;
    }
  }
  // Raised only after the other candidates have failed too, since one of them could still have met
  // the request.
  Require(!closesCircle, "\"{0}\" leads back to a file that is being loaded", path);
  return nullptr;
}

std::optional<Bytes> AssetStore::Read(const Scope& scope, std::string_view path) {
  for (const Source& source : scope) {
    if (std::optional<Bytes> content = source->Read(path)) return content;
  }
  return std::nullopt;
}

std::optional<std::string> AssetStore::FindPathOf(const Object& asset) {
  std::optional<std::string> path;
  ForEachCached([&](const CacheKey& key, const CachedAsset& cached) {
    if (cached.asset.Get() != &asset) return;
    // The file's part keeps its spelling but loses its extension, while the sub-asset's name is in
    // lower case, as in "ui/Hero#body".
    path = WithoutExtension(std::get<1>(key));
    if (!cached.subAsset.empty()) *path += '#' + cached.subAsset;
  });
  return path;
}

void AssetStore::LetGo(const Object& asset) {
  ForEachCached([&](const CacheKey&, CachedAsset& cached) {
    if (cached.asset.Get() == &asset) cached.hold = nullptr;
  });
}

void AssetStore::LetGoOfAll() {
  // Runs before the holds are dropped, so it removes only files whose assets were all gone
  // already. Entries that lose their assets below stay until the next call, and a request for one
  // of them imports the file again.
  std::erase_if(TheStore().cache, [](const auto& entry) {
    return std::none_of(entry.second.begin(), entry.second.end(),
                        [](const CachedAsset& cached) { return static_cast<bool>(cached.asset); });
  });
  ForEachCached([](const CacheKey&, CachedAsset& cached) { cached.hold = nullptr; });
}

}  // namespace velto
