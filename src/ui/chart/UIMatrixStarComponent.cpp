/*
 * Turns attribute values into a filled star mesh, and section points into a sampled curve. For the
 * star, both RevertBuild overloads go through Revert, which stores the values and raises the
 * rebuild flag; OnEveryFrame then builds the mesh and leaves the callback to a later call. For the
 * curve, balls and section points are paired by index: OnSceneViewOverlay copies ball positions
 * into the points, and CreateCurveLine passes them to CreatePoints, which replaces the positions
 * in the line renderer.
 */
#include "ui/chart/UIMatrixStarComponent.h"

#include <cmath>

#include "velto/core/Log.h"
#include "velto/graphics/Primitives.h"
#include "velto/scene/SceneObject.h"
#include "velto/ui/Canvas.h"
#include "velto/ui/RectTransform.h"

using namespace velto;

namespace {

constexpr float kRadiansPerDegree = 0.017453292f;
constexpr int kWholeTurn = 360;
constexpr float kBallScale = 10;

}  // namespace

// RevertBuild is overloaded, so the casts to Five and Six select a version by its number of
// floats; the bare member pointer would be ambiguous.
void UIMatrixStarComponent::Describe(Class<UIMatrixStarComponent>& c) {
  using T = UIMatrixStarComponent;
  using Five = void (T::*)(float, float, float, float, float, Done);
  using Six = void (T::*)(float, float, float, float, float, float, Done);
  c.Base<ScriptBehaviour>()
      .Field("startDirection", &T::startDirection)
      .Field("attributes", &T::attributes)
      .Field("fullStrength", &T::fullStrength)
      .Field("rebuild", &T::rebuild)
      .Field("attrPercent", &T::attrPercent)
      .Method("RevertBuild(Attack, Defense, Skill, Speed, Auxiliary, callback)",
              static_cast<Five>(&T::RevertBuild))
      .Method("RevertBuild(attr1, attr2, attr3, attr4, attr5, attr6, callback)",
              static_cast<Six>(&T::RevertBuild))
      .Method("BuildMatrixStar", &T::BuildMatrixStar);
}

void UIMatrixStarComponent::RevertBuild(float Attack, float Defense, float Skill, float Speed,
                                        float Auxiliary, Done callback) {
  Revert({Attack, Defense, Skill, Speed, Auxiliary}, std::move(callback));
}

void UIMatrixStarComponent::RevertBuild(float attr1, float attr2, float attr3, float attr4,
                                        float attr5, float attr6, Done callback) {
  Revert({attr1, attr2, attr3, attr4, attr5, attr6}, std::move(callback));
}

// Values that are already shown change nothing, not even the callback. Fewer stored values than
// given count as different.
void UIMatrixStarComponent::Revert(std::vector<float> values, Done callback) {
  // The size test has to come first, since std::equal reads as many stored values as were given.
  // With six stored, five given values that equal the first five also count as shown.
  if (attrPercent && attrPercent->size() >= values.size() &&
      std::equal(values.begin(), values.end(), attrPercent->begin())) {
    return;
  }
  attrPercent = std::move(values);
  rebuild = true;
  // A callback still waiting from an earlier call is replaced here and does not run.
  rebuildCallback = std::move(callback);
  // On an inactive object the callback runs at once. The rebuild flag stays set, so the next
  // OnEveryFrame still builds the mesh.
  if (GetSceneObject().IsActiveInHierarchy()) return;
  // Taken first, so that a callback which sets new values keeps its own.
  std::exchange(rebuildCallback, {})();
}

float UIMatrixStarComponent::GetPercent(std::size_t spoke) const {
  return attrPercent && spoke < attrPercent->size() ? (*attrPercent)[spoke] : 1;
}

void UIMatrixStarComponent::OnEveryFrame() {
  if (rebuild) {
    BuildMatrixStar();
    rebuild = false;
  } else if (rebuildCallback) {
    std::exchange(rebuildCallback, {})();
  }
}

// Without attributes the mesh is empty.
void UIMatrixStarComponent::BuildMatrixStar() {
  const auto* rect = Cast<RectTransform>(&GetTransform());
  if (!_canvasRenderer) _canvasRenderer = GetComponent<MeshRenderer>();
  if (!_meshFilter) _meshFilter = _canvasRenderer;
  const float width = rect ? rect->GetRect().width : 0;
  const int spokes = static_cast<int>(attributes.size());
  // Whole degrees only: five spokes are 72 apart, while seven are 51 apart and leave 54 between
  // the last and the first.
  const int step = spokes > 0 ? kWholeTurn / spokes : 0;
  const Ref<Mesh> mesh = Make<Mesh>();
  MeshData& data = mesh->Edit();
  // Vertex 0 is the centre, so spoke i becomes vertex i + 1.
  data.positions.push_back({});
  for (int i = 0; i < spokes; ++i) {
    const float angle = static_cast<float>(step * i) * kRadiansPerDegree;
    const float cos = std::cos(angle);
    const float sin = std::sin(angle);
    // Turns startDirection clockwise: (0, 1) at 90 degrees becomes (1, 0). It is not normalized,
    // so its length scales the spokes too.
    const Vector3 direction(cos * startDirection.x + sin * startDirection.y,
                            cos * startDirection.y - sin * startDirection.x, 0);
    // With a start direction of length 1, attribute 50 of 100, width 200 and percent 0.5 end 50
    // units from the centre.
    data.positions.push_back(direction * attributes[i] / fullStrength * width * GetPercent(i));
  }
  data.colors.assign(data.positions.size(), Color32(255, 255, 255, 255));
  for (int k = 1; k <= spokes; ++k) {
    // The last triangle closes the ring at vertex 1: with five spokes it is (0, 5, 1).
    const auto next = static_cast<std::uint32_t>(k == spokes ? 1 : k + 1);
    data.indices.insert(data.indices.end(), {0, static_cast<std::uint32_t>(k), next});
  }
  _currentMesh = mesh;
  if (_meshFilter) _meshFilter->SetSharedMesh(mesh.Get());
  SortWithCanvas();
}

