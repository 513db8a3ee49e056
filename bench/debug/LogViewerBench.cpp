/*
 * Measures the cost of a LogViewer in two ways: for each line written while the viewer is not
 * shown, against writing with no viewer at all, and for each frame while it shows a very long
 * list, against a short one. Every run makes its own Scene and so starts from a new engine.
 */
#include "Bench.h"
#include "debug/DebugClasses.h"
#include "debug/LogViewer.h"
#include "support/TestFiles.h"
#include "velto/Engine.h"
#include "velto/overlay/LogList.h"
#include "velto/scene/SceneObject.h"

using namespace velto;

namespace {

// The lines are drained as a frame would, every so many.
constexpr int kLinesPerFrame = 256;

// The engine is a member with an initializer, so it already exists when the constructor's body
// registers the classes.
struct Scene {
  Scene() {
    ClassList list;
    AddDebugClasses(list);
    list.Register();
  }
  Engine engine{MakeTestOptions()};
};

void LineWithHiddenViewer(benchmark::State& state) {
  Scene scene;
  LogViewer& viewer = SceneObject::Create("Viewer").AddComponent<LogViewer>();
  scene.engine.Step();
  int lines = 0;
  for (auto _ : state) {
    Log::Write(LogLevel::Info, "a line that the viewer keeps");
    // Drains at the 256th line, the 512th and so on; otherwise the captured lines would pile up
    // for as long as the benchmark runs.
    if (++lines % kLinesPerFrame == 0) viewer.GetList().Take();
  }
  // Takes the rest: after 1,000 lines the last drain was at 768, and 232 are left.
  viewer.GetList().Take();
}

void LineWithoutViewer(benchmark::State& state) {
  Scene scene;
  scene.engine.Step();
  for (auto _ : state) Log::Write(LogLevel::Info, "a line that the viewer keeps");
}

// A shown viewer over `lines` lines, of which `distinct` differ.
void FrameOfShownViewer(benchmark::State& state, int lines, int distinct) {
  Scene scene;
  LogViewer& viewer = SceneObject::Create("Viewer").AddComponent<LogViewer>();
  // Drops whatever was captured before, so that only the lines written below count.
  viewer.GetList().Clear();
  // With 100,000 lines and 10,000 distinct, each text comes ten times.
  for (int at = 0; at < lines; ++at)
    Log::Write(LogLevel::Info, "line " + std::to_string(at % distinct));
  viewer.Show();
  // The first frame after the flood of new lines is left out of the timing.
  scene.engine.Step();
  for (auto _ : state) scene.engine.Step();
  state.counters["lines"] = static_cast<double>(viewer.GetList().GetLines().size());
}

const bench::Comparison kLine("debug/a log line while a hidden viewer captures",
                              LineWithHiddenViewer, LineWithoutViewer, 1.3);
const bench::Comparison kFrame(
    "debug/a frame of the shown viewer holding 100,000 lines, 10,000 distinct",
    [](benchmark::State& state) { FrameOfShownViewer(state, 100'000, 10'000); },
    [](benchmark::State& state) { FrameOfShownViewer(state, 100, 100); }, 2.0);

}  // namespace
