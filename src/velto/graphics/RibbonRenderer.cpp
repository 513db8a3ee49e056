/*
 * Turns a list of world-space points into a textured band of triangles, built anew in each Submit
 * because its facing depends on the camera. Bounds and drawing both begin with RefreshPoints,
 * which collects the subclass's points and drops neighbours that coincide, so that each segment
 * left has a direction. GetSide then finds how far the band spreads at a point, and Submit writes
 * two vertices a point and two triangles a segment into one mesh that it keeps.
 */
#include "velto/graphics/RibbonRenderer.h"

#include <algorithm>

#include "velto/graphics/BuiltinAssets.h"
#include "velto/graphics/Camera.h"
#include "velto/scene/SceneObject.h"

namespace velto {
namespace {

// A corner is widened to keep the band's width, but a sharp one at most this much.
constexpr float kMaxCornerStretch = 2;

float MeasureLength(const std::vector<Vector3>& points) {
  float length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
  return length;
}

}  // namespace

void RibbonRenderer::Describe(Class<RibbonRenderer>& c) {
  c.Base<Renderer>()
      .Field("startWidth", &RibbonRenderer::startWidth)
      .Field("endWidth", &RibbonRenderer::endWidth)
      .Field("widthMultiplier", &RibbonRenderer::widthMultiplier)
      .Field("startColor", &RibbonRenderer::startColor)
      .Field("endColor", &RibbonRenderer::endColor);
}

Bounds RibbonRenderer::GetBounds() {
  RefreshPoints();
  if (points_.empty()) return {GetTransform().GetPosition()};
  Bounds bounds{points_[0]};
  for (const Vector3& point : points_) bounds.Encapsulate(point);
  const float width =
      std::max(std::abs(startWidth), std::abs(endWidth)) * std::abs(widthMultiplier);
  // Half the width times the largest corner stretch: a width of 1 grows the box by 1 each way.
  bounds.extents += width / 2 * kMaxCornerStretch;
  return bounds;
}

void RibbonRenderer::Submit(const Camera& camera, const SortKey& key, DrawList& list) {
  RefreshPoints();
  // One point has no segment to face the camera with; from two on, the length that the loop
  // divides by is above zero.
  if (points_.size() < 2) return;
  if (!mesh_) mesh_ = Make<Mesh>();
  MeshData& data = mesh_->Edit();
  data.Clear();

  const Matrix4x4 eye = camera.GetCameraToWorldMatrix();
  const float length = MeasureLength(points_);
  float covered = 0;
  for (std::uint32_t i = 0; i < points_.size(); ++i) {
    if (i > 0) covered += Distance(points_[i - 1], points_[i]);
    const float along = covered / length;
    // Orthographic sight lines are parallel, so the matrix's third column serves for every point;
    // otherwise sight runs from the camera's position, the fourth column.
    const Vector3 sight =
        Normalized(camera.IsOrthographic() ? Vector3(eye[2]) : points_[i] - Vector3(eye[3]));
    const Vector3 side =
        GetSide(i, sight) * (Lerp(startWidth, endWidth, along) * widthMultiplier / 2);
    data.positions.insert(data.positions.end(), {points_[i] - side, points_[i] + side});
    data.normals.insert(data.normals.end(), 2, -sight);
    data.uv.insert(data.uv.end(), {{along, 0}, {along, 1}});
    data.colors.insert(data.colors.end(), 2, Color32(Lerp(startColor, endColor, along)));
    if (i == 0) continue;
    // Point i owns the vertices 2i and 2i + 1. For i = 2 the segment's triangles are 2 3 5 and 2 5
    // 4.
    const std::uint32_t first = 2 * (i - 1);
    data.indices.insert(data.indices.end(),
                        {first, first + 1, first + 3, first, first + 3, first + 2});
  }
  SubmitMesh({.mesh = mesh_.Get()}, key, list);
}

Material* RibbonRenderer::GetDefaultMaterial() const { return &BuiltinAssets::GetSpriteMaterial(); }

void RibbonRenderer::RefreshPoints() {
  points_.clear();
  CollectPoints(points_);
  const auto coincide = [](Vector3 a, Vector3 b) { return Distance(a, b) <= kTinyLength; };
  points_.erase(std::unique(points_.begin(), points_.end(), coincide), points_.end());
}

// From a point to the band's upper edge, for a half width of 1.
Vector3 RibbonRenderer::GetSide(std::size_t point, Vector3 sight) const {
  const auto sideOfSegment = [&](std::size_t from) {
    return Normalized(Cross(sight, Normalized(points_[from + 1] - points_[from])));
  };
  // Both ends clamp to their one segment: of three points, point 0 takes segment 0 twice and point
  // 2 takes segment 1 twice. Fewer than two points would wrap the subtraction.
  const Vector3 before = sideOfSegment(point > 0 ? point - 1 : 0);
  const Vector3 after = sideOfSegment(std::min(point, points_.size() - 2));
  const Vector3 between = Normalized(before + after);
  // The sides cancel out where the band turns straight back, which leaves no direction between
  // them.
  if (between == Vector3(0)) return before;
  // Dividing by the cosine of half the turn keeps the width: a right angle gives 1 / 0.71, a side
  // 1.41 long.
  return between / std::max({Dot(between, before), Dot(between, after), 1 / kMaxCornerStretch});
}

}  // namespace velto
