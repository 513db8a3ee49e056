#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "velto/assets/AssetSource.h"
#include "velto/assets/StoredForm.h"
#include "velto/scene/Object.h"

namespace velto {

// One file on its way to becoming an asset: what an importer is given.
class ImportContext {
 public:
  // A further asset in the same file, addressed as "models/hero#Walk".
  struct SubAsset {
    std::string name;
    Ref<Object> asset;
  };

  ImportContext(AssetFile file, const ClassInfo& wanted);

  // "models/Hero.glb" and "Hero".
  const std::string& GetPath() const { return file_.path; }
  std::string GetName() const { return std::string(AssetNameOf(file_.path)); }
  // The importer may move the bytes away.
  Bytes& GetBytes() { return bytes_; }
  // What the first request asked for. The result serves later requests too.
  const ClassInfo& GetWantedClass() const { return wanted_; }

  // Another asset, from where this file's references lead. Empty when there is none. To build on
  // what another importer makes of this same file, load GetPath() as that importer's class.
  Ref<Object> Load(std::string_view path, const ClassInfo& wanted) const;
  template <class T>
  Ref<T> Load(std::string_view path) const {
    return Cast<T>(Load(path, ClassOf<T>()));
  }

  // A file named relative to this one's folder, with its extension. ".." is understood.
  std::optional<Bytes> ReadSibling(std::string_view name) const;

  // Fills the stored fields of a struct or shared object from "<file>.settings", if there is one.
  // Importers of one extension share that file, so fields that `settings` lacks are passed over.
  template <class T>
  void ReadSettings(T& settings) const {
    ReadSettings(TargetOf(settings));
  }
  void ReadSettings(StoredTarget settings) const;

  // Gives it this name if it has none.
  void AddSubAsset(std::string name, Ref<Object> asset);
  const std::vector<SubAsset>& GetSubAssets() const { return subAssets_; }

  const AssetFile& GetFile() const { return file_; }

 private:
  AssetFile file_;
  const ClassInfo& wanted_;
  Bytes bytes_;
  std::vector<SubAsset> subAssets_;
};

// Turns the files of some extensions into assets. One extension may have several importers, as a
// picture has one for textures and one for sprites; where both would do, the one added first wins.
struct Importer {
  // Gives the file's main asset or template, which is named after the file if it has no name.
  // Raises an Error for a malformed file: it is logged with the path, and nothing is loaded.
  using Function = Ref<Object> (*)(ImportContext& file);

  // Call it from the area's Module. `Products` are the classes of the main asset and of the
  // sub-assets. It holds for the rest of the process; adding a function again does nothing.
  //   Importer::Add<SceneObject, Mesh, AnimationClip>({".gltf", ".glb"}, &ImportModel);
  template <class... Products>
  static void Add(std::vector<std::string> extensions, Function import) {
    Add({std::move(extensions), {&ClassOf<Products>()...}, import});
  }
  static void Add(Importer importer);

  std::vector<std::string> extensions;  // in lower case, with the dot
  std::vector<const ClassInfo*> products;
  Function import = nullptr;
};

}  // namespace velto
