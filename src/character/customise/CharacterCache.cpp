/*
 * Keeps finished characters as templates and replaces the front entry when the cache is full.
 * Lookups stamp the entry they find but leave the order alone, so the front is sure to be the
 * oldest only right after a sort. Evict destroys the template and releases the element configs,
 * after which UnloadCache can sweep assets left without a user. ModelCacheMap works apart from the
 * cache and decides from variant names whether a character has to be loaded again.
 */
#include "character/customise/CharacterCache.h"

#include <algorithm>

#include "battle/fighter/HeroComponent.h"
#include "resources/XRes.h"
#include "scripting/core/Coroutines.h"
#include "velto/animation/Animator.h"
#include "velto/scene/SceneObject.h"
#include "velto/scene/Time.h"

using namespace velto;

namespace {

// A battle fighter kept as a template must not animate, and neither must its copies.
void StopFighterAnimator(SceneObject& character) {
  if (!character.GetComponent<HeroComponent>()) return;
  if (auto* animator = character.GetComponent<Animator>()) animator->SetEnabled(false);
}

}  // namespace

SceneObject* CharacterCacheInfo::GetLiveTemplate() const { return Live(CharacterTemplate); }

void CharacterCache::CacheCharacter(Entry entry) {
  // Null is turned away here, which is why the other methods can dereference entries without a
  // check.
  if (!entry) return;
  entry->CacheTime = Time::GetTime();
  // The empty test guards front(): with a maximum of 0, the first entry is still added. At the
  // default of 5, a sixth entry replaces the front one.
  if (!infos_.empty() && std::ssize(infos_) >= maxCache_) {
    Evict(*infos_.front());
    infos_.front() = entry;
    // Moves the new entry back to where its time belongs and brings the least recently stamped one
    // to the front, as the next to go.
    RefreshCaches();
    // Comes after Evict, which has to drop its references before the sweep can find those assets
    // unused.
    if (enableUnload_) Coroutines::Run(UnloadCache());
  } else {
    infos_.push_back(entry);
  }
  if (SceneObject* character = entry->GetLiveTemplate()) StopFighterAnimator(*character);
}

template <class Matches>
CharacterCache::Entry CharacterCache::FindAndStamp(Matches matches) {
  // Entries with equal keys can both be stored; the first in order wins, and only that one gets a
  // new time.
  for (const Entry& entry : infos_) {
    if (!matches(*entry)) continue;
    entry->CacheTime = Time::GetTime();
    return entry;
  }
  return nullptr;
}

CharacterCache::Entry CharacterCache::GetCacheCharacterByPath(std::string_view characterPath,
                                                              std::string_view configuration) {
  return FindAndStamp([&](const CharacterCacheInfo& entry) {
    return entry.CharacterPath == characterPath && entry.Configuration == configuration;
  });
}

CharacterCache::Entry CharacterCache::GetCacheCharacterByConfig(std::string_view configPath,
                                                                std::string_view configuration,
                                                                CharaterUseType useType) {
  return FindAndStamp([&](const CharacterCacheInfo& entry) {
    return entry.ConfigPath == configPath && entry.Configuration == configuration &&
           entry.UseType == useType;
  });
}

CharacterCache::Entry CharacterCache::GetCacheCharacterByObject(std::string_view configPath,
                                                                std::string_view configuration,
                                                                const SceneObject& object) {
  return FindAndStamp([&](const CharacterCacheInfo& entry) {
    // The template can be destroyed while its entry stays cached, so it is tested before its name
    // is read.
    const SceneObject* character = entry.GetLiveTemplate();
    return entry.ConfigPath == configPath && entry.Configuration == configuration && character &&
           character->GetName() == object.GetName();
  });
}

// A stable sort by the exact time: entries less than a second apart may come in either order.
void CharacterCache::RefreshCaches() {
  std::ranges::stable_sort(infos_, {}, [](const Entry& entry) { return entry->CacheTime; });
}

Task CharacterCache::UnloadCache() {
  // A call during a running sweep ends at once and is not queued.
  if (!*unloadDone_) co_return;
  *unloadDone_ = false;
  // Also when the task is stopped, or else no sweep would ever start again.
  const std::shared_ptr<bool> done = unloadDone_;
  // Declared after done, so it is destroyed first, while the flag still exists. The deleter frees
  // nothing and only sets the flag.
  const auto markDone =
      std::unique_ptr<bool, void (*)(bool*)>(done.get(), [](bool* flag) { *flag = true; });
  const Ref<AsyncOperation> sweep = XRes::UnloadUnusedAssets();
  while (!sweep->IsDone()) co_await NextFrame();
}

void CharacterCache::Evict(CharacterCacheInfo& entry) {
  // Entries are shared, so a caller that still holds this one is left with an entry that has no
  // template or elements.
  if (SceneObject* character = entry.CharacterTemplate.Get()) Destroy(character);
  entry.CharacterTemplate = nullptr;
  entry.ConfigElements.clear();
  entry.ConfigElements.shrink_to_fit();
}

void CharacterCache::Reset() {
  // Clearing the list alone would skip the Destroy calls in Evict.
  for (const Entry& entry : infos_) Evict(*entry);
  infos_.clear();
  *unloadDone_ = true;
}

bool ModelCacheMap::IsNeedReload(std::string_view configName) const {
  if (configName.empty() || subConfigName.empty()) return true;
  const std::size_t modelPart = configName.rfind('v');
  // Outside the naming scheme: a name without "v", or a shown name too short to compare.
  if (modelPart == std::string_view::npos || subConfigName.size() < modelPart) return true;
  // For "hero_v2" the last v is at 5, so "hero_" is compared: a shown "hero_v3" matches, while
  // "mage_v3" needs a reload.
  if (configName.substr(0, modelPart) != std::string_view(subConfigName).substr(0, modelPart))
    return true;
  // The model is the same here, so "hero_v2" is re-skinned, but "hero_v1" still asks for a reload.
  return configName.find("v1") != std::string_view::npos;
}
