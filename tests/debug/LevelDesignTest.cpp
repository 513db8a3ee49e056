// The level-design components, drawing into the scene view of a headless engine.
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "battle/collision/ObstructRect.h"
#include "debug/DebugClasses.h"
#include "debug/EditorHelpBall.h"
#include "debug/EditorMapGird.h"
#include "debug/EditorMovePathCanvas.h"
#include "scripting/startup/BindVelto.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"
#include "velto/Engine.h"
#include "velto/core/Quaternion.h"
#include "velto/graphics/SceneView.h"
#include "velto/scene/SceneObject.h"
#include "velto/scene/Transform.h"

namespace {

using namespace velto;
using testing::ElementsAre;
using testing::IsEmpty;
using Line = std::pair<Vector3, Vector3>;

const Color32 kGreen(0, 255, 0), kYellow(255, 235, 4), kWhite(255, 255, 255);

// Draws one line in whatever colour and matrix it is given, then spoils both for the next one.
class Scribble : public ScriptBehaviour {
 public:
  void OnDrawSceneView() override {
    SceneView::DrawLine({0, 0, 0}, {1, 0, 0});
    SceneView::SetColor(Color(1, 0, 0, 1));
    SceneView::SetMatrix(Trs({5, 5, 5}, Quaternion(), {3, 3, 3}));
  }
};

// The switch is a template argument because the engine is a member, built from Options() before
// the constructor's body or a test could set anything.
template <bool kSceneView>
class SceneViewTest : public testing::Test {
 protected:
  // The members are built before this body runs, so the classes are registered with the engine
  // already there.
  SceneViewTest() {
    BindVelto::GetBindList().Register();
    ClassList list;
    AddDebugClasses(list);
    list.Script<Scribble>().Stored<ObstructRectWrapper>().Register();
  }
  // An error logged in a test fails it even if all its own checks pass.
  ~SceneViewTest() override { EXPECT_THAT(log_.TakeErrors(), IsEmpty()); }

  static EngineOptions Options() {
    EngineOptions options = MakeTestOptions();
    options.sceneView = kSceneView;
    return options;
  }

  // The lines of the last frame in one colour.
  static std::vector<Line> LinesIn(Color32 color) {
    std::vector<Line> found;
    const std::vector<SceneView::Vertex>& vertices = SceneView::GetLines();
    // Two vertices in a row make one line, judged by the colour of its first. Comparing i + 1
    // keeps an empty list from underflowing, as size() - 1 would.
    for (std::size_t i = 0; i + 1 < vertices.size(); i += 2) {
      if (vertices[i].color == color)
        found.emplace_back(vertices[i].position, vertices[i + 1].position);
    }
    return found;
  }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) engine_.Step();
  }

  // The capture is declared before the engine, so it is already listening while the engine starts
  // and outlives it.
  LogCapture log_;
  Engine engine_{Options()};
};

using LevelDesignTest = SceneViewTest<true>;
using WithoutSceneView = SceneViewTest<false>;

TEST_F(LevelDesignTest, TheGridHasItsAxesAndARangeOnlyWhenBothSidesAreSet) {
  const std::tuple<float, float, std::size_t> cases[] = {
      {10, 5, 4}, {10, 0, 0}, {0, 5, 0}, {-1, -1, 0}};
  for (const auto& [x, z, greenLines] : cases) {
    SceneObject& map = SceneObject::Create("Map");
    map.GetTransform().SetPosition({40, 7, 40});  // the grid stays on the world's ground
    auto& grid = map.AddComponent<EditorMapGird>();
    grid.rangeX = x;
    grid.rangeZ = z;
    Frames();
    EXPECT_EQ(LinesIn(kGreen).size(), greenLines) << x << " " << z;
    // Lines at the whole numbers from -99 to 99 make 199 each way, and the two coloured axes bring
    // the total to 400 before any range.
    EXPECT_EQ(SceneView::GetLines().size() / 2, 199 * 2 + 2 + greenLines);
    // The map goes at once, or its grid would add its lines to the next case's count.
    DestroyImmediate(&map);
  }
  SceneObject::Create("Chapter").AddComponent<EditorChapterMapGird>().rangeX = 3;
  Frames();
  EXPECT_THAT(LinesIn(Color32(0, 0, 255)), ElementsAre(Line({0, 0, -100}, {0, 0, 100})));
  EXPECT_THAT(LinesIn(Color32(255, 0, 0)), ElementsAre(Line({-100, 0, 0}, {100, 0, 0})));
  float farthest = 0;
  for (const auto& [from, to] : LinesIn(Color32(128, 128, 128)))
    farthest = std::max(farthest, from.x);
  EXPECT_EQ(farthest, 99);
}

TEST_F(LevelDesignTest, ACircleFollowsItsObjectAndEndsForAnyStep) {
  SceneObject& ball = SceneObject::Create("Ball");
  Transform& transform = ball.GetTransform();
  transform.SetPosition({3, 1, 0});
  transform.SetRotation(FromEuler({30, 90, 0}));
  transform.SetLocalScale({2, 1, 2});
  auto& circle = ball.AddComponent<EditorHelpBall>();
  Frames();
  const std::vector<Line> lines = LinesIn(kYellow);
  ASSERT_EQ(lines.size(), 126u);
  // The outline starts at the local point (1, 0, 0), taken through the object's position, rotation
  // and scale.
  EXPECT_LT(glm::length(lines.front().first - transform.TransformPoint({1, 0, 0})), 1e-5f);
  EXPECT_EQ(lines.back().second, lines.front().first);  // closed

  // A step of zero, below zero or NaN would never get round the circle, so nothing is drawn. A
  // step of 1e-7 would need about 63 million lines and is held to 10000.
  const std::pair<float, std::size_t> steps[] = {
      {0.0f, 0}, {-1.0f, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}, {1e-7f, 10000}};
  for (const auto& [step, count] : steps) {
    circle.m_Theta = step;
    Frames();
    EXPECT_EQ(LinesIn(kYellow).size(), count) << step;
  }
}

