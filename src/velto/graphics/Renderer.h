#pragma once

#include <string>
#include <vector>

#include "velto/core/Bounds.h"
#include "velto/graphics/DrawList.h"
#include "velto/graphics/Material.h"
#include "velto/scene/Component.h"

namespace velto {

class Camera;

// The base of the components that cameras draw. A kind of renderer says where it is and what it
// draws; if it overrides OnEnabled or OnDisabled, it calls these too.
class Renderer : public Behaviour {
 public:
  static void Describe(Class<Renderer>& c);

  // Those that are active and enabled, oldest first, with null where one has left.
  static const std::vector<Renderer*>& GetAll();

  // In the world. Asked once by every camera that sees its layer, so keep it cheap.
  virtual Bounds GetBounds() = 0;
  // Adds its draws for a camera that sees it. Neither this nor GetBounds may reach Lua.
  virtual void Submit(const Camera& camera, const SortKey& key, DrawList& list) = 0;

  const std::vector<Ref<Material>>& GetSharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<Ref<Material>> materials);
  Material* GetSharedMaterial() const { return materials_.empty() ? nullptr : materials_[0].Get(); }
  void SetSharedMaterial(Material* material);

  // Its own materials: reading them replaces each that it shares with a copy, once.
  const std::vector<Ref<Material>>& GetMaterials();
  Material* GetMaterial();
  // What is set here counts as its own, and is not copied again.
  void SetMaterials(std::vector<Ref<Material>> materials);
  void SetMaterial(Material* material);

  // Values that win over those of all its materials.
  const PropertyBlock& GetProperties() const { return properties_; }
  PropertyBlock& EditProperties() { return properties_; }

  int GetSortingLayerId() const { return sortingLayer_; }
  void SetSortingLayerId(int id);
  std::string GetSortingLayerName() const;
  void SetSortingLayerName(const std::string& name);
  int GetSortingOrder() const { return sortingOrder_; }
  // Clamped to 16 bits.
  void SetSortingOrder(int order);

  // The sub-mesh that its material `slot` draws: its own number, or the last one for a material
  // past them. A sub-mesh past its materials is not drawn.
  static int GetDrawnSubMesh(int slot, const Mesh& mesh);
  // What it draws with while it has no materials; null draws nothing.
  virtual Material* GetDefaultMaterial() const { return nullptr; }

  // Whether a camera saw it in the last frame drawn, or has in this one.
  bool IsVisible() const { return visible_; }

  void OnEnabled() override;
  void OnDisabled() override;

  // For cameras: one sees it now.
  void NoteSeen() {
    seen_ = true;
    if (!visible_) SetVisible(true);
  }
  // Once a frame, after all cameras: tells those that none saw.
  static void HideUnseen();

 protected:
  // Draws each sub-mesh with the material of its number, and the last one again with any further
  // materials. Without any material it uses `fallback`, or the default. `draw` has the rest.
  void SubmitMesh(Draw draw, const SortKey& key, DrawList& list, Material* fallback = nullptr);

 private:
  void SetVisible(bool visible);
  bool Owns(const Material* material) const;
  void MakeOwn(Ref<Material>& material);

  std::vector<Ref<Material>> materials_;
  PropertyBlock properties_;
  int sortingLayer_ = 0;
  int sortingOrder_ = 0;
  int listIndex_ = -1;
  bool visible_ = false;
  bool seen_ = false;
  std::vector<Handle<Material>> ownMaterials_;
};

}  // namespace velto
