#pragma once

#include <memory>
#include <string>
#include <vector>

#include "character/customise/CustomizationConfigs.h"
#include "velto/core/Handle.h"
#include "velto/scene/SceneObject.h"
#include "velto/scene/Task.h"

// A finished character kept as a template, and what it was built from.
struct CharacterCacheInfo {
  std::string CharacterPath;  // empty for a main-root build
  std::string ConfigPath;
  std::string Configuration;
  CharaterUseType UseType = CharaterUseType::Battle;
  velto::Handle<velto::SceneObject> CharacterTemplate;
  std::vector<velto::Ref<CustomizationElementConfig>> ConfigElements;  // empty slots did not load
  float CacheTime = 0;

  // Alive and not on its way out.
  velto::SceneObject* GetLiveTemplate() const;
};

// The finished character templates, at most MAX_CACHE of them. The front entry is evicted next; a
// lookup stamps its entry's time, but only an eviction re-sorts.
class CharacterCache {
 public:
  using Entry = std::shared_ptr<CharacterCacheInfo>;
  static constexpr int kDefaultMaxCache = 5;

  void CacheCharacter(Entry entry);
  Entry GetCacheCharacterByPath(std::string_view characterPath, std::string_view configuration);
  Entry GetCacheCharacterByConfig(std::string_view configPath, std::string_view configuration,
                                  CharaterUseType useType);
  // Also needs a live template named like the object.
  Entry GetCacheCharacterByObject(std::string_view configPath, std::string_view configuration,
                                  const velto::SceneObject& object);
  void RefreshCaches();
  // The sweep of assets that nothing refers to; one at a time.
  velto::Task UnloadCache();
  void Reset();
  void SetEnableUnload(bool enable) { enableUnload_ = enable; }
  void SetMaxCache(int count) { maxCache_ = count; }

  int GetMaxCache() const { return maxCache_; }
  bool IsUnloadDone() const { return *unloadDone_; }
  const std::vector<Entry>& GetInfos() const { return infos_; }

 private:
  template <class Matches>
  Entry FindAndStamp(Matches matches);
  static void Evict(CharacterCacheInfo& entry);

  int maxCache_ = kDefaultMaxCache;
  std::vector<Entry> infos_;
  // Shared with a running sweep, which sets it however it ends.
  std::shared_ptr<bool> unloadDone_ = std::make_shared<bool>(true);
  bool enableUnload_ = false;
};

// The model that a viewer shows: its template path, its variant, and the model itself.
struct ModelCacheMap {
  ModelCacheMap(std::string url, velto::SceneObject* model) : url(std::move(url)), model(model) {}
  ModelCacheMap(std::string url, std::string subConfigName, velto::SceneObject* model)
      : url(std::move(url)), subConfigName(std::move(subConfigName)), model(model) {}

  // Whether showing this variant needs the character loaded anew rather than re-skinned.
  bool IsNeedReload(std::string_view configName) const;

  std::string url;
  std::string subConfigName;
  velto::Handle<velto::SceneObject> model;
};
