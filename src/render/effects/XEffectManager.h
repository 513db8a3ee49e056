#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "render/effects/TemplateCaches.h"
#include "render/effects/XEffectComponent.h"

class BulletComponent;
class BulletProperty;

// Spawns and pools every effect and projectile, and names each live one by an id that is never
// issued twice. A request for a loaded path calls back before it returns, any other after the
// load; the callback gets null when there is no instance.
class XEffectManager : public velto::Shared {
 public:
  static void Describe(velto::Class<XEffectManager>& c);

  using EffectCallback = velto::Callback<void(XEffectComponent*)>;
  using BulletCallback = velto::Callback<void(BulletComponent*)>;
  using HitCallback = velto::Callback<bool(BulletComponent*, velto::Transform*)>;
  using Targets = std::optional<std::vector<velto::Handle<velto::Transform>>>;

  // The one that the static members work on.
  static XEffectManager& Instance();

  // At a world pose; the effect ends when its owner becomes inactive.
  static void GenerateAsync(velto::Handle<velto::SceneObject> owner, velto::Vector3 position,
                            velto::Quaternion rotation, const std::string& path, float time,
                            EffectCallback callback);
  static void GenerateAsync(velto::Handle<velto::SceneObject> parent, const std::string& path,
                            float time, EffectCallback callback);
  // Templates of one name share a cache.
  static void GenerateAsync(velto::SceneObject& source, float time, EffectCallback callback);
  static XEffectComponent* GetEffect(int id);
  // Raises no event.
  static void Destroy(int id);

  // In PVP this writes the flight time into `property`.
  static void GenerateBulletAsync(const std::string& path, velto::Vector3 start,
                                  velto::Vector3 destination, BulletProperty& property,
                                  HitCallback onHit, Targets targets, BulletCallback onLoaded = {});
  static BulletComponent* GetBullet(int id);
  static void DestroyBullet(int id);
  static void DestroyAllBullet();
  static void FixedUpdate(float step);

  void PreloadEffectPrefabs(const std::vector<std::string>& paths,
                            velto::Callback<void(bool)> done);
  void PreloadBulletPrefabs(const std::vector<std::string>& paths,
                            velto::Callback<void(bool)> done);
  void SetMaxEffectCount(const std::string& path, int max);
  void InitialCacheStrategy();
  void ClearCache();
  void ClearQueueInCache();

  // Takes an effect back; of one that the scene is destroying, only its id.
  void DestroyEffect(XEffectComponent* effect, bool destroyed);

  void BulletFixedUpdate(float step);
  // Takes a projectile back, at once or after the next projectile step.
  void DestroyBullet(BulletComponent* bullet);
  void AddDestroyBullet(BulletComponent* bullet);

  // The parent of everything queued.
  velto::Handle<velto::Transform> objectContainer;

 private:
  using Cache = TemplateCaches::Cache;
  struct Shot;

  static void DescribeBullets(velto::Class<XEffectManager>& c);

  template <class Start>
  void DoGenerateAsync(const std::string& path, Start start, const EffectCallback& callback);
  template <class Start>
  velto::Task GenerateWhenLoaded(std::string path, Start start, EffectCallback callback);
  template <class Start>
  void Complete(const Cache& cache, const Start& start, const EffectCallback& callback);
  XEffectComponent* GenerateEffect(const Cache& cache);
  XEffectComponent* ReuseEffect(TemplateCache& cache);
  XEffectComponent* InstantiateEffect(const Cache& cache);
  bool CanEffectInstantial(const std::string& path) const;
  void AddEffectMap(XEffectComponent& effect, const std::string& path);
  void RemoveEffectCount(const std::string& path);

  velto::Task FireWhenLoaded(Shot shot);
  BulletComponent* GenerateBullet(TemplateCache& cache);
  BulletComponent* FindBullet(int id) const;

  int IssueId();
  // Puts an ended instance into its path's queue, or destroys it when the path has no cache.
  void Park(velto::Component& instance, TemplateCaches& caches, const std::string& path);

  int _effectGlobalId = 1;
  TemplateCaches _cacheList{{20, 4, 10}};
  TemplateCaches _bulletCacheList{{10, 4, 10}};
  std::unordered_map<int, velto::Handle<XEffectComponent>> _map;
  std::map<int, velto::Handle<BulletComponent>> _bulletMap;  // stepped in this order
  // Each with its id at the time, so that a stale entry cannot end a later flight.
  std::vector<std::pair<velto::Handle<BulletComponent>, int>> _destroyMap;
  std::unordered_map<std::string, int> _maxEffectCountDic;
  std::unordered_map<std::string, int> _currentEffectCountDic;
};
