#include "velto/graphics/TrailRenderer.h"

#include "velto/scene/SceneObject.h"
#include "velto/scene/Time.h"

namespace velto {
namespace {

// After every late hook that may still move the object.
constexpr int kOrder = 30000;

}  // namespace

void TrailRenderer::Describe(Class<TrailRenderer>& c) {
  c.Base<RibbonRenderer>()
      .Order(kOrder)
      .Field("time", &TrailRenderer::time)
      .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
      .Field("emitting", &TrailRenderer::emitting)
      .Property("positionCount", &TrailRenderer::GetPositionCount)
      .Method("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::OnLateFrame() {
  const double now = Time::GetPreciseTime();
  std::erase_if(marks_, [&](const Mark& mark) { return now - mark.time > time; });
  if (!emitting) return;
  const Vector3 position = GetTransform().GetPosition();
  if (!marks_.empty() && Distance(marks_.back().position, position) <= minVertexDistance) return;
  if (GetPositionCount() == kMaxPoints) marks_.erase(marks_.begin());
  marks_.push_back({position, now});
}

// An object from a pool must not draw a streak from where it was last used.
void TrailRenderer::OnDisabled() {
  Clear();
  RibbonRenderer::OnDisabled();
}

void TrailRenderer::CollectPoints(std::vector<Vector3>& points) const {
  if (emitting) points.push_back(GetTransform().GetPosition());
  for (auto mark = marks_.rbegin(); mark != marks_.rend(); ++mark) points.push_back(mark->position);
}

}  // namespace velto
