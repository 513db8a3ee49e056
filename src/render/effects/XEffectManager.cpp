/*
 * Hands out effect instances by path and takes ended ones back into a queue per path for reuse.
 * DoGenerateAsync either completes a request at once from a loaded cache or runs a coroutine that
 * waits for the load; both ways lead to Complete, which gets an instance, initializes it and calls
 * back. GenerateEffect gives the instance its id and counts it against its path's limit, and
 * DestroyEffect undoes both before Park queues it. Activating or deactivating an instance can run
 * scripts that call back in here, so state is settled before those steps or checked again after
 * them.
 */
#include "render/effects/XEffectManager.h"

#include <limits>

#include "scripting/core/Coroutines.h"
#include "scripting/core/GLog.h"
#include "scripting/core/GUtility.h"

using namespace velto;

namespace {

// InitialCacheStrategy picks one row for effects and one for projectiles. Each low-memory figure
// is below the one it replaces: 64, 8, 20 becomes 15, 4, 8.
constexpr TemplateCaches::Limits kEffectLimits{64, 8, 20};
constexpr TemplateCaches::Limits kLowMemoryEffectLimits{15, 4, 8};
constexpr TemplateCaches::Limits kBulletLimits{15, 4, 20};
constexpr TemplateCaches::Limits kLowMemoryBulletLimits{6, 2, 8};

}  // namespace

void XEffectManager::Describe(Class<XEffectManager>& c) {
  using Self = XEffectManager;
  using Positioned =
      void (*)(Handle<SceneObject>, Vector3, Quaternion, const std::string&, float, EffectCallback);
  using Parented = void (*)(Handle<SceneObject>, const std::string&, float, EffectCallback);
  using FromTemplate = void (*)(SceneObject&, float, EffectCallback);
  c.Constructor<>()
      .StaticProperty("Instance", [] { return &Instance(); })
      .Field("objectContainer", &Self::objectContainer, Script)
      .StaticMethod("GenerateAsync(owner, position, rotation, path, time, callback)",
                    static_cast<Positioned>(&GenerateAsync))
      .StaticMethod("GenerateAsync(parent, path, time, callback)",
                    static_cast<Parented>(&GenerateAsync))
      .StaticMethod("GenerateAsync(template, time, callback)",
                    static_cast<FromTemplate>(&GenerateAsync))
      .StaticMethod("GetEffect(id)", &GetEffect)
      .StaticMethod("Destroy(id)", &Destroy)
      .Method("PreloadEffectPrefabs(paths, callback)", &Self::PreloadEffectPrefabs)
      .Method("PreloadBulletPrefabs(paths, callback)", &Self::PreloadBulletPrefabs)
      .Method("SetMaxEffectCount(path, max)", &Self::SetMaxEffectCount)
      .Method("InitialCacheStrategy", &Self::InitialCacheStrategy)
      .Method("ClearCache", &Self::ClearCache)
      .Method("ClearQueueInCache", &Self::ClearQueueInCache);
  DescribeBullets(c);
}

XEffectManager& XEffectManager::Instance() {
  static XEffectManager& instance = []() -> XEffectManager& {
    Ref<XEffectManager> made = Make<XEffectManager>();
    // This extra reference outlives `made`, so the manager is not freed when the lambda returns.
    made->Retain();
    made->InitialCacheStrategy();
    return *made;
  }();
  return instance;
}

void XEffectManager::InitialCacheStrategy() {
  const bool low = GUtility::IsLowMemoryDevice();
  _cacheList.SetLimits(low ? kLowMemoryEffectLimits : kEffectLimits);
  _bulletCacheList.SetLimits(low ? kLowMemoryBulletLimits : kBulletLimits);
}

template <class Start>
void XEffectManager::Complete(const Cache& cache, const Start& start,
                              const EffectCallback& callback) {
  // Activating the instance can reach a script, which may evict the cache.
  const Ref<SceneObject> source = cache->source;
  const Handle<XEffectComponent> effect = GenerateEffect(cache);
  // A queued instance can be reused even when the template is gone; its own object then stands in
  // for the source.
  if (effect) start(*effect, source ? *source : effect->GetSceneObject());
  callback(effect.Get());
}

