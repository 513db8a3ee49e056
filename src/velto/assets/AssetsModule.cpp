/*
 * Ties asset loading to the life of the engine. The constructor registers the importers for
 * templates and stored assets before it mounts the package and the resource folders, the start of
 * each frame finishes scheduled loads, and the destructor drops what is pending or cached.
 */
#include "velto/assets/AssetsModule.h"

#include "velto/assets/AssetStore.h"
#include "velto/assets/Package.h"
#include "velto/assets/Resources.h"
#include "velto/assets/TemplateReader.h"
#include "velto/core/Files.h"
#include "velto/scene/Application.h"

namespace velto {
namespace {

Ref<Object> ImportTemplate(ImportContext& file) {
  Ref<Object> root;
  StoredReader reader(file.GetFile());
  reader.ReadDocument(AsText(file.GetBytes()),
                      [&](const Json& json) { root = TemplateReader(reader).ReadTemplate(json); });
  return root;
}

Ref<Object> ImportStoredAsset(ImportContext& file) {
  Ref<Object> asset;
  StoredReader reader(file.GetFile());
  reader.ReadDocument(AsText(file.GetBytes()), [&](const Json& json) {
    const ClassInfo& named = reader.ReadClass(json, ClassOf<Asset>());
    // Otherwise the request is for another file of the same path.
    if (named.IsA(file.GetWantedClass())) asset = Cast<Object>(reader.ReadNew(json, named));
  });
  return asset;
}

std::shared_ptr<AssetSource> OpenResourcesOf(const std::string& package) {
  // Whatever is not a folder is opened as a zip archive, so a wrong path raises an Error here.
  if (!FolderExists(package)) return AssetSource::FromZip(package, Package::kResourcesFolder);
  return AssetSource::FromFolder(JoinPath(package, Package::kResourcesFolder));
}

}  // namespace

AssetsModule::AssetsModule() {
  Importer::Add<SceneObject>({".template"}, &ImportTemplate);
  Importer::Add<Asset>({".asset", ".material", ".controller"}, &ImportStoredAsset);

  const EngineOptions& options = Application::GetOptions();
  if (!options.package.empty()) Resources::AddSource(OpenResourcesOf(options.package));
  for (const std::string& folder : options.resourceFolders) {
    Resources::AddSource(AssetSource::FromFolder(folder));
  }
}

AssetsModule::~AssetsModule() {
  // The order matters: pending work holds sources and could load into the emptied store, and the
  // cache's holds must go before unreferenced assets can be collected.
  AsyncOperation::DropPending();
  AssetStore::Clear();
  // Assets may hold memory of the modules below this one, which are about to go.
  CollectUnreferenced();
}

void AssetsModule::BeginFrame() { AsyncOperation::FinishPending(); }

}  // namespace velto
