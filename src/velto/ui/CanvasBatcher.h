#pragma once

#include <optional>
#include <vector>

#include "velto/graphics/DrawList.h"
#include "velto/graphics/Material.h"
#include "velto/graphics/Mesh.h"
#include "velto/ui/Canvas.h"
#include "velto/ui/CanvasGroup.h"
#include "velto/ui/VertexBuffer.h"

namespace velto::ui {

class Graphic;

// Merges the graphics of one canvas into one mesh, in the root canvas's space, and into as few
// draws as their order allows: a graphic joins an earlier batch of its material and texture when it
// overlaps nothing that is drawn in between.
class CanvasBatcher {
 public:
  void Gather(Canvas& canvas);
  void Clear();
  bool IsEmpty() const { return batches_.empty(); }

  // Whether children of a plain transform changed places, which no hook tells a canvas.
  bool WasReordered() const;

  void Submit(const Canvas& canvas, DrawList& list);

  // How often any canvas has been gathered.
  static std::int64_t GetGatherCount();

 private:
  // What an object inherits from those above it.
  struct Context {
    Matrix4x4 toRoot;
    CanvasGroup::Effect groups;
    std::optional<Rect> clip;
    std::uint8_t maskDepth = 0;
  };

  // What the graphics of a batch have in common.
  struct Key {
    Ref<Material> material;
    Ref<Texture> texture;
    StateOverrides state;

    bool operator==(const Key&) const = default;
  };

  struct Batch {
    Key key;
    Rect bounds;
    std::uint32_t indexCount = 0;
  };

  // The triangles of one graphic: a run of `indices_`.
  struct Piece {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    Rect bounds;
    std::size_t batch = 0;
  };

  struct ChildPlace {
    Handle<SceneObject> parent;
    const SceneObject* child;
    std::size_t index;
  };

  Context GetContextAbove(const Canvas& canvas) const;
  void Visit(const SceneObject& object, Context context);
  void VisitChildren(const SceneObject& object, const Context& context);
  void AddGraphic(Graphic& graphic, const Context& context, Color tint);
  void AddMasked(Graphic& shape, const Context& context);
  Piece AddTriangles(Graphic& graphic, const Context& context, Color tint);
  Matrix4x4 Snapped(Matrix4x4 toRoot) const;
  Key MakeKey(Material* material, Texture* texture, std::optional<StencilState> stencil) const;
  void Enqueue(Piece piece, Key key);
  void SortIndices();

  Ref<Mesh> mesh_;
  std::vector<Batch> batches_;
  std::vector<ChildPlace> childPlaces_;
  std::vector<Draw> draws_;

  // Only of use while gathering; the lists are kept for their memory.
  Canvas* canvas_ = nullptr;
  MeshData* data_ = nullptr;
  bool isOverlay_ = false;
  bool snapsAll_ = false;
  float pixelsPerUnit_ = 0;  // 0 when the canvas has no pixels to snap to
  Vector2 pixelOrigin_;
  std::vector<Piece> pieces_;
  std::vector<std::uint32_t> indices_;
  std::vector<Vertex> placed_;
  VertexBuffer clipped_;
};

}  // namespace velto::ui
