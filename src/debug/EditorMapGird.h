#pragma once

#include "velto/scene/Component.h"

// A level designer's grid over the world's ground plane, with its axes and, when both ranges are
// set, the green rectangle of the map's extent. It draws only in the scene view.
class EditorMapGird : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<EditorMapGird>& c);

  // Lines from -100 to 99 each way, axes from -100 to 100, wherever the object stands.
  static void DrawGrid(float rangeX, float rangeZ);

  void OnDrawSceneView() override { DrawGrid(rangeX, rangeZ); }

  float rangeX = 0;
  float rangeZ = 0;
};

// The same grid for a chapter map, whose ranges are whole units.
class EditorChapterMapGird : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<EditorChapterMapGird>& c);

  void OnDrawSceneView() override {
    EditorMapGird::DrawGrid(static_cast<float>(rangeX), static_cast<float>(rangeZ));
  }

  int rangeX = 0;
  int rangeZ = 0;
};
