/*
 * Gives an importer the bytes of its file, read when the context is built, and ways to reach what
 * lies around it. Other assets and sibling files are looked up in the scope of the file's source,
 * while the settings come from that very source.
 */
#include "velto/assets/Importer.h"

#include "velto/assets/AssetStore.h"
#include "velto/assets/StoredReader.h"
#include "velto/core/Files.h"
#include "velto/core/Text.h"

namespace velto {

// bytes_ is read through file_, so file_ must stay declared before it. A file that cannot be read
// gives empty bytes, not an Error.
ImportContext::ImportContext(AssetFile file, const ClassInfo& wanted)
    : file_(std::move(file)),
      wanted_(wanted),
      bytes_(file_.source->Read(file_.path).value_or(Bytes())) {}

Ref<Object> ImportContext::Load(std::string_view path, const ClassInfo& wanted) const {
  return AssetStore::Load(AssetStore::GetScopeOf(file_.source), path, wanted);
}

std::optional<Bytes> ImportContext::ReadSibling(std::string_view name) const {
  std::string path = ParentFolder(file_.path);
  for (const std::string& step : Split(name, '/')) {
    // From "models/Hero.glb", "../skins/a.png" goes up from "models" to "" and ends at
    // "skins/a.png"; a second ".." finds the path empty and gives nothing.
    if (step == "..") {
      if (path.empty()) return std::nullopt;
      path = ParentFolder(path);
    } else if (!step.empty() && step != ".") {
      path += path.empty() ? step : '/' + step;
    }
  }
  return AssetStore::Read(AssetStore::GetScopeOf(file_.source), path);
}

void ImportContext::ReadSettings(StoredTarget settings) const {
  const std::string path = file_.path + ".settings";
  const std::optional<Bytes> text = file_.source->Read(path);
  if (!text) return;
  try {
    StoredReader reader({file_.source, path});
    reader.PassOverUnknownFields();
    reader.ReadDocument(AsText(*text), [&](const Json& json) { reader.Read(json, settings); });
  } catch (const Error& mistake) {
    Fail("its settings: {0}", mistake.what());
  }
}

void ImportContext::AddSubAsset(std::string name, Ref<Object> asset) {
  if (asset->GetName().empty()) asset->SetName(name);
  subAssets_.push_back({std::move(name), std::move(asset)});
}

void Importer::Add(Importer importer) { AssetStore::AddImporter(std::move(importer)); }

}  // namespace velto
