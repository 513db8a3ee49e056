#include "Bench.h"
#include "character/customise/CustomizeCharacter.h"
#include "velto/Engine.h"
#include "velto/graphics/Mesh.h"
#include "velto/graphics/SkinnedMeshRenderer.h"

using namespace velto;

namespace {

constexpr int kPerFrame = 100;
constexpr const char* kConfigPath = "chars/h_001/rooted";
constexpr const char* kVariant = "m00v00";
constexpr const char* kBones[] = {"hips", "spine", "head", "arm", "leg"};

// What a main-root build of four parts leaves: a root with its bones and one combined renderer.
SceneObject& MakeCharacter() {
  SceneObject& root = SceneObject::Create("root");
  Transform& model = SceneObject::Create("model", &root.GetTransform()).GetTransform();
  std::vector<Handle<Transform>> bones;
  for (const char* name : kBones)
    bones.push_back(&SceneObject::Create(name, &model).GetTransform());
  auto& renderer =
      SceneObject::Create("RenderGameobject", &model).AddComponent<SkinnedMeshRenderer>();
  const auto mesh = Make<Mesh>();
  mesh->SetSubMeshCount(4);
  renderer.SetSharedMesh(mesh.Get());
  renderer.SetBones(bones);
  return root;
}

void CacheAnswer(benchmark::State& state) {
  Engine engine({});
  SceneObject& character = MakeCharacter();
  auto entry = std::make_shared<CharacterCacheInfo>();
  entry->ConfigPath = kConfigPath;
  entry->Configuration = kVariant;
  entry->CharacterTemplate = &character;
  CustomizeCharacter::GetCache().CacheCharacter(entry);
  const CustomizeCharacter::Done done = [](SceneObject* copy) { Destroy(copy); };
  while (state.KeepRunningBatch(kPerFrame)) {
    for (int i = 0; i < kPerFrame; ++i)
      CustomizeCharacter::LoadCharacterAsync(kConfigPath, kVariant, done);
    engine.Step();
  }
  CustomizeCharacter::ResetCache();
}

void Copies(benchmark::State& state) {
  Engine engine({});
  const SceneObject& character = MakeCharacter();
  while (state.KeepRunningBatch(kPerFrame)) {
    for (int i = 0; i < kPerFrame; ++i) Destroy(&Instantiate(character));
    engine.Step();
  }
}

const bench::Comparison kAnswer("characters/a cache answer for a four-part main-root character",
                                CacheAnswer, Copies, 1.3);

}  // namespace
