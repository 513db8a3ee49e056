#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "velto/assets/AsyncOperation.h"

namespace velto {

class AssetSource;

// The built-in resources: a stack of sources, in which a later one hides the files of those below.
// Paths ignore case and need no extension; "models/hero#Walk" names a sub-asset. A path gives the
// same object for as long as that lives, and it lives at least until the next sweep.
class Resources {
 public:
  static void Describe(Class<Resources>& c);

  // Lays a source over the others, until the engine stops. Its "layers.json" names the layers.
  static void AddSource(std::shared_ptr<const AssetSource> source);

  // Empty when there is no such asset of this class, which is silent, or when its file is
  // malformed, which is logged. The class Object asks for whatever the file is.
  static Ref<Object> Load(std::string_view path, const ClassInfo& wanted);
  template <class T>
  static Ref<T> Load(std::string_view path) {
    return Cast<T>(Load(path, ClassOf<T>()));
  }
  static Ref<AssetRequest> LoadAsync(std::string path, const ClassInfo& wanted);

  // The paths, in lower case and with the extension, of the files that end in it. Sorted.
  static std::vector<std::string> ListFiles(std::string_view extension);

  // The sweep: frees the loaded assets, those of bundles too, that nothing refers to.
  static Ref<AsyncOperation> UnloadUnusedAssets();
  // The same for one asset.
  static void UnloadAsset(Object* asset);
};

}  // namespace velto
