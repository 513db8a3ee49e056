/*
 * Measures what CustomizeCharacter takes to answer a load from its cache, against a bare
 * Instantiate and Destroy of the same character. Both sides build that character in an engine of
 * their own, work in batches and step the engine once after each batch, so the frame's cost weighs
 * on both alike. The cached side first stores the character under the path and variant that it
 * then asks for, so a load finds its entry instead of building anything.
 */
#include <fcntl.h>
#include <unistd.h>

#include <map>

#include "Bench.h"
#include "battle/characters/AliveDataComponent.h"
#include "battle/characters/SimpleAlive.h"
#include "character/customise/CustomizeCharacter.h"
#include "velto/Engine.h"
#include "velto/animation/Animator.h"
#include "velto/graphics/Mesh.h"
#include "velto/graphics/SkinnedMeshRenderer.h"

using namespace velto;

namespace {

// KeepRunningBatch counts a whole batch as this many iterations, so the reported time is that of
// one copy plus a hundredth of an engine step.
constexpr int kPerFrame = 100;
// The path and the variant together name the cache entry; the stored entry and the load must use
// the same pair.
constexpr const char* kConfigPath = "chars/h_001/rooted";
constexpr const char* kVariant = "m00v00";
constexpr int kParts = 4;

// The wardrobe's skeleton: each bone and its parent.
constexpr std::pair<const char*, const char*> kBones[] = {{"Hips", nullptr},
                                                          {"Chest", "Hips"},
                                                          {"Head", "Chest"},
                                                          {"LeftUpperArm", "Chest"},
                                                          {"LeftLowerArm", "LeftUpperArm"},
                                                          {"LeftHand", "LeftLowerArm"},
                                                          {"RightUpperArm", "Chest"},
                                                          {"RightLowerArm", "RightUpperArm"},
                                                          {"RightHand", "RightLowerArm"},
                                                          {"LeftUpperLeg", "Hips"},
                                                          {"LeftLowerLeg", "LeftUpperLeg"},
                                                          {"LeftFoot", "LeftLowerLeg"},
                                                          {"RightUpperLeg", "Hips"},
                                                          {"RightLowerLeg", "RightUpperLeg"},
                                                          {"RightFoot", "RightLowerLeg"}};

// What a main-root build of four parts leaves: a fighter root with its anchors, the skeleton under
// "model", one combined renderer over the four parts, and a sub-effect on the head.
SceneObject& MakeCharacter() {
  SceneObject& root = SceneObject::Create("root");
  root.AddComponent<Animator>();
  root.AddComponent<AliveData>();
  root.AddComponent<SimpleAlive>();
  Transform& model = SceneObject::Create("model", &root.GetTransform()).GetTransform();
  // The keys are views of the literals in kBones, which last as long as the program.
  std::map<std::string_view, Transform*> placed;
  std::vector<Handle<Transform>> bones;
  for (const auto& [name, parent] : kBones) {
    // Parents must stand before their children in kBones, since at() throws for a bone not yet
    // placed: LeftHand needs LeftLowerArm, which needs LeftUpperArm. Only Hips has no parent and
    // goes under the model.
    Transform* under = parent ? placed.at(parent) : &model;
    placed[name] = &SceneObject::Create(name, under).GetTransform();
    bones.push_back(placed[name]);
  }
  SceneObject::Create("tovark_glow(Clone)", placed.at("Head"));
  auto& renderer =
      SceneObject::Create("RenderGameobject", &model).AddComponent<SkinnedMeshRenderer>();
  const auto mesh = Make<Mesh>();
  // One sub-mesh for each part; no vertices are set, as copying the object is what counts here.
  mesh->SetSubMeshCount(kParts);
  renderer.SetSharedMesh(mesh.Get());
  // All fifteen bones, in the order of kBones.
  renderer.SetBones(bones);
  return root;
}

// Each load writes its line to the log. Standard error then goes nowhere, so that the time is the
// write's and not that of whatever reads the benchmark's console.
class QuietStandardError {
 public:
  // The duplicate remembers where standard error led. After dup2, descriptor 2 refers to /dev/null
  // by itself, so the one just opened can be closed.
  QuietStandardError() : saved_(dup(STDERR_FILENO)) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDERR_FILENO);
    close(null);
  }
  // A copy would restore and close the same saved descriptor a second time.
  QuietStandardError(const QuietStandardError&) = delete;
  ~QuietStandardError() {
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_;
};

void CacheAnswer(benchmark::State& state) {
  // Declared before the engine and so destroyed after it, which keeps what the engine logs on its
  // way out quiet too.
  const QuietStandardError quiet;
  Engine engine({});
  SceneObject& character = MakeCharacter();
  auto entry = std::make_shared<CharacterCacheInfo>();
  entry->ConfigPath = kConfigPath;
  entry->Configuration = kVariant;
  entry->CharacterTemplate = &character;
  CustomizeCharacter::GetCache().CacheCharacter(entry);
  // Destroys each copy it is handed, as Copies does, so that they don't pile up in the scene.
  const CustomizeCharacter::Done done = [](SceneObject* copy) { Destroy(copy); };
  while (state.KeepRunningBatch(kPerFrame)) {
    for (int i = 0; i < kPerFrame; ++i)
      CustomizeCharacter::LoadCharacterAsync(kConfigPath, kVariant, done);
    engine.Step();
  }
  // The cache is static and its entry points to a character of this engine, so it is reset while
  // the engine still lives.
  CustomizeCharacter::ResetCache();
}

void Copies(benchmark::State& state) {
  const QuietStandardError quiet;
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
