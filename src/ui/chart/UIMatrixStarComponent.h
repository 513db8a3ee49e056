#pragma once

#include <optional>
#include <vector>

#include "velto/core/Callback.h"
#include "velto/graphics/LineRenderer.h"
#include "velto/graphics/Mesh.h"
#include "velto/graphics/MeshRenderer.h"

// A radar chart: one spoke per attribute, evenly spaced clockwise from the start direction, each as
// long as its share of full strength allows, drawn as a filled mesh by the mesh renderer beside it.
// A new set of values is built in the next frame, and its callback runs the frame after that.
class UIMatrixStarComponent : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<UIMatrixStarComponent>& c);

  using Done = velto::Callback<void()>;

  void RevertBuild(float Attack, float Defense, float Skill, float Speed, float Auxiliary,
                   Done callback);
  void RevertBuild(float attr1, float attr2, float attr3, float attr4, float attr5, float attr6,
                   Done callback);
  // Builds the mesh now.
  void BuildMatrixStar();

  void OnEveryFrame() override;

  // Only x and y count.
  velto::Vector3 startDirection{0, 1, 0};
  std::vector<float> attributes;
  float fullStrength = 100;
  bool rebuild = true;
  // The values as fractions, one per spoke; a missing one counts as 1.
  std::optional<std::vector<float>> attrPercent;
  Done rebuildCallback;
  velto::Handle<velto::MeshRenderer> _canvasRenderer;
  // There is no mesh filter: the renderer holds the mesh.
  velto::Handle<velto::MeshRenderer> _meshFilter;
  velto::Ref<velto::Mesh> _currentMesh;

 private:
  // Drawn by its renderer, the chart sorts among the UI as the canvas that draws it does.
  void SortWithCanvas();
  void Revert(std::vector<float> values, Done callback);
  float GetPercent(std::size_t spoke) const;
};
class UIMatrixStar : public UIMatrixStarComponent {};

// A template tool: a chain of quadratic Bezier segments from a start point through section points
// to an end point, kept in the line renderer beside it. Even section points pull the curve, odd
// ones are passed through.
class BezierCurveLineComponent : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<BezierCurveLineComponent>& c);

  void CreateControllBall();
  void ClearControllBall();
  void CreateCurveLine();
  void CreatePoints(velto::Vector3 pStart, const std::vector<velto::Vector3>& pCenters,
                    velto::Vector3 pEnd, int density);
  static velto::Vector3 CreateCurvePoint(velto::Vector3 pStart, velto::Vector3 pCenter,
                                         velto::Vector3 pEnd, float time);
  // What the scene view's overlay step does: the curve follows the balls.
  void OnSceneViewOverlay();

  // The scene view takes that step once a frame, on a tool that has its line renderer.
  void OnDrawSceneView() override;

  velto::Vector3 startPosition;
  velto::Vector3 endPosition;
  int density = 1;
  std::vector<velto::Vector3> sectionPoints;
  std::vector<velto::Handle<velto::SceneObject>> balls;
};
class BezierCurveLine : public BezierCurveLineComponent {};
