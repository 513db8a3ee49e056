/*
 * Keeps a list of points, edited one by one or as a whole, and supplies them to the ribbon base
 * class through its override of CollectPoints.
 */
#pragma once

#include <vector>

#include "velto/graphics/RibbonRenderer.h"

namespace velto {

// Draws a band through given points.
class LineRenderer final : public RibbonRenderer {
 public:
  static void Describe(Class<LineRenderer>& c);

  int GetPositionCount() const { return static_cast<int>(positions_.size()); }
  void SetPositionCount(int count);
  Vector3 GetPosition(int index) const;
  void SetPosition(int index, Vector3 position);
  const std::vector<Vector3>& GetPositions() const { return positions_; }
  // Sets their count too.
  void SetPositions(std::vector<Vector3> positions);

  bool useWorldSpace = true;
  bool loop = false;

 private:
  void CollectPoints(std::vector<Vector3>& points) const override;
  void CheckIndex(int index) const;

  // A new line has two points, so it has one segment before anything is set.
  std::vector<Vector3> positions_ = {Vector3(0), kForward};
};

}  // namespace velto
