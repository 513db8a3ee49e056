/*
 * Gathers the draws of the mesh renderers under a root into batches that can share a mesh and a
 * material, then makes a child object with a combined mesh for each batch. Combine does this in
 * two passes: the first collects parts through AddParts and turns their renderers off, the second
 * builds the joined objects. Kind decides which parts belong together.
 */
#include "velto/graphics/StaticBatching.h"

#include <algorithm>

#include "velto/graphics/MeshRenderer.h"
#include "velto/scene/SceneObject.h"

namespace velto {
namespace {

// What draws of one joined renderer share: a material, a layer, a place in the sorting order, and
// whether they are lines or triangles.
struct Kind {
  Material* material = nullptr;
  int layer = 0;
  int sortingLayer = 0;
  int sortingOrder = 0;
  MeshTopology topology = MeshTopology::Triangles;

  // Materials are compared by address, so two separate materials with equal settings give two
  // batches.
  bool operator==(const Kind&) const = default;
};

struct Batch {
  Kind kind;
  std::vector<CombineInstance> parts;
};

// The reference holds only until the next call, which may add a batch and move the others in
// memory.
Batch& BatchOf(std::vector<Batch>& batches, const Kind& kind) {
  const auto found = std::ranges::find(batches, kind, &Batch::kind);
  if (found != batches.end()) return *found;
  return batches.emplace_back(Batch{kind, {}});
}

// One that cannot be drawn goes on reporting itself, and one with property values of its own
// keeps them by drawing itself.
bool CanJoin(const MeshRenderer& renderer) {
  const Mesh* mesh = renderer.GetSharedMesh();
  // The null test must come before IsValid, and AddParts relies on both when it uses the mesh
  // unchecked.
  return renderer.IsEnabled() && mesh && mesh->IsValid() && renderer.GetProperties().IsEmpty();
}

// The draws that the renderer itself makes, one for each material.
void AddParts(std::vector<Batch>& batches, MeshRenderer& renderer, const Matrix4x4& toRoot) {
  Mesh* mesh = renderer.GetSharedMesh();
  // Goes through the world into the root's space: with no rotation or scale, a root at x = 10 and
  // a renderer at x = 13 put the mesh's origin at x = 3.
  const Matrix4x4 transform = toRoot * renderer.GetTransform().GetLocalToWorld();
  Kind kind{nullptr, renderer.GetSceneObject().GetLayer(), renderer.GetSortingLayerId(),
            renderer.GetSortingOrder()};
  const auto& materials = renderer.GetSharedMaterials();
  if (materials.empty()) {
    kind.material = renderer.GetDefaultMaterial();
    kind.topology = mesh->GetSubMesh(0).topology;
    BatchOf(batches, kind).parts.push_back({mesh, 0, transform});
    return;
  }
  for (int slot = 0; slot < std::ssize(materials); ++slot) {
    const int subMesh = Renderer::GetDrawnSubMesh(slot, *mesh);
    kind.material = materials[slot].Get();
    kind.topology = mesh->GetSubMesh(subMesh).topology;
    // One renderer can feed several batches: if one has materials A and B and another only A, all
    // else being equal, A's batch gets two parts and B's gets one.
    BatchOf(batches, kind).parts.push_back({mesh, subMesh, transform});
  }
}

}  // namespace

void StaticBatching::Describe(Class<StaticBatching>& c) {
  c.Doc("Joins the meshes of a still part of the scene, so that it costs fewer draws.")
      .StaticMethod("Combine(root)", &Combine)
      .Doc(
          "One mesh and renderer for each material, layer and sorting place of the active mesh "
          "renderers under root, made under root; those renderers stop drawing. One with property "
          "values of its own stays as it is.");
}

void StaticBatching::Combine(SceneObject& root) {
  const Matrix4x4 toRoot = root.GetTransform().GetWorldToLocal();
  std::vector<Batch> batches;
  // This loop ends before any joined object is made, so the results are not gathered as sources in
  // the same call.
  for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>()) {
    // Renderers turned off by an earlier call are passed over here, so their meshes are not joined
    // twice.
    if (!CanJoin(*renderer)) continue;
    AddParts(batches, *renderer, toRoot);
    renderer->SetEnabled(false);
  }
  for (const Batch& batch : batches) {
    const Ref<Mesh> mesh = Make<Mesh>();
    mesh->SetName("Combined Mesh (root: " + root.GetName() + ")");
    mesh->CombineMeshes(batch.parts);
    SceneObject& joined = SceneObject::Create(mesh->GetName(), &root.GetTransform());
    joined.SetLayer(batch.kind.layer);
    auto& renderer = joined.AddComponent<MeshRenderer>();
    renderer.SetSharedMesh(mesh.Get());
    renderer.SetSharedMaterial(batch.kind.material);
    renderer.SetSortingLayerId(batch.kind.sortingLayer);
    renderer.SetSortingOrder(batch.kind.sortingOrder);
  }
}

}  // namespace velto
