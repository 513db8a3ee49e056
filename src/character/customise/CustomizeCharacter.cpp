/*
 * Turns a character path, a configuration path and a variant name into a finished character,
 * running as coroutine tasks. LoadPlain dresses a copy of the character's own template, and hands
 * over to LoadMainRoot when there is no character path or the configuration names a battle root.
 * Redirects rewrite the paths before the cache is asked, so entries are stored under the final
 * paths. A hit is answered with a copy of the live template; a plain miss is fetched, dressed and
 * given its effects, and a copy of the result is then kept. The cache and the parent of the
 * templates are static, so all loads share them.
 */
#include "character/customise/CustomizeCharacter.h"

#include <algorithm>

#include "character/customise/Fetch.h"
#include "scripting/core/Coroutines.h"
#include "scripting/core/GLog.h"
#include "velto/core/Error.h"
#include "velto/core/Text.h"
#include "velto/scene/SceneObject.h"

using namespace velto;

CharacterCache CustomizeCharacter::_cache;
// The transparent comparator lets lookups take a string_view without building a string.
std::set<std::string, std::less<>> CustomizeCharacter::_skinEffect;
// Held as a handle because the object can be destroyed; GetDarozoro tests it with Live before each
// use.
Handle<Transform> CustomizeCharacter::_darozoro;

namespace {

constexpr const char* kDefaultVariant = "m00v00";
constexpr const char* kRedirectMarker = "v1";
constexpr const char* kRedirectTable = "CustomizationConfig";

std::string_view OrEmpty(std::string_view text) { return text.empty() ? "empty" : text; }

CharaterUseType UseTypeOf(std::string_view characterPath) {
  // This test comes first, so a path holding both words, such as "simple/dialog_a", counts as UI.
  // The match is case-sensitive and looks at the whole path, folders included.
  if (characterPath.find("simple") != std::string_view::npos) return CharaterUseType::UI;
  if (characterPath.find("dialog") != std::string_view::npos) return CharaterUseType::Dialog;
  return CharaterUseType::Battle;
}

void Park(SceneObject& character) {
  character.GetTransform().SetPosition(CustomizeCharacter::kParking);
}

}  // namespace

void CustomizeCharacter::Describe(Class<CustomizeCharacter>& c) {
  using T = CustomizeCharacter;
  c.Doc("Builds customised characters from their configurations, and keeps them for repeats.")
      .StaticMethod("LoadCharacterAsync(characterPath, configPath, configurationName, callback!)",
                    [](std::string characterPath, std::string configPath,
                       std::string configurationName, Done callback) {
                      // The load tasks call the callback without testing it, so a missing one is
                      // refused before a task starts.
                      Require(static_cast<bool>(callback), "A load needs a callback");
                      return LoadCharacterAsync(std::move(characterPath), std::move(configPath),
                                                std::move(configurationName), std::move(callback));
                    })
      .StaticMethod("LoadCharacterAsync(configPath, configurationName, callback!)",
                    [](std::string configPath, std::string configurationName, Done callback) {
                      Require(static_cast<bool>(callback), "A load needs a callback");
                      return LoadCharacterAsync(std::move(configPath), std::move(configurationName),
                                                std::move(callback));
                    })
      .StaticMethod(
          "LoadCharacterMultiAsync(paths, configPaths, configurationNames, callback!)",
          [](std::vector<std::string> paths, std::vector<std::string> configPaths,
             std::vector<std::string> names, Callback<void(std::vector<SceneObject*>)> callback) {
            Require(static_cast<bool>(callback), "A load needs a callback");
            // LoadMulti walks the positions of paths and indexes the other two lists with them, so
            // a shorter list would be read past its end.
            Require(paths.size() == configPaths.size() && paths.size() == names.size(),
                    "The three lists must be of one length, not {0}, {1} and {2}", paths.size(),
                    configPaths.size(), names.size());
            return LoadCharacterMultiAsync(std::move(paths), std::move(configPaths),
                                           std::move(names), std::move(callback));
          })
      .StaticMethod(
          "RefreshCutomization(object!, configPath, configurationName, callback)",
          [](SceneObject* object, std::string configPath, std::string name, Done callback) {
            Require(object != nullptr, "A re-skin needs a character");
            RefreshCutomization(object, std::move(configPath), std::move(name),
                                std::move(callback));
          })
      .StaticMethod("GetBoneEffect(object)", &T::GetBoneEffect)
      .StaticMethod("ResetCache", &T::ResetCache)
      .StaticMethod("SetCacheEnableUnload(flag)", &T::SetCacheEnableUnload)
      .StaticMethod("SetCacheMaxCache(count)", &T::SetCacheMaxCache)
      .Doc("It takes effect at the next store; below 1 it keeps one.");
}

