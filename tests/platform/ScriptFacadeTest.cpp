#include <chrono>
#include <thread>

#include "platform/OskitAgent.h"
#include "platform/Platform.h"
#include "platform/oskit/HBPlatform.h"
#include "platform/oskit/MessageCenter.h"
#include "support/LuaTest.h"
#include "support/StandinJournal.h"
#include "velto/core/Files.h"
#include "velto/device/NativeLibrary.h"

using namespace testing;
using namespace Oskit;

namespace {

using Clock = std::chrono::steady_clock;
using Json = nlohmann::ordered_json;

// A device whose Talko account has one friend, and a guild with a group that the friend owns.
const Json kFriendAndGuild = Json::parse(R"({
  "deviceId": "D0",
  "accounts": [
    {"platform": 2, "deviceId": "D0", "openId": "ME", "userId": "U0", "nickName": "Self"},
    {"platform": 2, "deviceId": "D1", "openId": "FRIEND", "userId": "U1", "nickName": "Mingyue"},
    {"platform": 1, "deviceId": "D2", "openId": "OTHER", "userId": "U2", "nickName": "Baishi"}
  ],
  "locations": [],
  "groups": [{"kind": "v2", "id": "G7", "name": "Dawn", "guildId": "guild7", "guildName": "Dawn",
              "zoneId": "1", "members": ["FRIEND"], "owner": "FRIEND"}]
})");

// The facade as scripts use it, over the stand-in library. `results` collects what reaches
// OskitAgentFunc as "name json" lines.
class ScriptFacadeTest : public LuaTest {
 protected:
  void SetUp() override {
    LuaTest::SetUp();
    DefineCollect();
  }

