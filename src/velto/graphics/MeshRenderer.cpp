#include "velto/graphics/MeshRenderer.h"

#include "velto/scene/SceneObject.h"

namespace velto {

void MeshRenderer::Describe(Class<MeshRenderer>& c) {
  c.Base<Renderer>().Property("sharedMesh", &MeshRenderer::GetSharedMesh,
                              &MeshRenderer::SetSharedMesh, Stored | Script);
}

void MeshRenderer::SetSharedMesh(Mesh* mesh) {
  mesh_ = mesh;
  measuredMesh_ = 0;
}

Bounds MeshRenderer::GetBounds() {
  const Transform& transform = GetTransform();
  const Mesh* mesh = mesh_.Get();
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