Transform& CustomizeCharacter::GetDarozoro() {
  // Tries the remembered handle, then a search by name, and creates the object only when both
  // fail. The handle is refreshed after the search, so later calls stop at this line while the
  // object lives.
  if (Transform* parent = Live(_darozoro)) return *parent;
  SceneObject* found = SceneObject::Find("Darozoro");
  if (!Live(found)) {
    found = &SceneObject::Create("Darozoro");
    found->KeepAcrossLoads();
  }
  _darozoro = &found->GetTransform();
  return found->GetTransform();
}

Ref<RunningTask> CustomizeCharacter::LoadCharacterAsync(std::string characterPath,
                                                        std::string configPath,
                                                        std::string configurationName,
                                                        Done callback) {
  // Called for its side effect: the parent for templates exists before the task begins.
  GetDarozoro();
  return Coroutines::Run(LoadPlain(std::move(characterPath), std::move(configPath),
                                   std::move(configurationName), std::move(callback)));
}

Ref<RunningTask> CustomizeCharacter::LoadCharacterAsync(std::string configPath,
                                                        std::string configurationName,
                                                        Done callback) {
  GetDarozoro();
  return Coroutines::Run(LoadMainRoot(std::move(configPath), std::move(configurationName), nullptr,
                                      CharaterUseType::Battle, std::move(callback)));
}

Ref<RunningTask> CustomizeCharacter::LoadCharacterMultiAsync(
    std::vector<std::string> paths, std::vector<std::string> configPaths,
    std::vector<std::string> configurationNames,
    Callback<void(std::vector<SceneObject*>)> callback) {
  GetDarozoro();
  return Coroutines::Run(LoadMulti(std::move(paths), std::move(configPaths),
                                   std::move(configurationNames), std::move(callback)));
}

SceneObject* CustomizeCharacter::Copy(const SceneObject& original) {
  // Turns a failed instantiation into a log entry and null, so that the calling task can carry on
  // and report the failure through its callback.
  try {
    return &Instantiate(original);
  } catch (const std::exception& exception) {
    GLog::LogException(exception);
    return nullptr;
  }
}

SceneObject* CustomizeCharacter::CopyCachedTemplate(const CharacterCacheInfo& entry) {
  // The entry must have a live template. LoadPlain and LoadMainRoot test for one just before the
  // call, with no co_await between the test and the copy.
  SceneObject* character = Copy(*entry.GetLiveTemplate());
  if (character) {
    // Detached first, so that the local pose set next is also the world pose and the copy lands at
    // the parking place, whatever parent the template has.
    character->GetTransform().SetParent(nullptr);
    character->GetTransform().SetLocalPose(kParking, Quaternion(1, 0, 0, 0), Vector3(1));
  }
  return character;
}

void CustomizeCharacter::KeepAsTemplate(SceneObject& character,
                                        std::shared_ptr<CharacterCacheInfo> entry) {
  // The cache gets a copy of its own because the caller receives the original and may move, change
  // or destroy it. If the copy fails, nothing is cached, but the character is still delivered.
  SceneObject* kept = Copy(character);
  if (!kept) return;
  kept->GetTransform().SetParent(&GetDarozoro(), true);
  Park(*kept);
  entry->CharacterTemplate = kept;
  _cache.CacheCharacter(std::move(entry));
}

