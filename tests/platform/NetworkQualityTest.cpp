/*
 * Tests the frame-rate recorder in two ways: alone, fed with chosen samples through Summary, and
 * behind the Fluxo calls, where a start answer creates it and the journal shows what was sent at
 * the end. The second way needs frames to run between start and end, and takes five seconds of
 * real time.
 */
#include <thread>

#include "platform/telemetry/Fluxo.h"
#include "support/LuaTest.h"
#include "support/StandinJournal.h"
#include "velto/scene/SceneObject.h"

using namespace testing;
using namespace com::corvane::fluxo;

namespace {

using Json = nlohmann::ordered_json;
using NetworkQualityTest = LuaTest;

// An avg of -1 comes back both when the recorder has no last info and when that info says -1
// itself, so the check on an empty run accepts either.
FpsInfo Summary(const std::vector<int>& samples, int cusTs = -5, int lTs1 = 20, int lTs2 = 25,
                int lTs3 = 30, int dotFreq = 1) {
  FpsRecorder recorder(0.2f, cusTs, lTs1, lTs2, lTs3, dotFreq);
  recorder.Start();
  for (int fps : samples) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));  // past the dot period
    recorder.Add(fps);
  }
  recorder.Save();
  return recorder.GetLastInfo().value_or(FpsInfo{.avg = -1});
}

TEST_F(NetworkQualityTest, OnlyAWellFormedStartAnswerStartsTheRecorder) {
  FluxoCallBackComponent& answers =
      velto::SceneObject::Create("answers").AddComponent<FluxoCallBackComponent>();
  // Each text spoils one field of the good answer below: the status, a 0 in the third field, a
  // missing last field, a field that is no number, and a last field of 0.
  for (const char* text : {"1|denied|5|20|25|30|2000", "0|ok|0|20|25|30|2000", "0|ok|5|20|25|30",
                           "0|ok|5|x|25|30|2000", "0|ok|5|20|25|30|0"}) {
    answers.FluxoStartCallback(std::string(text));
    EXPECT_EQ(Fluxo::GetRecorder(), nullptr) << text;
  }
  EXPECT_THAT(TakeLog(), Contains("denied"));
  answers.FluxoStartCallback(std::string("0|ok|5|20|25|30|2000"));
  FpsRecorder* first = Fluxo::GetRecorder();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(velto::SceneObject::Find("FluxoFpsGameObject1"), nullptr);
  answers.FluxoStartCallback(std::string("0|ok|5|20|25|30|2000"));
  Frames();
  EXPECT_EQ(velto::SceneObject::Find("FluxoFpsGameObject1"), nullptr);
  EXPECT_NE(velto::SceneObject::Find("FluxoFpsGameObject2"), nullptr);
}

TEST_F(NetworkQualityTest, DropsDotsAndTheAverageFollowTheirRules) {
  // The -3 is left out, so six samples count. The falls are 12, 3, 5, 40 and 0: three of them
  // reach 5, with 12 and 40 taken as heavy and 5 as light.
  const FpsInfo drops = Summary({60, 48, 45, -3, 40, 0, 0});
  EXPECT_EQ(std::tuple(drops.heavyTimes, drops.lightTimes, drops.cusTimes), std::tuple(2, 1, 3));
  EXPECT_EQ(std::tuple(drops.totalTimes, drops.min, drops.max), std::tuple(6, 0, 60));
  // A threshold of 0 turns its count off, which shows as -1.
  const FpsInfo off = Summary({10, 27}, -5, 0, 25, 30);
  EXPECT_EQ(std::tuple(off.lightTimes1, off.lightTimes2, off.lightTimes3), std::tuple(-1, 1, 1));
  EXPECT_EQ(off.fpsdots, "10,27,");
  // Averages keep one decimal: 89 / 3 becomes 29.7, and 30.25, exactly halfway, goes to the even
  // digit, 30.2.
  for (const auto& [samples, avg] : std::vector<std::pair<std::vector<int>, float>>{
           {{30, 31}, 30.5f}, {{29, 30, 30}, 29.7f}, {{30, 30, 30, 31}, 30.2f}}) {
    EXPECT_EQ(Summary(samples).avg, avg);
  }
  EXPECT_EQ(Summary({}).avg, -1);
}

TEST_F(NetworkQualityTest, AMeasurementOfFiveSecondsSendsItsSummary) {
  Fluxo::Init("1104466820", false, 1, 1);
  // An end without a start still sends a summary, filled with -1.
  Fluxo::End();
  Fluxo::Start("1", "duel", "127.0.0.1");
  const auto start = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
    Frames();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  Fluxo::End();
  Fluxo::End();
  const std::vector<JournalLine> fps = ReadCalls("fluxo", "FluxoSaveFps");
  ASSERT_THAT(fps, SizeIs(3));
  EXPECT_EQ(fps[0], Json::parse(R"([-1.0,-1,-1,-1,-1,-1,-1,-1,-1,-1,"-1"])"));
  EXPECT_THAT(fps[1][3].get<int>(), AllOf(Ge(22), Le(26)));
  const std::string dots = fps[1][10];  // one every 2 s
  EXPECT_EQ(std::count(dots.begin(), dots.end(), ','), 2) << dots;
  // The second end in a row sends the last summary again.
  EXPECT_EQ(fps[1], fps[2]);
  EXPECT_EQ(ReadCalls("fluxo", "FluxoInit")[0],
            Json::parse(R"(["velto.PlayerActivity","1104466820",false,1,1])"));
  EXPECT_THAT(ReadCalls("fluxo", "FluxoEnd"), SizeIs(3));
}

}  // namespace
