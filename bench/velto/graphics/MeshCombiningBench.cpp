/*
 * Times joining six skinned meshes into one with CombineMeshes, against appending their lists to
 * each other with no other work. MakeParts gives both sides equal input, built before the timing
 * starts.
 */
#include <vector>

#include "Bench.h"
#include "velto/graphics/Mesh.h"

namespace velto {
namespace {

constexpr int kParts = 6;
constexpr int kVertices = 3000;
constexpr int kBones = 20;

// A skinned part: every vertex list that a character's part has, and one triangle per vertex.
std::vector<Ref<Mesh>> MakeParts() {
  std::vector<Ref<Mesh>> parts;
  for (int part = 0; part < kParts; ++part) {
    const auto mesh = Make<Mesh>();
    MeshData& data = mesh->Edit();
    for (int i = 0; i < kVertices; ++i) {
      const auto f = static_cast<float>(i);
      data.positions.push_back({f, f * 0.5f, 1});
      data.normals.push_back({0, 0, 1});
      data.tangents.push_back({1, 0, 0, 1});
      data.uv.push_back({f / kVertices, 0.5f});
      // Each vertex hangs wholly on one bone, taken in turn: vertex 45 uses bone 45 % 20 = 5.
      data.boneWeights.push_back({{i % kBones, 0, 0, 0}, {1, 0, 0, 0}});
      // The triangle joins a vertex to the next two and wraps at the end, so vertex 2,999 gives
      // 2999, 0, 1 and no index leaves the part.
      data.indices.insert(data.indices.end(), {std::uint32_t(i), std::uint32_t((i + 1) % kVertices),
                                               std::uint32_t((i + 2) % kVertices)});
    }
    // One bind pose for each bone index that the weights above use.
    data.bindPoses.assign(kBones, Matrix4x4(1));
    parts.push_back(mesh);
  }
  return parts;
}

void Combine(benchmark::State& state) {
  const std::vector<Ref<Mesh>> parts = MakeParts();
  std::vector<CombineInstance> instances;
  for (const Ref<Mesh>& part : parts) instances.push_back({part, 0});
  // One mesh takes the result of every pass, while CopyLists starts each pass with an empty
  // MeshData.
  const auto combined = Make<Mesh>();
  for (auto _ : state) {
    combined->CombineMeshes(instances, false, false);
    benchmark::DoNotOptimize(combined->GetData().positions.data());
  }
}

// Only the copying: every list appended as it stands into room made for all of them, bones and
// indices left unshifted.
void CopyLists(benchmark::State& state) {
  const std::vector<Ref<Mesh>> parts = MakeParts();
  for (auto _ : state) {
    MeshData joined;
    // 6 * 3,000 = 18,000 vertices, and with them 54,000 indices and 120 bind poses. These must
    // cover what MakeParts produces, or the lists would grow while they are being timed.
    const std::size_t vertices = kParts * kVertices;
    joined.positions.reserve(vertices);
    joined.normals.reserve(vertices);
    joined.tangents.reserve(vertices);
    joined.uv.reserve(vertices);
    joined.boneWeights.reserve(vertices);
    joined.indices.reserve(vertices * 3);
    joined.bindPoses.reserve(kParts * kBones);
    for (const Ref<Mesh>& part : parts) {
      const MeshData& from = part->GetData();
      // Generic, since the lists differ in their element type. The range insert fits the reserved
      // room, so it only copies.
      const auto append = [](auto& to, const auto& list) {
        to.insert(to.end(), list.begin(), list.end());
      };
      append(joined.positions, from.positions);
      append(joined.normals, from.normals);
      append(joined.tangents, from.tangents);
      append(joined.uv, from.uv);
      append(joined.boneWeights, from.boneWeights);
      append(joined.indices, from.indices);
      append(joined.bindPoses, from.bindPoses);
    }
    // Keeps the compiler from dropping the copies, as nothing else reads the joined mesh.
    benchmark::DoNotOptimize(joined.positions.data());
  }
}

const bench::Comparison kCombine("graphics/combining 6 skinned parts of 3,000 vertices", Combine,
                                 CopyLists, 2);

}  // namespace
}  // namespace velto
