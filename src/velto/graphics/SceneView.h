#pragma once

#include <vector>

#include "velto/core/Color.h"
#include "velto/core/Matrix4x4.h"

namespace velto {

// The lines that level-design components draw, as an editor's scene view would show them. The
// engine shows it only when its options ask for it; then the components' OnDrawSceneView hooks
// draw here once a frame, after the late hooks, and the main camera draws the lines over its
// finished picture, after its image effects, hidden by what stands before them.
class SceneView {
 public:
  struct Vertex {
    Vector3 position;
    Color32 color;
  };

  static bool IsShown();

  // In the current colour, through the current matrix. Outside OnDrawSceneView it draws nothing.
  static void DrawLine(const Vector3& from, const Vector3& to);

  // Each component starts with white and the identity.
  static const Color& GetColor();
  static void SetColor(const Color& color);
  static const Matrix4x4& GetMatrix();
  static void SetMatrix(const Matrix4x4& matrix);

  // For the engine: the frame's drawing, and what it drew, two vertices a line, in world space.
  static void BeginFrame();
  static void BeforeComponent();
  static void EndFrame();
  static const std::vector<Vertex>& GetLines();
};

}  // namespace velto
