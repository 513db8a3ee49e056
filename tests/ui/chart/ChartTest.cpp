/*
 * Tests the star chart's mesh, callbacks and sorting, and the curve component that feeds a line
 * renderer. ChartTest builds charts in C++ and reads their meshes without drawing, while
 * ChartPixelsTest loads one from a template and checks pixels. Chart changes take effect in later
 * frames, so these tests run frames between setting values and looking at the result.
 */
#include "support/LuaTest.h"
#include "ui/chart/UIMatrixStarComponent.h"
#include "velto/graphics/LineRenderer.h"
#include "velto/scene/SceneObject.h"
#include "velto/ui/Canvas.h"
#include "velto/ui/RectTransform.h"
#include "velto/ui/UITest.h"

namespace {

using namespace velto;

class ChartTest : public LuaTest {
 protected:
  UIMatrixStarComponent& MakeChart(int spokes) {
    SceneObject& object = SceneObject::Create("Chart");
    object.AddComponent<RectTransform>().SetSizeDelta({200, 200});
    object.AddComponent<MeshRenderer>();
    auto& chart = object.AddComponent<UIMatrixStarComponent>();
    // The number of attributes decides how many spokes the chart has; zero is allowed and tested
    // below.
    chart.attributes.assign(spokes, 100);
    return chart;
  }

  static std::vector<Vector3> Vertices(const UIMatrixStarComponent& chart) {
    return chart.GetComponent<MeshRenderer>()->GetSharedMesh()->GetData().positions;
  }
};

TEST_F(ChartTest, AHalfStrengthChartHasItsSpokesClockwiseFromUp) {
  UIMatrixStarComponent& chart = MakeChart(5);
  int calls = 0;
  chart.RevertBuild(0.5f, 0.5f, 0.5f, 0.5f, 0.5f, [&] { ++calls; });
  // Repeating the values must neither run this callback nor displace the first one, so the count
  // ends at 1 and not at 10 or 11.
  chart.RevertBuild(0.5f, 0.5f, 0.5f, 0.5f, 0.5f, [&] { calls += 10; });  // the same values
  Frames();
  // The first frame builds the mesh, but the callback waits for the second.
  EXPECT_EQ(calls, 0);
  const std::vector<Vector3> vertices = Vertices(chart);
  ASSERT_EQ(vertices.size(), 6u);
  // Vertex 0 is the middle, and spoke i is vertex i + 1.
  EXPECT_EQ(vertices[0], Vector3());
  for (int i = 0; i < 5; ++i) {
    const float angle = 72.0f * static_cast<float>(i) * 0.017453292f;
    // A value of 0.5 on a side of 200 gives a spoke of 100. Sine for x and cosine for y start at
    // the top and go clockwise: spoke 1, at 72 degrees, ends near (95.1, 30.9).
    EXPECT_NEAR(vertices[i + 1].x, 100 * std::sin(angle), 1e-3f) << i;
    EXPECT_NEAR(vertices[i + 1].y, 100 * std::cos(angle), 1e-3f) << i;
  }
  // A fan around the middle, whose last triangle closes the shape by going back to vertex 1.
  EXPECT_THAT(chart.GetComponent<MeshRenderer>()->GetSharedMesh()->GetData().indices,
              testing::ElementsAre(0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 1));
  Frames();
  EXPECT_EQ(calls, 1);

  // A count that does not match the attributes must still lead to the callback, or a script
  // waiting for it would hang.
  chart.RevertBuild(0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, [&] { ++calls; });  // six against five
  Frames(2);
  EXPECT_EQ(calls, 2);
}

TEST_F(ChartTest, AHiddenChartCallsBackAtOnceAndACallbackMaySetNewValues) {
  UIMatrixStarComponent& chart = MakeChart(6);
  Frames();
  chart.GetSceneObject().SetActive(false);
  std::vector<std::string> calls;
  chart.RevertBuild(1, 1, 1, 1, 1, 1, [&] {
    calls.push_back("first");
    // Called from within a callback, so the chart must have let go of the first callback before it
    // runs it, or the second would be lost.
    chart.RevertBuild(0.2f, 1, 1, 1, 1, 1, [&] { calls.push_back("second"); });
  });
  // No frame has run since the chart was hidden, so both calls came from inside RevertBuild.
  EXPECT_THAT(calls, testing::ElementsAre("first", "second"));
  chart.GetSceneObject().SetActive(true);
  chart.RevertBuild(0.5f, 1, 1, 1, 1, 1, [&] {
    calls.push_back("third");
    chart.RevertBuild(0.7f, 1, 1, 1, 1, 1, [&] { calls.push_back("fourth"); });
  });
  // Leaves time for two builds in turn, as the fourth callback is set by the third.
  Frames(4);
  EXPECT_THAT(calls, testing::ElementsAre("first", "second", "third", "fourth"));
  // The mesh shows the value set inside the callback, 0.7 * 200 = 140, and not the 0.5 that came
  // before it.
  EXPECT_NEAR(Vertices(chart)[1].y, 0.7f * 200, 1e-3f);

  UIMatrixStarComponent& empty = MakeChart(0);
  bool called = false;
  empty.RevertBuild(1, 1, 1, 1, 1, [&] { called = true; });
  Frames(2);
  EXPECT_TRUE(called);
  // Without spokes the mesh keeps its middle vertex alone, and the callback still comes.
  EXPECT_THAT(Vertices(empty), testing::ElementsAre(Vector3()));
}

TEST_F(ChartTest, AChartSortsAsTheCanvasThatDrawsIt) {
  Run(R"(Velto.SortingLayer.names = {"Default", "Windows"})");
  SceneObject& root = SceneObject::Create("Canvas");
  root.AddComponent<Canvas>();
  SceneObject& window = SceneObject::Create("Window", &root.GetTransform());
  auto& sorting = window.AddComponent<Canvas>();
  sorting.SetOverrideSorting(true);
  sorting.SetSortingLayerName("Windows");
  sorting.SetSortingOrder(7);
  SceneObject& panel = SceneObject::Create("Panel", &window.GetTransform());
  panel.AddComponent<Canvas>().SetSortingOrder(3);  // drawn as a part of the window's
  UIMatrixStarComponent& chart = MakeChart(5);
  // The chart hangs two canvases deep. The panel's does not override sorting, so its order of 3 is
  // passed over and the window's layer and order of 7 apply.
  chart.GetTransform().SetParent(&panel.GetTransform(), false);
  Frames();
  const auto* renderer = chart.GetComponent<MeshRenderer>();
  EXPECT_EQ(renderer->GetSortingLayerName(), "Windows");
  EXPECT_EQ(renderer->GetSortingOrder(), 7);
}

using ChartPixelsTest = UITest;

TEST_F(ChartPixelsTest, AChartFromATemplateFillsItsShapeInTheCanvas) {
  AddResources(
      {{"green.material", R"({"class": "Material", "shader": "shaders/Velto/Unlit",
                                       "colors": {"_Color": [0, 1, 0, 1]}})"},
       {"chart.template", R"({"components": [{"class": "RectTransform", "sizeDelta": [80, 80]},
                  {"class": "MeshRenderer", "sharedMaterials": ["green"]},
                  {"class": "UIMatrixStar", "attributes": [100, 100, 100, 100, 100]}]})"}});
  // The canvas is drawn through the test's camera, and the last argument shows that a script may
  // pass nil for the callback.
  Run(R"(
    canvas.renderMode, canvas.camera = Velto.RenderMode.Camera, camera
    chart = Velto.Object.Instantiate(Velto.Resources.Load("chart", Velto.SceneObject), canvas.transform)
    BasicTool.UpdateMatrixStar(chart, 0.5, 0.5, 0.5, 0.5, 0.5, nil)
  )");
  Frames();
  // Spokes of 40 pixels from the middle: up, and at 72 degrees to the upper left.
  EXPECT_EQ(ColorsAt({{100, 50}, {100, 86}, {100, 93}, {67, 60}, {58, 50}}), "GG.G.");
}

