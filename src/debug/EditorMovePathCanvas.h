#pragma once

#include <vector>

#include "velto/scene/Component.h"

namespace velto {
class Transform;
}

// A movement path in the scene view: a yellow line through its points, each of which has a cube
// among this object's children, named by its index, that a designer moves to move the point.
class EditorMovePathCanvas : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<EditorMovePathCanvas>& c);

  void OnDrawSceneView() override;

  // Copies where each marker stands into its point.
  void refreshPathPoints();
  // Brings every marker down to the ground, and its point with it.
  void resetY();

  std::vector<velto::Vector3> pathPoints;

 private:
  velto::Transform* FindMarker(std::size_t index) const;
  velto::Transform& AddMarker(std::size_t index);
};
