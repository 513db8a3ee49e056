// The members of BasicTool that change how characters look: effect materials, the rim-light
// switch, planar-shadow parameters and the three dissolves.

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <span>

#include "render/animators/MaterialCurveComponent.h"
#include "resources/XRes.h"
#include "scripting/core/BasicTool.h"
#include "scripting/core/GLog.h"
#include "ui/tween/TweenEnums.h"
#include "velto/graphics/Camera.h"
#include "velto/graphics/RenderState.h"
#include "velto/graphics/Shader.h"
#include "velto/graphics/SkinnedMeshRenderer.h"
#include "velto/particles/ParticleSystem.h"
#include "velto/scene/SceneObject.h"
#include "velto/tween/LinearTween.h"
#include "velto/tween/Tweens.h"

using namespace velto;

namespace {

constexpr std::string_view kStandardShader = "Standard";
constexpr std::string_view kReflectiveMark = "REFLECTIONS_ON";
constexpr std::string_view kAnisoMark = "Aniso";
constexpr std::string_view kHairMark = "Aniso_Hair";
constexpr std::string_view kRimSwitchMaterial = "player_mat/RimSwitch";
constexpr float kFresnelPower = 4.5f;
// Dividing by this is multiplying by three eighths: a specular intensity of 2.0 becomes 0.75.
constexpr float kSpecularDivisor = 2.6666667f;
constexpr float kRimAlphaPower = 8;
constexpr Ease kInCubic = ToEase(XEase::InCubic);
constexpr Ease kOutCubic = ToEase(XEase::OutCubic);
constexpr Color kBlueFresnel{0.3803922f, 0.6980392f, 1, 0};
constexpr Color kBlackFresnel{0, 0, 0, 1};
// The light direction and the falloff below stand in for the arguments that the two-argument
// SetPalaneShadow leaves out.
constexpr Vector3 kDefaultShadowLight{-0.5f, 1, -1};
constexpr float kDefaultShadowFalloff = 0.5f;

using MaterialList = std::vector<Ref<Material>>;

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

std::string_view ShaderName(const Material& material) {
  return material.GetShader() ? std::string_view(material.GetShader()->GetName()) : "";
}

// Goes by the queue of the shader; a material without a shader counts as not opaque.
bool IsOpaqueShader(const Material& material) {
  return material.GetShader() && material.GetShader()->GetRenderQueue() < RenderQueue::kAlphaTest;
}

bool IsStandard(const Material& material) { return ShaderName(material) == kStandardShader; }

// Gathers the renderers into a list of their own, so callers may add objects to the hierarchy
// while they walk it.
std::vector<Renderer*> ActiveRenderers(SceneObject& root) {
  std::vector<Renderer*> renderers = root.GetComponentsInChildren<Renderer>();
  std::erase_if(renderers, [](Renderer* renderer) { return !renderer->IsEnabled(); });
  return renderers;
}

// The materials that renderers had before any dissolve that still runs on them, so that a dissolve
// begun during another gives back the character's own materials and not the other's copies.
struct Original {
  Handle<Renderer> renderer;
  MaterialList materials;
  // How many unfinished dissolves hold this entry; Remember raises it and Forget lowers it.
  int running = 0;
};
std::vector<Original> originals;

// Must run before the renderer's materials are replaced, because a first call records whatever the
// renderer has at that moment. A later call during a running dissolve only raises the count and
// returns the first list. The reference points into the vector and lasts only until the next
// change to it, so the caller copies the list at once. Each call needs one matching Forget.
MaterialList& Remember(Renderer& renderer) {
  // Entries of destroyed renderers are swept out here, since a completion skips Forget when its
  // renderer is gone.
  std::erase_if(originals, [](const Original& original) { return !original.renderer; });
  for (Original& original : originals) {
    if (original.renderer.Get() == &renderer) {
      ++original.running;
      return original.materials;
    }
  }
  originals.push_back({&renderer, renderer.GetMaterials(), 1});
  return originals.back().materials;
}

// With two dissolves overlapping on one renderer, the first to finish lowers the count from 2 to 1
// and the entry stays; the second brings it to 0 and erases it. Returning right after the erase
// matters, as the iterator is no longer valid.
void Forget(const Renderer& renderer) {
  for (auto it = originals.begin(); it != originals.end(); ++it) {
    if (it->renderer.Get() == &renderer && --it->running <= 0) {
      originals.erase(it);
      return;
    }
  }
}

// The values index the table in RulesOf, so the order here and the order of its rows must change
// together.
enum class Variant { Common, Main, Lottery };

struct VariantRules {
  // How many materials at the front of the caller's list must be there and not be null.
  std::size_t materialsUsed;
  // The first value of the dissolve amount for each direction. The matching end values are in
  // StartDissolveTween: Common runs from 0.85 to 0.15 on the way in and back again on the way out,
  // the others from 1 to 0 and from 0 to 1.
  float startIn, startOut;
  // Whether a dissolve in lowers the specular intensity by kSpecularDivisor.
  bool scalesSpecular;
  Color fresnel;
  // Whether the anisotropy and warp-texture properties are carried over too.
  bool copiesGroups;
};

const VariantRules& RulesOf(Variant variant) {
  static const std::array<VariantRules, 3> rules = {{
      {3, 0.85f, 0.15f, true, kBlueFresnel, true},
      {3, 1, 0, false, kBlackFresnel, true},
      {2, 1, 0, true, kBlueFresnel, false},
  }};
  return rules[static_cast<int>(variant)];
}

void CopyTexture(Material& to, const Material& from, PropertyId id) {
  to.SetTexture(id, from.GetTexture(id));
}
void CopyFloat(Material& to, const Material& from, PropertyId id) {
  to.SetFloat(id, from.GetFloat(id));
}
void CopyVector(Material& to, const Material& from, PropertyId id) {
  to.SetVector(id, from.GetVector(id));
}
// Asks the source material, so where it lacks the property the copy keeps the value it got from
// the dissolve material.
void CopyFloatIfDeclared(Material& to, const Material& from, PropertyId id) {
  if (from.HasProperty(id)) CopyFloat(to, from, id);
}

// The identifiers of the lighting properties, looked up once.
struct LightingIds {
  PropertyId mainTex{"_MainTex"}, wrap{"_NDotLWrap"}, shadowAdjust{"_ShadowAdjust"},
      pointLights{"_PointLightsIntensity"}, anisoMix{"_AnisoMix"}, wrap1{"_NDotLWrap1"},
      sh{"_SHIntensity"}, normalMap{"_NormalMap"}, detailNormalMap{"_DetailNormalMap"},
      detailTile{"_DetailNormalMapTile"}, specTex{"_SpecTex"}, specular{"_SpecularIntensity"},
      gloss{"_SpecularGlossModulation"}, emissiveTex{"_EmissiveTex"},
      emissiveColor{"_EmissiveColor"}, emissive{"_EmissiveIntensity"},
      reflectionColor{"_ReflectionColor"}, reflectionHdr{"_ReflectionHDR"},
      reflectionFresnel{"_ReflectionFresnelIntensity"},
      reflectionFresnelPower{"_ReflectionFresnelPower"}, fresnelPower{"_FresnelPower"},
      fresnelColor{"_FresnelColorIntensity"}, anisoTex{"_AnisoTex"}, shift{"_PrimaryShift"},
      specularMultiplier{"_SpecularMultiplier"}, specularColor{"_SpecularColor"},
      specularAniso{"_Specular"}, shiftIntensity{"_ShiftIntensity"}, anisoLight{"_AnisoLightDir"},
      diffuseWarp{"_DiffuseWarpTex"}, fresnelWarp{"_FresnelWarpTex"},
      diffuseWarpPower{"_DiffuseWarpPower"}, rimScale{"_RimLightScale"}, rimColor{"_RimLightColor"},
      amount{"_Amount"};
};

const LightingIds& Ids() {
  // Built at the first call and kept from then on, so no identifier is looked up during static
  // initialisation.
  static const LightingIds ids;
  return ids;
}

// The existing material's lighting, carried over into its dissolve copy.
void CopyLighting(Material& copy, const Material& old, const VariantRules& rules, bool isIn) {
  const LightingIds& id = Ids();
  CopyTexture(copy, old, id.mainTex);
  CopyFloat(copy, old, id.wrap);
  CopyFloatIfDeclared(copy, old, id.shadowAdjust);
  CopyFloatIfDeclared(copy, old, id.pointLights);
  CopyFloatIfDeclared(copy, old, id.anisoMix);
  CopyFloat(copy, old, id.wrap1);
  CopyFloat(copy, old, id.sh);
  CopyTexture(copy, old, id.normalMap);
  CopyTexture(copy, old, id.detailNormalMap);
  CopyVector(copy, old, id.detailTile);
  CopyTexture(copy, old, id.specTex);
  const float specular = old.GetFloat(id.specular);
  // Only a dissolve in is dimmed: for Common or Lottery 2.0 turns into 0.75, while a dissolve out,
  // or any Main dissolve, keeps 2.0.
  copy.SetFloat(id.specular, rules.scalesSpecular && isIn ? specular / kSpecularDivisor : specular);
  CopyFloat(copy, old, id.gloss);
  CopyTexture(copy, old, id.emissiveTex);
  CopyVector(copy, old, id.emissiveColor);
  CopyFloat(copy, old, id.emissive);
  CopyVector(copy, old, id.reflectionColor);
  CopyFloat(copy, old, id.reflectionHdr);
  CopyFloat(copy, old, id.reflectionFresnel);
  CopyFloat(copy, old, id.reflectionFresnelPower);
  // Fresnel power and colour are set from the constants and the variant's rules, not from the old
  // material.
  copy.SetFloat(id.fresnelPower, kFresnelPower);
  copy.SetColor(id.fresnelColor, rules.fresnel);
  // Lottery stops here; the two groups below are for Common and Main.
  if (!rules.copiesGroups) return;
  // The shader's name decides on this group, and its seven properties are then copied without
  // asking for each.
  if (Contains(ShaderName(old), kAnisoMark)) {
    CopyTexture(copy, old, id.anisoTex);
    CopyFloat(copy, old, id.shift);
    CopyFloat(copy, old, id.specularMultiplier);
    CopyVector(copy, old, id.specularColor);
    CopyFloat(copy, old, id.specularAniso);
    CopyFloat(copy, old, id.shiftIntensity);
    CopyVector(copy, old, id.anisoLight);
  }
  // One property answers for the whole group of five.
  if (old.HasProperty(id.diffuseWarp)) {
    CopyTexture(copy, old, id.diffuseWarp);
    CopyTexture(copy, old, id.fresnelWarp);
    CopyFloat(copy, old, id.diffuseWarpPower);
    CopyFloat(copy, old, id.rimScale);
    CopyVector(copy, old, id.rimColor);
  }
}

// The existing material itself where the variant keeps it, else a new copy of the one it picks.
Ref<Material> Replacement(Variant variant, Material& old, const MaterialList& dissolve, bool isIn) {
  const std::string_view name = ShaderName(old);
  // The hair mark contains the anisotropy mark, so a hair shader also passes the test for
  // anisotropy below.
  const bool hair = Contains(name, kHairMark);
  // Lit materials are the ones whose lighting is carried over: an opaque shader other than
  // Standard.
  const bool lit = IsOpaqueShader(old) && !IsStandard(old);
  // Main and Lottery keep Standard, transparent and shaderless materials, except that Main goes on
  // with hair even when it is transparent. A kept material is returned as the same object, so the
  // tween started on it later writes to the character's own material.
  if (variant != Variant::Common && !lit && !(variant == Variant::Main && hair)) return &old;
  const Material* source = dissolve[0].Get();
  // The order of the tests decides when several match: a name with both the reflective and the
  // anisotropy mark takes the second dissolve material, not the third. Lottery must not reach for
  // the third, because its rules only check that two are present.
  if (Contains(name, kReflectiveMark)) {
    source = dissolve[1].Get();
  } else if (variant != Variant::Lottery && Contains(name, kAnisoMark)) {
    source = dissolve[2].Get();
  } else if (!IsOpaqueShader(old)) {
    source = &old;  // the common dissolve's copy of a transparent material
  }
  // Each slot gets a copy of its own, so the amounts and textures written below never reach the
  // caller's dissolve materials.
  Ref<Material> copy = source->Copy();
  const VariantRules& rules = RulesOf(variant);
  const float start = isIn ? rules.startIn : rules.startOut;
  if (lit) CopyLighting(*copy, old, rules, isIn);
  // Transparent hair gets its start amount here although no lighting was copied to it.
  if (lit || (hair && variant != Variant::Lottery)) copy->SetFloat(Ids().amount, start);
  return copy;
}

// Takes only the end value; for lit and hair copies Replacement has already written the start into
// the material.
LinearTween* StartFloat(Material& material, PropertyId property, float end, float duration,
                        Ease ease) {
  auto& tween =
      Tweens::Start<LinearTween>(Channel::MaterialFloat(material, property), end, duration);
  tween.SetEase(ease);
  return &tween;
}

// A transparent material fades the alpha of its colour; one without a colour gets no tween.
LinearTween* StartFade(Material& material, bool isIn, float duration) {
  PropertyId color = "_Color";
  if (!material.HasProperty(color)) color = "_TintColor";
  if (!material.HasProperty(color)) return nullptr;
  // Read before the write below clears it, because a fade in needs it as its end. With an alpha of
  // 0.6, a fade in runs from 0 to 0.6 and a fade out from 0.6 to 0.
  const float alpha = material.GetColor(color).a;
  Channel channel = Channel::MaterialAlpha(material, color);
  if (isIn) channel.Write(Vector4(0, 0, 0, 0));
  auto& tween = Tweens::Start<LinearTween>(channel, isIn ? alpha : 0.0f, duration);
  tween.SetEase(isIn ? kInCubic : kOutCubic);
  return &tween;
}

// Only Common uses the caller's ease, and it tweens the amount on every material, transparent
// copies included. Main and Lottery have fixed curves, and choose between the amount and an alpha
// fade by the render queue of the material itself. May return null, when a fade finds no colour.
LinearTween* StartDissolveTween(Variant variant, Material& material, bool isIn, float duration,
                                Ease ease) {
  if (variant == Variant::Common) {
    return StartFloat(material, Ids().amount, isIn ? 0.15f : 0.85f, duration, ease);
  }
  if (material.GetRenderQueue() < RenderQueue::kAlphaTest) {
    return StartFloat(material, Ids().amount, isIn ? 0.0f : 1.0f, duration,
                      isIn ? kOutCubic : kInCubic);
  }
  return StartFade(material, isIn, duration);
}

// What one dissolve must give back. It holds its own copy of the list, so it does not depend on
// the entry in originals living on.
struct Recorded {
  Handle<Renderer> renderer;
  MaterialList materials;
};

// Swaps the materials of the active renderers under go for their replacements, starts one tween
// for each that can have one, and hangs the clean-up and the callback on the last tween started.
// Common and Main then put the remembered materials back; Lottery records nothing, so its
// completion goes straight to the callback.
void Dissolve(Variant variant, const MaterialList& dissolve, SceneObject* go, float duration,
              bool isIn, Ease ease, Callback<void()> callback) {
  const VariantRules& rules = RulesOf(variant);
  // A null object, a short list or a null among the materials used ends the call here, with
  // nothing changed and no callback.
  if (!go || dissolve.size() < rules.materialsUsed) return;
  // Further entries are not looked at: Lottery accepts a list whose third material is null.
  const auto used = std::span(dissolve).first(rules.materialsUsed);
  if (std::ranges::any_of(used, [](const Ref<Material>& material) { return !material; })) return;
  const bool restores = variant != Variant::Lottery;
  auto recorded = std::make_shared<std::vector<Recorded>>();
  LinearTween* last = nullptr;
  for (Renderer* renderer : ActiveRenderers(*go)) {
    const MaterialList current = renderer->GetMaterials();
    // Has to come before SetMaterials below, or the dissolve copies would be remembered as the
    // character's own.
    if (restores) recorded->push_back({renderer, Remember(*renderer)});
    MaterialList replaced;
    for (const Ref<Material>& old : current) {
      // A null slot stays null, which keeps the other materials at their places in the list.
      replaced.push_back(old ? Replacement(variant, *old, dissolve, isIn) : old);
    }
    renderer->SetMaterials(replaced);
    for (const Ref<Material>& material : replaced) {
      if (!material) continue;
      if (LinearTween* tween = StartDissolveTween(variant, *material, isIn, duration, ease))
        last = tween;
    }
  }
  auto complete = [recorded, callback = std::move(callback)] {
    for (const Recorded& entry : *recorded) {
      // The renderer may have been destroyed while the tween ran.
      if (!entry.renderer) continue;
      entry.renderer->SetMaterials(entry.materials);
      Forget(*entry.renderer);
    }
    Callback<void()> held = callback;  // the call may start another dissolve
    if (held) held();
  };
  // With nothing to tween, the dissolve is over at once.
  if (!last) return complete();
  // All tweens of one dissolve have the same duration, so the last one started can speak for the
  // rest.
  last->On(Tween::Event::Complete, std::move(complete));
}

}  // namespace

