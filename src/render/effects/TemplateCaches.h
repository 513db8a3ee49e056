#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "velto/core/Callback.h"
#include "velto/scene/SceneObject.h"

// One path's template, and the inactive instances of it that wait for reuse.
struct TemplateCache {
  // Destroys queued instances, oldest first, until no more than so many are left.
  void TrimQueue(std::size_t keep);
  void Release();

  std::string effectPath;
  velto::Ref<velto::SceneObject> source;  // empty while loading, and after a failed load
  bool loading = false;
  velto::Ref<velto::RunningTask> load;
  float createTime = 0;  // of its last use
  std::deque<velto::Handle<velto::Component>> queue;
};

// A bounded list of caches, in which a new one takes the place of the one used longest ago.
// Requests share a cache with the list, so it may be evicted while they wait.
class TemplateCaches {
 public:
  using Cache = std::shared_ptr<TemplateCache>;

  struct Limits {
    std::size_t caches;
    std::size_t idleQueue;  // the most instances that an idle cache keeps
    float idleSeconds;
  };

  explicit TemplateCaches(Limits limits) : limits_(limits) {}

  void SetLimits(Limits limits) { limits_ = limits; }

  // Null when there is none. Finding a cache counts as using it.
  Cache TryGetCache(const std::string& path);
  Cache AddCache(const std::string& path);
  void RemoveCache(const Cache& cache);

  // Sets `cache` to the path's, loading it if there is none, and ends when it is no longer loading.
  velto::Task Await(std::string path, Cache& cache);
  // Loads all the paths, also those that are loaded already. The callback always gets true.
  void Preload(const std::vector<std::string>& paths, velto::Callback<void(bool)> callback);

  void Clear() { caches_.clear(); }
  void ClearQueues();

 private:
  Limits limits_;
  std::vector<Cache> caches_;
};
