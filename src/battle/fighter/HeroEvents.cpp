// What a fighter's clips ask for that is only seen and heard, and the looks that scripts give it.
#include <algorithm>
#include <limits>

#include "battle/data/AnimatorSimulationComponent.h"
#include "battle/fighter/HeroComponent.h"
#include "render/animators/MaterialTextureModifierObject.h"
#include "render/animators/MaterialsAnimationModifier.h"
#include "render/effects/XEffectConfigObject.h"
#include "scripting/core/BasicTool.h"
#include "scripting/core/GLog.h"
#include "velto/animation/AnimationClip.h"
#include "velto/animation/AnimationEvent.h"
#include "velto/graphics/RenderState.h"
#include "velto/graphics/SkinnedMeshRenderer.h"
#include "velto/particles/ParticleSystem.h"
#include "velto/scene/LayerMask.h"
#include "velto/scene/Time.h"

using namespace velto;

namespace {

// What an event's integer parameter can mean.
constexpr int kEffectEvenWhenInvisible = 1;
constexpr int kSoundEndsWithState = 1;
constexpr int kMaterialsOnlyInPVP = 1;
constexpr int kMaterialsOnlyOutsidePVP = 2;

// OnCameraFollowStart falls back to this when the event's float is zero or negative.
constexpr float kNeverFollow = std::numeric_limits<float>::max();

// Empty slots are left out, so a position in the result is not a slot number of a renderer.
std::vector<Ref<Material>> GetSkinMaterials(const SceneObject& fighter) {
  std::vector<Ref<Material>> materials;
  for (SkinnedMeshRenderer* skin : fighter.GetComponentsInChildren<SkinnedMeshRenderer>()) {
    for (const Ref<Material>& material : skin->GetMaterials()) {
      if (material) materials.push_back(material);
    }
  }
  return materials;
}

// Materials are gathered once, then tried against each entry's property name. Where two entries
// share a name, the later one wins.
void ReplaceTextures(const SceneObject& fighter, const MaterialTextureModifierObject& modifier) {
  const std::vector<Ref<Material>> materials = GetSkinMaterials(fighter);
  for (const auto& entry : modifier.TextureMods) {
    const PropertyId id(entry.Name);
    for (const Ref<Material>& material : materials) {
      // Queues from kAlphaTest upwards are cut-out and transparent materials, which keep their
      // textures.
      if (material->GetRenderQueue() >= RenderQueue::kAlphaTest) continue;
      if (material->HasProperty(id)) material->SetTexture(id, entry.ReplaceTexture.Get());
    }
  }
}

// A destroyed skin or a missing mesh counts as 0 shapes, which is what lets HoldBlendShape leave
// such a skin.
int CountBlendShapes(const Handle<SkinnedMeshRenderer>& skin) {
  const Mesh* mesh = skin ? skin->GetSharedMesh() : nullptr;
  return mesh ? static_cast<int>(mesh->GetData().blendShapes.size()) : 0;
}

// Null when the copy's own hooks have destroyed it.
Renderer* CopyForEffectLayer(const Renderer& original) {
  SceneObject& copy = Instantiate(original.GetSceneObject(), original.GetTransform().GetParent());
  // Both Instantiate and SetActive can run the copy's hooks, so its life is checked after each of
  // them.
  if (copy.IsAlive()) copy.SetActive(true);
  if (!copy.IsAlive()) return nullptr;
  // A negative number means that no layer has this name; the copy then stays on its original's
  // layer.
  if (const int layer = LayerMask::NameToLayer("Effect"); layer >= 0) copy.SetLayer(layer);
  return copy.GetComponent<Renderer>();
}

// Fills as many slots as the renderer had, empty ones included. Each slot gets a separate copy of
// the look, because the normal map carried over can differ from slot to slot.
void ReplaceMaterials(Renderer& renderer, const Material& look) {
  static const PropertyId normalMap("_NormalMap");
  static const PropertyId replaceNormalMap("_ReplaceNormalMap");
  std::vector<Ref<Material>> materials;
  for (const Ref<Material>& old : renderer.GetSharedMaterials()) {
    materials.push_back(look.Copy());
    if (old && old->HasProperty(normalMap)) {
      materials.back()->SetTexture(replaceNormalMap, old->GetTexture(normalMap));
    }
  }
  renderer.SetMaterials(std::move(materials));
}

}  // namespace

