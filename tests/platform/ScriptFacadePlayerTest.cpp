/*
 * Plays a whole game in a process of its own, with a script that signs in before and after it sets
 * OskitAgentFunc. The first two results wait in the cache until CheckCache hands them over; the
 * later two go straight to the function. The printed lines are then compared, and the journal and
 * log are searched for the answers and for secrets.
 */
#include <gmock/gmock.h>

#include "support/PlayerRun.h"
#include "support/StandinJournal.h"
#include "velto/core/Files.h"

using namespace testing;

namespace {

// The library answers on its own thread.
constexpr const char* kSignInTwice = R"lua(
local agent = OskitAgent.instance
local seen = 0
local function show(name, json)
  seen = seen + 1
  local pay = json:match('"pay_token":"(%w*)"')
  print(name, json:match('"flag":(%d+)'), json:match('"platform":(%d+)'),
        pay == "openkey" and pay or #pay)
end

function main()
  Velto.StartTask(function()
    agent:Login(5)
    agent:Login(2)
    pause(100)
    print("before", seen)
    agent.OskitAgentFunc = show
    agent:CheckCache()
    agent:CheckCache()
    agent:Login(5)
    agent:Login(2)
    pauseUntil(function() return seen >= 4 end, 2000)
    pause(100)
    Velto.Application.Quit()
  end)
  return true
end
)lua";

// For platform 2 the script prints the length of the pay token, 40, and not its text. The second
// CheckCache adds no line, because a replayed result has left the cache.
TEST(ScriptFacadePlayerTest, SignInsBeforeAndAfterTheScriptsListenReachThemOnceEach) {
  PlayerRun game({{"scripts/main.lua", std::string(kRealTimePauses) + kSignInTwice}});
  const ProcessResult result = game.Play({"--frames=5000"});
  ASSERT_EQ(result.status, 0) << result.log;
  EXPECT_EQ(result.output,
            "before\t0\n"
            "LoginCallBack\t0\t5\topenkey\n"
            "LoginCallBack\t0\t2\t40\n"
            "LoginCallBack\t0\t5\topenkey\n"
            "LoginCallBack\t0\t2\t40\n")
      << result.log;

  // Each came from the library's thread, and no line of the log holds a secret.
  const std::vector<JournalLine> journal = ReadJournal("oskit", game.GetDataFolder());
  // The journal keeps each callback as a text that is JSON itself, so it is parsed a second time.
  int answers = 0;
  for (const JournalLine& line : journal) {
    if (!line.contains("callback")) continue;
    const JournalLine answer = JournalLine::parse(line["callback"].get<std::string>());
    if (answer.value("OskitMethod", "") == "OnLoginNotify") ++answers;
  }
  EXPECT_EQ(answers, 4);
  // The state file supplies the real values to search for. Finding the open_id shows that the
  // sign-in was logged, which gives the searches for the secrets their weight.
  const JournalLine state = JournalLine::parse(
      velto::ReadTextFile(game.GetDataFolder() + "/standins/oskit-state.json").value_or("{}"));
  const JournalLine& login = state["login"];
  EXPECT_THAT(result.log, HasSubstr(login["open_id"].get<std::string>()));
  EXPECT_THAT(result.log, Not(HasSubstr(login["pf_key"].get<std::string>())));
  for (const JournalLine& token : login["token"]) {
    EXPECT_THAT(result.log, Not(HasSubstr(token["value"].get<std::string>())));
  }
}

}  // namespace
