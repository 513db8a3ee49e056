/*
 * Checks how CombineMeshes joins parts: vertices are appended part after part, and indices and
 * bone numbers are moved on by what came before. The parts are tiny and carry recognisable
 * numbers, so a result can be traced back to its source. The first flag merges everything into one
 * sub-mesh and the second applies the parts' matrices.
 */
#include <gmock/gmock.h>

#include "velto/core/Error.h"
#include "velto/core/Format.h"
#include "velto/graphics/Mesh.h"

namespace velto {
namespace {

using testing::ElementsAre;

// A triangle of one bone, with a second sub-mesh of one line; `extra` adds colours and two bones.
Ref<Mesh> MakePart(float x, bool extra) {
  const auto mesh = Make<Mesh>();
  MeshData& data = mesh->Edit();
  data.positions = {{x, 0, 0}, {x + 1, 0, 0}, {x, 1, 0}};
  data.uv = {{0, 0}, {1, 0}, {0, 1}};
  data.indices = {0, 1, 2, 0, 1};
  data.subMeshes = {{0, 3, MeshTopology::Triangles}, {3, 2, MeshTopology::Lines}};
  data.boneWeights.assign(3, BoneWeight{{extra ? 1 : 0, 0, 0, 0}, {1, 0, 0, 0}});
  // The x on the diagonal marks whose bone a pose is, so poses can be told apart after combining.
  data.bindPoses.assign(extra ? 2 : 1, Matrix4x4(x));
  if (extra) data.colors.assign(3, Color32(10, 20, 30, 40));
  return mesh;
}

TEST(MeshTest, CombiningKeepsListsAlignedAndBonesApart) {
  const Ref<Mesh> first = MakePart(0, true), second = MakePart(5, false);
  const auto combined = Make<Mesh>();
  const Matrix4x4 shift = glm::translate(Matrix4x4(1), Vector3(0, 10, 0));
  const std::vector<CombineInstance> parts = {{first, 0, shift}, {second, 1, shift}};

  // Without matrices the shift of 10 is ignored. The second part brings all three of its vertices
  // although its line uses two.
  combined->CombineMeshes(parts, false, false);
  const MeshData& data = combined->GetData();
  EXPECT_EQ(combined->GetVertexCount(), 6);
  EXPECT_EQ(data.positions[3], Vector3(5, 0, 0));
  ASSERT_EQ(data.colors.size(), 6u);
  EXPECT_EQ(data.colors[0], Color32(10, 20, 30, 40));
  // The second part has no colours, so white fills its places and the list stays as long as the
  // positions.
  EXPECT_EQ(data.colors[5], Color32(255, 255, 255, 255));
  EXPECT_TRUE(data.normals.empty());
  EXPECT_EQ(data.uv.size(), 6u);
  EXPECT_EQ(data.boneWeights[0].bones[0], 1);
  // Bone 0 of the second part follows the two bones of the first and becomes 2.
  EXPECT_EQ(data.boneWeights[3].bones[0], 2);
  EXPECT_THAT(data.bindPoses, ElementsAre(Matrix4x4(0), Matrix4x4(0), Matrix4x4(5)));
  ASSERT_EQ(combined->GetSubMeshCount(), 2);
  EXPECT_THAT(combined->GetIndices(0), ElementsAre(0, 1, 2));
  EXPECT_THAT(combined->GetIndices(1), ElementsAre(3, 4));
  EXPECT_EQ(combined->GetSubMesh(1).topology, MeshTopology::Lines);

  combined->CombineMeshes(parts, true, true);
  EXPECT_EQ(combined->GetSubMeshCount(), 1);
  // Merged into triangles, the second part's line is left out. Its vertices stay and are now
  // shifted: (6, 0, 0) becomes (6, 10, 0).
  EXPECT_THAT(combined->GetIndices(0), ElementsAre(0, 1, 2));
  EXPECT_EQ(combined->GetData().positions[4], Vector3(6, 10, 0));
  // A line merged before a triangle, and a stray index, would shift the triangles after them.
  const Ref<Mesh> stray = MakePart(9, false);
  // Four indices make one triangle and one index over. The stray part starts at vertex 3 and the
  // last at 6, so 3 to 8 in order means that both the line and the leftover are gone.
  stray->Edit().subMeshes[0].indexCount = 4;
  combined->CombineMeshes(std::vector<CombineInstance>{{first, 1}, {stray, 0}, {second, 0}});
  EXPECT_THAT(combined->GetIndices(0), ElementsAre(3, 4, 5, 6, 7, 8));
  // Covers the indices 2, 0, 1: one whole line and an odd index, which is dropped. With lines
  // alone, the result keeps their topology.
  stray->Edit().subMeshes[1] = {2, 3, MeshTopology::Lines};
  combined->CombineMeshes(std::vector<CombineInstance>{{stray, 1}, {first, 1}});
  EXPECT_THAT(combined->GetIndices(0), ElementsAre(2, 0, 3, 4));
  EXPECT_EQ(combined->GetSubMesh(0).topology, MeshTopology::Lines);
}

// Normals follow the surfaces through stretching, mirroring, flattening and scales far from one: a
// floor squashed to no height still faces up.
TEST(MeshTest, CombinedNormalsStayOnTheirSurfaces) {
  const auto floor = Make<Mesh>();
  floor->Edit().positions = {{0, 0, 0}, {1, 0, 1}, {1, 0, 0}, {0, 0, 0}};
  floor->Edit().normals = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {1, 0, 0}};
  const auto combined = Make<Mesh>();
  struct Case {
    Vector3 scale;
    Vector3 up, side;
  };
  for (const Case& c :
       {Case{{1, 4, 1}, {0, 1, 0}, {1, 0, 0}}, Case{{-2, 1, 1}, {0, 1, 0}, {-1, 0, 0}},
        Case{{2, 0, 2}, {0, 1, 0}, {0, 0, 0}}, Case{Vector3(1e-3f), {0, 1, 0}, {1, 0, 0}},
        Case{Vector3(1e10f), {0, 1, 0}, {1, 0, 0}}}) {
    combined->CombineMeshes(
        std::vector<CombineInstance>{{floor, 0, glm::scale(Matrix4x4(1), c.scale)}});
    EXPECT_EQ(combined->GetData().normals[0], c.up) << Format("{0}", c.scale);
    EXPECT_EQ(combined->GetData().normals[3], c.side) << Format("{0}", c.scale);
  }
}

TEST(MeshTest, CombiningIntoAnInputOrFromNothingIsSafe) {
  const Ref<Mesh> part = MakePart(0, false);
  // The target is also both inputs, so its old vertices must be read before they are replaced.
  part->CombineMeshes(std::vector<CombineInstance>{{part, 0}, {part, 0}}, true, false);
  EXPECT_EQ(part->GetVertexCount(), 6);
  EXPECT_THAT(part->GetIndices(0), ElementsAre(0, 1, 2, 3, 4, 5));

  part->CombineMeshes({}, false, false);
  EXPECT_EQ(part->GetVertexCount(), 0);
  EXPECT_THROW(part->CombineMeshes(std::vector<CombineInstance>{{nullptr, 0}}), Error);
  // The part has sub-meshes 0 and 1, so 2 is out of range.
  EXPECT_THROW(part->CombineMeshes(std::vector<CombineInstance>{{MakePart(0, false), 2}}), Error);
  // Its stray index would land on the next part's vertices.
  const Ref<Mesh> broken = MakePart(0, false);
  // Three vertices allow indices 0 to 2; a 3 would become the first vertex of the part after it.
  broken->Edit().indices[2] = 3;
  EXPECT_THROW(part->CombineMeshes(std::vector<CombineInstance>{{broken, 0}, {MakePart(1, false)}}),
               Error);
}

}  // namespace
}  // namespace velto
