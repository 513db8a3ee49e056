#pragma once

#include <vector>

#include "velto/graphics/Mesh.h"
#include "velto/graphics/Renderer.h"
#include "velto/scene/Transform.h"

namespace velto {

// Draws a mesh bent by bones and blend shapes. The vertices are posed on the CPU, only when the
// pose has changed and a camera sees them, so every shader can draw a skinned mesh.
//
// A vertex goes where its bones' matrices times their bind poses put it in the world. A bone that
// is missing leaves its vertices with the renderer's own transform, as does a mesh without weights.
class SkinnedMeshRenderer : public Renderer {
 public:
  static void Describe(Class<SkinnedMeshRenderer>& c);

  Mesh* GetSharedMesh() const { return mesh_.Get(); }
  void SetSharedMesh(Mesh* mesh);

  // One for each of the mesh's bind poses.
  const std::vector<Handle<Transform>>& GetBones() const { return bones_; }
  void SetBones(std::vector<Handle<Transform>> bones);
  Transform* GetRootBone() const { return rootBone_.Get(); }
  void SetRootBone(Transform* bone) { rootBone_ = bone; }

  // From 0 to 100. Both raise an Error for a shape that the mesh does not have.
  float GetBlendShapeWeight(int index) const;
  void SetBlendShapeWeight(int index, float weight);

  // Fills `target` with the mesh as it is posed now, in the renderer's own space.
  void BakeMesh(Mesh& target);

  // Follows the bones.
  Bounds GetBounds() override;
  void Submit(const Camera& camera, const SortKey& key, DrawList& list) override;

 private:
  Material* GetDefaultMaterial() const override { return &Material::GetDefault(); }
  void CheckBlendShape(int index) const;
  const Transform* FindBone(std::size_t slot) const;
  void Refresh(const Mesh& mesh);
  bool NotePoseVersions();
  void MeasureBones(const Mesh& mesh);
  void Pose(const MeshData& rest, MeshData& posed) const;

  Ref<Mesh> mesh_;
  std::vector<Handle<Transform>> bones_;
  Handle<Transform> rootBone_;
  std::vector<float> shapeWeights_;

  std::uint32_t measuredMesh_ = 0;
  std::vector<std::optional<Bounds>> boneBounds_;  // of each bone's vertices, in the mesh's space
  std::vector<Matrix4x4> skin_;                    // from the mesh's space to the posed mesh's
  std::vector<std::uint32_t> poseVersions_;
  Matrix4x4 space_;  // from the posed mesh's space to the world
  bool mirrored_ = false;
  Bounds bounds_;
  Ref<Mesh> posed_;
  std::uint32_t copiedMesh_ = 0;
  bool poseStale_ = true;
};

}  // namespace velto
