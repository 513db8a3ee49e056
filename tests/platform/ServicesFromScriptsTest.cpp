#include <chrono>
#include <thread>

#include "platform/oskit/MessageCenter.h"
#include "support/LuaTest.h"
#include "support/StandinJournal.h"

using namespace testing;

namespace {

using Clock = std::chrono::steady_clock;

// The platform services as a game's scripts use them, booted as the game boots them, over the
// stand-in library's thread and the Java stand-ins.
class ServicesFromScriptsTest : public LuaTest {
 protected:
  void SetUp() override {
    LuaTest::SetUp();
    Run(R"(
      agent = OskitAgent.instance
      agent:Init()
    )");
    TakeLog();
  }

  // Runs frames until the library has nothing more on its way, then a few more.
  void Settle() {
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    const auto calm = [] { return Oskit::MessageCenter::GetQueueLength() == 0; };
    for (int quiet = 0; quiet < 20 && Clock::now() < deadline; quiet = calm() ? quiet + 1 : 0) {
      Frames();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  void FramesFor(std::chrono::milliseconds span) {
    for (const auto end = Clock::now() + span; Clock::now() < end;) {
      Frames();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
};

TEST_F(ServicesFromScriptsTest, AMeasurementOfFiveSecondsSendsItsFrameRateSummary) {
  Run(R"(agent:GStart("zone-1", "battle", "127.0.0.1"))");
  FramesFor(std::chrono::milliseconds(5000));
  Run("agent:GEnd()");
  const std::vector<JournalLine> summary = ReadCalls("fluxo", "FluxoSaveFps");
  ASSERT_THAT(summary, SizeIs(1));
  const JournalLine& values = summary[0];
  EXPECT_GT(values[0].get<double>(), 0);
  const int samples = values[3];
  EXPECT_THAT(samples, AllOf(Ge(20), Le(26)));
  // A dot every two seconds: "n,n,".
  EXPECT_THAT(values[10].get<std::string>(), MatchesRegex("[0-9]+,[0-9]+,"));
  EXPECT_THAT(ReadCalls("fluxo", "FluxoEnd"), SizeIs(1));
}

TEST_F(ServicesFromScriptsTest, AScriptErrorInACallbackIsReportedAndAWarningIsNot) {
  Run(R"(
    agent.OskitAgentFunc = function(name, json) error("the result broke the lobby") end
    Velto.Debug.LogWarning("only a warning")
    agent:Login(5)
  )");
  Settle();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("the result broke the lobby")));
  const std::vector<JournalLine> reports = ReadCalls("gritto", "postException");
  ASSERT_THAT(reports, SizeIs(1));
  EXPECT_EQ(reports[0][0], 4);
  EXPECT_EQ(reports[0][1], "VeltoLogError");
  EXPECT_THAT(reports[0][2].get<std::string>(), HasSubstr("the result broke the lobby"));
  // The traceback, one line each, with its colons made points.
  const std::string stack = reports[0][3];
  EXPECT_THAT(stack, HasSubstr("stack traceback."));
  EXPECT_THAT(stack, Not(HasSubstr(":")));
  EXPECT_EQ(reports[0][4], false);
}

TEST_F(ServicesFromScriptsTest, FramesBetweenLevelMarksAreCountedOnceAlsoAfterASecondStart) {
  Run("agent:Init()");
  TakeErrors();  // the second start of the monitor says it cannot
  Run(R"(OskitAgent.ApmMarkLoadlevel("Arena"))");
  Frames(300);
  Run("OskitAgent.ApmMarkLevelFin()");
  const std::vector<JournalLine> journal = ReadJournal("kestro");
  std::vector<std::pair<std::string, int>> marks;
  for (const JournalLine& line : journal) {
    if (line.contains("frames")) marks.emplace_back(line["call"], line["frames"]);
  }
  ASSERT_THAT(marks, SizeIs(Ge(2u)));
  EXPECT_EQ(marks.back(), (std::pair<std::string, int>("markLevelFin", 300)));
  EXPECT_EQ(marks[marks.size() - 2].first, "markLevelLoad");
}

}  // namespace