// The variant may live in another character's folder: its redirect table says which.
Task CustomizeCharacter::Redirect(std::string configPath, std::string configurationName,
                                  std::string* redirectedConfigPath,
                                  std::string* redirectedCharacterPath) {
  // The table sits beside the configuration: "char/hero/cfg" looks for
  // "char/hero/CustomizationConfig".
  std::string tablePath = configPath.substr(0, configPath.rfind('/')) + "/" + kRedirectTable;
  std::ranges::replace(tablePath, '\\', '/');
  auto [load, table] = Fetch<CustomizationConfig>(std::move(tablePath));
  co_await load;
  // A missing table, like a table without this variant, leaves the caller's paths untouched.
  if (!*table) co_return;
  const auto& combines = (*table)->Combines;
  const auto entry =
      std::ranges::find(combines, configurationName, &ConfigsCombine::ConfiguarationName);
  if (entry == combines.end()) co_return;
  const std::vector<std::string> from = Split(ToLower(configPath), '/');
  const std::vector<std::string> to = Split(ToLower(entry->CustomizationConfigPath), '/');
  // Both paths need a second segment, the character's folder. With "Char/Hero/cfg" and a target of
  // "char/villain/cfg", from[1] is "hero" and to[1] is "villain", so the path becomes
  // "char/villain/cfg", in lower case throughout.
  if (from.size() < 2 || to.size() < 2) co_return;
  // These point at locals of the calling coroutine, which stay valid because the caller awaits
  // this task. LoadMainRoot has no character path and passes null for it.
  for (std::string* path : {redirectedConfigPath, redirectedCharacterPath}) {
    if (!path) continue;
    *path = Replace(ToLower(*path), from[1], to[1]);
  }
}

Task CustomizeCharacter::LoadPlain(std::string characterPath, std::string configPath,
                                   std::string configurationName, Done callback) {
  Log::Info(
      "loading character......136 characterPath : {0}  configPath: {1}  configurationName: {2}",
      OrEmpty(characterPath), OrEmpty(configPath), OrEmpty(configurationName));
  // The default goes in before the cache lookup, so an empty name and "m00v00" share one entry. It
  // does not contain the redirect marker.
  if (configurationName.empty()) configurationName = kDefaultVariant;
  // The marker may stand anywhere in the name: "m00v10" contains "v1" and is looked up in the
  // table, "m00v01" does not.
  if (!characterPath.empty() && !configPath.empty() &&
      configurationName.find(kRedirectMarker) != std::string::npos) {
    Task redirect = Redirect(configPath, configurationName, &configPath, &characterPath);
    co_await std::move(redirect);
  }
  if (characterPath.empty()) {
    Task mainRoot = LoadMainRoot(configPath, configurationName, nullptr, CharaterUseType::Battle,
                                 std::move(callback));
    co_await std::move(mainRoot);
    co_return;
  }
  // An entry can outlast its template, so the live check decides whether this is a hit. Without a
  // redirect nothing has been awaited up to here, which lets a hit answer at once.
  if (const auto entry = _cache.GetCacheCharacterByPath(characterPath, configurationName);
      entry && entry->GetLiveTemplate()) {
    callback(CopyCachedTemplate(*entry));
    co_return;
  }
  const CharaterUseType useType = UseTypeOf(characterPath);
  Ref<CustomizationCharacterConfig> config;
  if (!configPath.empty()) {
    auto [load, arrived] = Fetch<CustomizationCharacterConfig>(configPath);
    co_await load;
    config = *arrived;
  }
  // The battle root decides for every use type; LoadMainRoot then picks the template for the
  // actual use. The loaded configuration goes along to spare a second fetch, and the callback is
  // moved away, so this task must end here.
  if (config && !config->CharacterMainRootTemplate.empty()) {
    Task mainRoot =
        LoadMainRoot(configPath, configurationName, config, useType, std::move(callback));
    co_await std::move(mainRoot);
    co_return;
  }
  auto entry = std::make_shared<CharacterCacheInfo>();
  entry->CharacterPath = characterPath;
  entry->ConfigPath = configPath;
  entry->Configuration = configurationName;
  entry->UseType = useType;
  // The variant points into the configuration, which the local reference keeps alive across the
  // await. Without a configuration or a matching name, the element list stays empty.
  if (const Configuration* variant = config ? config->FindFirst(configurationName) : nullptr) {
    auto [load, elements] = FetchAll<CustomizationElementConfig>(variant->ElementPaths);
    co_await load;
    entry->ConfigElements = std::move(*elements);
  }
  auto [load, characterTemplate] = Fetch<SceneObject>(characterPath);
  co_await load;
  // A handle, because the character may be destroyed while the effects are awaited; it is tested
  // again afterwards.
  Handle<SceneObject> instance = *characterTemplate ? Copy(**characterTemplate) : nullptr;
  if (!instance) {
    // Failures must reach the callback too: LoadMulti waits for that call without a time limit.
    callback(nullptr);
    co_return;
  }
  instance->GetTransform().SetParent(nullptr);
  ApplyRenderElements(*instance, entry->ConfigElements, useType);
  Park(*instance);
  Task effects = GenEffectToBone(instance, configurationName, config, nullptr);
  co_await std::move(effects);
  if (!Live(instance)) {
    callback(nullptr);
    co_return;
  }
  // Comes after the dressing and the effects, so that the kept copy includes both.
  KeepAsTemplate(*instance, std::move(entry));
  callback(instance.Get());
}

