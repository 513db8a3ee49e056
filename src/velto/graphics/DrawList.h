#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "velto/core/Matrix4x4.h"
#include "velto/graphics/RenderState.h"

namespace velto {

class Material;
class Mesh;
class PropertyBlock;
class Shader;
class Texture;
struct ShaderLevel;

// One sub-mesh drawn with one material. It only borrows what it points at: the list is drawn before
// anything else runs.
struct Draw {
  Mesh* mesh = nullptr;
  int subMesh = 0;
  Material* material = nullptr;       // null draws in the error colour
  const Matrix4x4* matrix = nullptr;  // from the mesh's space to the world; null is the identity

  // These win over the material's own.
  Texture* mainTexture = nullptr;
  const PropertyBlock* properties = nullptr;
  const StateOverrides* state = nullptr;
};

// Where draws stand among the others. Opaque queues come before the rest; within each half the
// order is by sorting layer, order in the layer, queue, and distance from the camera.
struct SortKey {
  int sortingLayer = 0;  // an id of SortingLayer
  int sortingOrder = 0;
  Vector3 position{0};
};

// What one camera, or the overlay, draws in one go. Draws that sort alike stay in the order added.
class DrawList {
 public:
  struct Item {
    Draw draw;
    Shader* shader = nullptr;
    ShaderLevel* level = nullptr;
    int layer = 0;
  };

  // In its material's queue.
  void Add(const Draw& draw, const SortKey& key);
  // Draws that stay together and in this order, whatever their materials' queues.
  void AddRun(std::span<const Draw> draws, const SortKey& key,
              int queue = RenderQueue::kTransparent);

  // The rest is for cameras.

  // Empties the list. With a `replacement` it is drawn with that shader; with a `tag` too, only
  // what has a value for the tag that one of the replacement's levels has.
  void Begin(Vector3 eye, Vector3 forward, Shader* replacement = nullptr,
             std::string_view tag = {});
  // The layer of what is added next, which decides the lights that reach it.
  void SetLayer(int layer) { layer_ = layer; }
  void Sort();

  template <class F>
  void ForEach(F f) const {
    for (const Place& place : order_) f(items_[place.item]);
  }
  bool IsEmpty() const { return items_.empty(); }

 private:
  struct Place {
    std::uint64_t group;
    std::uint32_t rank;
    std::uint32_t item;
  };

  bool Append(const Draw& draw);
  void PlaceLast(const SortKey& key, int queue, std::uint32_t rank);
  std::uint32_t RankByDistance(const SortKey& key) const;

  std::vector<Item> items_;
  std::vector<Place> order_;
  int layer_ = 0;
  Vector3 eye_{0};
  Vector3 forward_ = kForward;
  Shader* replacement_ = nullptr;
  std::string_view replacementTag_;
};

}  // namespace velto
