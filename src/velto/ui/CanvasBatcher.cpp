/*
 * Turns the graphics of a canvas into one mesh with a sub-mesh for each batch, so that graphics
 * with the same material, texture and state can be drawn together. Gather walks the object tree
 * with a context of matrix, group effect, clip and mask depth, which is handed down by copy. A
 * visible graphic appends its vertices to the mesh and its triangles to indices_, and Enqueue
 * assigns that piece to a batch. SortIndices then lays the pieces out batch by batch, and Submit
 * draws from the result until the next Gather or Clear.
 */
#include "velto/ui/CanvasBatcher.h"

#include <algorithm>
#include <glm/common.hpp>

#include "velto/ui/CanvasRenderer.h"
#include "velto/ui/ConvexPolygon.h"
#include "velto/ui/Graphic.h"
#include "velto/ui/Mask.h"
#include "velto/ui/RectMask.h"
#include "velto/ui/UIMaterials.h"

namespace velto::ui {
namespace {

// How many batches back a graphic looks for one to join.
constexpr std::size_t kMaxLookBack = 16;
// The stencil reference is a byte. A mask found at depth 255 no longer masks what is below it,
// since one level more would wrap to 0.
constexpr std::uint8_t kMaxMaskDepth = 255;
// Further from the canvas's plane than this, a graphic may seem to overlap anything.
constexpr float kFlatTolerance = 0.01f;
// Finite, so that -kFar + 2 * kFar is still a number; with infinity it would be NaN.
constexpr float kFar = 1e30f;
constexpr Rect kEverywhere{-kFar, -kFar, 2 * kFar, 2 * kFar};

std::int64_t gatherCount = 0;

// The components of one scene object that matter to drawing; all but the canvas only if enabled.
struct Drawables {
  explicit Drawables(const SceneObject& object) {
    for (Component* component : object.GetComponents()) {
      if (component == &object.GetTransform()) continue;
      // A disabled canvas is taken as well, because Visit must see it to leave out all below it.
      if (Take(component, canvas) || !component->IsActiveAndEnabled()) continue;
      Take(component, graphic) || Take(component, renderer) || Take(component, group) ||
          Take(component, rectMask) || Take(component, mask);
    }
  }

  // Keeps the first component of a kind. It returns false for a later one, which the caller then
  // tries as the remaining kinds.
  template <class T>
  static bool Take(Component* component, T*& first) {
    if (first) return false;
    first = Cast<T>(component);
    return first != nullptr;
  }

