/*
 * Times starting and ending a hit spark through XEffectManager beside cloning the same kind of
 * template and destroying the clone. Both sides handle kPerFrame effects for each engine step, so
 * the time of one effect includes a hundredth of a step.
 */
#include "Bench.h"
#include "render/effects/XEffectManager.h"
#include "velto/Engine.h"
#include "velto/graphics/MeshRenderer.h"
#include "velto/particles/ParticleSystem.h"

using namespace velto;

namespace {

constexpr int kPerFrame = 100;
constexpr int kOtherPaths = 20;
constexpr const char* kPath = "effects/hit_spark";

// A hit spark: three particle systems and a mesh.
Ref<SceneObject> MakeTemplate(std::string name) {
  const Ref<SceneObject> root = SceneObject::CreateTemplate(std::move(name));
  root->AddComponent<XEffect>();
  for (const char* part : {"flash", "sparks", "smoke"}) {
    SceneObject::Create(part, &root->GetTransform()).AddComponent<ParticleSystem>();
  }
  SceneObject::Create("ring", &root->GetTransform()).AddComponent<MeshRenderer>();
  return root;
}

void Pooled(benchmark::State& state) {
  Engine engine({});
  XEffectManager& pool = XEffectManager::Instance();
  pool.objectContainer = &SceneObject::Create("Effects").GetTransform();
  const XEffectManager::EffectCallback end = [](XEffectComponent* effect) { effect->Stop(); };
  // Twenty other paths go through the manager first, so the measured path is not the only one it
  // has been given.
  for (int i = 0; i < kOtherPaths; ++i) {
    XEffectManager::GenerateAsync(*MakeTemplate("effects/skill_" + std::to_string(i)), 1, end);
  }
  XEffectManager::GenerateAsync(*MakeTemplate(kPath), 1, end);
  const std::string path = kPath;
  // Counts 100 iterations for each pass, which must match the inner loop for the time to be that
  // of one effect.
  while (state.KeepRunningBatch(kPerFrame)) {
    for (int i = 0; i < kPerFrame; ++i) {
      XEffectManager::GenerateAsync(nullptr, kOne, Quaternion(), path, 1, end);
    }
    engine.Step();
  }
  // Runs before the engine, a local of this function, is destroyed.
  pool.ClearCache();
}

void Cloned(benchmark::State& state) {
  Engine engine({});
  const Ref<SceneObject> source = MakeTemplate(kPath);
  while (state.KeepRunningBatch(kPerFrame)) {
    for (int i = 0; i < kPerFrame; ++i) Destroy(&Instantiate(*source, kOne, Quaternion()));
    engine.Step();
  }
}

const bench::Comparison kSpawn("effects/spawning and ending a pooled effect", Pooled, Cloned, 0.2);

}  // namespace
