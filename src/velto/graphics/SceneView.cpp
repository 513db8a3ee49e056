/*
 * Collects the lines that components draw in a frame, in one static list of vertices already moved
 * to world space. BeginFrame empties the list and opens drawing, BeforeComponent resets the pen,
 * and EndFrame closes drawing but keeps the lines for GetLines until the next BeginFrame.
 */
#include "velto/graphics/SceneView.h"

#include "velto/scene/Application.h"

namespace velto {
namespace {

struct Pen {
  Color color = Color::White();
  Matrix4x4 matrix{1.0f};
};

Pen pen;
bool isDrawing = false;
std::vector<SceneView::Vertex> lines;

}  // namespace

bool SceneView::IsShown() { return Application::GetOptions().sceneView; }

void SceneView::DrawLine(const Vector3& from, const Vector3& to) {
  if (!isDrawing) return;
  // The pen is applied at once, so changing it later leaves this line alone.
  const Color32 color(pen.color);
  lines.push_back({MultiplyPoint3x4(pen.matrix, from), color});
  lines.push_back({MultiplyPoint3x4(pen.matrix, to), color});
}

const Color& SceneView::GetColor() { return pen.color; }
void SceneView::SetColor(const Color& color) { pen.color = color; }
const Matrix4x4& SceneView::GetMatrix() { return pen.matrix; }
void SceneView::SetMatrix(const Matrix4x4& matrix) { pen.matrix = matrix; }

void SceneView::BeginFrame() {
  lines.clear();
  isDrawing = true;
}

void SceneView::BeforeComponent() { pen = {}; }

void SceneView::EndFrame() {
  isDrawing = false;
  pen = {};
}

const std::vector<SceneView::Vertex>& SceneView::GetLines() { return lines; }

}  // namespace velto
