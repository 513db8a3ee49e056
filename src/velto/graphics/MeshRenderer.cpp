/*
 * Draws one mesh with its object's matrix and keeps world bounds that are measured again only when
 * the pose version or the mesh version has moved on.
 */
#include "velto/graphics/MeshRenderer.h"

#include "velto/scene/SceneObject.h"

namespace velto {

void MeshRenderer::Describe(Class<MeshRenderer>& c) {
  c.Base<Renderer>()
      .Property("sharedMesh", &MeshRenderer::GetSharedMesh, &MeshRenderer::SetSharedMesh,
                Stored | Script)
      .Property("mesh", &MeshRenderer::GetMesh, &MeshRenderer::SetMesh)
      .Doc("Its own: reading it replaces a shared one with a copy, once.");
}

void MeshRenderer::SetSharedMesh(Mesh* mesh) {
  mesh_ = mesh;
  measuredMesh_ = 0;
}

Mesh* MeshRenderer::GetMesh() {
  // After the copy both references agree, so a second call returns the same mesh instead of
  // cloning again.
  if (mesh_ && ownMesh_ != mesh_.Get()) {
    mesh_ = Cast<Mesh>(mesh_->Clone());
    ownMesh_ = mesh_.Get();
    measuredMesh_ = 0;
  }
  return mesh_.Get();
}

void MeshRenderer::SetMesh(Mesh* mesh) {
  SetSharedMesh(mesh);
  ownMesh_ = mesh;
}

Bounds MeshRenderer::GetBounds() {
  const Transform& transform = GetTransform();
  const Mesh* mesh = mesh_.Get();
  // Without a mesh the bounds are made from the object's position alone, and the cached ones stay
  // untouched.
  if (!mesh) return {transform.GetPosition()};
  if (measuredPose_ != transform.GetPoseVersion() || measuredMesh_ != mesh->GetVersion()) {
    measuredPose_ = transform.GetPoseVersion();
    measuredMesh_ = mesh->GetVersion();
    bounds_ = mesh->GetBounds().Transformed(transform.GetLocalToWorld());
  }
  return bounds_;
}

void MeshRenderer::Submit(const Camera&, const SortKey& key, DrawList& list) {
  SubmitMesh({.mesh = mesh_.Get(), .matrix = &GetTransform().GetLocalToWorld()}, key, list);
}

}  // namespace velto
