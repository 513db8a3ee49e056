#pragma once

#include <vector>

#include "velto/graphics/RibbonRenderer.h"

namespace velto {

// Draws a band along the way that its scene object has come. It starts at the object.
class TrailRenderer final : public RibbonRenderer {
 public:
  static void Describe(Class<TrailRenderer>& c);

  void Clear() { marks_.clear(); }
  int GetPositionCount() const { return static_cast<int>(marks_.size()); }

  void OnLateFrame() override;
  void OnDisabled() override;

  float time = 5;  // how long a point lasts, in game time
  float minVertexDistance = 0.1f;
  bool emitting = true;

 private:
  struct Mark {
    Vector3 position;
    double time;
  };

  void CollectPoints(std::vector<Vector3>& points) const override;

  std::vector<Mark> marks_;  // the oldest first
};

}  // namespace velto