Task CustomizeCharacter::LoadMainRoot(std::string configPath, std::string configurationName,
                                      Ref<CustomizationCharacterConfig> config,
                                      CharaterUseType useType, Done callback) {
  Log::Info("loading character......371  configPath: {0}  configurationName: {1}",
            OrEmpty(configPath), OrEmpty(configurationName));
  if (!configPath.empty() && configurationName.find(kRedirectMarker) != std::string::npos) {
    Task redirect = Redirect(configPath, configurationName, &configPath, nullptr);
    co_await std::move(redirect);
  }
  if (configurationName.empty()) configurationName = kDefaultVariant;
  if (const auto entry = _cache.GetCacheCharacterByConfig(configPath, configurationName, useType);
      entry && entry->GetLiveTemplate()) {
    callback(CopyCachedTemplate(*entry));
    co_return;
  }
  // GenMeshInEditor skips its callback when it fails, so the result is collected here and stays
  // empty in that case. Shared ownership keeps the slot valid for as long as the lambda exists.
  auto built = std::make_shared<Handle<SceneObject>>();
  Task build = GenMeshInEditor(configPath, configurationName, config, useType,
                               [built](SceneObject* root) { *built = root; });
  co_await std::move(build);
  // The single report for a build, null if it failed or the character has died since.
  callback(Live(*built));
}

Task CustomizeCharacter::LoadMulti(std::vector<std::string> paths,
                                   std::vector<std::string> configPaths,
                                   std::vector<std::string> configurationNames,
                                   Callback<void(std::vector<SceneObject*>)> callback) {
  struct Slot {
    Handle<SceneObject> character;
    // Kept apart from the character because null is also a finished result.
    bool done = false;
  };
  // Sized once and never resized, so the references held across the waits below stay valid. The
  // callbacks share ownership and may already run inside the LoadCharacterAsync call.
  const auto slots = std::make_shared<std::vector<Slot>>(paths.size());
  for (std::size_t i = 0; i < paths.size(); ++i) {
    LoadCharacterAsync(paths[i], configPaths[i], configurationNames[i],
                       [slots, i](SceneObject* character) { (*slots)[i] = {character, true}; });
  }
  // All loads have started by now, so waiting in order takes only as long as the slowest; slots
  // that are already done cost no frame. With empty lists the callback gets an empty list at once.
  for (const Slot& slot : *slots) {
    while (!slot.done) co_await NextFrame();
  }
  std::vector<SceneObject*> characters;
  for (const Slot& slot : *slots) characters.push_back(slot.character.Get());
  callback(characters);
}
