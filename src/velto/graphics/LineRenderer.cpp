/*
 * Holds a line's points and hands them to the ribbon code in world space. Every change of the
 * count or the whole list passes CheckCount before anything is stored, and access to one point
 * passes CheckIndex, so a refused call leaves the line as it was.
 */
#include "velto/graphics/LineRenderer.h"

#include "velto/scene/SceneObject.h"

namespace velto {
namespace {

// Takes 64 bits so that a list's size is checked before it could be cut down to an int.
void CheckCount(std::int64_t count) {
  Require(count >= 0 && count <= RibbonRenderer::kMaxPoints,
          "A line has from 0 to {0} points, not {1}", RibbonRenderer::kMaxPoints, count);
}

}  // namespace

void LineRenderer::Describe(Class<LineRenderer>& c) {
  c.Base<RibbonRenderer>()
      .Property("positions", &LineRenderer::GetPositions, &LineRenderer::SetPositions,
                Stored | Script)
      .Property("positionCount", &LineRenderer::GetPositionCount, &LineRenderer::SetPositionCount)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace)
      .Field("loop", &LineRenderer::loop)
      .Method("GetPosition(index)", &LineRenderer::GetPosition)
      .Method("SetPosition(index, position)", &LineRenderer::SetPosition)
      .Doc("The index is from 0.")
      .Method("SetPositions(positions)", &LineRenderer::SetPositions);
}

void LineRenderer::SetPositionCount(int count) {
  CheckCount(count);
  // Shrinking drops points from the end.
  positions_.resize(count);
}

Vector3 LineRenderer::GetPosition(int index) const {
  CheckIndex(index);
  return positions_[index];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
  CheckIndex(index);
  positions_[index] = position;
}

void LineRenderer::SetPositions(std::vector<Vector3> positions) {
  CheckCount(std::ssize(positions));
  positions_ = std::move(positions);
}

void LineRenderer::CollectPoints(std::vector<Vector3>& points) const {
  for (const Vector3& position : positions_) {
    points.push_back(useWorldSpace ? position : GetTransform().TransformPoint(position));
  }
  // Closes the ring by repeating the first point: three positions give four points. The caller's
  // list must arrive empty, or its own first entry would be repeated instead.
  if (loop && !points.empty()) points.push_back(points.front());
}

void LineRenderer::CheckIndex(int index) const {
  Require(index >= 0 && index < GetPositionCount(), "The line has no point {0}", index);
}

}  // namespace velto
