#pragma once

#include "velto/core/Color.h"
#include "velto/scene/Component.h"

// A circle that shows a radius around its object in the scene view. It lies in the object's own
// xz-plane, and so follows its position, rotation and scale.
class EditorHelpBall : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<EditorHelpBall>& c);

  void OnDrawSceneView() override;

  float m_Radius = 1;
  float m_Theta = 0.05f;  // the step in radians; not one that designers edit
  velto::Color m_Color{1, 0.92156863f, 0.015686275f, 1};
};

// The same circle, for a point's range.
class EditorPointRange final : public EditorHelpBall {};