// `path` and `start` are taken by value because the coroutine may go on after the caller's
// arguments are gone.
template <class Start>
Task XEffectManager::GenerateWhenLoaded(std::string path, Start start, EffectCallback callback) {
  Cache cache;
  Task loaded = _cacheList.Await(path, cache);
  co_await std::move(loaded);
  if (cache->source) {
    Complete(cache, start, callback);
  } else {
    callback(nullptr);
  }
}

template <class Start>
void XEffectManager::DoGenerateAsync(const std::string& path, Start start,
                                     const EffectCallback& callback) {
  const Cache cache = _cacheList.TryGetCache(path);
  if (cache && !cache->loading) {
    Complete(cache, start, callback);
  } else {
    Coroutines::Run(GenerateWhenLoaded(path, start, callback));
  }
}

void XEffectManager::GenerateAsync(Handle<SceneObject> owner, Vector3 position, Quaternion rotation,
                                   const std::string& path, float time, EffectCallback callback) {
  const auto start = [=](XEffectComponent& effect, SceneObject& source) {
    effect.Initialize(owner, position, rotation, source, time);
  };
  Instance().DoGenerateAsync(path, start, callback);
}

void XEffectManager::GenerateAsync(Handle<SceneObject> parent, const std::string& path, float time,
                                   EffectCallback callback) {
  Require(!parent || !parent->IsTemplate(), "a template cannot be the parent of an effect");
  const auto start = [=](XEffectComponent& effect, SceneObject& source) {
    effect.Initialize(parent, source, time);
  };
  Instance().DoGenerateAsync(path, start, callback);
}

// The template's name serves as the path. While a cache of that name exists, its source is used
// and the template passed in is not.
void XEffectManager::GenerateAsync(SceneObject& source, float time, EffectCallback callback) {
  XEffectManager& self = Instance();
  const std::string name = source.GetName();
  Cache cache = self._cacheList.TryGetCache(name);
  if (!cache) {
    cache = self._cacheList.AddCache(name);
    cache->source = &source;
  }
  const auto start = [time](XEffectComponent& effect, SceneObject& cached) {
    effect.Initialize(&effect.GetSceneObject(), cached, time);
  };
  if (cache->loading || cache->source) {
    self.DoGenerateAsync(name, start, callback);
  } else {
    callback(nullptr);
  }
}

// Only an instance that survived its activation gets an id and is counted. Null covers a missing
// template, a reached limit, a template without the component and a destroyed queue entry.
XEffectComponent* XEffectManager::GenerateEffect(const Cache& cache) {
  XEffectComponent* effect = cache->queue.empty() ? InstantiateEffect(cache) : ReuseEffect(*cache);
  if (!effect || !effect->IsAlive()) return nullptr;
  AddEffectMap(*effect, cache->effectPath);
  return effect;
}

XEffectComponent* XEffectManager::ReuseEffect(TemplateCache& cache) {
  auto* effect = static_cast<XEffectComponent*>(cache.queue.front().Get());
  // Taken out before activation, whose scripts may request the same path and must not get the same
  // instance.
  cache.queue.pop_front();
  if (!Live(effect)) {
    GLog::LogError("THERE SOME BIG PROBLEM IN CACHE : {0}  has been destroyed but IN QUEUE!!!!",
                   cache.effectPath);
    return nullptr;
  }
  effect->RestoreAuthoredValues();
  effect->GetSceneObject().SetActive(true);
  // Cleared only after activation: a DestroyEffect from the effect's own hooks finds the flag set
  // and returns, instead of queueing an instance that is about to be handed out.
  effect->queued_ = false;
  return effect;
}

XEffectComponent* XEffectManager::InstantiateEffect(const Cache& cache) {
  const std::string& path = cache->effectPath;
  if (!cache->source) {
    GLog::LogError("The cache path : {0}  prefab is missing!!!!!!", path);
    _cacheList.RemoveCache(cache);
    return nullptr;
  }
  if (!CanEffectInstantial(path)) return nullptr;
  SceneObject& object = Instantiate(*cache->source);
  auto* effect = object.GetComponent<XEffectComponent>();
  if (!effect) {
    GLog::LogError("effect prefab must have XEffect Component. {0}", path);
    velto::Destroy(&object);
    return nullptr;
  }
  effect->resPath = path;
  return effect;
}

