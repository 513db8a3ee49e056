/*
 * Drives the performance agent's static calls and reads back what reached the kestro journal. The
 * first call must be an accepted InitContext; the marks and tags after it are journaled with the
 * number of frames reported since the mark before. The tests then check that this count survives a
 * scene load and starts afresh with another engine.
 */
#include <optional>

#include "platform/telemetry/PrismApmAgent.h"
#include "scripting/startup/BindVelto.h"
#include "support/LuaTest.h"
#include "support/StandinJournal.h"

using namespace testing;
using namespace velto;

namespace {

using Json = nlohmann::ordered_json;
using PerformanceMonitorTest = LuaTest;

TEST_F(PerformanceMonitorTest, MarksCarryTheFramesReportedSinceTheMarkBefore) {
  // A refused empty name does not use up the one start that a context has, so the next call still
  // returns 0.
  EXPECT_EQ(PrismApmAgent::InitContext(""), -1);
  EXPECT_EQ(PrismApmAgent::InitContext("APM_ORVI"), 0);
  PrismApmAgent::MarkLoadlevel("duel", PrismApmAgent::TBD_QUALITY);
  Frames(300);
  PrismApmAgent::MarkLevelFin();
  TakeLog();
  EXPECT_EQ(PrismApmAgent::InitContext("APM_ORVI"), -1);
  EXPECT_THAT(TakeErrors(),
              ElementsAre("[perfmon]:_initContext function cannot be invoked more than once"));
  PrismApmAgent::BeginTag("");
  PrismApmAgent::BeginTag("boss");
  Frames(300);
  PrismApmAgent::EndTag();
  PrismApmAgent::SetUserId("");
  PrismApmAgent::SetUserId("A1");
  PrismApmAgent::UpdateNetLatency(35);

  const std::vector<JournalLine> lines = ReadJournal("kestro");
  // Seven lines also prove what was dropped: the repeated start, the empty tag and the empty user
  // id leave no line.
  ASSERT_THAT(lines, SizeIs(7));
  EXPECT_EQ(lines[0]["call"], "kestroInitForVelto");
  EXPECT_EQ(lines[0]["args"][0], "APM_ORVI");
  // In the dumped array an empty text would show as two quotes side by side, so this finds one in
  // any argument.
  EXPECT_THAT(lines[0]["args"].dump(), Not(HasSubstr(R"("")")));
  EXPECT_EQ(lines[1], Json::parse(R"({"call":"markLevelLoad","args":["duel",0],"frames":0})"));
  EXPECT_EQ(lines[2], Json::parse(R"({"call":"markLevelFin","args":[],"frames":300})"));
  EXPECT_EQ(lines[3], Json::parse(R"({"call":"beginTag","args":["boss"],"frames":0})"));
  EXPECT_EQ(lines[4], Json::parse(R"({"call":"endTag","args":[],"frames":300})"));
  EXPECT_EQ(lines[5], Json::parse(R"({"call":"setUserId","args":["A1"]})"));
  EXPECT_EQ(lines[6], Json::parse(R"({"call":"postNTL","args":[35,0]})"));
}

// The frame processor is made during the start, often just before a scene load, which must not
// take it with the old scene's objects.
TEST_F(PerformanceMonitorTest, FramesAreReportedAfterASceneLoadInTheFrameOfTheStart) {
  Run(R"(
    OskitAgent.instance:Init()
    Velto.SceneManager.LoadScene("UITest")
  )");
  Frames(5);
  TakeErrors();  // the scene's scripts have no game to find
  // The mark sets the count back to 0 once the load is over, so the 10 below can come only from a
  // processor that outlived it.
  PrismApmAgent::MarkLoadlevel("duel", PrismApmAgent::TBD_QUALITY);
  Frames(10);
  PrismApmAgent::MarkLevelFin();
  EXPECT_EQ(ReadJournal("kestro").back()["frames"], 10);
}

// A game may end its engine and start another, whose frames are reported again from its own
// context.
TEST(PerformanceMonitorRunsTest, AnEngineAfterAnotherStartsItsOwnContextAndReportsItsFrames) {
  BindVelto::GetBindList().Register();
  const TemporaryFolder first, second;
  // Declared after the folders, the engine is destroyed before them, so its data folder exists for
  // as long as it runs.
  std::optional<Engine> engine;
  for (const TemporaryFolder* folder : {&first, &second}) {
    engine.emplace(EngineOptions{.fixedStep = true, .dataFolder = folder->GetPath()});
    // A result of 0 on the second pass shows that the rule of one start holds per engine, not per
    // process.
    EXPECT_EQ(PrismApmAgent::InitContext("APM_ORVI"), 0);
    PrismApmAgent::MarkLoadlevel("duel", PrismApmAgent::TBD_QUALITY);
    for (int i = 0; i < 3; ++i) engine->Step();
    PrismApmAgent::MarkLevelFin();
    EXPECT_EQ(ReadCalls("kestro", "kestroInitForVelto").size(), 1u);
    EXPECT_EQ(ReadJournal("kestro").back()["frames"], 3);
    engine.reset();
  }
}

}  // namespace