void HeroComponent::DescribeEvents(Class<HeroComponent>& c) {
  using Self = HeroComponent;
  c.Field("isVisible", &Self::isVisible)
      .Doc("When false, its clips show and play nothing but effects whose integer is 1.")
      .Field("soundVolumeAdjust", &Self::soundVolumeAdjust)
      .Method("PlaySound(sound, position, time)", &Self::PlaySound)
      .Method("AddFrameSound(stateHash, sound)", &Self::AddFrameSound)
      .Method("ReplaceWithShader(shaderName, material, isGenerate)", &Self::ReplaceWithShader)
      .Doc("An empty name takes the material. With isGenerate, copies of the renderers get it.")
      .Method("Clear", &Self::Clear)
      .Doc("Destroys the copies that the last ReplaceWithShader made.")
      .Message("OnAnimationEvent", [](Self&) {})
      .Message("OnAnimationEventPve", [](Self&) {})
      .Message("OnAnimationEffect", &Self::OnAnimationEffect)
      .Message("OnAnimationEffectPve", &Self::OnAnimationEffectPve)
      .Message("OnAnimationSound", &Self::OnAnimationSound)
      .Message("OnAnimationSoundPve", &Self::OnAnimationSoundPve)
      .Message("OnAnimationVariableModifier", &Self::OnAnimationVariableModifier)
      .Message("OnAnimationBlendShape", &Self::OnAnimationBlendShape)
      .Message("OnApplyRenderSettings",
               [](Self& self, AnimationEvent& event) {
                 if (self.isVisible) ForwardToRenderSettings(event);
               })
      .Message("OnCameraFollowStart",
               [](Self&, AnimationEvent& event) {
                 // A float of 2.5 with integer 3 passes (2.5, 3), while a float of 0 passes
                 // (kNeverFollow, 3).
                 const float least = event.floatParameter > 0 ? event.floatParameter : kNeverFollow;
                 BasicTool::SetAnimationFollow(least, static_cast<float>(event.intParameter));
               })
      .Message("OnCameraFollowEnd", [](Self&) { BasicTool::SetAnimationFollow(kNeverFollow, 0); });
}

// True only outside PVP, for a state whose baked clip info has pveOverwrite set. Without baked
// data or an entry for the state it is false, so the plain event plays.
bool HeroComponent::IsOverwrittenForPve(const AnimationEvent& event) const {
  const auto* baked = GetComponent<AnimatorSimulationComponent>();
  if (!baked || BasicTool::GetIsPVP()) return false;
  const AnimationClipEventInfo* clip = baked->GetClipInfo(event.stateInfo.shortNameHash);
  return clip && clip->pveOverwrite;
}

void HeroComponent::OnAnimationEffect(AnimationEvent& event) {
  if (!isVisible && event.intParameter != kEffectEvenWhenInvisible) return;
  if (!HasObject(event, "OnAnimationEffect", "effect config")) return;
  // The player's own effects play whether or not the clip is overwritten; other fighters leave an
  // overwritten clip to OnAnimationEffectPve.
  if (isPlayer || !IsOverwrittenForPve(event)) HandleAnimationEffect(event);
}

void HeroComponent::OnAnimationEffectPve(AnimationEvent& event) {
  if (!isVisible && event.intParameter != kEffectEvenWhenInvisible) return;
  if (!HasObject(event, "OnAnimationEffectPve", "effect config")) return;
  const Ref<XEffectConfigObject> config = Cast<XEffectConfigObject>(event.objectParameter);
  // An object of another type casts to null and plays nothing. Otherwise the config must be marked
  // isBoss, the fighter must not be the player, and the battle must not be PVP.
  if (config && config->isBoss && !isPlayer && !BasicTool::GetIsPVP()) HandleAnimationEffect(event);
}

