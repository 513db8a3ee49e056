/*
 * Poses a mesh on the CPU and draws the result. Refresh is the first step of GetBounds, Submit and
 * BakeMesh alike: it measures the bones again if the mesh has changed, and rebuilds skin_, bounds_
 * and space_ if a transform has moved. Pose then applies the blend shapes and skin_ to the
 * vertices, which come out relative to space_, the matrix of the draw. Refresh notes a movement
 * only once, so poseStale_ carries the news to the next Submit even if GetBounds was the one to
 * notice.
 */
#include "velto/graphics/SkinnedMeshRenderer.h"

#include <algorithm>

#include "velto/graphics/Winding.h"
#include "velto/scene/SceneObject.h"

// The lists of bones here have one slot more than the mesh has bind poses. The last is for the
// vertices that have no bone, and stands for the renderer's own transform.

namespace velto {
namespace {

constexpr float kFullShapeWeight = 100;
// Stands in for the version of a bone that is gone, so that its loss counts as a movement.
constexpr std::uint32_t kMissingBone = UINT32_MAX;

bool HasWeights(const MeshData& mesh) { return mesh.boneWeights.size() == mesh.positions.size(); }

// Calls f(slot, weight) for each bone that moves the vertex.
template <class F>
void ForEachInfluence(const MeshData& mesh, std::size_t vertex, F f) {
  const std::size_t noBone = mesh.bindPoses.size();
  bool moved = false;
  for (int i = 0; i < 4 && HasWeights(mesh); ++i) {
    const BoneWeight& influences = mesh.boneWeights[vertex];
    if (!(influences.weights[i] > 0)) continue;
    // An index beyond the bind poses falls to the last slot: with 3 poses, bone 7 becomes slot 3.
    f(std::min(static_cast<std::size_t>(influences.bones[i]), noBone), influences.weights[i]);
    moved = true;
  }
  if (!moved) f(noBone, 1.0f);
}

void AddScaled(std::vector<Vector3>& to, const std::vector<Vector3>& offsets, float scale) {
  if (offsets.size() != to.size()) return;
  for (std::size_t i = 0; i < to.size(); ++i) to[i] += offsets[i] * scale;
}

void Include(std::optional<Bounds>& bounds, const Bounds& more) {
  if (bounds) {
    bounds->Encapsulate(more);
  } else {
    bounds = more;
  }
}

void CopyUnposedLists(const MeshData& from, MeshData& to) {
  to.colors = from.colors;
  to.uv = from.uv;
  to.uv2 = from.uv2;
  to.indices = from.indices;
  to.subMeshes = from.subMeshes;
}

}  // namespace

void SkinnedMeshRenderer::Describe(Class<SkinnedMeshRenderer>& c) {
  using Self = SkinnedMeshRenderer;
  c.Base<Renderer>()
      .Property("sharedMesh", &Self::GetSharedMesh, &Self::SetSharedMesh, Stored | Script)
      .Property("bones", &Self::GetBones, &Self::SetBones, Stored | Script)
      .Field("rootBone", &Self::rootBone_)
      .Field("blendShapeWeights", &Self::shapeWeights_, Stored)
      .Method("GetBlendShapeWeight(index)", &Self::GetBlendShapeWeight)
      .Method("SetBlendShapeWeight(index, weight)", &Self::SetBlendShapeWeight)
      .Doc("The index is from 0, the weight from 0 to 100.")
      .Method("BakeMesh(target)", &Self::BakeMesh);
}

void SkinnedMeshRenderer::SetSharedMesh(Mesh* mesh) {
  mesh_ = mesh;
  // Two meshes may have equal versions, so comparing those alone could miss a swap; 0 asks for a
  // new measurement and a new copy.
  measuredMesh_ = copiedMesh_ = 0;
}

void SkinnedMeshRenderer::SetBones(std::vector<Handle<Transform>> bones) {
  bones_ = std::move(bones);
  poseVersions_.clear();
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  CheckBlendShape(index);
  return index < std::ssize(shapeWeights_) ? shapeWeights_[index] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (GetBlendShapeWeight(index) == weight) return;
  if (index >= std::ssize(shapeWeights_)) shapeWeights_.resize(index + 1);
  shapeWeights_[index] = weight;
  // The bounds need no update, as MeasureBones allows for weights from 0 to 100.
  poseStale_ = true;
}

void SkinnedMeshRenderer::BakeMesh(Mesh& target) {
  Require(mesh_, "The renderer has no mesh to bake");
  Refresh(*mesh_);
  MeshData baked;
  CopyUnposedLists(mesh_->GetData(), baked);
  Pose(mesh_->GetData(), baked);
  if (mirrored_) {
    // A draw makes up for the flipped x of space_ with its matrix, but a baked mesh goes without
    // that matrix, so x is turned back here. This mirrors the triangles, and reversing the indices
    // restores their front.
    for (Vector3& position : baked.positions) position.x = -position.x;
    for (Vector3& normal : baked.normals) normal.x = -normal.x;
    for (Vector4& tangent : baked.tangents) tangent.x = -tangent.x;
    std::ranges::reverse(baked.indices);
    for (SubMesh& part : baked.subMeshes) {
      // Reversed parts are counted from the other end: of 12 indices, a part of 9 at 0 moves to 3,
      // and a part of 3 at 9 moves to 0.
      part.firstIndex = baked.indices.size() - part.firstIndex - part.indexCount;
    }
  }
  target.Edit() = std::move(baked);
}

Bounds SkinnedMeshRenderer::GetBounds() {
  if (!mesh_) return {GetTransform().GetPosition()};
  Refresh(*mesh_);
  return bounds_;
}

void SkinnedMeshRenderer::Submit(const Camera&, const SortKey& key, DrawList& list) {
  const Mesh* mesh = mesh_.Get();
  if (!mesh) return;
  Refresh(*mesh);
  if (!posed_) {
    posed_ = Make<Mesh>();
    copiedMesh_ = 0;
  }
  // Colours, UVs and indices do not depend on the pose, so they are copied once for each version
  // of the mesh, and a movement costs only the call to Pose.
  if (std::exchange(copiedMesh_, mesh->GetVersion()) != mesh->GetVersion()) {
    posed_->SetName(mesh->GetName());
    CopyUnposedLists(mesh->GetData(), posed_->Edit());
    poseStale_ = true;
  }
  if (std::exchange(poseStale_, false)) Pose(mesh->GetData(), posed_->EditShape());
  SubmitMesh({.mesh = posed_.Get(), .matrix = &space_}, key, list);
}

void SkinnedMeshRenderer::CheckBlendShape(int index) const {
  Require(mesh_ && index >= 0 && index < std::ssize(mesh_->GetData().blendShapes),
          "The mesh has no blend shape {0}", index);
}

const Transform* SkinnedMeshRenderer::FindBone(std::size_t slot) const {
  // Leaves out the last slot, and any bone for which the mesh has no bind pose.
  return slot < bones_.size() && slot + 1 < boneBounds_.size() ? bones_[slot].Get() : nullptr;
}

void SkinnedMeshRenderer::Refresh(const Mesh& mesh) {
  if (measuredMesh_ != mesh.GetVersion()) MeasureBones(mesh);
  if (!NotePoseVersions()) return;
  poseStale_ = true;

  space_ = GetTransform().GetLocalToWorld();
  std::optional<Bounds> bounds;
  int mirroredMajority = 0;
  for (std::size_t slot = 0; slot < skin_.size(); ++slot) {
    const Transform* bone = FindBone(slot);
    // Leads from the rest pose to the world for now, which is what the bounds need; the end of the
    // method makes it relative to space_.
    skin_[slot] = bone ? bone->GetLocalToWorld() * mesh.GetData().bindPoses[slot] : space_;
    if (!boneBounds_[slot]) continue;
    Include(bounds, boneBounds_[slot]->Transformed(skin_[slot]));
    // Only slots that have vertices vote, and a tie leaves mirrored_ false.
    mirroredMajority += IsMirroring(skin_[slot]) != IsMirroring(space_) ? 1 : -1;
  }
  bounds_ = bounds.value_or(Bounds{GetTransform().GetPosition()});

  // Bones that are mirrored without the renderer hand that over to the draw's matrix, which is
  // what decides the front of the triangles.
  mirrored_ = mirroredMajority > 0;
  // Negating the first column flips x. This has to come before the inverse, so that the skin
  // matrices make up for it and the vertices end up in the same place.
  if (mirrored_) space_[0] = -space_[0];
  const Matrix4x4 fromWorld = Inverse(space_);
  for (Matrix4x4& matrix : skin_) matrix = fromWorld * matrix;
}

// Says whether a bone or the renderer has moved since the last call.
bool SkinnedMeshRenderer::NotePoseVersions() {
  bool moved = poseVersions_.size() != skin_.size();
  poseVersions_.resize(skin_.size());
  for (std::size_t slot = 0; slot < skin_.size(); ++slot) {
    const Transform* mover = slot + 1 == skin_.size() ? &GetTransform() : FindBone(slot);
    const std::uint32_t version = mover ? mover->GetPoseVersion() : kMissingBone;
    // The loop goes on after a difference is found, as the versions of all slots must be noted.
    moved |= std::exchange(poseVersions_[slot], version) != version;
  }
  return moved;
}

void SkinnedMeshRenderer::MeasureBones(const Mesh& mesh) {
  const MeshData& data = mesh.GetData();
  measuredMesh_ = mesh.GetVersion();
  boneBounds_.assign(data.bindPoses.size() + 1, std::nullopt);
  skin_.resize(boneBounds_.size());
  // The emptied list no longer matches skin_ in size, so Refresh goes on to rebuild the matrices.
  poseVersions_.clear();
  for (std::size_t vertex = 0; vertex < data.positions.size(); ++vertex) {
    Bounds reach{data.positions[vertex]};
    for (const BlendShape& shape : data.blendShapes) {
      if (vertex >= shape.positions.size()) continue;
      const Vector3 half = shape.positions[vertex] * 0.5f;
      // Stretches the box from the rest position to the fully shaped one: x at 2 with an offset of
      // 4 gives centre 4 and extent 2, so 2 to 6. A further shape with -2 widens that to 0 to 6.
      reach.center += half;
      reach.extents += Vector3(std::abs(half.x), std::abs(half.y), std::abs(half.z));
    }
    ForEachInfluence(data, vertex,
                     [&](std::size_t slot, float) { Include(boneBounds_[slot], reach); });
  }
}

void SkinnedMeshRenderer::Pose(const MeshData& rest, MeshData& posed) const {
  posed.positions = rest.positions;
  posed.normals = rest.normals;
  posed.tangents = rest.tangents;
  // Shapes are added before skinning, as their offsets belong to the rest pose. The list of
  // weights may be shorter or longer than the mesh's shapes.
  for (std::size_t i = 0; i < std::min(shapeWeights_.size(), rest.blendShapes.size()); ++i) {
    if (shapeWeights_[i] == 0) continue;
    AddScaled(posed.positions, rest.blendShapes[i].positions, shapeWeights_[i] / kFullShapeWeight);
    AddScaled(posed.normals, rest.blendShapes[i].normals, shapeWeights_[i] / kFullShapeWeight);
  }
  // Without weights all vertices belong to the last slot. It never votes for mirroring, so its
  // matrix is the identity and can be left out.
  if (!HasWeights(rest)) return;

  for (std::size_t vertex = 0; vertex < posed.positions.size(); ++vertex) {
    Matrix4x4 skin(0);
    ForEachInfluence(rest, vertex,
                     [&](std::size_t slot, float weight) { skin += skin_[slot] * weight; });
    posed.positions[vertex] = MultiplyPoint3x4(skin, posed.positions[vertex]);
    if (vertex < posed.normals.size()) {
      posed.normals[vertex] = Normalized(MultiplyVector(skin, posed.normals[vertex]));
    }
    if (vertex < posed.tangents.size()) {
      Vector4& tangent = posed.tangents[vertex];
      // By convention w holds the sign of the bitangent, not a direction, so it is carried over as
      // it is.
      tangent = {Normalized(MultiplyVector(skin, Vector3(tangent))), tangent.w};
    }
  }
}

}  // namespace velto