// Binds the methods for scripts. Where a signature has fewer arguments than the C++ method, a
// lambda fills in the rest: the one-argument GetNearClipPlanePos passes the lowest float, which
// the method takes as no limit on z.
void BasicTool::DescribeMaterials(Class<BasicTool>& c) {
  c.StaticMethod(
       "GetNearClipPlanePos(vFarPos)",
       [](Vector3 far) { return GetNearClipPlanePos(far, std::numeric_limits<float>::lowest()); })
      .StaticMethod("GetNearClipPlanePos(vFarPos, maxZ)", &GetNearClipPlanePos)
      .StaticMethod("ReplaceMaterials(tar, mat, param_s, curve_s)",
                    [](SceneObject& tar, Material* mat, std::vector<std::string> names,
                       const AnimationCurve& curve) {
                      ReplaceMaterials(tar, mat, std::move(names), curve, false, 0);
                    })
      .StaticMethod("ReplaceMaterials(tar, mat, param_s, curve_s, isMulti, multipler)",
                    &ReplaceMaterials)
      .StaticMethod("AddMaterials(obj, mat)", &AddMaterials)
      .StaticMethod("SwitchObjWithEffect(go, duration, endValue, callback)", &SwitchObjWithEffect)
      .Doc("Without active renderers, or without the rim material, the callback never comes.")
      .StaticMethod("ArrayToList(array)", &ArrayToList)
      .StaticMethod("SetPalaneShadow(go, lightDir, shadowHight, shadowFallOff)", &SetPalaneShadow)
      .StaticMethod("SetPalaneShadow(go, shadowHight)",
                    [](SceneObject& go, float height) {
                      SetPalaneShadow(go, kDefaultShadowLight, height, kDefaultShadowFalloff);
                    })
      .StaticMethod("CommonDissolveSimple(dissovleMats, go, duration, isIn, ease, callback)",
                    &CommonDissolveSimple)
      .StaticMethod("LotteryDissolveSimple(dissovleMats, go, duration, isIn, callback)",
                    &LotteryDissolveSimple)
      .Doc("Leaves the dissolve materials in place; calls back once its last tween ends.")
      .StaticMethod("MainDissolveSimple(dissovleMats, go, duration, isIn, callback)",
                    &MainDissolveSimple);
}

