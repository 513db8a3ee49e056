/*
 * Measures what a scene frame costs with many per-frame hooks, with many idle objects besides, and
 * what cloning an object tree costs. The frame benchmarks fill the scene, let one step pass
 * untimed and then time the same step again and again. The clone benchmark times only the
 * instantiation and empties the scene while the clock stands still. The constants at the end pair
 * these functions, so that each result is held against another workload.
 */
#include <memory>
#include <vector>

#include "Bench.h"
#include "velto/scene/FrameLoop.h"
#include "velto/scene/Scene.h"

namespace velto {

// Outside the unnamed namespace and not pure, so that the compiler cannot know every class that a
// call may reach and has to make a real virtual call.
struct Tickable {
  virtual ~Tickable() = default;
  virtual void Tick() {}
};

struct BareTicker : Tickable {
  void Tick() override { ++ticks; }
  int ticks = 0;
};

namespace {

// Used by RunFrames and by VirtualCalls, so both sides of that comparison make 10,000 calls in an
// iteration.
constexpr int kHookedComponents = 10'000;
constexpr int kIdleObjects = 100'000;
constexpr int kTemplateObjects = 50;
constexpr float kFramePeriod = 1.0f / 60;

struct Ticker final : ScriptBehaviour {
  void OnEveryFrame() override { ++ticks; }
  int ticks = 0;
};

// Overrides no frame hook, so its objects fill the scene without adding a call of their own.
struct Link final : ScriptBehaviour {
  static void Describe(Class<Link>& c) {
    c.Base<ScriptBehaviour>().Field("weight", &Link::weight).Field("target", &Link::target);
  }
  float weight = 1;
  Handle<Transform> target;
};

void RunFrames(benchmark::State& state, int idleObjects) {
  FrameLoop loop;
  for (int i = 0; i < kHookedComponents; ++i) SceneObject::Create("Busy").AddComponent<Ticker>();
  for (int i = 0; i < idleObjects; ++i) SceneObject::Create("Idle").AddComponent<Link>();
  // The first step comes before the counter and the loop, so whatever is done only once stays out
  // of the figures.
  loop.Step(kFramePeriod);
  const bench::AllocationCounter allocations(state);
  for (auto _ : state) loop.Step(kFramePeriod);
}

// Serves twice: measured against VirtualCalls, and as the baseline for CrowdedFrame.
void BusyFrame(benchmark::State& state) { RunFrames(state, 0); }
void CrowdedFrame(benchmark::State& state) { RunFrames(state, kIdleObjects); }

void VirtualCalls(benchmark::State& state) {
  std::vector<std::unique_ptr<Tickable>> tickers;
  for (int i = 0; i < kHookedComponents; ++i) tickers.push_back(std::make_unique<BareTicker>());
  for (auto _ : state) {
    for (const std::unique_ptr<Tickable>& ticker : tickers) ticker->Tick();
  }
}

// A binary tree in which every object refers to its parent.
Ref<SceneObject> MakeTemplate() {
  const Ref<SceneObject> root = SceneObject::CreateTemplate("Rig");
  std::vector<SceneObject*> objects = {root.Get()};
  for (int i = 1; i < kTemplateObjects; ++i) {
    // Objects 1 and 2 hang from 0, 3 and 4 from 1, and 49 from 24. The parent's index is below i,
    // so it is already in the list.
    Transform& parent = objects[(i - 1) / 2]->GetTransform();
    objects.push_back(&SceneObject::Create(Format("Bone{0}", i), &parent));
    objects.back()->AddComponent<Link>().target = &parent;
  }
  return root;
}

void Clone(benchmark::State& state, int times) {
  FrameLoop loop;
  const Ref<SceneObject> original = MakeTemplate();
  for (auto _ : state) {
    for (int i = 0; i < times; ++i) Instantiate(*original);
    // Each iteration starts without the clones of the one before, and removing them is not timed.
    state.PauseTiming();
    Scene::Clear();
    CollectUnreferenced();
    state.ResumeTiming();
  }
  // Items are single clones, which makes runs of 1,000 and of 100 comparable.
  state.SetItemsProcessed(state.iterations() * times);
}

const bench::Comparison kHooks("scene/frame with 10,000 per-frame hooks", BusyFrame, VirtualCalls,
                               2);
const bench::Comparison kIdle("scene/frame with 100,000 more idle objects", CrowdedFrame, BusyFrame,
                              1.1);
const bench::Comparison kClones(
    "scene/a 50-object clone, among 1,000 and among 100",
    [](benchmark::State& state) { Clone(state, 1000); },
    [](benchmark::State& state) { Clone(state, 100); }, 1.3);

}  // namespace
}  // namespace velto
