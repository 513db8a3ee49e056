/*
 * Times the per-frame lighting update beside bare writes of shader globals, and the common
 * dissolve beside copying and filling the materials by hand. LitScene and Character each build an
 * engine and the objects a benchmark needs, before its timed loop starts. In the dissolve pair
 * only the work inside the stopwatch's callback is handed over for timing; Undo then puts the
 * character back, so that each iteration starts from the same materials.
 */
#include <array>

#include "Bench.h"
#include "render/lighting/DynamicPointLightInstance.h"
#include "render/lighting/DynamicPointLightManager.h"
#include "render/lighting/RenderSettingsInstance.h"
#include "scripting/core/BasicTool.h"
#include "support/TestFiles.h"
#include "ui/tween/TweenEnums.h"
#include "velto/Engine.h"
#include "velto/graphics/MeshRenderer.h"
#include "velto/graphics/Primitives.h"
#include "velto/graphics/Shader.h"
#include "velto/scene/SceneObject.h"
#include "velto/tween/Tweens.h"

using namespace velto;

namespace {

constexpr int kLights = 4;
constexpr int kRenderers = 12;

// A scene lighting and four playing point lights, stepped once so that everything is in place.
struct LitScene {
  LitScene() : engine(MakeTestOptions()) {
    lighting =
        &SceneObject::Create("RenderSettingsInstance").AddComponent<RenderSettingsInstance>();
    for (int i = 0; i < kLights; ++i) {
      auto& light = SceneObject::Create("light").AddComponent<DynamicPointLightInstance>();
      light.OneShot = false;
      // The curve runs from 0 to 1 and the gradient from red to blue, so intensity and colour
      // depend on the time within the light's play.
      light.Intensity = AnimationCurve::Linear(0, 0, 1, 1);
      light.Gradient = {{0, Color(1, 0, 0, 1)}, {1, Color(0, 0, 1, 1)}};
      // The lights stand at x = 0, 1, 2 and 3, so that no two share a position.
      light.GetTransform().SetPosition({static_cast<float>(i), 1, 0});
    }
    engine.Step();
    manager = DynamicPointLightManager::Instance();
  }

  // The first member, so it is built before the constructor's body makes any scene object. The
  // pointers below do not own what they point to.
  Engine engine;
  RenderSettingsInstance* lighting = nullptr;
  DynamicPointLightManager* manager = nullptr;
};

void LightingStep(benchmark::State& state) {
  LitScene scene;
  // Made after the scene, so that the allocations of building it come before the counter exists.
  const bench::AllocationCounter allocations(state, 0);
  for (auto _ : state) {
    // The two update methods are called directly and not through engine.Step(), so the time holds
    // them and not a whole frame.
    scene.lighting->ApplyEveryFrame();
    scene.manager->OnLateFrame();
  }
}

// The plain side of the lighting pair: four vectors and two matrices are set in each iteration.
// The scene is built for its engine; the loop itself does not touch it.
void WriteSixGlobals(benchmark::State& state) {
  LitScene scene;
  // The ids are made from their names before the loop, so the timed part has no construction of a
  // PropertyId in it.
  const std::array<PropertyId, 4> vectors = {"_ORVEnvAdjustScale", "_ORVEnvAdjustOffset",
                                             "_ORVPointLightMultiplier", "_ORVPointLightIntensity"};
  const PropertyId colors("_ORVPointLightColor");
  const PropertyId positions("_ORVPointLightPosition");
  Vector4 value(0.5f);
  Matrix4x4 matrix(0.25f);
  for (auto _ : state) {
    for (const PropertyId& id : vectors) Shader::SetGlobalVector(id, value);
    Shader::SetGlobalMatrix(colors, matrix);
    Shader::SetGlobalMatrix(positions, matrix);
    // Changes the vector a little for the next pass, from 0.5 to about 0.500001 and so on, so that
    // the four vector writes do not repeat the same value.
    benchmark::DoNotOptimize(value.x += 1e-6f);
  }
}

// A character of twelve renderers with two lit materials each, and the three dissolve materials.
struct Character {
  Character() : engine(MakeTestOptions()) {
    root = &SceneObject::Create("character");
    const Ref<Material> skin = Material::Create("Velto/Lit");
    for (int i = 0; i < kRenderers; ++i) {
      SceneObject& part = CreatePrimitive(PrimitiveType::Cube);
      part.GetTransform().SetParent(&root->GetTransform(), false);
      auto* renderer = part.GetComponent<MeshRenderer>();
      renderer->SetSharedMaterials({skin, skin});
      // The result is dropped: the call is made for its effect on the renderer, ahead of any
      // timing.
      renderer->GetMaterials();
      renderers.push_back(renderer);
    }
    for (int i = 0; i < 3; ++i) dissolve.push_back(Material::Create("Battle/Dissolve"));
  }