// Called at the end of each build, so changed canvas sorting is picked up by the next one. If no
// canvas draws itself, the renderer keeps its present sorting.
void UIMatrixStarComponent::SortWithCanvas() {
  if (!_canvasRenderer) return;
  const Canvas* canvas = Canvas::Find(GetSceneObject());
  while (canvas && !canvas->DrawsItself()) canvas = canvas->FindAbove();
  if (!canvas) return;
  _canvasRenderer->SetSortingLayerId(canvas->GetSortingLayerId());
  _canvasRenderer->SetSortingOrder(canvas->GetSortingOrder());
}

void BezierCurveLineComponent::Describe(Class<BezierCurveLineComponent>& c) {
  using T = BezierCurveLineComponent;
  c.Base<ScriptBehaviour>()
      .Field("startPosition", &T::startPosition)
      .Field("endPosition", &T::endPosition)
      .Field("density", &T::density)
      .Field("sectionPoints", &T::sectionPoints)
      .Field("balls", &T::balls, Stored)
      .Method("CreateControllBall", &T::CreateControllBall)
      .Method("ClearControllBall", &T::ClearControllBall)
      .Method("CreateCurveLine", &T::CreateCurveLine)
      .Method("CreatePoints(pStart, pCenters, pEnd, density)", &T::CreatePoints)
      .StaticMethod("CreateCurvePoint(pStart, pCenter, pEnd, time)", &T::CreateCurvePoint)
      .Method("OnSceneViewOverlay", &T::OnSceneViewOverlay);
}

// Ball i sits under this tool's parent at section point i, in the same local space
// OnSceneViewOverlay reads back. Clearing first keeps repeated calls from piling up balls.
void BezierCurveLineComponent::CreateControllBall() {
  ClearControllBall();
  Transform* parent = GetTransform().GetParent();
  for (std::size_t i = 0; i < sectionPoints.size(); ++i) {
    SceneObject& ball = CreatePrimitive(PrimitiveType::Sphere);
    ball.GetTransform().SetParent(parent, false);
    ball.GetTransform().SetLocalPosition(sectionPoints[i]);
    ball.GetTransform().SetLocalScale(Vector3(kBallScale));
    ball.SetName("Ball" + std::to_string(i));
    balls.emplace_back(&ball);
  }
}

void BezierCurveLineComponent::ClearControllBall() {
  for (const Handle<SceneObject>& ball : std::exchange(balls, {})) {
    // A ball may already have been destroyed elsewhere, which leaves its handle empty.
    if (ball) DestroyImmediate(ball.Get());
  }
}

void BezierCurveLineComponent::OnSceneViewOverlay() {
  // The two lists can differ in length, so both bound the loop. A point whose ball is gone keeps
  // its last position.
  for (std::size_t i = 0; i < balls.size() && i < sectionPoints.size(); ++i) {
    if (balls[i]) sectionPoints[i] = balls[i]->GetTransform().GetLocalPosition();
  }
  CreateCurveLine();
}

void BezierCurveLineComponent::OnDrawSceneView() {
  // Without this test, CreatePoints would log its error on every call.
  if (GetComponent<LineRenderer>()) OnSceneViewOverlay();
}

void BezierCurveLineComponent::CreateCurveLine() {
  CreatePoints(startPosition, sectionPoints, endPosition, density);
}

void BezierCurveLineComponent::CreatePoints(Vector3 pStart, const std::vector<Vector3>& pCenters,
                                            Vector3 pEnd, int density) {
  auto* line = GetComponent<LineRenderer>();
  if (!line) {
    Log::Error("[BezierCurveLine] '{0}' has no line renderer.", GetName());
    return;
  }
  std::vector<Vector3> points{pStart};
  const std::size_t count = pCenters.size();
  // Each segment takes a pulling point and the passed point after it. Three points A, B, C give
  // start-A-B and B-C-end; with only A and B, a straight line runs from B to the end.
  for (std::size_t c = 0; c < count; c += 2) {
    const Vector3 first = c == 0 ? pStart : pCenters[c - 1];
    const Vector3 last = c + 1 == count ? pEnd : pCenters[c + 1];
    for (int i = 0; i < density; ++i) {
      // Starts at 1 / density, not 0, because the segment's first point is already in the list:
      // density 4 gives 0.25, 0.5, 0.75 and 1.
      const float t = (1 / static_cast<float>(density)) * static_cast<float>(i + 1);
      points.push_back(CreateCurvePoint(first, pCenters[c], last, t));
    }
  }
  points.push_back(pEnd);
  line->SetPositionCount(static_cast<int>(points.size()));
  line->SetPositions(std::move(points));
}

// The three weights add up to 1 for any time. At 0.5 they are 0.25, 0.5 and 0.25, so (0, 0), (10,
// 20), (20, 0) give (10, 10).
Vector3 BezierCurveLineComponent::CreateCurvePoint(Vector3 pStart, Vector3 pCenter, Vector3 pEnd,
                                                   float time) {
  const float rest = 1 - time;
  return rest * rest * pStart + 2 * time * rest * pCenter + time * time * pEnd;
}
