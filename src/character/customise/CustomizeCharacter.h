#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "character/customise/CharacterCache.h"
#include "velto/core/Callback.h"
#include "velto/core/Vector.h"
#include "velto/scene/Task.h"

namespace velto {
class SceneObject;
class Transform;
}  // namespace velto

// Builds customised characters: a character's template or root template, dressed in one skin
// variant, with its bone-attached effects, parked at (1000, 0, 0) for the caller to place. Each
// finished character is kept as a live template under "Darozoro", so that a repeated request is
// answered by a copy, before the load call returns. Everything runs as tasks of the shared runner.
class CustomizeCharacter {
 public:
  // Where characters and their effects are handed over.
  static constexpr velto::Vector3 kParking{1000, 0, 0};

  using Done = velto::Callback<void(velto::SceneObject*)>;
  using Elements = std::vector<velto::Ref<CustomizationElementConfig>>;
  using Completion = std::function<void()>;

  static void Describe(velto::Class<CustomizeCharacter>& c);

  // A plain build, or a main-root one when the configuration names a battle root template.
  static velto::Ref<velto::RunningTask> LoadCharacterAsync(std::string characterPath,
                                                           std::string configPath,
                                                           std::string configurationName,
                                                           Done callback);
  // A main-root build for battle use.
  static velto::Ref<velto::RunningTask> LoadCharacterAsync(std::string configPath,
                                                           std::string configurationName,
                                                           Done callback);
  // All side by side; one callback with the characters in order, null for each failure.
  static velto::Ref<velto::RunningTask> LoadCharacterMultiAsync(
      std::vector<std::string> paths, std::vector<std::string> configPaths,
      std::vector<std::string> configurationNames,
      velto::Callback<void(std::vector<velto::SceneObject*>)> callback);

  // Dresses a shown character in another variant by its simple materials and effects alone.
  static void RefreshCutomization(velto::SceneObject* object, std::string configPath,
                                  std::string configurationName, Done callback);
  // Its first sub-effect whose name holds "tovark", or null.
  static velto::SceneObject* GetBoneEffect(const velto::SceneObject& object);

  static void ResetCache() { _cache.Reset(); }
  static void SetCacheEnableUnload(bool enable) { _cache.SetEnableUnload(enable); }
  static void SetCacheMaxCache(int count) { _cache.SetMaxCache(count); }
  static CharacterCache& GetCache() { return _cache; }

  // The dressing steps of the builds.
  static void ApplyRenderElements(velto::SceneObject& object, const Elements& elements,
                                  CharaterUseType useType);
  static void RefreshElements(velto::SceneObject& object, const Elements& elements);
  static velto::Task GenEffectToBone(velto::Handle<velto::SceneObject> object, std::string name,
                                     velto::Ref<CustomizationCharacterConfig> config,
                                     Completion completion);
  static velto::Task GenMeshInEditor(std::string configPath, std::string name,
                                     velto::Ref<CustomizationCharacterConfig> config,
                                     CharaterUseType useType,
                                     std::function<void(velto::SceneObject*)> callback);

 private:
  static velto::Task LoadPlain(std::string characterPath, std::string configPath,
                               std::string configurationName, Done callback);
  static velto::Task LoadMainRoot(std::string configPath, std::string configurationName,
                                  velto::Ref<CustomizationCharacterConfig> config,
                                  CharaterUseType useType, Done callback);
  static velto::Task LoadMulti(std::vector<std::string> paths, std::vector<std::string> configPaths,
                               std::vector<std::string> configurationNames,
                               velto::Callback<void(std::vector<velto::SceneObject*>)> callback);
  static velto::Task Reskin(velto::Handle<velto::SceneObject> object, std::string configPath,
                            std::string configurationName, Done callback);
  static velto::Task Redirect(std::string configPath, std::string configurationName,
                              std::string* redirectedConfigPath,
                              std::string* redirectedCharacterPath);
  static velto::Task Combine(velto::Handle<velto::SceneObject> root,
                             std::shared_ptr<CharacterCacheInfo> entry, Configuration variant,
                             std::vector<velto::Handle<velto::Transform>> rootBones,
                             CharaterUseType useType);

  // The copies and the templates that builds make.
  static velto::SceneObject* CopyCachedTemplate(const CharacterCacheInfo& entry);
  static velto::SceneObject* Copy(const velto::SceneObject& original);
  static void KeepAsTemplate(velto::SceneObject& character,
                             std::shared_ptr<CharacterCacheInfo> entry);
  static velto::Transform& GetDarozoro();

  static void SpawnEffects(velto::SceneObject& object, const Configuration& variant,
                           const std::vector<velto::Ref<velto::Object>>& effects);

  static CharacterCache _cache;
  static std::set<std::string, std::less<>> _skinEffect;  // only grows
  static velto::Handle<velto::Transform> _darozoro;
};
