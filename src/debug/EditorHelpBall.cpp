#include "debug/EditorHelpBall.h"

#include <cmath>
#include <vector>

#include "velto/graphics/SceneView.h"
#include "velto/scene/Transform.h"

using namespace velto;

namespace {

constexpr float kFullTurn = 6.2831855f;
// A step so small that it would take longer to draw than a frame lasts.
constexpr int kMaxPoints = 10000;

// A step that is not positive, or not a number, would never get round.
std::vector<Vector3> PointsOfCircle(float radius, float step) {
  std::vector<Vector3> points;
  if (!(step > 0)) return points;
  for (float theta = 0; theta < kFullTurn && points.size() < kMaxPoints; theta += step) {
    points.push_back({radius * std::cos(theta), 0, radius * std::sin(theta)});
  }
  return points;
}

}  // namespace

void EditorHelpBall::Describe(Class<EditorHelpBall>& c) {
  c.Base<ScriptBehaviour>()
      .Field("m_Radius", &EditorHelpBall::m_Radius, Stored)
      .Field("m_Theta", &EditorHelpBall::m_Theta, Stored)
      .Field("m_Color", &EditorHelpBall::m_Color, Stored);
}

void EditorHelpBall::OnDrawSceneView() {
  const std::vector<Vector3> points = PointsOfCircle(m_Radius, m_Theta);
  if (points.empty()) return;
  const Color color = SceneView::GetColor();
  const Matrix4x4 matrix = SceneView::GetMatrix();
  SceneView::SetMatrix(GetTransform().GetLocalToWorld());
  SceneView::SetColor(m_Color);
  for (std::size_t i = 1; i < points.size(); ++i) SceneView::DrawLine(points[i - 1], points[i]);
  SceneView::DrawLine(points.back(), points.front());
  SceneView::SetColor(color);
  SceneView::SetMatrix(matrix);
}