// With a limit of 2 and two live effects, 2 < 2 fails and no new instance is made; one from the
// queue is counted but not checked. The at() cannot miss, because AddEffectMap counts only paths
// that have a limit, and limits are never removed.
bool XEffectManager::CanEffectInstantial(const std::string& path) const {
  const auto live = _currentEffectCountDic.find(path);
  return live == _currentEffectCountDic.end() || live->second < _maxEffectCountDic.at(path);
}

// Effects and projectiles draw from this one counter. It starts at 1 and goes from the largest int
// back to 1, so it never overflows and never yields 0, which marks an instance without an id.
int XEffectManager::IssueId() {
  const int id = _effectGlobalId;
  _effectGlobalId = id == std::numeric_limits<int>::max() ? 1 : id + 1;
  return id;
}

void XEffectManager::AddEffectMap(XEffectComponent& effect, const std::string& path) {
  effect.gid = IssueId();
  _map[effect.gid] = &effect;
  if (_maxEffectCountDic.contains(path)) ++_currentEffectCountDic[path];
}

void XEffectManager::RemoveEffectCount(const std::string& path) {
  const auto live = _currentEffectCountDic.find(path);
  // ClearQueueInCache can drop the counts while effects are live. If one new effect then counts 1
  // and two older ones end, the count goes to 0 and stays there.
  if (live != _currentEffectCountDic.end() && live->second > 0) --live->second;
}

XEffectComponent* XEffectManager::GetEffect(int id) {
  const auto& live = Instance()._map;
  const auto found = live.find(id);
  return found == live.end() ? nullptr : found->second.Get();
}

void XEffectManager::Destroy(int id) { Instance().DestroyEffect(GetEffect(id), false); }

void XEffectManager::DestroyEffect(XEffectComponent* effect, bool destroyed) {
  if (!effect) return;
  if (effect->gid > 0) {
    _map.erase(std::exchange(effect->gid, 0));
    RemoveEffectCount(effect->resPath);
  }
  // The flag is set before Park, whose deactivation hooks may call this again: that call finds no
  // id and the flag set, so nothing is counted or queued twice.
  if (destroyed || std::exchange(effect->queued_, true)) return;
  Park(*effect, _cacheList, effect->resPath);
}

void XEffectManager::Park(Component& instance, TemplateCaches& caches, const std::string& path) {
  if (instance.IsDoomed()) return;
  SceneObject& object = instance.GetSceneObject();
  // Its hooks may request this very path or evict its cache, so they run first.
  object.SetActive(false);
  // Asked again, because the hooks may just have destroyed the instance, and a doomed one must not
  // enter the queue.
  if (instance.IsDoomed()) return;
  const Cache cache = caches.TryGetCache(path);
  if (!cache) {
    velto::Destroy(&object);
    return;
  }
  object.GetTransform().SetParent(objectContainer.Get());
  cache->queue.emplace_back(&instance);
}

void XEffectManager::PreloadEffectPrefabs(const std::vector<std::string>& paths,
                                          Callback<void(bool)> done) {
  _cacheList.Preload(paths, std::move(done));
}

void XEffectManager::PreloadBulletPrefabs(const std::vector<std::string>& paths,
                                          Callback<void(bool)> done) {
  _bulletCacheList.Preload(paths, std::move(done));
}

void XEffectManager::SetMaxEffectCount(const std::string& path, int max) {
  _maxEffectCountDic[path] = max;
}

void XEffectManager::ClearCache() {
  if (objectContainer) {
    // Walks a copy, so that destroying a child cannot change the list underneath the loop.
    for (SceneObject* child : std::vector(objectContainer->GetSceneObject().GetChildren())) {
      velto::Destroy(child);
    }
  }
  ClearQueueInCache();
  _cacheList.Clear();
  _bulletCacheList.Clear();
  // The loop above reaches only the container's children. Live instances elsewhere lose their ids
  // for lookups, and BulletFixedUpdate no longer steps the projectiles among them.
  _map.clear();
  _bulletMap.clear();
}

void XEffectManager::ClearQueueInCache() {
  _cacheList.ClearQueues();
  _bulletCacheList.ClearQueues();
  _currentEffectCountDic.clear();
}
