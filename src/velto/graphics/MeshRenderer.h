#pragma once

#include "velto/graphics/Mesh.h"
#include "velto/graphics/Renderer.h"

namespace velto {

// Draws a rigid mesh where its scene object is.
class MeshRenderer : public Renderer {
 public:
  static void Describe(Class<MeshRenderer>& c);

  Mesh* GetSharedMesh() const { return mesh_.Get(); }
  void SetSharedMesh(Mesh* mesh);
  // Its own mesh: reading it replaces a shared one with a copy, once. What is set here counts as
  // its own.
  Mesh* GetMesh();
  void SetMesh(Mesh* mesh);

  Bounds GetBounds() override;
  void Submit(const Camera& camera, const SortKey& key, DrawList& list) override;

  Material* GetDefaultMaterial() const override { return &Material::GetDefault(); }

 private:
  Ref<Mesh> mesh_;
  Handle<Mesh> ownMesh_;
  Bounds bounds_;
  std::uint32_t measuredPose_ = 0;
  std::uint32_t measuredMesh_ = 0;
};

}  // namespace velto
