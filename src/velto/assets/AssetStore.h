#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "velto/assets/AssetBundle.h"
#include "velto/assets/Importer.h"

namespace velto {

// What stands behind Resources, AssetBundle and SceneManager: the sources, the choice of a file and
// an importer for a path, and the cache of what was imported.
class AssetStore {
 public:
  using Source = std::shared_ptr<const AssetSource>;
  using Scope = std::vector<Source>;  // in the order in which they are searched

  static void AddImporter(Importer importer);

  static void AddBuiltIn(Source source);
  static void AddBundle(Ref<AssetBundle> bundle, Source source);
  static void RemoveBundle(const Source& source);
  // Forgets all sources and assets, but not the importers.
  static void Clear();

  static Scope GetBuiltInScope();
  static Scope GetWholeScope();
  // Where the references in this source's files lead.
  static Scope GetScopeOf(const Source& source);

  // Raises an Error when the asset is one of those that are waiting for this call.
  static Ref<Object> Load(const Scope& scope, std::string_view path, const ClassInfo& wanted);
  static std::optional<Bytes> Read(const Scope& scope, std::string_view path);

  // The path that a cached asset has.
  static std::optional<std::string> FindPathOf(const Object& asset);

  // The cache stops holding one asset, or all. It still finds those that others keep alive.
  static void LetGo(const Object& asset);
  static void LetGoOfAll();
};

}  // namespace velto