// Moves from the camera towards vFarPos by the near distance over the distance to the target,
// measured in y and z only. With the camera at (0, 0, -10), a near plane of 0.5 and a target at
// the origin, the fraction is 0.05 and the point has z -9.5; a maxZ of -9.8 would then pull z to
// -9.8. Raises an Error without a main camera.
Vector3 BasicTool::GetNearClipPlanePos(Vector3 vFarPos, float maxZ) {
  Camera* camera = Camera::GetMain();
  if (!camera) throw Error("There is no main camera");
  const Vector3 c = camera->GetTransform().GetPosition();
  const float d1 = camera->GetNearClipPlane();
  const float d2 = Distance(Vector2(c.y, c.z), Vector2(vFarPos.y, vFarPos.z));
  // A target level with the camera in y and z would divide by zero, so it is returned as it is.
  Vector3 point = d2 > 0 ? Lerp(c, vFarPos, d1 / d2) : vFarPos;
  if (maxZ > std::numeric_limits<float>::lowest()) point.z = std::min(maxZ, point.z);
  return point;
}

void BasicTool::ReplaceMaterials(SceneObject& tar, Material* mat, std::vector<std::string> param_s,
                                 const AnimationCurve& curve_s, bool isMulti, float multipler) {
  if (!mat) return;  // no material to put in: the character keeps its own
  const std::string_view target = tar.GetName();
  const bool ice = Contains(mat->GetName(), "ice");
  // Weapons and swords, told by the object's name, keep their materials unless the new one has
  // "ice" in its name. Both are case-sensitive substring tests.
  if ((Contains(target, "weapon") || Contains(target, "sword")) && !ice) return;
  if (tar.GetComponent<ParticleSystem>()) return;
  auto* renderer = tar.GetComponent<Renderer>();
  if (!renderer) return;
  // The same material fills every slot, so a renderer with three slots gets it three times.
  renderer->SetMaterials(MaterialList(renderer->GetSharedMaterials().size(), mat));
  // An existing component is reused, so repeated calls overwrite its settings and do not add a
  // second one.
  auto* curve = tar.GetComponent<MaterialCurveComponent>();
  if (!curve) curve = &tar.AddComponent<MaterialCurveComponent>();
  curve->param_s = std::move(param_s);
  curve->curve_s = curve_s;
  curve->SetMultipler(multipler);
  curve->IsMulti = isMulti;
  // Comes last, once the new materials and the parameter names are in place.
  curve->InitDefaultMaterialValue();
}

