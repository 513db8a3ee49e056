// The debug overlay over a headless engine's frame, fed by replayed input.
#include <imgui.h>

#include <algorithm>
#include <climits>

#include "support/EngineTest.h"
#include "velto/device/Input.h"
#include "velto/graphics/Camera.h"
#include "velto/graphics/Graphics.h"
#include "velto/graphics/MeshRenderer.h"
#include "velto/graphics/Primitives.h"
#include "velto/graphics/Texture2D.h"
#include "velto/overlay/LogList.h"
#include "velto/overlay/Overlay.h"
#include "velto/scene/SceneObject.h"

namespace {

using namespace velto;

// Keeps the finished frame, which only end-of-frame tasks can read.
class FrameKeeper : public ScriptBehaviour {
 public:
  void OnEnabled() override { StartTask(Keep()); }
  Ref<Texture2D> frame;

 private:
  Task Keep() {
    for (;;) {
      co_await EndOfFrame{};
      frame = Graphics::CaptureScreen();
    }
  }
};

class OverlayTest : public EngineTest {
 protected:
  OverlayTest() {
    panel_ = Overlay::AddPanel([this] {
      ImGui::SetNextWindowPos({10, 10});
      ImGui::SetNextWindowSize({200, 100});
      ImGui::Begin("Tools");
      if (ImGui::Button("Press", {180, 60})) ++presses_;
      taken_ = Overlay::TakesPointer();
      ImGui::End();
    });
  }
  ~OverlayTest() override { Overlay::RemovePanel(panel_); }

  int panel_ = 0;
  int presses_ = 0;
  bool taken_ = false;
};

TEST_F(OverlayTest, AReplayedTapPressesAButtonThatTheFrameShows) {
  const auto& keeper = SceneObject::Create("Keeper").AddComponent<FrameKeeper>();
  Frames(2);
  const Ref<Texture2D> screen = keeper.frame;
  ASSERT_TRUE(screen);
  const Color32 button(screen->GetPixel(100, 720 - 60));
  EXPECT_GT(button.b, button.r + 40);  // the toolkit's blue
  EXPECT_EQ(Color32(screen->GetPixel(600, 300)), Color32(0, 0, 0));

  Input::Inject("touch down 0 100 660");
  Frames();
  EXPECT_TRUE(taken_);
  Input::Inject("touch up 0 100 660");
  Frames();
  EXPECT_EQ(presses_, 1);
  Input::Inject("touch down 0 600 300");
  Frames();
  EXPECT_FALSE(taken_);
  Input::Inject("touch up 0 600 300");
  Frames();
  EXPECT_EQ(presses_, 1);
}

// The next frame's camera finds the screen's depths cleared: a sheet that moved back still shows.
TEST_F(OverlayTest, TheNextFrameDrawsOverClearedDepths) {
  auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
  camera.GetTransform().SetPosition({0, 0, -10});
  camera.SetBackgroundColor(Color::Black());
  auto& sheet = *CreatePrimitive(PrimitiveType::Quad).GetComponent<MeshRenderer>();
  sheet.GetTransform().SetLocalScale(Vector3(40));
  const Ref<Material> paint = Material::Create(kUnlitShader);
  paint->SetColor(Color::Red());
  sheet.SetSharedMaterial(paint.Get());
  const auto& keeper = SceneObject::Create("Keeper").AddComponent<FrameKeeper>();
  Frames(2);
  EXPECT_EQ(Color32(keeper.frame->GetPixel(900, 300)), Color32(255, 0, 0));

  sheet.GetTransform().SetPosition({0, 0, 5});
  paint->SetColor(Color::Green());
  Frames();
  EXPECT_EQ(Color32(keeper.frame->GetPixel(900, 300)), Color32(0, 255, 0));
}

// A panel that throws leaves its window open; the frame still ends and the next one draws.
TEST_F(OverlayTest, AFailingPanelCostsOnlyItsOwnWindow) {
  const int failing = Overlay::AddPanel([] {
    ImGui::Begin("Broken");
    throw Error("no more");
  });
  Frames(2);
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("no more")));
  Overlay::RemovePanel(failing);
  Frames();
  EXPECT_EQ(TakeErrors().size(), 0u);
}