// Differs from effects in two ways: the player gets no exception from the overwrite, and an
// integer of 1 does not let an invisible fighter be heard, since for sounds it means
// kSoundEndsWithState.
void HeroComponent::OnAnimationSound(AnimationEvent& event) {
  if (!isVisible || !HasObject(event, "OnAnimationSound", "sound")) return;
  if (!IsOverwrittenForPve(event)) PlayEventSound(event);
}

void HeroComponent::OnAnimationSoundPve(AnimationEvent& event) {
  if (!isVisible || !HasObject(event, "OnAnimationSoundPve", "sound")) return;
  if (!BasicTool::GetIsPVP()) PlayEventSound(event);
}

void HeroComponent::PlayEventSound(const AnimationEvent& event) {
  const Ref<SceneObject> source = Cast<SceneObject>(event.objectParameter);
  XAudioComponent* sound = PlaySound(source.Get(), {0, 0, 0}, event.floatParameter);
  // Sounds are filed under the full path hash, unlike the short name hash that IsOverwrittenForPve
  // looks up, so StopSoundsOutside must be given a full path hash. A null sound may be passed on,
  // as AddFrameSound ignores it.
  if (event.intParameter == kSoundEndsWithState) AddFrameSound(event.stateInfo.fullPathHash, sound);
}

// Takes an idle instance of the same source if there is one, and makes another if not. The result
// is null for a null source, for one without an XAudioComponent, or when the instance did not
// survive being created or switched on.
XAudioComponent* HeroComponent::PlaySound(SceneObject* source, Vector3 position, float time) {
  if (!source) return nullptr;
  XAudioComponent* sound = ReuseSound(*source, position);
  if (!sound) sound = MakeSound(*source, position);
  if (!sound || !sound->IsAlive()) return nullptr;
  sound->autoDeactive = true;
  sound->volumeAdjust = soundVolumeAdjust;
  if (time > 0) sound->playSecond = time;
  return sound;
}

XAudioComponent* HeroComponent::ReuseSound(const SceneObject& source, Vector3 position) {
  Sounds& pool = soundCache_[source.GetInstanceId()];
  // Dead handles go first, because the search below dereferences every handle that is left.
  std::erase_if(pool, [](const Handle<XAudioComponent>& sound) { return !sound; });
  const auto idle = std::ranges::find_if(pool, [](const Handle<XAudioComponent>& sound) {
    // Idle means switched off, still owning its audio source, and silent. A sound that fails one
    // of these stays in the pool for a later call.
    return !sound->GetSceneObject().IsActiveSelf() && sound->audioSource && !sound->IsSounding();
  });
  if (idle == pool.end()) return nullptr;
  XAudioComponent* sound = idle->Get();
  // Its earlier play is over, and the state of that play must not stop the new one.
  for (auto& [state, sounds] : animatorFrameSounds_) std::erase(sounds, Handle(sound));
  // The position is set before switching on, so whatever runs on activation already finds the
  // sound in its new place.
  sound->GetTransform().SetPosition(position);
  sound->GetSceneObject().SetActive(true);
  return sound;
}

XAudioComponent* HeroComponent::MakeSound(const SceneObject& source, Vector3 position) {
  const SceneObject& instance = Instantiate(source, position, Quaternion(), &GetTransform());
  auto* sound = instance.IsAlive() ? instance.GetComponent<XAudioComponent>() : nullptr;
  if (!sound) return nullptr;
  sound->SetCategory(audioCategory);
  sound->autoDestroy = false;
  // The key is the source's id, not the instance's, so that ReuseSound finds this one for the next
  // play of the same source.
  soundCache_[source.GetInstanceId()].push_back(sound);
  return sound;
}

void HeroComponent::AddFrameSound(int state, XAudioComponent* sound) {
  if (sound) animatorFrameSounds_[state].push_back(sound);
}

void HeroComponent::StopSoundsOutside(int state) {
  for (const Handle<XAudioComponent>& sound : TakeOutside(animatorFrameSounds_, state)) {
    // A sound may have been destroyed since it was filed, hence the check.
    if (sound) sound->Stop();
  }
}