  // Between iterations: the tweens go and the character gets its materials back.
  void Undo(const std::vector<std::vector<Ref<Material>>>& own) {
    // Tweens end before the materials change hands, so none is left running into the next
    // iteration. `own` must hold one entry for each renderer, in the order of `renderers`.
    Tweens::KillAll();
    for (int i = 0; i < kRenderers; ++i) renderers[i]->SetMaterials(own[i]);
  }

  // Declared first, so that it is destroyed last, after the references in `dissolve` are let go.
  Engine engine;
  SceneObject* root = nullptr;
  std::vector<MeshRenderer*> renderers;
  std::vector<Ref<Material>> dissolve;
};

void Dissolve(benchmark::State& state) {
  Character character;
  std::vector<std::vector<Ref<Material>>> own;
  // Keeps references to the materials from before the first dissolve; Undo needs them to restore
  // the character.
  for (MeshRenderer* renderer : character.renderers) own.push_back(renderer->GetMaterials());
  {
    // Lives in a scope of its own, so that it ends while the character and its materials still
    // exist.
    bench::Stopwatch watch(state);
    for (auto _ : state) {
      watch.Time(1, [&] {
        BasicTool::CommonDissolveSimple(character.dissolve, character.root, 1, true, XEase::Linear,
                                        nullptr);
      });
      character.Undo(own);
    }
  }
}

// The plain side of the dissolve pair. For each of 12 x 2 = 24 materials it makes one copy and
// carries over 4 textures, 14 floats and 5 vectors, which is 552 reads and as many writes in an
// iteration.
void CopyAndSet(benchmark::State& state) {
  Character character;
  const std::array<PropertyId, 4> textures = {"_MainTex", "_NormalMap", "_SpecTex", "_EmissiveTex"};
  const std::array<PropertyId, 14> floats = {"_NDotLWrap",
                                             "_NDotLWrap1",
                                             "_SHIntensity",
                                             "_SpecularIntensity",
                                             "_SpecularGlossModulation",
                                             "_EmissiveIntensity",
                                             "_ReflectionHDR",
                                             "_ReflectionFresnelIntensity",
                                             "_ReflectionFresnelPower",
                                             "_FresnelPower",
                                             "_Amount",
                                             "_ShadowAdjust",
                                             "_PointLightsIntensity",
                                             "_AnisoMix"};
  const std::array<PropertyId, 5> vectors = {"_DetailNormalMapTile", "_EmissiveColor",
                                             "_ReflectionColor", "_FresnelColorIntensity",
                                             "_DetailNormalMap"};
  std::vector<std::vector<Ref<Material>>> own;
  for (MeshRenderer* renderer : character.renderers) own.push_back(renderer->GetMaterials());
  {
    bench::Stopwatch watch(state);
    for (auto _ : state) {
      watch.Time(1, [&] {
        for (int r = 0; r < kRenderers; ++r) {
          std::vector<Ref<Material>> copies;
          for (const Ref<Material>& old : own[r]) {
            // Each slot needs its own copy, because the values set on it come from the old
            // material of that slot. Only the first dissolve material serves as the source here.
            Ref<Material> copy = character.dissolve[0]->Copy();
            for (const PropertyId& id : textures) copy->SetTexture(id, old->GetTexture(id));
            for (const PropertyId& id : floats) copy->SetFloat(id, old->GetFloat(id));
            for (const PropertyId& id : vectors) copy->SetVector(id, old->GetVector(id));
            copies.push_back(std::move(copy));
          }
          character.renderers[r]->SetMaterials(std::move(copies));
        }
      });
      character.Undo(own);
    }
  }
}

const bench::Comparison kLighting("render/lighting per-frame step with four point lights",
                                  LightingStep, WriteSixGlobals, 2.0);
const bench::Comparison kDissolve("render/common dissolve of 12 renderers x 2 materials", Dissolve,
                                  CopyAndSet, 1.5);

}  // namespace