// Closing the last panel with a tap gives the pointer back to the game at once.
TEST_F(OverlayTest, WithoutPanelsTheOverlayTakesNothing) {
  Frames();
  Input::Inject("touch down 0 100 660");
  Frames();
  EXPECT_TRUE(Overlay::TakesPointer());
  Overlay::RemovePanel(panel_);
  Frames();
  Input::Inject("touch up 0 100 660");
  Frames();
  Input::Inject("touch down 0 100 660");
  Frames();
  EXPECT_FALSE(Overlay::TakesPointer());
}

// A panel may remove another, whose owner may then be gone: the removed one does not run again,
// and one that removes itself runs to its end.
TEST_F(OverlayTest, APanelRemovedInTheFrameRunsNoMore) {
  int own = 0, later = 0, runs = 0;
  own = Overlay::AddPanel([&, text = std::string("still here")] {
    Overlay::RemovePanel(own);
    EXPECT_EQ(text, "still here");
  });
  const int remover = Overlay::AddPanel([&] {
    ++runs;
    Overlay::RemovePanel(later);
  });
  later = Overlay::AddPanel([] { ADD_FAILURE() << "a removed panel ran"; });
  Frames(2);
  EXPECT_EQ(runs, 2);
  Overlay::RemovePanel(remover);
}

// How many pixels of the screen, or of its lowest rows, are near white, as the viewer's info lines
// are.
int CountWhite(const Texture2D& screen, int rows = INT_MAX) {
  int white = 0;
  for (int y = 0; y < std::min(rows, screen.GetHeight()); ++y) {
    for (int x = 0; x < screen.GetWidth(); ++x) {
      const Color32 pixel(screen.GetPixel(x, y));
      white += pixel.r > 200 && pixel.g > 200 && pixel.b > 200;
    }
  }
  return white;
}

// A logged line shows as it was written, marks that the toolkit reads in a label included.
TEST_F(OverlayTest, TheLogViewerShowsALineAsItStands) {
  Overlay::RemovePanel(panel_);
  const auto& keeper = SceneObject::Create("Keeper").AddComponent<FrameKeeper>();
  const auto whiteWith = [&](const std::string& line) {
    LogList list;
    LogPanel panel(list, "");
    panel.Show();
    if (!line.empty()) Log::Info("{0}", line);
    Frames(2);
    return CountWhite(*keeper.frame);
  };
  whiteWith("");  // the window's first frames differ
  const int without = whiteWith("");
  EXPECT_GT(whiteWith("##" + std::string(40, 'W')), without + 400);
}

// The text of the selected line shows below the list, until the list lets that line go.
TEST_F(OverlayTest, TheLogViewerForgetsASelectedLineThatTheListDrops) {
  constexpr int kBelowTheList = 230;
  Overlay::RemovePanel(panel_);
  const auto& keeper = SceneObject::Create("Keeper").AddComponent<FrameKeeper>();
  LogList list;
  LogPanel panel(list, "");
  panel.Show();
  Log::Info("the oldest line");
  Frames(2);
  const int unselected = CountWhite(*keeper.frame, kBelowTheList);
  Input::Inject("touch down 0 100 580");  // on the first line
  Frames();
  Input::Inject("touch up 0 100 580");
  Frames(2);
  EXPECT_GT(CountWhite(*keeper.frame, kBelowTheList), unselected + 100);
  for (std::size_t at = 0; at < LogList::kMostLines; ++at) Log::Info("line {0}", at);
  Frames(2);
  EXPECT_LT(CountWhite(*keeper.frame, kBelowTheList), unselected + 20);
}

// A frame may hold more vertices than 16-bit indices reach: the toolkit then starts its indices
// anew from a later vertex, and what follows still lands where it was drawn.
TEST_F(OverlayTest, AFrameOfMoreThan65536VerticesDrawsItsLastShapes) {
  constexpr int kSpecks = 17'000;  // four vertices each
  const auto& keeper = SceneObject::Create("Keeper").AddComponent<FrameKeeper>();
  const int crowd = Overlay::AddPanel([] {
    ImDrawList& list = *ImGui::GetForegroundDrawList();
    for (int i = 0; i < kSpecks; ++i) list.AddRectFilled({1, 700}, {2, 701}, IM_COL32_WHITE);
    list.AddRectFilled({900, 300}, {1000, 400}, IM_COL32(255, 0, 0, 255));
  });
  Frames(2);
  Overlay::RemovePanel(crowd);
  ASSERT_TRUE(keeper.frame);
  EXPECT_EQ(Color32(keeper.frame->GetPixel(950, 720 - 350)), Color32(255, 0, 0));
}

}  // namespace