// With the scene view shown, the curve follows its balls every frame.
class CurveTest : public ChartTest {
 protected:
  void Configure(EngineOptions& options) override { options.sceneView = true; }
};

TEST_F(CurveTest, ABezierLineGoesThroughItsOddSectionPoints) {
  SceneObject& parent = SceneObject::Create("Parent");
  SceneObject& object = SceneObject::Create("Line", &parent.GetTransform());
  auto& line = object.AddComponent<LineRenderer>();
  auto& curve = object.AddComponent<BezierCurveLineComponent>();
  curve.endPosition = {3, 0, 0};
  curve.sectionPoints = {{1, 1, 0}, {2, 0, 0}};
  // Two steps for each curve, so it has one point halfway between its ends.
  curve.density = 2;
  curve.CreateCurveLine();
  // The first section point only pulls the line and the second lies on it: halfway from 0 to 2 the
  // curve is at 0.5 * (1, 1) + 0.25 * (2, 0) = (1, 0.5).
  EXPECT_THAT(line.GetPositions(), testing::ElementsAre(Vector3(0, 0, 0), Vector3(1, 0.5f, 0),
                                                        Vector3(2, 0, 0), Vector3(3, 0, 0)));
  curve.sectionPoints = {{1, 1, 0}};
  curve.CreateCurveLine();
  // With a single section point the curve runs straight to the end position: 0.5 * (1, 1) + 0.25 *
  // (3, 0) = (1.25, 0.5).
  EXPECT_THAT(line.GetPositions(),
              testing::ElementsAre(Vector3(0, 0, 0), Vector3(1.25f, 0.5f, 0), Vector3(3, 0, 0),
                                   Vector3(3, 0, 0)));  // the end twice

  curve.CreateControllBall();
  ASSERT_EQ(curve.balls.size(), 1u);
  EXPECT_EQ(curve.balls[0]->GetName(), "Ball0");
  EXPECT_EQ(curve.balls[0]->GetTransform().GetParent(), &parent.GetTransform());
  curve.balls[0]->GetTransform().SetLocalPosition({1.5f, 2, 0});
  Frames();
  // The ball is a sibling of the line, so its local position can be taken over as the section
  // point.
  EXPECT_EQ(curve.sectionPoints[0], Vector3(1.5f, 2, 0));
  EXPECT_EQ(line.GetPositions()[2], Vector3(3, 0, 0));
  curve.ClearControllBall();
  // The line's own object is the one child left.
  EXPECT_EQ(parent.GetTransform().GetChildCount(), 1);

  auto& bare = SceneObject::Create("Bare").AddComponent<BezierCurveLineComponent>();
  Frames(2);  // which the scene view leaves alone
  bare.CreateCurveLine();
  // Exactly one error, from the explicit call; the frames before it reported nothing.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("has no line renderer")));
}

}  // namespace
