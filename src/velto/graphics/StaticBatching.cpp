#include "velto/graphics/StaticBatching.h"

#include <algorithm>

#include "velto/graphics/MeshRenderer.h"
#include "velto/scene/SceneObject.h"

namespace velto {
namespace {

// What one joined renderer draws: the sub-meshes that share a material and a layer.
struct Batch {
  Material* material = nullptr;
  int layer = 0;
  std::vector<CombineInstance> parts;
};

Batch& BatchOf(std::vector<Batch>& batches, Material* material, int layer) {
  const auto found = std::ranges::find_if(batches, [&](const Batch& batch) {
    return batch.material == material && batch.layer == layer;
  });
  if (found != batches.end()) return *found;
  return batches.emplace_back(Batch{material, layer, {}});
}

// The draws that the renderer itself makes, one for each material.
void AddParts(std::vector<Batch>& batches, MeshRenderer& renderer, const Matrix4x4& toRoot) {
  Mesh* mesh = renderer.GetSharedMesh();
  const Matrix4x4 transform = toRoot * renderer.GetTransform().GetLocalToWorld();
  const int layer = renderer.GetSceneObject().GetLayer();
  const auto& materials = renderer.GetSharedMaterials();
  if (materials.empty()) {
    BatchOf(batches, renderer.GetDefaultMaterial(), layer).parts.push_back({mesh, 0, transform});
    return;
  }
  for (int slot = 0; slot < std::ssize(materials); ++slot) {
    BatchOf(batches, materials[slot].Get(), layer)
        .parts.push_back({mesh, Renderer::GetDrawnSubMesh(slot, *mesh), transform});
  }
}

}  // namespace

void StaticBatching::Describe(Class<StaticBatching>& c) {
  c.Doc("Joins the meshes of a still part of the scene, so that it costs fewer draws.")
      .StaticMethod("Combine(root)", &Combine)
      .Doc(
          "One mesh and renderer for each material and layer of the active mesh renderers under "
          "root, made under root; those renderers stop drawing.");
}

void StaticBatching::Combine(SceneObject& root) {
  const Matrix4x4 toRoot = root.GetTransform().GetWorldToLocal();
  std::vector<Batch> batches;
  for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>()) {
    // One that cannot be drawn goes on reporting itself.
    const Mesh* mesh = renderer->GetSharedMesh();
    if (!renderer->IsEnabled() || !mesh || !mesh->IsValid()) continue;
    AddParts(batches, *renderer, toRoot);
    renderer->SetEnabled(false);
  }
  for (const Batch& batch : batches) {
    const Ref<Mesh> mesh = Make<Mesh>();
    mesh->SetName("Combined Mesh (root: " + root.GetName() + ")");
    mesh->CombineMeshes(batch.parts);
    SceneObject& joined = SceneObject::Create(mesh->GetName(), &root.GetTransform());
    joined.SetLayer(batch.layer);
    auto& renderer = joined.AddComponent<MeshRenderer>();
    renderer.SetSharedMesh(mesh.Get());
    renderer.SetSharedMaterial(batch.material);
  }
}

}  // namespace velto