// Replaces every slot with mat and keeps none of the old materials. Objects without a skinned mesh
// renderer are left alone.
void BasicTool::AddMaterials(SceneObject& obj, Material* mat) {
  auto* renderer = obj.GetComponent<SkinnedMeshRenderer>();
  if (!renderer || !mat) return;
  renderer->SetMaterials(MaterialList(renderer->GetSharedMaterials().size(), mat));
}

void BasicTool::SwitchObjWithEffect(SceneObject& go, float duration, float endValue,
                                    Callback<void()> callback) {
  // The load finishes later, when the object may be gone; the handle lets the callback find that
  // out.
  Handle<SceneObject> root = &go;
  XRes::LoadAsync<Material>(
      std::string(kRimSwitchMaterial),
      [root, duration, endValue, callback = std::move(callback)](Ref<Material> rim) {
        if (!rim) {
          GLog::LogError("{0}  : CAN NOT BE FOUND!", kRimSwitchMaterial);
          return;
        }
        if (!root) return;
        auto clones = std::make_shared<std::vector<Handle<SceneObject>>>();
        std::vector<Renderer*> clonedRenderers;
        // The list is complete before the first clone is made, so clones put under the same
        // parents are not cloned in turn.
        for (Renderer* renderer : ActiveRenderers(*root)) {
          SceneObject& original = renderer->GetSceneObject();
          Transform& from = original.GetTransform();
          SceneObject& clone = Instantiate(original, from.GetParent());
          clone.GetTransform().SetLocalPose(from.GetLocalPosition(), from.GetLocalRotation(),
                                            from.GetLocalScale());
          auto* cloned = clone.GetComponent<Renderer>();
          if (!cloned) continue;
          cloned->SetMaterials(MaterialList(cloned->GetSharedMaterials().size(), rim));
          clones->push_back(&clone);
          clonedRenderers.push_back(cloned);
        }
        LinearTween* last = nullptr;
        for (Renderer* cloned : clonedRenderers) {
          for (const Ref<Material>& material : cloned->GetMaterials()) {
            // Both tweens of a material last equally long, so the final one kept here marks the
            // end of the whole effect.
            last = &Tweens::Start<LinearTween>(Channel::MaterialFloat(*material, "_AllPower"),
                                               endValue, duration);
            Tweens::Start<LinearTween>(Channel::MaterialFloat(*material, "_AlphaPower"),
                                       kRimAlphaPower, duration);
          }
        }
        if (!last) return;
        last->On(Tween::Event::Complete, [clones, callback] {
          for (const Handle<SceneObject>& clone : *clones) Destroy(clone.Get());
          Callback<void()> held = callback;
          if (held) held();
        });
      });
}

