/*
 * Keeps a path's points and their cube markers in step. Each draw of the scene view first copies
 * the markers' positions into the points, then writes the points back to the markers and adds the
 * missing ones. A marker therefore wins over an edit of its point, while a point without a marker
 * keeps its value.
 */
#include "debug/EditorMovePathCanvas.h"

#include <string>

#include "velto/graphics/Primitives.h"
#include "velto/graphics/SceneView.h"
#include "velto/scene/SceneObject.h"
#include "velto/scene/Transform.h"

using namespace velto;

namespace {

const Color kYellow(1, 0.92156863f, 0.015686275f, 1);
constexpr Vector3 kMarkerScale(0.5f);

}  // namespace

void EditorMovePathCanvas::Describe(Class<EditorMovePathCanvas>& c) {
  c.Base<ScriptBehaviour>()
      .Field("pathPoints", &EditorMovePathCanvas::pathPoints, Stored)
      .Method("refreshPathPoints", &EditorMovePathCanvas::refreshPathPoints)
      .Method("resetY", &EditorMovePathCanvas::resetY);
}

// Only this object's own children count, hidden ones too, so that a marker is never added twice.
Transform* EditorMovePathCanvas::FindMarker(std::size_t index) const {
  Transform* marker = GetTransform().Find(std::to_string(index));
  return marker && marker->GetParent() == &GetTransform() ? marker : nullptr;
}

Transform& EditorMovePathCanvas::AddMarker(std::size_t index) {
  SceneObject& cube = CreatePrimitive(PrimitiveType::Cube);
  cube.SetName(std::to_string(index));
  Transform& marker = cube.GetTransform();
  marker.SetParent(&GetTransform(), /*keepWorldPose=*/false);
  // Set after the parent, so the half size is relative to this object's own scale.
  marker.SetLocalScale(kMarkerScale);
  return marker;
}

void EditorMovePathCanvas::refreshPathPoints() {
  for (std::size_t i = 0; i < pathPoints.size(); ++i) {
    if (const Transform* marker = FindMarker(i)) pathPoints[i] = marker->GetPosition();
  }
}

void EditorMovePathCanvas::resetY() {
  for (std::size_t i = 0; i < pathPoints.size(); ++i) {
    Transform* marker = FindMarker(i);
    if (!marker) continue;
    // Takes x and z from the stored point, not from the marker: a point at (3, 2, 5) sends its
    // marker to (3, 0, 5).
    marker->SetPosition({pathPoints[i].x, 0, pathPoints[i].z});
    pathPoints[i] = marker->GetPosition();
  }
}

// A marker that was deleted comes back at its point.
void EditorMovePathCanvas::OnDrawSceneView() {
  SceneView::SetColor(kYellow);
  // Has to run before the loop, which would otherwise put a marker that was just moved back at its
  // old point.
  refreshPathPoints();
  for (std::size_t i = 0; i < pathPoints.size(); ++i) {
    Transform* marker = FindMarker(i);
    if (!marker) marker = &AddMarker(i);
    marker->SetPosition(pathPoints[i]);
    // The last point has no successor, so the path stays open.
    if (i + 1 < pathPoints.size()) SceneView::DrawLine(pathPoints[i], pathPoints[i + 1]);
  }
}
