// The projectile half of XEffectManager.

#include "battle/projectile/BulletComponent.h"
#include "render/effects/XEffectManager.h"
#include "scripting/core/BasicTool.h"
#include "scripting/core/Coroutines.h"
#include "scripting/core/GLog.h"
#include "velto/core/Math.h"

using namespace velto;

namespace {

// Half a turn about y, written out because sines differ between machines.
constexpr Quaternion kFacingLeft{0, 0, 1, 0};

// In whole milliseconds, so that both peers get the same.
float MeasureFlightTime(float distance, float speed) {
  // A distance of 10 at speed 3 takes 3333.33 ms, which becomes 3333 and so 3.333 seconds. The
  // caller has to rule out a speed of 0, as Shot::Fire does.
  return static_cast<float>(RoundToInt(distance / speed * 1000.0f)) * 0.001f;
}

// A callback may fire or return projectiles while these are walked.
std::vector<int> IdsOf(const std::map<int, Handle<BulletComponent>>& bullets) {
  // The map is ordered by key, so the ids come out ascending. Callers look each one up again,
  // since it may be gone by its turn.
  std::vector<int> ids;
  ids.reserve(bullets.size());
  for (const auto& [id, bullet] : bullets) ids.push_back(id);
  return ids;
}

}  // namespace

// Holds what a shot needs until the template has loaded. `property` is a counted reference, so the
// flight time written in Fire reaches the caller's own object.
struct XEffectManager::Shot {
  void Fire(BulletComponent& bullet) const {
    Transform& transform = bullet.GetTransform();
    // First, or the pose would be rounded by way of the pool's container.
    transform.SetParent(nullptr);
    transform.SetPosition(start);
    // Clears the turn left over from an earlier flight. A start at x 5 with a destination at x 2
    // then faces left, and so does one with equal x.
    transform.SetRotation(Quaternion());
    if (start.x >= destination.x) transform.SetLocalRotation(kFacingLeft);
    if (BasicTool::GetIsPVP() && property->speed > 0) {
      property->time = MeasureFlightTime(Distance(start, destination), property->speed);
    }
    bullet.Fire(destination, *property, targets, onHit);
  }

  std::string path;
  Vector3 start;
  Vector3 destination;
  Ref<BulletProperty> property;
  HitCallback onHit;
  Targets targets;
  BulletCallback onLoaded;
};

void XEffectManager::DescribeBullets(Class<XEffectManager>& c) {
  c.StaticMethod(
       "GenerateBulletAsync(path, start, destination, property, onHit, targets, onLoaded)",
       &GenerateBulletAsync)
      .StaticMethod("GetBullet(id)", &GetBullet)
      .StaticMethod("DestroyBullet(id)", static_cast<void (*)(int)>(&DestroyBullet))
      .StaticMethod("DestroyAllBullet", &DestroyAllBullet)
      .StaticMethod("FixedUpdate(step)", &FixedUpdate)
      .Method("BulletFixedUpdate(step)", &XEffectManager::BulletFixedUpdate);
}

void XEffectManager::GenerateBulletAsync(const std::string& path, Vector3 start,
                                         Vector3 destination, BulletProperty& property,
                                         HitCallback onHit, Targets targets,
                                         BulletCallback onLoaded) {
  Coroutines::Run(Instance().FireWhenLoaded(
      {path, start, destination, &property, onHit, std::move(targets), onLoaded}));
}

Task XEffectManager::FireWhenLoaded(Shot shot) {
  Cache cache;
  Task loaded = _bulletCacheList.Await(shot.path, cache);
  co_await std::move(loaded);
  // Without a template nothing is fired, even if instances are queued, and the callback gets null.
  const Handle<BulletComponent> bullet = cache->source ? GenerateBullet(*cache) : nullptr;
  if (bullet) shot.Fire(*bullet);
  shot.onLoaded(bullet.Get());
}

// Destroyed queue entries are skipped until a live one turns up; failing that, a new instance is
// made. The id is issued last, so a projectile that its activation ended has none and is not
// stepped.
BulletComponent* XEffectManager::GenerateBullet(TemplateCache& cache) {
  BulletComponent* bullet = nullptr;
  while (!bullet && !cache.queue.empty()) {
    Component* queued = Live(cache.queue.front());
    cache.queue.pop_front();
    if (queued) bullet = static_cast<BulletComponent*>(queued);
  }
  if (bullet) {
    bullet->GetSceneObject().SetActive(true);
  } else {
    SceneObject& object = Instantiate(*cache.source);
    bullet = object.GetComponent<BulletComponent>();
    if (!bullet) {
      GLog::LogError("effect prefab must have Bullet Component. {0}", cache.effectPath);
      velto::Destroy(&object);
      return nullptr;
    }
    bullet->resPath = cache.effectPath;
  }
  if (!bullet->IsAlive()) return nullptr;
  bullet->gid = IssueId();
  _bulletMap[bullet->gid] = bullet;
  return bullet;
}

BulletComponent* XEffectManager::FindBullet(int id) const {
  const auto found = _bulletMap.find(id);
  return found == _bulletMap.end() ? nullptr : found->second.Get();
}

BulletComponent* XEffectManager::GetBullet(int id) { return Instance().FindBullet(id); }

void XEffectManager::FixedUpdate(float step) { Instance().BulletFixedUpdate(step); }

// Projectiles fired during the loop are not in the id list and take their first step next time. An
// entry whose projectile is gone is dropped from the map.
void XEffectManager::BulletFixedUpdate(float step) {
  for (const int id : IdsOf(_bulletMap)) {
    if (BulletComponent* bullet = Live(FindBullet(id))) {
      bullet->ForceFixedUpdate(step);
    } else {
      _bulletMap.erase(id);
    }
  }
  // The list is emptied before the walk, so additions made meanwhile wait for the next step. If
  // flight 7 was listed and the same projectile now flies as 9, the ids differ and it goes on.
  for (const auto& [bullet, id] : std::exchange(_destroyMap, {})) {
    if (bullet && bullet->gid == id) DestroyBullet(bullet.Get());
  }
}

void XEffectManager::AddDestroyBullet(BulletComponent* bullet) {
  if (bullet) _destroyMap.emplace_back(bullet, bullet->gid);
}

void XEffectManager::DestroyBullet(int id) { Instance().DestroyBullet(GetBullet(id)); }

void XEffectManager::DestroyBullet(BulletComponent* bullet) {
  if (!bullet) return;
  // A path without an id means that GenerateBullet made it and it was already taken back, so it
  // must not be queued twice. The id is cleared before OnReturnedToPool so that a call from there
  // ends here too.
  const bool isReturned = bullet->gid <= 0 && !bullet->resPath.empty();
  if (isReturned) return;
  _bulletMap.erase(std::exchange(bullet->gid, 0));
  bullet->OnReturnedToPool();
  Park(*bullet, _bulletCacheList, bullet->resPath);
}

void XEffectManager::DestroyAllBullet() {
  XEffectManager& self = Instance();
  for (const int id : IdsOf(self._bulletMap)) {
    DestroyBullet(id);
    // DestroyBullet leaves the map alone when it finds no projectile for the id, so the entry is
    // removed here in any case.
    self._bulletMap.erase(id);
  }
}
