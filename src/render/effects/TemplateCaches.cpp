/*
 * Keeps loaded templates by path in a short list that is searched from the front. Await loads one
 * path and Preload a batch: both mark a cache as loading before the load begins, and FinishLoad
 * stores the template and clears the mark. Callers hold the same shared pointer as the list, so an
 * evicted cache is emptied by Release but lives on for them.
 */
#include "render/effects/TemplateCaches.h"

#include <algorithm>

#include "resources/XRes.h"
#include "velto/scene/Time.h"

using namespace velto;

namespace {

// A script restart stops loads without a word to their callbacks.
bool WasLoadStopped(const TemplateCache& cache) {
  // A callback that ran would have cleared loading, so a finished task with the mark still set
  // means that the callback was skipped.
  return cache.loading && cache.load && cache.load->IsDone();
}

void FinishLoad(TemplateCache& cache, const XRes::Asset& asset) {
  cache.source = Cast<SceneObject>(asset);
  cache.loading = false;
  cache.load = nullptr;
}

}  // namespace

void TemplateCache::TrimQueue(std::size_t keep) {
  for (; queue.size() > keep; queue.pop_front()) {
    // The handle may be empty if the instance is already gone; its entry is dropped all the same.
    if (queue.front()) Destroy(&queue.front()->GetSceneObject());
  }
}

void TemplateCache::Release() {
  TrimQueue(0);
  source = nullptr;
  loading = false;
  load = nullptr;
  createTime = 0;
}

TemplateCaches::Cache TemplateCaches::TryGetCache(const std::string& path) {
  const auto found =
      std::ranges::find_if(caches_, [&](const Cache& cache) { return cache->effectPath == path; });
  if (found == caches_.end()) return nullptr;
  // Such a cache would stay loading for good. Dropping it makes the caller begin a new load, and
  // Release clears the mark for those still holding it.
  if (WasLoadStopped(**found)) {
    (*found)->Release();
    caches_.erase(found);
    return nullptr;
  }
  (*found)->createTime = Time::GetTime();
  return *found;
}

TemplateCaches::Cache TemplateCaches::AddCache(const std::string& path) {
  const Cache added = std::make_shared<TemplateCache>();
  added->effectPath = path;
  added->createTime = Time::GetTime();
  if (caches_.size() < limits_.caches) {
    caches_.push_back(added);
  } else {
    Cache& oldest = *std::ranges::min_element(caches_, {}, &TemplateCache::createTime);
    oldest->Release();
    oldest = added;
  }
  for (const Cache& cache : caches_) {
    const float idle = added->createTime - cache->createTime;
    // With idleSeconds at 30, a cache last used at 60 is trimmed when another is added at 100, but
    // keeps its template.
    if (idle > limits_.idleSeconds) cache->TrimQueue(limits_.idleQueue);
  }
  return added;
}

void TemplateCaches::RemoveCache(const Cache& cache) { std::erase(caches_, cache); }

Task TemplateCaches::Await(std::string path, Cache& cache) {
  // A failed load leaves its cache listed with an empty source, so a later Await that finds it
  // ends at once without loading again.
  cache = TryGetCache(path);
  if (!cache) {
    cache = AddCache(path);
    cache->loading = true;
    const XRes::Running load = XRes::LoadAsync(
        path, ClassOf<SceneObject>(), [cache](XRes::Asset asset) { FinishLoad(*cache, asset); });
    // The callback may already have run inside LoadAsync; storing the task then would undo the
    // reset in FinishLoad.
    if (cache->loading) cache->load = load;
    co_await load;
  }
  while (cache->loading && !WasLoadStopped(*cache)) co_await NextFrame{};
}

void TemplateCaches::Preload(const std::vector<std::string>& paths, Callback<void(bool)> callback) {
  std::vector<std::string> batch;
  std::vector<Cache> waiting;
  for (const std::string& path : paths) {
    Cache cache = TryGetCache(path);
    if (!cache) cache = AddCache(path);
    // Leaves out a path that is given twice or is being loaded by another request.
    if (cache->loading) continue;
    cache->loading = true;
    batch.push_back(path);
    // Both lists grow together, so asset i belongs to waiting cache i.
    waiting.push_back(cache);
  }
  const XRes::Running load =
      XRes::LoadMultiAsync(batch, [waiting, callback](std::vector<XRes::Asset> assets) {
        for (std::size_t i = 0; i < waiting.size(); ++i) {
          if (!waiting[i]->loading) continue;  // evicted meanwhile
          FinishLoad(*waiting[i], assets[i]);
          waiting[i]->createTime = Time::GetTime();
        }
        callback(true);
      });
  for (const Cache& cache : waiting) {
    // Passes over caches that AddCache evicted while the batch was gathered, and those whose load
    // is already finished.
    if (cache->loading && !cache->load) cache->load = load;
  }
}

void TemplateCaches::ClearQueues() {
  for (const Cache& cache : caches_) cache->TrimQueue(0);
}
