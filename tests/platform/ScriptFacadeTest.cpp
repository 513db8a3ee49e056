#include <chrono>
#include <thread>

#include "platform/OskitAgent.h"
#include "platform/oskit/MessageCenter.h"
#include "support/LuaTest.h"
#include "support/StandinJournal.h"

using namespace testing;
using namespace Oskit;

namespace {

using Clock = std::chrono::steady_clock;

// The facade as scripts use it, over the stand-in library. `results` collects what reaches
// OskitAgentFunc as "name json" lines.
class ScriptFacadeTest : public LuaTest {
 protected:
  void SetUp() override {
    LuaTest::SetUp();
    Run(R"(
      agent = OskitAgent.instance
      results = {}
      function collect(name, json) results[#results + 1] = name .. " " .. json end
    )");
  }

  void Boot() {
    Run("agent:Init()");
    TakeLog();
  }

  // Runs frames until that many results have reached Lua, and a few more to show there is no
  // further one.
  std::vector<std::string> Results(int count) {
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while (Eval<int>("#results") < count || MessageCenter::GetQueueLength() > 0) {
      if (Clock::now() > deadline) break;
      Frames();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Frames(3);
    std::vector<std::string> results;
    for (int i = 1; i <= Eval<int>("#results"); ++i) {
      results.push_back(Eval<std::string>("results[" + std::to_string(i) + "]"));
    }
    Run("results = {}");
    return results;
  }

  // Waits for the library's answers to be queued without handing them on.
  void WaitForAnswers(std::size_t count) {
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while (MessageCenter::GetQueueLength() < count && Clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
};

TEST_F(ScriptFacadeTest, TheCacheKeepsResultsUntilTheScriptsAskAndReplaysEachOnce) {
  Run(R"(
    agent:CallLuaFunc("Early", "{\"a\":1}")
    agent:CallLuaFunc("Empty", "")
    agent:CallLuaFunc("Missing", nil)
    agent:DoDataCache("{\"funcName\":\"Raw\",\"paramStr\":\"x\"}")
    agent:CheckCache()  -- no function yet: nothing happens
    agent.OskitAgentFunc = collect
    agent:CallLuaFunc("Dropped", "")
    agent:CheckCache()
    agent:CheckCache()
  )");
  EXPECT_THAT(Results(2), ElementsAre("Early {\"a\":1}", "Raw x"));
}

TEST_F(ScriptFacadeTest, AReplayGoesOnThroughFailuresAndReentryAndKeepsWhatItCouldNotDeliver) {
  Run(R"(
    for i = 1, 4 do agent:CallLuaFunc("R" .. i, tostring(i)) end
    agent.OskitAgentFunc = function(name, json)
      collect(name, json)
      if name == "R1" then
        agent:CheckCache()  -- returns at once
        error("a script's fault")  -- logged; the replay goes on
      end
      if name == "R2" then
        agent.OskitAgentFunc = nil
        agent:CallLuaFunc("Late", "5")  -- cached behind the rest
      end
    end
    agent:CheckCache()
  )");
  EXPECT_THAT(Results(2), ElementsAre("R1 1", "R2 2"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("a script's fault")));
  Run("agent.OskitAgentFunc = collect; agent:CheckCache(); agent:CheckCache()");
  EXPECT_THAT(Results(3), ElementsAre("R3 3", "R4 4", "Late 5"));
}

TEST_F(ScriptFacadeTest, AMalformedEntryIsAnErrorThatDropsItAndWhatWasReplayedBeforeIt) {
  Run(R"(
    agent:CallLuaFunc("First", "1")
    agent:DoDataCache("not json")
    agent:CallLuaFunc("After", "2")
    agent.OskitAgentFunc = collect
  )");
  EXPECT_THAT(ErrorOf("agent:CheckCache()"), HasSubstr("not a JSON object"));
  EXPECT_THAT(Results(1), ElementsAre("First 1"));
  Run("agent:CheckCache()");
  EXPECT_THAT(Results(1), ElementsAre("After 2"));
}

}  // namespace