  // Kept apart from SetUp because a test that replaces the Lua machine loses these globals and has
  // to define them again.
  void DefineCollect() {
    Run(R"(
      agent = OskitAgent.instance
      results = {}
      function collect(name, json) results[#results + 1] = name .. " " .. json end
    )");
  }

  // Init subscribes the facade to the events. Its log lines are dropped, so a later look at the
  // log sees what the test itself caused. A second call subscribes a second time.
  void Boot() {
    Run("agent:Init()");
    TakeLog();
  }

  // Read by the library at its first call, or at each call for the scripted replies.
  void WriteStandinFile(const std::string& name, const Json& content) {
    velto::WriteFileAtomically(GetDataFolder() + "/standins/" + name, content.dump());
  }

  // The one result of that name, parsed.
  Json Only(const std::vector<std::string>& results, std::string_view name) {
    // An ASSERT would return without a value, which a function returning Json cannot do. So the
    // count is only expected, and the check below guards the access to results[0]. The space after
    // the name keeps a longer name with the same beginning from matching.
    EXPECT_THAT(results, SizeIs(1));
    if (results.empty() || !results[0].starts_with(std::string(name) + " ")) {
      ADD_FAILURE() << "no " << name;
      return Json();
    }
    return Json::parse(results[0].substr(name.size() + 1));
  }

  // Runs frames until that many results have reached Lua, and a few more to show there is no
  // further one.
  std::vector<std::string> Results(int count) {
    // An answer that does not come must fail the test, not hang it. Passing the deadline is no
    // error here; the caller sees too few results. The queue has to be empty as well, so that an
    // answer beyond the expected number is handed on and noticed.
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while (Eval<int>("#results") < count || MessageCenter::GetQueueLength() > 0) {
      if (Clock::now() > deadline) break;
      Frames();
      // Gives the library's thread time to answer between frames.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Frames(3);
    std::vector<std::string> results;
    // Lua counts from 1. The list is emptied after reading, so the next call starts at zero.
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
  // Two of these entries are kept. An empty text and nil are not stored, and "Dropped" shows that
  // an empty text is not delivered to a waiting function either. "Raw" shows the form of a cache
  // entry: an object with funcName and paramStr. The second CheckCache finds the cache empty.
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
  // R1 fails and R2 is delivered all the same. The restart inside R2 takes the function away, so
  // R3 and R4 stay in the cache and "Late" joins behind them. The order of arrival therefore
  // survives the interruption.
  Run(R"(
    for i = 1, 4 do agent:CallLuaFunc("R" .. i, tostring(i)) end
    agent.OskitAgentFunc = function(name, json)
      collect(name, json)
      if name == "R1" then
        agent:CheckCache()  -- returns at once
        error("a script's fault")  -- logged; the replay goes on
      end
      if name == "R2" then
        Platform.ReInit()  -- a restart: what is left waits for the next scripts
        agent:CallLuaFunc("Late", "5")  -- cached behind the rest
      end
    end
    agent:CheckCache()
  )");
  EXPECT_THAT(Results(2), ElementsAre("R1 1", "R2 2"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("a script's fault")));
  // The restart leaves the Lua machine running, so agent and collect still exist; just the
  // function has to be set again.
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
  // The replay delivers "First", fails at the second entry and removes both. If they stayed, each
  // later CheckCache would deliver "First" again and fail at the same place, and "After" would not
  // be reached.
  EXPECT_THAT(ErrorOf("agent:CheckCache()"), HasSubstr("not a JSON object"));
  EXPECT_THAT(Results(1), ElementsAre("First 1"));
  Run("agent:CheckCache()");
  EXPECT_THAT(Results(1), ElementsAre("After 2"));
}

TEST_F(ScriptFacadeTest, SignInsReachTheScriptsWithTheirTokensAndNoLogHoldsOne) {
  Boot();
  Run("agent.OskitAgentFunc = collect");
  const auto login = [&](int platform) {
    Run("agent:Login(" + std::to_string(platform) + ")");
    const Json text = Only(Results(1), "LoginCallBack");
    // The library's own record of this sign-in is the measure for the text that the script
    // received.
    const LoginRet record = HBPlatform::Instance().HBGetLoginRecord();
    EXPECT_EQ(text["open_id"], *record.open_id);
    EXPECT_EQ(text["pf_key"], *record.pf_key);
    return std::pair(text, record);
  };
  const auto [guest, guestRecord] = login(5);
  // Comparing the dumped texts checks the order of the members too. A guest's access token is the
  // one of type 6; there is no refresh token, and the pay token is the fixed word "openkey".
  EXPECT_EQ(guest.dump(), Json({{"flag", 0},
                                {"platform", 5},
                                {"open_id", *guestRecord.open_id},
                                {"pf", *guestRecord.pf},
                                {"pf_key", *guestRecord.pf_key},
                                {"access_token", guestRecord.GetTokenByType(6)},
                                {"refresh_token", ""},
                                {"pay_token", "openkey"}})
                              .dump());
  const auto [talko, talkoRecord] = login(2);
  // For platform 2 the access token is of type 1 and the pay token of type 2.
  EXPECT_EQ(talko["access_token"], talkoRecord.GetTokenByType(1));
  EXPECT_EQ(talko["pay_token"], talkoRecord.GetTokenByType(2));

  // A cancelled sign-in says only so, and leaves the monitor's user alone.
  WriteStandinFile("oskit-replies.json",
                   {{"LoginOpt", {R"({"OskitMethod":"OnLoginNotify","flag":1001,"platform":2})"}}});
  Run("agent:Login(2)");
  EXPECT_THAT(Results(1), ElementsAre(R"(LoginCallBack {"flag":1001})"));
  // Two entries for three sign-ins: the cancelled one did not pass a user on.
  EXPECT_THAT(ReadCalls("kestro", "setUserId"),
              ElementsAre(Json{*guestRecord.open_id}, Json{*talkoRecord.open_id}));

  // The stored account signs in through the plain sign-in with platform 0.
  Run("agent:LoginWithLocalInfo()");
  EXPECT_EQ(Only(Results(1), "LoginCallBack")["platform"], 2);
  // The scripted cancellation is filed under LoginOpt, which Login(2) uses. This way goes through
  // Login instead, so the reply does not affect it.
  EXPECT_THAT(ReadCalls("oskit", "Login"), ElementsAre(Json{0}));
  EXPECT_THAT(ReadCalls("oskit", "LoginWithLocalInfo"), IsEmpty());

  Run("agent:GetLoginRecord()");
  const std::vector<std::string> log = TakeLog();
  // The open ids must be in the log. This proves that the two calls wrote their lines, without
  // which the search for secrets would pass on an empty log.
  EXPECT_THAT(log, Contains(AllOf(HasSubstr("LoginCallBack"), HasSubstr(*talkoRecord.open_id))));
  EXPECT_THAT(log, Contains(AllOf(HasSubstr("GetLoginRecord"), HasSubstr(*talkoRecord.open_id))));
  for (const LoginRet& record : {guestRecord, talkoRecord}) {
    EXPECT_THAT(log, Each(Not(HasSubstr(*record.pf_key))));
    // An empty token value would be found in any line and fail here, so the check also needs each
    // token to have a text.
    for (const TokenRet& token : record.token) EXPECT_THAT(log, Each(Not(HasSubstr(*token.value))));
  }
}

TEST_F(ScriptFacadeTest, TheFriendsListNamesTheOtherAccountsOfThePlatform) {
  // Written before Boot, because the library reads its state at its first call. Device D0 has one
  // account on platform 2, so Login(2) signs in as "ME".
  WriteStandinFile("oskit-state.json", kFriendAndGuild);
  Boot();
  Run("agent.OskitAgentFunc = collect; agent:Login(2)");
  EXPECT_EQ(Only(Results(1), "LoginCallBack")["open_id"], "ME");
  const std::string pictures = "http://127.0.0.1/head/FRIEND";
  // The account on platform 1 is left out, which leaves "FRIEND" alone. Persons are an object with
  // keys counted from "1", and the three picture addresses are the account's base with /40, /100
  // and /640 added.
  EXPECT_TRUE(Eval<bool>("agent:QueryTalkoGameFriendsInfo()"));
  EXPECT_THAT(Results(1),
              ElementsAre("RelationCallback " + Json({{"flag", 0},
                                                      {"desc", ""},
                                                      {"persons",
                                                       {{"1",
                                                         {{"nickName", "Mingyue"},
                                                          {"openId", "FRIEND"},
                                                          {"pictureSmall", pictures + "/40"},
                                                          {"pictureMiddle", pictures + "/100"},
                                                          {"pictureLarge", pictures + "/640"}}}}}})
                                                    .dump()));
  EXPECT_TRUE(Eval<bool>("agent:QueryTalkoMyInfo()"));
  EXPECT_EQ(Only(Results(1), "RelationCallback")["persons"]["1"]["nickName"], "Self");

  // Not signed in there: a failure, and no persons.
  EXPECT_TRUE(Eval<bool>("agent:QueryKJGameFriendsInfo()"));
  const Json refused = Only(Results(1), "RelationCallback");
  EXPECT_NE(refused["flag"], 0);
  // Still an object, not null or an array, so a script can walk persons without asking first.
  EXPECT_EQ(refused["persons"], Json::object());

  // The friend's guild group takes us in.
  Run(R"(
    joined = nil
    agent.GroupFunc = function(name, ok, text) joined = {name, ok, text} end
    agent:JoinTalkoGroup("guild7", "1", "ME", "p", "1", "G7")
  )");
  // Group results do not pass through collect, so Results() would not see this one.
  FramesUntil("joined ~= nil");
  EXPECT_EQ(Eval<std::string>("joined[1] .. tostring(joined[2])"), "OnJoinGrouptrue");
  const Json group = Json::parse(Eval<std::string>("joined[3]"));
  EXPECT_EQ(group["mTalkoGroupInfoV2"]["talkoGroups"][0]["groupId"], "G7");
}

TEST_F(ScriptFacadeTest, AWakeUpCarriesItsPairsAsAnArrayInATextAndARealNameCheckItsCode) {
  Boot();
  Run("agent.OskitAgentFunc = collect");
  WakeupRet wakeup;
  wakeup.flag = 0;
  wakeup.platform = 2;
  wakeup.open_id = "ME";
  wakeup.media_tag_name = std::nullopt;
  wakeup.extInfo = {{"room", "7"}, {"from", "{\"x\":1}"}};
  // The second call passes null and produces nothing: with the real-name result there are two
  // results in total, not three.
  OskitEvent::Instance().HandleWakeupNofify(&wakeup);
  OskitEvent::Instance().HandleWakeupNofify(nullptr);
  RealNameAuthRet realName;
  realName.flag = -1;
  realName.errorCode = 3;
  OskitEvent::Instance().HandleRealNameAuthNotify(realName);
  const std::vector<std::string> results = Results(2);
  ASSERT_THAT(results, SizeIs(2));
  // The pairs sit in extInfo as a text that holds JSON, so a script parses twice. A value that
  // looks like JSON, such as {"x":1}, stays an escaped text inside. The unset media_tag_name is
  // written as null, while unset desc and messageExt are empty texts.
  EXPECT_EQ(
      results[0],
      "WakeupCallBack " +
          Json({{"flag", 0},
                {"desc", ""},
                {"open_id", "ME"},
                {"media_tag_name", nullptr},
                {"platform", 2},
                {"messageExt", ""},
                {"extInfo",
                 R"([{"key":"room","value":"7","_key":"room","_value":"7"},)"
                 R"({"key":"from","value":"{\"x\":1}","_key":"from","_value":"{\"x\":1}"}])"}})
              .dump());
  EXPECT_EQ(results[1], R"(RealNameAuthCallback {"flag":-1,"desc":"","errorCode":3})");
}

TEST_F(ScriptFacadeTest, OneNearbyAnswerEndsEveryRequestWaitingForIt) {
  Boot();
  Run("agent.OskitAgentFunc = collect; agent:Login(5)");
  // Takes the sign-in's result away, so that it does not count among the nearby results.
  Results(1);
  auto& nearby = OskitEvent::Instance().NearbyEvent;
  // Each request adds its own subscription. The first answer serves both and removes both, so two
  // results come from it; the answer to the second request finds nobody, and the extra frames in
  // Results() show that it adds none.
  Run("agent:GetNearbyInfo(); agent:GetNearbyInfo()");
  EXPECT_EQ(nearby.GetCount(), 2u);
  const std::vector<std::string> twice = Results(2);
  EXPECT_THAT(twice, ElementsAre(StartsWith("NearbyCallback "), StartsWith("NearbyCallback ")));
  EXPECT_EQ(nearby.GetCount(), 0u);
  const Json record = Json::parse(twice[0].substr(std::strlen("NearbyCallback ")));
  EXPECT_EQ(std::tuple(record["flag"], record["_flag"], record["platform"]), std::tuple(0, 0, 5));

  // The clean-up's own answer then finds nobody waiting.
  Run("agent:GetNearbyInfo(); agent:CleanLocation()");
  EXPECT_THAT(Results(2),
              ElementsAre(StartsWith("NearbyCallback "), StartsWith("CleanLocationCallback ")));
  EXPECT_EQ(nearby.GetCount(), 0u);

  Run("agent:GetLocationInfo()");
  const Json location = Only(Results(1), "LocateCallback");
  // The location too carries its values under both names.
  EXPECT_EQ(location["latitude"], location["_latitude"]);
  EXPECT_GT(location["latitude"].get<double>(), 0);
}

// A process keeps a library that it has loaded, so this runs in a process of its own.
TEST_F(ScriptFacadeTest, ANearbyRequestThatFailsTakesItsSubscriptionBack) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The folder set here holds no library, so both requests fail while loading it. A subscription
  // left behind would pass a later answer on for a request that had already failed. The child's
  // own failures reach the parent through its exit code.
  EXPECT_EXIT(
      {
        velto::NativeLibrary::SetFolder(GetDataFolder());
        EXPECT_THAT(ErrorOf("agent:GetNearbyInfo()"), HasSubstr("cannot be loaded"));
        EXPECT_THAT(ErrorOf("agent:CleanLocation()"), HasSubstr("cannot be loaded"));
        velto::NativeLibrary::SetFolder("");
        EXPECT_EQ(OskitEvent::Instance().NearbyEvent.GetCount(), 0u);
        std::exit(HasFailure() ? 1 : 0);
      },
      ExitedWithCode(0), "");
}

TEST_F(ScriptFacadeTest, GroupResultsGoToGroupFuncAloneAndAreNeverKept) {
  Boot();
  // select("#", ...) tells a fourth argument that was not passed from one that is nil. Success
  // passes three arguments, with the record as JSON under both names. Failure adds the error code,
  // here 2013, and gives the record's plain text form in place of JSON.
  Run(R"(
    groups = {}
    agent.GroupFunc = function(name, ok, text, ...)
      groups[#groups + 1] = {name, ok, text, select("#", ...) == 0 and "none" or tostring((...))}
    end
  )");
  GroupRet found;
  found.flag = 0;
  found.mTalkoGroupInfoV2.guildId = "guild7";
  GroupRet missing;
  missing.flag = -1;
  missing.errorCode = 2013;
  OskitEvent::Instance().HandleQueryGroupInfoV2Notify(found);
  OskitEvent::Instance().HandleJoinKJGroupNotify(missing);
  EXPECT_EQ(Eval<std::string>("groups[1][1] .. tostring(groups[1][2]) .. groups[1][4]"),
            "QueryGroupInfotruenone");
  const Json record = Json::parse(Eval<std::string>("groups[1][3]"));
  EXPECT_EQ(record["mTalkoGroupInfoV2"]["guildId"], "guild7");
  EXPECT_EQ(record["_mTalkoGroupInfoV2"], record["mTalkoGroupInfoV2"]);
  EXPECT_EQ(Eval<std::string>("groups[2][1] .. tostring(groups[2][2]) .. groups[2][4]"),
            "JoinKJGroupfalse2013");
  EXPECT_EQ(Eval<std::string>("groups[2][3]"), missing.ToString());

  // With GroupFunc unset the result is lost. Had it been cached like the others, CheckCache would
  // deliver it to collect now.
  Run("agent.GroupFunc = nil");
  OskitEvent::Instance().HandleQueryGroupInfoV2Notify(found);
  Run("agent.OskitAgentFunc = collect; agent:CheckCache()");
  EXPECT_THAT(Results(0), IsEmpty());
  EXPECT_EQ(Eval<int>("#groups"), 2);
}

TEST_F(ScriptFacadeTest, ARestartKeepsTheCacheForTheNextScriptsAndASecondStartRelaysTwice) {
  Boot();
  ShareRet share;
  share.flag = 0;
  share.extInfo = "{\"k\":1}";
  // No function is set yet, so this result goes into the cache. It must still be there after the
  // restart, which clears both functions.
  OskitEvent::Instance().HandleShareNofify(share);
  Run("agent.OskitAgentFunc = collect; agent.GroupFunc = collect");
  Platform::ReInit();
  EXPECT_TRUE(Eval<bool>("agent.OskitAgentFunc == nil and agent.GroupFunc == nil"));
  Run("agent.OskitAgentFunc = collect; agent:CheckCache()");
  EXPECT_THAT(Results(1),
              ElementsAre(R"(ShareCallback {"flag":0,"desc":"","extInfo":"{\"k\":1}"})"));

  // The second start is reported as an error, yet its subscriptions are made, so one share result
  // now arrives twice.
  Boot();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be invoked more than once")));
  OskitEvent::Instance().HandleShareNofify(share);
  EXPECT_THAT(Results(2), SizeIs(2));
  EXPECT_EQ(OskitEvent::Instance().HandleCrashMessageNotify(),
            "Report extra message when crash happened. OSKIT version : 3.2.18u");
  const std::optional<velto::Bytes> data = OskitEvent::Instance().HandleCrashDataNotify();
  ASSERT_TRUE(data);
  EXPECT_EQ(velto::AsText(*data), "Report extra data when crash happened. OSKIT version : 3.2.18u");

  // Gone, the component takes both starts' subscriptions with it.
  Run("Velto.Object.DestroyImmediate(agent.sceneObject)");
  // Each event had two subscriptions from the component. A count of 1 here would mean that just
  // one start's had been removed.
  for (const std::size_t count :
       {OskitEvent::Instance().ShareEvent.GetCount(), OskitEvent::Instance().LoginEvent.GetCount(),
        OskitEvent::Instance().CrashReportMessageEvent.GetCount(),
        OskitEvent::Instance().JoinKJGroupEvent.GetCount()}) {
    EXPECT_EQ(count, 0u);
  }
}

// A machine replaced without the restart's clean-up leaves functions that can no longer be called.
TEST_F(ScriptFacadeTest, AResultForScriptsThatAreGoneWaitsForTheNextOnes) {
  Boot();
  Run("agent.OskitAgentFunc = collect; agent.GroupFunc = collect");
  // The facade still holds functions of the old machine and was not told. It has to notice that
  // they cannot be called and treat them as unset: the share result is cached, the group result is
  // lost, and no error is logged.
  RestartMachine();
  ShareRet share;
  share.flag = 0;
  OskitEvent::Instance().HandleShareNofify(share);
  OskitEvent::Instance().HandleJoinKJGroupNotify(GroupRet());
  EXPECT_THAT(TakeErrors(), IsEmpty());
  // The new machine has neither collect nor results.
  DefineCollect();
  Run("agent.OskitAgentFunc = collect; agent:CheckCache()");
  EXPECT_THAT(Results(1), ElementsAre(R"(ShareCallback {"flag":0,"desc":"","extInfo":""})"));
}

TEST_F(ScriptFacadeTest, AResultAfterTheComponentIsGoneReachesNobody) {
  Boot();
  Run(R"(
    agent.OskitAgentFunc = collect
    agent:GetNearbyInfo()
    Velto.Object.DestroyImmediate(agent.sceneObject)
  )");
  ShareRet share;
  share.flag = 0;
  OskitEvent::Instance().HandleShareNofify(share);
  // Raises the nearby event directly, so the outcome does not depend on when the library answers.
  OskitEvent::Instance().HandleLocationNotify(RelationRet());
  EXPECT_THAT(Results(0), IsEmpty());
  // The nearby request's own subscription does nothing, and goes with that answer.
  EXPECT_EQ(OskitEvent::Instance().NearbyEvent.GetCount(), 0u);
  EXPECT_EQ(OskitEvent::Instance().ShareEvent.GetCount(), 0u);
}

TEST_F(ScriptFacadeTest, ReportsReachTheLibraryWithTheirMapsInKeyOrder) {
  // The map is sent as a JSON text with sorted keys: zone is written first in the script, but area
  // comes first in the call. An empty map gives the same empty text as no map. None of this needs
  // Init.
  Run(R"(
    assert(agent:ReportEvent("mz4pvh"))
    assert(agent:ReportEventWithDic("stage", {zone = "7", area = "b"}))
    assert(agent:ReportEventWithDic("none", {}))
  )");
  EXPECT_THAT(ReadCalls("oskit", "ReportEvent"),
              ElementsAre(Json{"mz4pvh", "", 1}, Json{"stage", R"({"area":"b","zone":"7"})", 1},
                          Json{"none", "", 1}));
  // Values must be texts. The number 3 is refused, and the error names the entry.
  EXPECT_THAT(ErrorOf(R"(agent:ReportEventWithDic("bad", {level = 3}))"),
              HasSubstr("A map of texts holds level = 3"));
  // Android has no guest id and answers with a fixed text, while an operation that exists on iOS
  // alone raises an error.
  EXPECT_EQ(Eval<std::string>("agent:GetGuestID()"), "android no guest id");
  EXPECT_THAT(ErrorOf("agent:OpenOSKITLog(true)"),
              HasSubstr("HBOpenOSKITLog is an operation of iOS, which Android does not offer"));
}

TEST_F(ScriptFacadeTest, AFacadeThatGoesInsideItsOwnCallbackLeavesTheRestOfThatResultAlone) {
  Boot();
  Boot();  // Each result comes twice.
  TakeErrors();
  // Destroying runs inside pcall because goAway is called again later, when agent is already gone
  // and reading its sceneObject may fail.
  Run(R"(
    function goAway(name, json)
      collect(name, json)
      pcall(function() Velto.Object.DestroyImmediate(agent.sceneObject) end)
    end
    agent.OskitAgentFunc = goAway
    agent.GroupFunc = goAway
    agent:GetNearbyInfo()
    agent:CleanLocation()
  )");
  ShareRet share;
  share.flag = 0;
  // Two relays wait for this result. The first calls goAway, which destroys the component; the
  // second must then leave it alone, though the raise still walks the list it began with.
  OskitEvent::Instance().HandleShareNofify(share);
  OskitEvent::Instance().HandleLocationNotify(RelationRet());
  OskitEvent::Instance().HandleJoinKJGroupNotify(GroupRet());
  // Only the first of the share result's two relays reached it; the nearby requests end anyway.
  EXPECT_THAT(Results(1), ElementsAre(StartsWith("ShareCallback ")));
  EXPECT_EQ(OskitEvent::Instance().NearbyEvent.GetCount(), 0u);

  // After the old facade is destroyed, OskitAgent.instance gives a usable one. Its two entries are
  // cached first, since it has no function yet. Delivering "First" destroys this facade too, but a
  // replay, unlike a relay, carries on to the end of its entries.
  Run(R"(
    agent = OskitAgent.instance
    agent:CallLuaFunc("First", "1")
    agent:CallLuaFunc("Second", "2")
    agent.OskitAgentFunc = goAway
    agent:CheckCache()
  )");
  // The replay that it began goes on.
  EXPECT_THAT(Results(2), ElementsAre("First 1", "Second 2"));
}

}  // namespace
