/*
 * Collects draws and orders them by compact keys, leaving the items themselves in place. Begin
 * comes first, then the adding, then Sort, and ForEach last. Each item has one place, whose group
 * decides first, then its rank, then the order of adding.
 */
#include "velto/graphics/DrawList.h"

#include <algorithm>
#include <bit>
#include <tuple>

#include "velto/graphics/Material.h"
#include "velto/graphics/Mesh.h"
#include "velto/graphics/SortingLayer.h"

namespace velto {
namespace {

// An opaque draw's rank is its material, and then this many bits of its distance.
constexpr int kOpaqueDistanceBits = 12;

}  // namespace

void DrawList::Begin(Vector3 eye, Vector3 forward, Shader* replacement, std::string_view tag) {
  items_.clear();
  order_.clear();
  layer_ = 0;
  eye_ = eye;
  forward_ = forward;
  replacement_ = replacement;
  // Only a view: the caller's string must outlive the adding.
  replacementTag_ = tag;
}

void DrawList::Add(const Draw& draw, const SortKey& key) {
  if (!Append(draw)) return;
  const int queue = draw.material ? draw.material->GetRenderQueue() : RenderQueue::kGeometry;
  const std::uint32_t distance = RankByDistance(key);
  if (queue > RenderQueue::kLastOpaque) return PlaceLast(key, queue, ~distance);
  const std::uint32_t material = draw.material ? draw.material->GetInstanceId() : 0;
  // Groups by material, then nearest first in coarse steps: the top 12 bits hold sign, exponent
  // and 3 bits of fraction, so 8.0 and 8.9 tie, but 9.0 comes later.
  PlaceLast(key, queue, material << kOpaqueDistanceBits | distance >> (32 - kOpaqueDistanceBits));
}

void DrawList::AddRun(std::span<const Draw> draws, const SortKey& key, int queue) {
  const std::uint32_t farthestFirst = ~RankByDistance(key);
  for (const Draw& draw : draws) {
    // One shared rank leaves the order to the item numbers, which are consecutive here.
    if (Append(draw)) PlaceLast(key, queue, farthestFirst);
  }
}

void DrawList::Sort() {
  std::sort(order_.begin(), order_.end(), [](const Place& a, const Place& b) {
    return std::tie(a.group, a.rank, a.item) < std::tie(b.group, b.rank, b.item);
  });
}

bool DrawList::Append(const Draw& draw) {
  if (!draw.mesh) return false;
  Shader* shader = replacement_;
  if (!shader && draw.material) shader = draw.material->GetShader();
  if (!shader) shader = &Shader::GetErrorShader();
  ShaderLevel* level = shader->GetActiveLevel();
  if (replacement_ && !replacementTag_.empty()) {
    if (!draw.material) return false;
    // No level for the material's tag value means the draw is left out.
    level = shader->FindLevel(replacementTag_, draw.material->GetTag(replacementTag_));
  }
  if (level) items_.push_back({draw, shader, level, layer_});
  return level != nullptr;
}

void DrawList::PlaceLast(const SortKey& key, int queue, std::uint32_t rank) {
  std::uint64_t group = queue > RenderQueue::kLastOpaque;
  group = group << 16 | std::clamp(key.sortingLayer, 0, SortingLayer::kMaxCount);
  // Shifted to start at 0, so order -1 becomes 32767 and sorts before 0 at 32768. A negative field
  // would set all the bits above it.
  group = group << 16 | (std::clamp(key.sortingOrder, INT16_MIN, INT16_MAX) - INT16_MIN);
  group = group << 16 | std::clamp(queue, 0, RenderQueue::kLast);
  order_.push_back({group, rank, static_cast<std::uint32_t>(items_.size() - 1)});
}

// The bits of the distance, changed so that they order as it does, even when it is not a number.
std::uint32_t DrawList::RankByDistance(const SortKey& key) const {
  constexpr std::uint32_t kSign = 1u << 31;
  // Adding zero turns -0 into +0, so both rank alike.
  const auto bits = std::bit_cast<std::uint32_t>(Dot(key.position - eye_, forward_) + 0.0f);
  return bits & kSign ? ~bits : bits | kSign;
}

}  // namespace velto