  Canvas* canvas = nullptr;
  Graphic* graphic = nullptr;
  CanvasRenderer* renderer = nullptr;
  CanvasGroup* group = nullptr;
  RectMask* rectMask = nullptr;
  Mask* mask = nullptr;
};

// Multiplying these, not world matrices, keeps a canvas exact however far from the origin it is.
Matrix4x4 ToParent(const Transform& transform) {
  return Trs(transform.GetLocalPosition(), transform.GetLocalRotation(), transform.GetLocalScale());
}

// Gives the upright box around the corners, so that is what a rotated RectMask clips to.
Rect BoundsOf(const RectTransform& rect, const Matrix4x4& toRoot) {
  Vector2 min(kFar);
  Vector2 max(-kFar);
  for (const Vector3& corner : rect.GetLocalCorners()) {
    const Vector2 point(MultiplyPoint3x4(toRoot, corner));
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return Rect::FromMinMax(min, max);
}

Rect Union(const Rect& a, const Rect& b) {
  return Rect::FromMinMax(glm::min(a.GetMin(), b.GetMin()), glm::max(a.GetMax(), b.GetMax()));
}

bool Encloses(const Rect& outer, Vector2 min, Vector2 max) {
  return outer.x <= min.x && outer.y <= min.y && outer.GetMax().x >= max.x &&
         outer.GetMax().y >= max.y;
}

void ClipTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                   const Rect& clip, VertexBuffer& result) {
  result.Clear();
  // Takes three indices at a time, so their number must be a multiple of three. A triangle that
  // loses one corner becomes a quadrilateral, so the result can have more vertices than the
  // source.
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    ConvexPolygon polygon{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
    polygon.KeepInside(clip);
    result.AddPolygon(polygon.GetCorners());
  }
}

std::optional<StencilState> InsideMasks(std::uint8_t depth) {
  if (depth == 0) return std::nullopt;
  // At depth 2, only pixels that two nested masks have counted pass.
  return StencilState{CompareFunction::Equal, depth};
}

}  // namespace

std::int64_t CanvasBatcher::GetGatherCount() { return gatherCount; }

// Leaves the mesh alone; without batches Submit takes no draws from it.
void CanvasBatcher::Clear() {
  batches_.clear();
  childPlaces_.clear();
  pieces_.clear();
  indices_.clear();
}

bool CanvasBatcher::WasReordered() const {
  return std::any_of(childPlaces_.begin(), childPlaces_.end(), [](const ChildPlace& place) {
    if (!place.parent) return true;
    const std::vector<SceneObject*>& children = place.parent->GetChildren();
    // Children may have left since the gathering, so the index is tested before it is used.
    return place.index >= children.size() || children[place.index] != place.child;
  });
}

void CanvasBatcher::Gather(Canvas& canvas) {
  ++gatherCount;
  Clear();
  if (!mesh_) mesh_ = Make<Mesh>();
  data_ = &mesh_->Edit();
  data_->Clear();

  canvas_ = &canvas;
  isOverlay_ = canvas.IsOverlay();
  snapsAll_ = canvas.IsPixelPerfect();
  // Zero stands for a canvas without a pixel grid, which Snapped leaves as it is.
  pixelsPerUnit_ = canvas.GetRenderMode() == RenderMode::World ? 0 : canvas.GetScaleFactor();
  // A root 101 pixels wide at scale 1 runs from -50.5 to 50.5, so whole pixels are counted from
  // its corner, not from its centre.
  pixelOrigin_ = RectTransform::Of(canvas.GetRoot()).GetRect().GetMin();

  Guarded([&] { Visit(canvas.GetSceneObject(), GetContextAbove(canvas)); });
  SortIndices();
}

// Groups reach into a canvas that overrides sorting; masks do not.
CanvasBatcher::Context CanvasBatcher::GetContextAbove(const Canvas& canvas) const {
  Context context;
  context.groups = CanvasGroup::GetEffectOn(canvas.GetSceneObject().GetParent());
  const Transform* root = &canvas.GetRoot().GetTransform();
  for (const Transform* step = &canvas.GetTransform(); step != root; step = step->GetParent()) {
    // Each step up puts its matrix on the left. The root's own transform is left out, as Submit
    // passes it along as the matrix of the draws.
    context.toRoot = ToParent(*step) * context.toRoot;
  }
  return context;
}

void CanvasBatcher::Visit(const SceneObject& object, Context context) {
  const Drawables found(object);
  // The canvas being gathered must not count as nested, or one that overrides sorting would stop
  // at its own object.
  const bool isNested = found.canvas && &object != &canvas_->GetSceneObject();
  if (isNested && (found.canvas->OverridesSorting() || !found.canvas->IsEnabled())) return;
  // Reading the pose is what lets OnMoved come again.
  object.GetTransform().GetPoseVersion();
  if (found.group) context.groups = found.group->ApplyTo(context.groups);

  if (Graphic* graphic = found.graphic) {
    graphic->drawnBy_ = canvas_;
    // Hides this graphic alone: its children are still visited, and a mask still cuts them to its
    // shape.
    const bool isHidden = (found.mask && !found.mask->ShowsGraphic()) ||
                          (found.renderer && found.renderer->IsCulled());
    Color tint = found.renderer ? found.renderer->GetTint() : Color::White();
    tint.a *= context.groups.alpha;
    if (!isHidden && tint.a > 0) AddGraphic(*graphic, context, tint);
  }
  // Comes after the graphic, so a RectMask clips what is below it but not the graphic beside it.
  if (found.rectMask) {
    const Rect bounds = BoundsOf(found.rectMask->GetRectTransform(), context.toRoot);
    context.clip = context.clip ? context.clip->Intersection(bounds) : bounds;
  }
  if (found.mask && found.graphic && context.maskDepth < kMaxMaskDepth) {
    AddMasked(*found.graphic, context);
  } else {
    VisitChildren(object, context);
  }
}

void CanvasBatcher::VisitChildren(const SceneObject& object, const Context& context) {
  const std::vector<SceneObject*>& children = object.GetChildren();
  // An only child has no order to change. The places noted here are what WasReordered compares
  // later.
  const bool isWatched = children.size() > 1 && !Cast<RectTransform>(&object.GetTransform());
  for (std::size_t i = 0; i < children.size(); ++i) {
    SceneObject& child = *children[i];
    if (isWatched) childPlaces_.push_back({child.GetParent(), &child, i});
    if (!child.IsActiveInHierarchy()) continue;
    // A copy, so that what one child adds does not reach its siblings.
    Context below = context;
    below.toRoot = context.toRoot * ToParent(child.GetTransform());
    Visit(child, below);
  }
}

void CanvasBatcher::AddGraphic(Graphic& graphic, const Context& context, Color tint) {
  const Piece piece = AddTriangles(graphic, context, tint);
  Material* material = graphic.GetMaterial();
  // A graphic that is not maskable escapes both kinds of mask: it gets no stencil test here and no
  // clipping in AddTriangles.
  Enqueue(piece, MakeKey(material ? material : &UIMaterials::GetPlain(), graphic.GetTexture(),
                         InsideMasks(graphic.IsMaskable() ? context.maskDepth : 0)));
}

// The stencil buffer counts the masks that cover each pixel.
void CanvasBatcher::AddMasked(Graphic& shape, const Context& context) {
  // The tint is left out, so that a faded or hidden graphic still masks. Both drawings of the
  // shape share this one piece.
  const Piece piece = AddTriangles(shape, context, Color::White());
  const auto drawShape = [&](std::uint8_t depth, StencilOp change) {
    Enqueue(piece, MakeKey(&UIMaterials::GetMaskShape(), shape.GetTexture(),
                           StencilState{CompareFunction::Equal, depth, change}));
  };
  Context inside = context;
  ++inside.maskDepth;
  // From depth 0 the shape raises its pixels to 1, the children are drawn where the count is 1,
  // and the last drawing lowers it to 0 again for what follows.
  drawShape(context.maskDepth, StencilOp::Increment);
  VisitChildren(shape.GetSceneObject(), inside);
  drawShape(inside.maskDepth, StencilOp::Decrement);
}

CanvasBatcher::Piece CanvasBatcher::AddTriangles(Graphic& graphic, const Context& context,
                                                 Color tint) {
  const VertexBuffer& geometry = graphic.GetGeometry();
  const bool snaps = snapsAll_ || graphic.SnapsToPixels();
  const Matrix4x4 toRoot = snaps ? Snapped(context.toRoot) : context.toRoot;
  const bool isTinted = tint != Color::White();
  Vector3 min(kFar);
  Vector3 max(-kFar);
  // Works on a copy, as the graphic's own geometry must stay in its local space for the next
  // gathering.
  placed_.assign(geometry.GetVertices().begin(), geometry.GetVertices().end());
  for (Vertex& vertex : placed_) {
    vertex.position = MultiplyPoint3x4(toRoot, vertex.position);
    if (isTinted) vertex.color = Color32(tint * vertex.color);
    min = glm::min(min, vertex.position);
    max = glm::max(max, vertex.position);
  }

  Rect bounds = Rect::FromMinMax(Vector2(min), Vector2(max));
  std::span<const Vertex> vertices = placed_;
  std::span<const std::uint32_t> indices = geometry.GetIndices();
  // A graphic that lies wholly inside the clip skips the costly cutting.
  if (context.clip && graphic.IsMaskable() &&
      !Encloses(*context.clip, Vector2(min), Vector2(max))) {
    bounds = bounds.Intersection(*context.clip);
    if (bounds.IsEmpty()) return {};
    ClipTriangles(vertices, indices, *context.clip, clipped_);
    vertices = clipped_.GetVertices();
    indices = clipped_.GetIndices();
  }

  // Seen at an angle, a graphic off the plane may cover others that its rectangle misses. With
  // kEverywhere, later pieces are not moved past it.
  const bool isFlat = min.z > -kFlatTolerance && max.z < kFlatTolerance;
  // Notes where the indices will start, so it must be made before they are appended.
  const Piece piece{static_cast<std::uint32_t>(indices_.size()),
                    static_cast<std::uint32_t>(indices.size()), isFlat ? bounds : kEverywhere};
  const auto firstVertex = static_cast<std::uint32_t>(data_->positions.size());
  // The indices count from the graphic's own first vertex: with 8 vertices already in the mesh, 0,
  // 1, 2 become 8, 9, 10.
  for (const std::uint32_t index : indices) indices_.push_back(firstVertex + index);
  for (const Vertex& vertex : vertices) {
    data_->positions.push_back(vertex.position);
    data_->colors.push_back(vertex.color);
    data_->uv.push_back(vertex.uv);
  }
  return piece;
}

Matrix4x4 CanvasBatcher::Snapped(Matrix4x4 toRoot) const {
  if (pixelsPerUnit_ == 0) return toRoot;
  // Rounds to the nearest pixel. At 2 pixels per unit, an offset of 10.3 from the corner is 20.6
  // pixels, which becomes 21 and so 10.5. Rotation and scale are kept.
  const Vector2 pixel = glm::floor((Vector2(toRoot[3]) - pixelOrigin_) * pixelsPerUnit_ + 0.5f);
  toRoot[3] = Vector4(pixel / pixelsPerUnit_ + pixelOrigin_, toRoot[3].z, 1);
  return toRoot;
}

CanvasBatcher::Key CanvasBatcher::MakeKey(Material* material, Texture* texture,
                                          std::optional<StencilState> stencil) const {
  Key key{material, texture};
  key.state.stencil = stencil;
  // An overlay lies over what the cameras drew, whatever depth they left behind.
  if (isOverlay_) key.state.depthTest = CompareFunction::Always;
  return key;
}

void CanvasBatcher::Enqueue(Piece piece, Key key) {
  if (piece.indexCount == 0) return;
  piece.batch = batches_.size();
  // Say the batches are A and B, and the piece has the key of A. If it overlaps B the search stops
  // and a third batch begins, since in A it would be drawn beneath B. If not, the second step
  // finds A and piece.batch goes from 2 to 0. A piece may overlap the batch it joins, because it
  // is drawn last there.
  for (std::size_t back = 1; back <= std::min(batches_.size(), kMaxLookBack); ++back) {
    const Batch& earlier = batches_[batches_.size() - back];
    if (earlier.key == key) piece.batch -= back;
    if (earlier.key == key || earlier.bounds.Overlaps(piece.bounds)) break;
  }
  if (piece.batch == batches_.size()) batches_.push_back({std::move(key), piece.bounds});
  Batch& batch = batches_[piece.batch];
  batch.bounds = Union(batch.bounds, piece.bounds);
  batch.indexCount += piece.indexCount;
  pieces_.push_back(piece);
}

// Makes each batch one sub-mesh.
void CanvasBatcher::SortIndices() {
  std::uint32_t total = 0;
  for (const Batch& batch : batches_) {
    // Batches of 6 and 12 indices start at 0 and 6. The count begins at 0 and is filled in below.
    data_->subMeshes.push_back({total, 0});
    total += batch.indexCount;
  }
  data_->indices.resize(total);
  for (const Piece& piece : pieces_) {
    SubMesh& run = data_->subMeshes[piece.batch];
    // The count so far is also the place to write: in a run that starts at 12 and holds 6 indices,
    // the next piece goes to 18. Pieces come in the order of gathering, so that order holds within
    // a batch.
    std::copy_n(&indices_[piece.firstIndex], piece.indexCount,
                &data_->indices[run.firstIndex + run.indexCount]);
    run.indexCount += piece.indexCount;
  }
}

void CanvasBatcher::Submit(const Canvas& canvas, DrawList& list) {
  // The vertices are in the root's space, so a root that moves needs no new gathering for its
  // matrix.
  const Transform& root = canvas.GetRoot().GetTransform();
  draws_.clear();
  for (const Batch& batch : batches_) {
    Material* material = batch.key.material.Get();
    // The sub-mesh number is read before the draw is added, so it equals the index of the batch.
    // The draw points at the state inside batches_, which must stay put while the draw is in use.
    draws_.push_back({.mesh = mesh_.Get(),
                      .subMesh = static_cast<int>(draws_.size()),
                      .material = material ? material : &UIMaterials::GetPlain(),
                      .matrix = &root.GetLocalToWorld(),
                      .mainTexture = batch.key.texture.Get(),
                      .state = &batch.key.state});
  }
  // Overlays have no distance to go by.
  const Vector3 position = canvas.IsOverlay() ? Vector3() : root.GetPosition();
  list.AddRun(draws_, {canvas.GetSortingLayerId(), canvas.GetSortingOrder(), position});
}

}  // namespace velto::ui
