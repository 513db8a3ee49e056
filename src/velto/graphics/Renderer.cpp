/*
 * Keeps the list of enabled renderers, tracks which of them cameras see, and manages the materials
 * they draw with. In each frame cameras call NoteSeen on what they see, and HideUnseen then hides
 * the rest, clears the marks for the next frame and closes the gaps in the list. A material is
 * shared until it is read through GetMaterial or GetMaterials, which put a copy in its slot and
 * record it in ownMaterials_. SubmitMesh turns the slots into draws.
 */
#include "velto/graphics/Renderer.h"

#include <algorithm>

#include "velto/graphics/Mesh.h"
#include "velto/graphics/SortingLayer.h"
#include "velto/scene/SceneObject.h"

namespace velto {
namespace {

std::vector<Renderer*> renderers;

}  // namespace

void Renderer::Describe(Class<Renderer>& c) {
  c.Base<Behaviour>()
      .Property("sharedMaterials", &Renderer::GetSharedMaterials, &Renderer::SetSharedMaterials,
                Stored | Script)
      .Property("sharedMaterial", &Renderer::GetSharedMaterial, &Renderer::SetSharedMaterial)
      .Property("materials", &Renderer::GetMaterials, &Renderer::SetMaterials)
      .Doc("Its own: reading them replaces each shared one with a copy, once.")
      .Property("material", &Renderer::GetMaterial, &Renderer::SetMaterial)
      .Property("sortingLayerName", &Renderer::GetSortingLayerName, &Renderer::SetSortingLayerName,
                Stored | Script)
      .Property("sortingLayerID", &Renderer::GetSortingLayerId, &Renderer::SetSortingLayerId)
      .Property("sortingOrder", &Renderer::GetSortingOrder, &Renderer::SetSortingOrder,
                Stored | Script)
      .Property("bounds", &Renderer::GetBounds)
      .Property("isVisible", &Renderer::IsVisible);
}

const std::vector<Renderer*>& Renderer::GetAll() { return renderers; }

void Renderer::SetSharedMaterials(std::vector<Ref<Material>> materials) {
  materials_ = std::move(materials);
  // Forgets owned materials that are no longer in a slot; those still in use stay owned and are
  // not copied again.
  std::erase_if(ownMaterials_, [&](const Handle<Material>& own) {
    return std::find(materials_.begin(), materials_.end(), own.Get()) == materials_.end();
  });
}

void Renderer::SetSharedMaterial(Material* material) {
  std::vector<Ref<Material>> materials = std::move(materials_);
  // Makes sure that there is a slot 0 to set; the other slots keep their materials.
  if (materials.empty()) materials.emplace_back();
  materials[0] = material;
  SetSharedMaterials(std::move(materials));
}

const std::vector<Ref<Material>>& Renderer::GetMaterials() {
  // Puts a copy of the default material in slot 0, if there is one. The loop then finds it owned
  // and leaves it.
  if (materials_.empty()) GetMaterial();
  // A shared material that fills two slots becomes two separate copies.
  for (Ref<Material>& material : materials_) MakeOwn(material);
  return materials_;
}

Material* Renderer::GetMaterial() {
  if (materials_.empty()) {
    Material* fallback = GetDefaultMaterial();
    if (!fallback) return nullptr;
    materials_.emplace_back(fallback);
  }
  MakeOwn(materials_[0]);
  return materials_[0].Get();
}

void Renderer::SetMaterials(std::vector<Ref<Material>> materials) {
  materials_ = std::move(materials);
  ownMaterials_.clear();
  for (const Ref<Material>& material : materials_) ownMaterials_.emplace_back(material.Get());
}

void Renderer::SetMaterial(Material* material) {
  SetSharedMaterial(material);
  // Comes after SetSharedMaterial, which would drop the record of a material not yet in a slot.
  if (!Owns(material)) ownMaterials_.emplace_back(material);
}

void Renderer::SetSortingLayerId(int id) {
  Require(id >= 0 && id < std::ssize(SortingLayer::GetNames()), "There is no sorting layer {0}",
          id);
  sortingLayer_ = id;
}

std::string Renderer::GetSortingLayerName() const { return SortingLayer::IdToName(sortingLayer_); }

void Renderer::SetSortingLayerName(const std::string& name) {
  sortingLayer_ = SortingLayer::NameToId(name);
}

void Renderer::SetSortingOrder(int order) {
  sortingOrder_ = std::clamp(order, INT16_MIN, INT16_MAX);
}

void Renderer::OnEnabled() {
  listIndex_ = static_cast<int>(renderers.size());
  renderers.push_back(this);
}

void Renderer::OnDisabled() {
  // The slot is emptied, not erased, so the indices of the others and any loop over the list stay
  // valid. With the index at -1, a second call does nothing here.
  if (listIndex_ >= 0) renderers[std::exchange(listIndex_, -1)] = nullptr;
  seen_ = false;
  if (visible_) SetVisible(false);
}

void Renderer::HideUnseen() {
  // The hooks may enable further renderers, which moves the list.
  for (std::size_t i = 0, count = renderers.size(); i < count; ++i) {
    Renderer* renderer = renderers[i];
    // Reads the mark and clears it in one step, so each frame starts unseen.
    if (!renderer || std::exchange(renderer->seen_, false)) continue;
    if (renderer->visible_) renderer->SetVisible(false);
  }
  if (std::erase(renderers, nullptr) == 0) return;
  // Erasing shifted the later renderers, and OnDisabled would empty the wrong slot with an old
  // index.
  for (std::size_t i = 0; i < renderers.size(); ++i) renderers[i]->listIndex_ = static_cast<int>(i);
}

void Renderer::SubmitMesh(Draw draw, const SortKey& key, DrawList& list, Material* fallback) {
  if (!draw.mesh) return;
  // Properties given with the draw replace the renderer's own block entirely; the two are not
  // merged. The draw only points to the block.
  if (!draw.properties && !properties_.IsEmpty()) draw.properties = &properties_;
  if (materials_.empty()) {
    draw.material = fallback ? fallback : GetDefaultMaterial();
    if (draw.material) list.Add(draw, key);
    return;
  }
  for (std::size_t i = 0; i < materials_.size(); ++i) {
    // Three materials on a mesh with two sub-meshes draw sub-meshes 0, 1 and 1.
    draw.subMesh = GetDrawnSubMesh(static_cast<int>(i), *draw.mesh);
    draw.material = materials_[i] ? materials_[i].Get() : fallback;
    list.Add(draw, key);
  }
}

int Renderer::GetDrawnSubMesh(int slot, const Mesh& mesh) {
  return std::min(slot, mesh.GetSubMeshCount() - 1);
}

void Renderer::SetVisible(bool visible) {
  // Set before the hooks run, so that they already read the new state from IsVisible.
  visible_ = visible;
  if (visible) {
    GetSceneObject().Notify(Hook::Shown, [](Component& c) { c.OnShown(); });
  } else {
    GetSceneObject().Notify(Hook::Hidden, [](Component& c) { c.OnHidden(); });
  }
}

bool Renderer::Owns(const Material* material) const {
  return std::find(ownMaterials_.begin(), ownMaterials_.end(), material) != ownMaterials_.end();
}

void Renderer::MakeOwn(Ref<Material>& material) {
  if (!material || Owns(material.Get())) return;
  material = material->Copy();
  // "Wood" becomes "Wood (Instance)", while a nameless material stays nameless.
  if (!material->GetName().empty()) material->SetName(material->GetName() + " (Instance)");
  // Without this record, the next read would copy the copy.
  ownMaterials_.emplace_back(material.Get());
}

}  // namespace velto