TEST_F(LevelDesignTest, EachComponentStartsInWhiteWithTheIdentity) {
  SceneObject& first = SceneObject::Create("First");
  first.AddComponent<Scribble>();
  SceneObject::Create("Second").AddComponent<Scribble>();
  first.AddComponent<EditorPointRange>();
  Frames();
  // Had the first Scribble's matrix carried over, the second line would run from (5, 5, 5) to (8,
  // 5, 5), and in red.
  EXPECT_THAT(LinesIn(kWhite), ElementsAre(Line({0, 0, 0}, {1, 0, 0}), Line({0, 0, 0}, {1, 0, 0})));
  EXPECT_EQ(LinesIn(kYellow).size(), 126u);
}

TEST_F(LevelDesignTest, APathKeepsOneMarkerAPointAmongItsOwnChildren) {
  // Two paths of one name, one of which has a hidden marker already.
  std::vector<EditorMovePathCanvas*> paths;
  for (int i = 0; i < 2; ++i) {
    auto& path = SceneObject::Create("Path").AddComponent<EditorMovePathCanvas>();
    path.pathPoints = {{0, 1, 0}, {4, 2, 0}, {4, 3, 4}};
    paths.push_back(&path);
  }
  // The second path must take this inactive child as its marker 1. A search among active objects
  // only would miss it and make a fourth child.
  SceneObject& hidden = SceneObject::Create("1", &paths[1]->GetTransform());
  hidden.SetActive(false);
  Frames(3);
  // Three points give two lines, so two paths give four. Running several frames shows that markers
  // are not made again each time.
  EXPECT_EQ(LinesIn(kYellow).size(), 4u);
  for (EditorMovePathCanvas* path : paths) {
    Transform& root = path->GetTransform();
    ASSERT_EQ(root.GetChildCount(), 3);
    for (int i = 0; i < 3; ++i) {
      const Transform* marker = root.Find(std::to_string(i));
      ASSERT_TRUE(marker) << i;
      EXPECT_EQ(marker->GetPosition(), path->pathPoints[i]);
    }
  }

  EditorMovePathCanvas& path = *paths[0];
  Transform& root = path.GetTransform();
  EXPECT_EQ(root.Find("0")->GetLocalScale(), Vector3(0.5f));
  // The two sides follow each other: a missing marker is made anew at its point, while a marker
  // that was moved carries its point along.
  DestroyImmediate(&root.Find("1")->GetSceneObject());
  root.Find("2")->SetPosition({6, 3, 6});
  Frames();
  EXPECT_EQ(root.Find("1")->GetPosition(), Vector3(4, 2, 0));
  EXPECT_EQ(path.pathPoints[2], Vector3(6, 3, 6));

  // Points and markers are compared with no frame between, so resetY has to change both itself.
  // Were only the points lowered, the markers would still hold the old heights, which the points
  // follow.
  path.resetY();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(path.pathPoints[i].y, 0) << i;
    EXPECT_EQ(root.Find(std::to_string(i))->GetPosition(), path.pathPoints[i]);
  }
}

// A stage's wall shows its outline where it stands now, in the plane facing the fighters.
TEST_F(LevelDesignTest, AWallShowsItsOutline) {
  SceneObject& wall = SceneObject::Create("Wall");
  auto& rect = wall.AddComponent<ObstructRectWrapper>();
  rect.Width = 2;
  rect.Height = 3;
  Frames();
  wall.GetTransform().SetPosition({10, 1, 5});
  Frames();
  // Width reaches to both sides of the position, 10 - 2 to 10 + 2, while Height is counted up from
  // it, 1 to 1 + 3. The earlier frame, drawn before the move, must leave no lines behind.
  EXPECT_THAT(LinesIn(kGreen),
              ElementsAre(Line({8, 1, 5}, {12, 1, 5}), Line({12, 1, 5}, {12, 4, 5}),
                          Line({12, 4, 5}, {8, 4, 5}), Line({8, 4, 5}, {8, 1, 5})));
}

// The components are then as good as absent.
TEST_F(WithoutSceneView, NothingIsDrawnAndNoMarkerIsMade) {
  SceneObject& map = SceneObject::Create("Map");
  map.AddComponent<EditorMapGird>();
  map.AddComponent<EditorHelpBall>();
  map.AddComponent<EditorMovePathCanvas>().pathPoints = {{0, 0, 0}, {1, 0, 0}};
  Frames(2);
  // A line drawn directly, without a component, is dropped as well.
  SceneView::DrawLine({0, 0, 0}, {1, 1, 1});
  EXPECT_THAT(SceneView::GetLines(), IsEmpty());
  EXPECT_EQ(map.GetTransform().GetChildCount(), 0);
}

}  // namespace