// The string parameter picks the action: "AnimateMaterial" or "TextureModify". Other strings do
// nothing.
void HeroComponent::OnAnimationVariableModifier(AnimationEvent& event) {
  if (!isVisible) return;
  if (event.stringParameter == "AnimateMaterial") AnimateMaterials(event);
  if (event.stringParameter != "TextureModify") return;
  const auto modifier = Cast<MaterialTextureModifierObject>(event.objectParameter);
  if (modifier) ReplaceTextures(GetSceneObject(), *modifier);
}

void HeroComponent::AnimateMaterials(const AnimationEvent& event) {
  // This is the kind to skip. In PVP an event with integer 2 is dropped, outside PVP one with 1,
  // and an event with 0 passes in both.
  const int otherKind = BasicTool::GetIsPVP() ? kMaterialsOnlyOutsidePVP : kMaterialsOnlyInPVP;
  const Ref<MaterialModifierObject> modifier = Cast<MaterialModifierObject>(event.objectParameter);
  if (event.intParameter == otherKind || !modifier) return;
  // The materials are gathered at first need and kept for later events, so skins added after that
  // are not animated.
  if (!_mats) _mats = GetSkinMaterials(GetSceneObject());
  auto& player = GetSceneObject().GetOrAddComponent<MaterialsAnimationModifier>();
  player.InitModifierData(*_mats, modifier.Get());
}

// The integer counts from one, so 3 means shape index 2 and 0 means no shape. The float is the
// time in seconds.
void HeroComponent::OnAnimationBlendShape(AnimationEvent& event) {
  if (!isVisible || event.intParameter <= 0 || !GetSceneObject().IsActiveInHierarchy()) return;
  StartTask(HoldBlendShape(event.intParameter - 1, event.floatParameter));
}

// No curve shapes the weight: it is held at 0, on one skin after another.
Task HeroComponent::HoldBlendShape(int index, float seconds) {
  const auto found = GetSceneObject().GetComponentsInChildren<SkinnedMeshRenderer>();
  // The task lives across frames in which a skin may be destroyed, so it keeps handles rather than
  // bare pointers.
  const std::vector<Handle<SkinnedMeshRenderer>> skins(found.begin(), found.end());
  for (const Handle<SkinnedMeshRenderer>& skin : skins) {
    // Each skin that has the shape is held for the full time: two skins at 0.5 seconds take about
    // one second. A skin without it is passed over with no wait. The count is taken anew after
    // each frame, which also notices a destroyed skin.
    for (float left = seconds; left > 0 && index < CountBlendShapes(skin);) {
      skin->SetBlendShapeWeight(index, 0);
      co_await EndOfFrame();
      left -= Time::GetDeltaTime();
    }
  }
}

void HeroComponent::ReplaceWithShader(std::optional<std::string> shaderName, Material* material,
                                      bool isGenerate) {
  Ref<Material> look = material;
  if (shaderName && !shaderName->empty()) {
    const Ref<Shader> shader = Shader::Find(*shaderName);
    // A shader's name takes precedence over the material. An unknown one returns before anything
    // has changed, so Clear can still destroy the earlier copies.
    if (!shader) return GLog::LogError("{0}: there is no shader \"{1}\"", GetName(), *shaderName);
    look = Make<Material>(shader);
  }
  Require(static_cast<bool>(look), "ReplaceWithShader needs a shader's name or a material");

  // This only forgets the earlier copies. A caller who wants them gone must call Clear first.
  build_renderslist.clear();
  for (Renderer* target : GetSceneObject().GetComponentsInChildren<Renderer>(true)) {
    // Hooks run by a copy made earlier in this loop may have destroyed a renderer further on.
    if (!target->IsAlive()) continue;
    if (isGenerate) {
      // Particle systems are left out only when copying; without isGenerate they get the look too.
      if (target->GetComponent<ParticleSystem>()) continue;
      // From here on the target is the copy, so the original keeps its materials.
      target = CopyForEffectLayer(*target);
      if (!target) continue;
      build_renderslist.push_back(target);
    }
    ReplaceMaterials(*target, *look);
  }
}

void HeroComponent::Clear() {
  // The list is emptied before the first Destroy, so a second Clear finds nothing to do.
  for (const Handle<Renderer>& copy : std::exchange(build_renderslist, {})) {
    if (copy) Destroy(&copy->GetSceneObject());
  }
}
