/*
 * Puts a level's baked lightmaps onto its meshes when the component is created. MakeCopies gives
 * each entry the key of its lightmap and material pair and makes one material copy per valid key;
 * OnCreated then finds the copy by key and has the entry bind it and remap its coordinates. keys_
 * and copies_ are parallel, so they must grow and be cleared together. Batching runs last, once
 * materials and coordinates are final, and OnDestroyed destroys the copies.
 */
#include "render/lighting/BakeManager.h"

#include <algorithm>

#include "velto/core/Log.h"
#include "velto/graphics/Shader.h"
#include "velto/graphics/StaticBatching.h"
#include "velto/scene/SceneObject.h"

using namespace velto;

namespace {

constexpr int kMaterialShift = 16;

std::int32_t KeyOf(std::int32_t lmIndex, std::int32_t matIndex) {
  // Lightmap 3 with material 2 gives 3 + 2 * 65536 = 131075. A lightmap of -1 sets every bit and
  // gives -1 whatever the material, but such entries never get a copy.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(lmIndex) |
                                   static_cast<std::uint32_t>(matIndex) << kMaterialShift);
}

template <class T>
bool IsIndexOf(const std::vector<T>& list, std::int32_t index) {
  // Rejects an empty slot as well as an index out of range; the range test has to come first.
  return index >= 0 && index < std::ssize(list) && list[index];
}

}  // namespace

void MeshFilterBakedInfo::Describe(Class<MeshFilterBakedInfo>& c) {
  using Self = MeshFilterBakedInfo;
  c.Field("mf", &Self::mf)
      .Field("mr", &Self::mr)
      .Field("so", &Self::so)
      .Field("lmIndex", &Self::lmIndex)
      .Field("matIndex", &Self::matIndex)
      .Field("ID", &Self::ID);
}

// Either of the two names the renderer when the other is left out.
void MeshFilterBakedInfo::SetUV2(Material* mat) {
  MeshRenderer* filter = mf ? mf.Get() : mr.Get();
  MeshRenderer* renderer = mr ? mr.Get() : mf.Get();
  const Mesh* shared = filter ? filter->GetSharedMesh() : nullptr;
  // Also covers both handles being empty, so `renderer` is set from here on.
  if (!shared) return;
  const MeshData& data = shared->GetData();
  const bool hasSecond = !data.uv2.empty() && data.uv2.size() == data.positions.size();
  std::vector<Vector2> mapped = hasSecond ? data.uv2 : data.uv;
  // With `so` at (0.5, 0.5, 0.25, 0), the corner (1, 1) lands at (0.75, 0.5).
  for (Vector2& uv : mapped) uv = {uv.x * so.x + so.z, uv.y * so.y + so.w};
  renderer->SetMaterial(mat);
  filter->GetMesh()->Edit().uv2 = std::move(mapped);
}

void BakeManager::Describe(Class<BakeManager>& c) {
  using Self = BakeManager;
  c.Base<ScriptBehaviour>()
      .Field("isStaticBatching", &Self::isStaticBatching, Stored)
      .Field("colorAdujst", &Self::colorAdujst, Stored)
      .Field("lightMaps", &Self::lightMaps, Stored)
      .Field("materials", &Self::materials, Stored)
      .Field("allFilters", &Self::allFilters, Stored)
      .Field("isEnable", &Self::isEnable, Stored);
}

void BakeManager::SetMaterialInfo(Material& material, Texture* texture) const {
  static const PropertyId lightMapId("_LightMap");
  static const PropertyId colorId("_LightMapColor");
  material.SetShader(Shader::Find(kShaderName).Get());
  material.SetTexture(lightMapId, texture);
  material.SetColor(colorId, colorAdujst);
}

void BakeManager::OnCreated() {
  if (!isEnable) return;
  MakeCopies();
  for (MeshFilterBakedInfo& info : allFilters) {
    // Checked again, because a bad entry can share its key with a good pair: lightmap 65536 with
    // material 0 has the key of lightmap 0 with material 1.
    if (info.lmIndex < 0 || !LeadsSomewhere(info)) continue;
    if (Material* copy = FindCopy(info.ID)) info.SetUV2(copy);
  }
  if (isStaticBatching) StaticBatching::Combine(GetSceneObject());
}

void BakeManager::OnDestroyed() {
  for (const Ref<Material>& copy : copies_) Destroy(copy.Get());
  copies_.clear();
  keys_.clear();
}

// An entry whose indices lead nowhere is skipped, and named.
void BakeManager::MakeCopies() {
  for (std::size_t i = 0; i < allFilters.size(); ++i) {
    MeshFilterBakedInfo& info = allFilters[i];
    info.ID = KeyOf(info.lmIndex, info.matIndex);
    if (info.lmIndex < 0) continue;
    // Checked before the key, which a lightmap index past 16 bits shares with another pair.
    if (!LeadsSomewhere(info)) {
      Log::Error("{0}: allFilters[{1}] names lightmap {2} and material {3}, which it lacks",
                 GetSceneObject().GetName(), i, info.lmIndex, info.matIndex);
      continue;
    }
    // The first entry of a pair makes the copy and later ones share it; the listed material itself
    // is not modified.
    if (std::ranges::count(keys_, info.ID)) continue;
    const Ref<Material> copy = materials[info.matIndex]->Copy();
    SetMaterialInfo(*copy, lightMaps[info.lmIndex].Get());
    keys_.push_back(info.ID);
    copies_.push_back(copy);
  }
}

bool BakeManager::LeadsSomewhere(const MeshFilterBakedInfo& info) const {
  return IsIndexOf(lightMaps, info.lmIndex) && IsIndexOf(materials, info.matIndex);
}

Material* BakeManager::FindCopy(std::int32_t key) const {
  const auto found = std::ranges::find(keys_, key);
  return found == keys_.end() ? nullptr : copies_[found - keys_.begin()].Get();
}