// Script arrays and lists are the same vector type on this side, so there is nothing to convert.
std::vector<std::string> BasicTool::ArrayToList(std::vector<std::string> array) { return array; }

void BasicTool::SetPalaneShadow(SceneObject& go, Vector3 lightDir, float shadowHight,
                                float shadowFallOff) {
  for (Renderer* renderer : ActiveRenderers(go)) {
    for (const Ref<Material>& material : renderer->GetMaterials()) {
      // The same choice as for lit materials in a dissolve: opaque shader, not Standard. Each
      // property below is then written only where the material has it.
      if (!material || !IsOpaqueShader(*material) || IsStandard(*material)) continue;
      if (material->HasProperty("_ShadowHigh")) material->SetFloat("_ShadowHigh", shadowHight);
      if (material->HasProperty("_ShadowFalloff")) {
        material->SetFloat("_ShadowFalloff", shadowFallOff);
      }
      if (material->HasProperty("_LightDir")) {
        material->SetVector("_LightDir", {lightDir.x, lightDir.y, lightDir.z, 0});
      }
    }
  }
}

void BasicTool::CommonDissolveSimple(std::vector<Ref<Material>> dissovleMats, SceneObject* go,
                                     float duration, bool isIn, XEase ease,
                                     Callback<void()> callback) {
  Dissolve(Variant::Common, dissovleMats, go, duration, isIn, ToEase(ease), std::move(callback));
}

void BasicTool::LotteryDissolveSimple(std::vector<Ref<Material>> dissovleMats, SceneObject* go,
                                      float duration, bool isIn, Callback<void()> callback) {
  // The empty ease is never used, since StartDissolveTween picks the curves for Lottery and Main
  // itself.
  Dissolve(Variant::Lottery, dissovleMats, go, duration, isIn, {}, std::move(callback));
}

void BasicTool::MainDissolveSimple(std::vector<Ref<Material>> dissovleMats, SceneObject* go,
                                   float duration, bool isIn, Callback<void()> callback) {
  Dissolve(Variant::Main, dissovleMats, go, duration, isIn, {}, std::move(callback));
}
