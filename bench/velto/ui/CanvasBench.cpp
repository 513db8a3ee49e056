/*
 * Measures a canvas on which nothing changes, one on which a single image moves, and the repeated
 * layout of a text. The still frame is also a check: it reads the global gather and draw counters
 * before and after the timed loop, and reports an error when the canvas was gathered again or took
 * too many draw calls.
 */
#include "Bench.h"
#include "support/TestFiles.h"
#include "velto/Engine.h"
#include "velto/graphics/Graphics.h"
#include "velto/graphics/Sprite.h"
#include "velto/ui/Canvas.h"
#include "velto/ui/CanvasBatcher.h"
#include "velto/ui/Image.h"
#include "velto/ui/Text.h"

namespace {

using namespace velto;

constexpr int kMaxDrawCalls = 3;

// A canvas with a grid of small images, all cut from one texture.
std::vector<ui::Image*> MakeGrid(int count) {
  Transform& canvas = SceneObject::Create("Canvas").AddComponent<Canvas>().GetTransform();
  const auto atlas = Make<Texture2D>(64, 64);
  std::vector<ui::Image*> images;
  for (int i = 0; i < count; ++i) {
    auto& image = SceneObject::Create("Image", &canvas).AddComponent<ui::Image>();
    // The column i % 8 gives left edges from 0 to 56, so the 8-wide cuts stay inside the 64-wide
    // texture; image 9 starts at 8.
    image.SetSprite(Sprite::Create(*atlas, {i % 8 * 8.0f, 0, 8, 8}).Get());
    image.GetRectTransform().SetSizeDelta({2, 2});
    // Steps of 2 match the size of 2, so neighbours touch without overlapping. Image 33 is in
    // column 1 and row 1 and lands at (-30, -30).
    image.GetRectTransform().SetAnchoredPosition(Vector2(i % 32 - 16, i / 32 - 16) * 2.0f);
    images.push_back(&image);
  }
  return images;
}

void StillFrame(benchmark::State& state, int graphics) {
  Engine engine(MakeTestOptions());
  MakeGrid(graphics);
  // Building the canvas for the first time must not count as a rebuild, so these frames pass
  // before the counters are read.
  for (int warmUp = 0; warmUp < 3; ++warmUp) engine.Step();
  const std::int64_t gathersBefore = ui::CanvasBatcher::GetGatherCount();
  const std::int64_t drawsBefore = Graphics::GetDrawCallCount();
  {
    const bench::AllocationCounter allocations(state, 0);
    for (auto _ : state) engine.Step();
  }
  const std::int64_t rebuilds = ui::CanvasBatcher::GetGatherCount() - gathersBefore;
  // Rebuilds are a total for the run, while draw calls are a mean per frame, rounded down: 35
  // draws in 10 frames give 3.
  const std::int64_t draws = (Graphics::GetDrawCallCount() - drawsBefore) / state.iterations();
  state.counters["rebuilds"] = rebuilds;
  state.counters["draw calls"] = draws;
  if (rebuilds > 0 || draws > kMaxDrawCalls) state.SkipWithError("a still canvas did too much");
}

void MoveOne(benchmark::State& state) {
  Engine engine(MakeTestOptions());
  RectTransform& moving = MakeGrid(1000).front()->GetRectTransform();
  engine.Step();
  const bench::AllocationCounter allocations(state);
  for (auto _ : state) {
    // The first image starts at (-32, -32), so negation sends it to (32, 32) and back, a real
    // change in each iteration.
    moving.SetAnchoredPosition(-moving.GetAnchoredPosition());
    Canvas::RebuildAll();
  }
}

void LayOutText(benchmark::State& state) {
  Engine engine(MakeTestOptions());
  auto& text = SceneObject::Create("Text").AddComponent<ui::Text>();
  text.GetRectTransform().SetSizeDelta({400, 1000});
  std::string words;
  // Each piece has 25 characters, 7 of them in tags, so 40 pieces make 1,000.
  for (int i = 0; i < 40; ++i) words += "格斗游戏 <b>Fight</b> again! ";
  text.SetText(words);
  text.GetGeometry();
  for (auto _ : state) {
    // The text stays the same, so this mark is what asks for a new layout.
    text.MarkGeometryDirty();
    text.GetGeometry();
  }
}

const bench::Figure kStillLarge("ui/a frame of a still canvas, 1,000 graphics",
                                [](benchmark::State& state) { StillFrame(state, 1000); });
const bench::Figure kStillSmall("ui/a frame of a still canvas, 10 graphics",
                                [](benchmark::State& state) { StillFrame(state, 10); });
const bench::Figure kMove("ui/rebuild after one of 1,000 graphics moved", MoveOne);
const bench::Figure kText("ui/lay out 1,000 characters", LayOutText);

}  // namespace
