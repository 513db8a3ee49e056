/*
 * Finds a scene's file, reads all of it and only then puts it in place of the running scene. Both
 * load methods schedule ReplaceScene, which calls FindScene and ReadScene, hands each setting its
 * value and ends with Scene::Replace. The added settings form one list for the whole process, and
 * a StoredScene holds their values in the same order, so the two are matched by index.
 */
#include "velto/assets/SceneManager.h"

#include <algorithm>

#include "velto/assets/AssetStore.h"
#include "velto/assets/TemplateReader.h"
#include "velto/core/Text.h"
#include "velto/scene/Scene.h"

namespace velto {
namespace {

constexpr std::string_view kExtension = ".scene";

struct StoredScene {
  std::string name;
  std::vector<Ref<SceneObject>> roots;
  std::vector<std::shared_ptr<void>> settings;  // parallel to the added settings
};

std::vector<SceneManager::Setting>& GetSettings() {
  static std::vector<SceneManager::Setting> settings;
  return settings;
}

// The value is known here only as a void pointer, so makeDefault must make an object of exactly
// the type that `type` describes. Without JSON the untouched default is what `take` gets later.
std::shared_ptr<void> ReadSetting(StoredReader& reader, const SceneManager::Setting& setting,
                                  const Json* json) {
  std::shared_ptr<void> value = setting.makeDefault();
  if (json) reader.Read(*json, {.type = setting.type, .value = value.get()});
  return value;
}

std::optional<AssetFile> FindScene(std::string_view name) {
  std::string path = ToLower(name);
  if (!path.ends_with(kExtension)) path += kExtension;
  // The slash makes only whole file names match: "Duel" becomes "/duel.scene", which fits
  // "levels/duel.scene" but not "preduel.scene".
  const std::string ending = '/' + path;
  for (const AssetStore::Source& source : AssetStore::GetWholeScope()) {
    const auto& files = source->GetFiles();
    // Within one source a full path beats a bare file name, but a bare name in an earlier source
    // beats a full path in a later one.
    if (files.contains(path)) return AssetFile{source, files.at(path)};
    for (const auto& [key, spelled] : files) {
      if (key.ends_with(ending)) return AssetFile{source, spelled};
    }
  }
  return std::nullopt;
}

StoredScene ReadScene(const AssetFile& file) {
  StoredScene scene = {std::string(AssetNameOf(file.path))};
  const Bytes text = file.source->Read(file.path).value();
  StoredReader reader(file);
  reader.ReadDocument(AsText(text), [&](const Json& json) {
    Require(json.is_object(), "expected an object, found {0}", json.type_name());
    for (const auto& entry : json.items()) {
      const StoredReader::Step step(reader, entry.key());
      const auto& settings = GetSettings();
      const auto setting = std::ranges::find(settings, entry.key(), &SceneManager::Setting::key);
      if (entry.key() == "name") {
        scene.name = reader.Read<std::string>(entry.value());
      } else if (setting == settings.end()) {
        // Any key but "name", "objects" and the added settings is a mistake, so a misspelt setting
        // is reported instead of silently taking its default.
        Require(entry.key() == "objects", "a scene has no such key");
        scene.roots = TemplateReader(reader).ReadRoots(entry.value());
      }
    }
    // This pass follows the list of settings, not the file's keys, so every setting gets a value
    // at its own index, whether the file has its key or not.
    for (const SceneManager::Setting& setting : GetSettings()) {
      const auto found = json.find(setting.key);
      const StoredReader::Step step(reader, setting.key);
      scene.settings.push_back(
          ReadSetting(reader, setting, found == json.end() ? nullptr : &*found));
    }
  });
  return scene;
}

bool ReplaceScene(const std::string& name) {
  const std::optional<AssetFile> file = FindScene(name);
  if (!file) {
    Log::Error("There is no scene \"{0}\"", name);
    return false;
  }
  StoredScene scene;
  try {
    scene = ReadScene(*file);
  } catch (const Error& mistake) {
    Log::Error("{0}: {1}", file->path, mistake.what());
    return false;
  }
  // The running scene and its settings are untouched up to here, so a file with a mistake leaves
  // both as they were. From here on, the settings are in place before the new objects are.
  for (std::size_t i = 0; i < scene.settings.size(); ++i) {
    GetSettings()[i].take(scene.settings[i].get());
  }
  Scene::Replace(std::move(scene.name), scene.roots);
  return true;
}

}  // namespace

void SceneManager::Describe(Class<SceneManager>& c) {
  c.Doc("Replaces the scene, at the start of the next frame.")
      .StaticMethod("LoadScene(name)", &LoadScene)
      .StaticMethod("LoadSceneAsync(name)", &LoadSceneAsync)
      .StaticProperty("activeSceneName", &GetActiveSceneName);
}

void SceneManager::LoadScene(std::string name) { LoadSceneAsync(std::move(name)); }

Ref<AsyncOperation> SceneManager::LoadSceneAsync(std::string name) {
  const Ref<AsyncOperation> load = Make<AsyncOperation>();
  load->Schedule([name = std::move(name)] { return ReplaceScene(name); });
  return load;
}

bool SceneManager::HasScene(std::string_view name) { return FindScene(name).has_value(); }

const std::string& SceneManager::GetActiveSceneName() { return Scene::GetName(); }

void SceneManager::AddSetting(Setting setting) {
  auto& settings = GetSettings();
  const auto same = std::ranges::find(settings, setting.key, &Setting::key);
  if (same != settings.end()) {
    *same = std::move(setting);
  } else {
    settings.push_back(std::move(setting));
  }
}

}  // namespace velto
