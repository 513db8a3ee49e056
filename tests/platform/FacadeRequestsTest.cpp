/*
 * Lua scripts call the OskitAgent object, and the tests compare the arguments that arrive at the
 * platform service, as its journal recorded them, with the expected ones. The fixture writes the
 * service's state to a file, then starts the agent and keeps it in the global "agent" that the
 * scripts use. Requests with a later answer need frames to run before their result shows. A large
 * part covers calls by name, where script values are converted to the operation's parameter types
 * or refused before anything is sent.
 */
#include "platform/oskit/HBPlatform.h"
#include "support/LuaTest.h"
#include "support/StandinJournal.h"
#include "velto/core/Files.h"
#include "velto/core/Text.h"

using namespace testing;

namespace {

using Json = nlohmann::ordered_json;

// The services started, as the scripts reach them.
class FacadeRequestsTest : public LuaTest {
 protected:
  // The service holds a guild's group and two notices of the lobby.
  void SetUp() override {
    LuaTest::SetUp();
    // nlohmann::json makes an object of a list whose elements are all pairs that begin with a
    // string, and an array of other lists. The additional braces around the groups and notices
    // keep them arrays of objects.
    const Json state = {{"deviceId", "device-1"},
                        {"accounts", Json::array()},
                        {"locations", Json::array()},
                        {"groups",
                         {{{"kind", "v2"},
                           {"id", "group-9"},
                           {"name", "Nine"},
                           {"guildId", "g1"},
                           {"guildName", "Guild"},
                           {"members", Json::array()}}}},
                        {"notices",
                         {{{"msg_id", "n1"}, {"msg_scene", "lobby"}, {"msg_title", "Hello"}},
                          {{"msg_id", "n2"}, {"msg_scene", "lobby"}, {"msg_title", "Again"}}}}};
    // The file has to lie in the data folder before agent:Init starts the services, and the folder
    // is known only after LuaTest::SetUp.
    velto::WriteFileAtomically(GetDataFolder() + "/standins/oskit-state.json", state.dump());
    Run("agent = OskitAgent.instance agent:Init()");
  }

  // The arguments of the last call of the entry.
  Json LastCall(std::string_view entry) {
    const std::vector<JournalLine> calls = ReadCalls("oskit", entry);
    // Null when the entry was never called, which equals none of the expected argument lists.
    return calls.empty() ? Json() : calls.back();
  }
};

TEST_F(FacadeRequestsTest, GroupRequestsFillOnlyTheirOwnFieldsOfTheGuild) {
  // The order sent differs from the script's: JoinTalkoGroup gets "group-9" last and sends it
  // third. Json::array() stands for a call without arguments, as empty braces would make a null. A
  // nil from the script arrives as null.
  const struct {
    const char* call;
    const char* entry;
    Json sent;
  } requests[] = {
      {R"(CreateTalkoGroup("g1", "Guild", "z1", "r1", "p1", "7"))",
       "CreateTalkoGroupV2",
       {"g1", "Guild", "z1", "r1", "p1", "7"}},
      {R"(JoinTalkoGroup("g1", "z1", "r1", "p1", "7", "group-9"))",
       "JoinTalkoGroupV2",
       {"g1", "z1", "group-9", "r1", "p1", "7"}},
      {R"(UnbindTalkoGroup("g1", "Guild", "z1", "7"))",
       "UnbindTalkoGroupV2",
       {"g1", "Guild", "z1", "7"}},
      // The player's name stands in the role id.
      {R"(BindExistTalkoGroup("g1", "Lanfeng", "z1", "7", "group-9", "Nine"))",
       "BindExistTalkoGroupV2",
       {"group-9", "Nine", "g1", "z1", "Lanfeng", "7"}},
      {R"(GetGroupCode("g1", "z1"))", "GetTalkoGroupCodeV2", {"g1", "z1"}},
      // The kind and area keep a new guild's "0" and "1".
      {R"(RemindGuildLeader("g1", "r1", "Role", "z1", "leader", "z2"))",
       "RemindGuildLeaderV2",
       {"g1", "z1", "r1", "Role", "", "", "0", "leader", "", "z2", "1"}},
      {R"(QueryTalkoGroupInfo("group-9"))", "QueryTalkoGroupInfoV2", {"group-9"}},
      {R"(QueryBindGuild("group-9", 2))", "QueryBindGuildV2", {"group-9", 2}},
      {"GetTalkoGroupList()", "GetTalkoGroupListV2", Json::array()},
      {R"(QueryKJGroupInfo("u1", "a,b"))", "QueryKJGroupInfo", {"u1", "a,b"}},
      {R"(CreateKJGroup("u1", "Room", "Me"))", "CreateKJGroup", {"u1", "Room", "Me"}},
      {R"(JoinKJGroup("u1", nil))", "JoinKJGroup", {"u1", nullptr}},
      {R"(QueryKJGroupStatus("u1", 1))", "QueryKJGroupStatus", {"u1", 1}},
  };
  for (const auto& request : requests) {
    Run(std::string("agent:") + request.call);
    // Each entry occurs in one row only, so a call left by an earlier row can't pass for this one.
    EXPECT_EQ(LastCall(request.entry), request.sent) << request.call;
  }
}

TEST_F(FacadeRequestsTest, JoiningAGuildGroupThatTheServiceHoldsSucceeds) {
  // The callback appends each answer, and the two requests are told apart by their place in
  // results. Only group-9 is in the state that SetUp wrote.
  Run(R"(
    results = {}
    agent.GroupFunc = function(name, ok, text, code)
      results[#results + 1] = {name = name, ok = ok, text = text, code = code}
    end
    agent:JoinTalkoGroup("g1", "z1", "r1", "p1", "1", "group-9")
    agent:JoinTalkoGroup("g1", "z1", "r1", "p1", "1", "group-404")
  )");
  // The answers arrive in later frames, so the test runs frames until both are there.
  FramesUntil("#results == 2");
  EXPECT_EQ(Eval<std::string>("results[1].name"), "OnJoinGroup");
  EXPECT_TRUE(Eval<bool>("results[1].ok"));
  const Json joined = Json::parse(Eval<std::string>("results[1].text"));
  EXPECT_EQ(joined["mTalkoGroupInfoV2"]["talkoGroups"][0]["groupId"], "group-9");
  EXPECT_EQ(joined["mTalkoGroupInfoV2"]["guildName"], "Guild");
  EXPECT_FALSE(Eval<bool>("results[2].ok"));
  // The code reaches the script as text, not as a number.
  EXPECT_EQ(Eval<std::string>("results[2].code"), "2013");
}

TEST_F(FacadeRequestsTest, ANotificationTakesItsDateHourAndMinuteFromTheAndroidDate) {
  for (const auto& [date, expected] :
       {std::pair{"20261229 08 30", Json{"20261229", "08", "30"}},
        // Two blanks make an empty hour, and the minutes take what was meant as the hour.
        {"20261229  08 30", Json{"20261229", "", "08"}}}) {
    Run(std::string("agent:AddLocalNotification('ios', '") + date +
        "', 'Duel', 'Come back', nil, 3)");
    // The service gets one argument, a JSON text that holds the whole notification.
    const Json sent = Json::parse(LastCall("AddLocalNotification")[0].get<std::string>());
    EXPECT_EQ((Json{sent["date"], sent["hour"], sent["min"]}), expected) << date;
    EXPECT_EQ((Json{sent["type"], sent["action_type"], sent["title"], sent["content"]}),
              (Json{1, 1, "Duel", "Come back"}));
  }
  // Two parts are too few for date, hour and minute, so the script gets an error. The date is
  // logged before that, and the count of two below shows that nothing was sent.
  EXPECT_THAT(ErrorOf("agent:AddLocalNotification('', '20261229 08', 't', 'b', '', 0)"),
              HasSubstr("date, hour and minute"));
  EXPECT_THAT(TakeLog(), Contains("AddLocalNotification date = 20261229 08"));
  EXPECT_THAT(ReadCalls("oskit", "AddLocalNotification"), SizeIs(2));

  Run("agent:ClearLocalNotifications() agent:ShowNotice('lobby') "
      "agent:OpenUrl('http://127.0.0.1/', 2)");
  // Json{"lobby"} is an array of one element, the form in which the journal keeps arguments.
  EXPECT_EQ(LastCall("ShowNotice"), Json{"lobby"});
  EXPECT_EQ(LastCall("OpenUrlWithScreenDir"), (Json{"http://127.0.0.1/", 2}));
  EXPECT_THAT(ReadCalls("oskit", "ClearLocalNotifications"), SizeIs(1));
  EXPECT_TRUE(Eval<bool>("agent:OpenFezaCenter('{}')"));
}

TEST_F(FacadeRequestsTest, AReportWithParametersSendsThemAsOneCompactObject) {
  // A Lua table has no fixed order, so the keys are sorted to make the text repeatable: hero, say
  // "hi", stage. Quotes inside a key are escaped. The empty table is sent as an empty text, not as
  // "{}".
  Run(R"(
    assert(agent:ReportEventWithDic("lv1win", {stage = "3", hero = "Lanfeng", ["say \"hi\""] = "ok"}))
    assert(agent:ReportEventWithDic("lv1end", {}))
  )");
  EXPECT_EQ(Json(ReadCalls("oskit", "ReportEvent")), Json::parse(R"([
      ["lv1win", "{\"hero\":\"Lanfeng\",\"say \\\"hi\\\"\":\"ok\",\"stage\":\"3\"}", 1],
      ["lv1end", "", 1]])"));
}

TEST_F(FacadeRequestsTest, ByNameCallsConvertScriptNumbersForIntegersAndRefuseTheRest) {
  // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. A text may have a
  // sign and blanks around it but no fraction, so ' 17 ' passes and '2.5' does not. 2147483647 is
  // the largest 32-bit int and the next number is refused, as are 0/0, which is not a number,
  // tables and functions. A nil counts as 0.
  const struct {
    const char* values;
    Json sent;  // null when the call fails
  } cases[] = {
      {"2", 2},
      {"2.0", 2},
      {"2.5", 2},
      {"3.5", 4},
      {"-2.5", -2},
      {"'17'", 17},
      {"'+17'", 17},
      {"' 17 '", 17},
      {"true", 1},
      {"false", 0},
      {"nil", 0},
      {"2147483647", 2147483647},
      {"2147483648", nullptr},
      {"'2.5'", nullptr},
      {"'x'", nullptr},
      {"0/0", nullptr},
      {"{}", nullptr},
      {"print", nullptr},
  };
  for (const auto& test : cases) {
    const std::string call =
        std::string("agent:CallPlatformMethod('HBQueryBindGuildV2', 'group', ") + test.values + ")";
    if (test.sent.is_null()) {
      EXPECT_THAT(ErrorOf(call), HasSubstr("HBQueryBindGuildV2: argument 2 is an int")) << call;
    } else {
      Run(call);
      // Rows that follow one another may expect the same value, so this alone could be met by the
      // call before.
      EXPECT_EQ(LastCall("QueryBindGuildV2"), (Json{"group", test.sent})) << call;
    }
  }
  // Twelve rows are convertible, so twelve calls prove that each of them reached the service and
  // no refused one did.
  EXPECT_THAT(ReadCalls("oskit", "QueryBindGuildV2"), SizeIs(12));

  // Enumerations and records cannot be reached with a script's number or table, texts take only
  // texts, and a name of several operations is refused.
  EXPECT_THAT(ErrorOf("agent:CallPlatformMethod('HBLogin', 5)"),
              HasSubstr("argument 1 is an Oskit.ePlatform, which 5 is not"));
  EXPECT_THAT(ErrorOf("agent:CallPlatformMethod('HBCreateTalkoGroupV2', {})"),
              HasSubstr("is an Oskit.GameGuild, which a table is not"));
  // A nil passes as a record where a table did not, and it is the operation itself that refuses to
  // work without a guild.
  EXPECT_THAT(ErrorOf("agent:CallPlatformMethod('HBCreateTalkoGroupV2', nil)"),
              HasSubstr("needs a guild"));
  // Numbers become no text by themselves, though the other way round '17' was taken for an
  // integer.
  EXPECT_THAT(ErrorOf("agent:CallPlatformMethod('HBSetPushTag', 12)"),
              HasSubstr("a text, which 12 is not"));
  EXPECT_THAT(ErrorOf("agent:CallPlatformMethod('HBSetPushTag', agent)"),
              HasSubstr("a text, which an object is not"));
  // A long text is shown cut where a character begins.
  EXPECT_TRUE(velto::IsValidUtf8(
      ErrorOf(R"(agent:CallPlatformMethod('HBQueryBindGuildV2', 'g', ('\u{4e2d}'):rep(20)))")));
  // The name alone decides: a single argument does not make the call choose between the two
  // operations.
  EXPECT_THAT(ErrorOf("agent:CallPlatformMethod('HBOpenUrl', 'http://127.0.0.1/')"),
              HasSubstr("HBOpenUrl names 2 operations"));
  // The refusals above come before the service is reached, so neither entry has a call.
  EXPECT_THAT(ReadCalls("oskit", "Login"), IsEmpty());
  EXPECT_THAT(ReadCalls("oskit", "SetPushTag"), IsEmpty());
}

TEST_F(FacadeRequestsTest, ByNameCallsLogUnknownNamesAndWrongCountsAndCallNothing) {
  // None of the three failing calls raises a script error, so the script runs on to the last line,
  // which is the only correct one.
  Run(R"(
    agent:CallPlatformMethod("HBSetPushTag", "duel", "extra")
    missing = agent:CallPlatformMethodWithReturn("HBNoSuchThing")
    short = agent:CallPlatformMethodWithReturn("HBGetEncodeUrl")
    agent:CallPlatformMethod("HBSetPushTag", "duel")
  )");
  EXPECT_THAT(
      TakeErrors(),
      ElementsAre("CallPlatformMethod HBSetPushTag parameters count mismatch,  need 1 pass 2",
                  "CallPlatformMethodWithReturn no method: HBNoSuchThing",
                  "CallPlatformMethodWithReturn HBGetEncodeUrl parameters count "
                  "mismatch,  need 1 pass 0"));
  // Both results are empty texts. A nil would raise an error in the concatenation.
  EXPECT_EQ(Eval<std::string>("missing .. '|' .. short"), "|");
  // Only the call with the right count got through; the surplus argument was not just cut off.
  EXPECT_EQ(ReadCalls("oskit", "SetPushTag"), std::vector<JournalLine>{Json{"duel"}});
  EXPECT_THAT(ReadCalls("oskit", "GetEncodeUrl"), IsEmpty());
}

TEST_F(FacadeRequestsTest, ByNameResultsComeBackAsText) {
  // Eval asks for a string, so each result below has been turned into text already.
  const auto returned = [&](const std::string& arguments) {
    return Eval<std::string>("agent:CallPlatformMethodWithReturn(" + arguments + ")");
  };
  EXPECT_EQ(returned("'HBGetPf'"), *Oskit::HBPlatform::Instance().HBGetPf());
  EXPECT_EQ(returned("'HBGetEncodeUrl', 'a b'"), "a%20b");
  EXPECT_EQ(returned("'HBCheckApstorInstalled'"), "1");
  // Booleans come back as "True" and "False", spelled with a capital, and a nil argument counts as
  // false.
  EXPECT_EQ(returned("'HBSwitchUser', true"), "True");
  EXPECT_EQ(returned("'HBSwitchUser', nil"), "False");
  // An operation without a result gives an empty text.
  EXPECT_EQ(returned("'HBSetPushTag', 'tag'"), "");
  EXPECT_THAT(returned("'HBGetLoginRecord'"), StartsWith("flag:1\n"));
  // The expected records are built by hand with only the fields that the state file set; the
  // others keep their defaults. A list comes back as the texts of its records, one after the other
  // with nothing added between them.
  std::vector<Oskit::NoticeInfo> notices(2);
  notices[0].msg_id = "n1", notices[0].msg_scene = "lobby", notices[0].msg_title = "Hello";
  notices[1].msg_id = "n2", notices[1].msg_scene = "lobby", notices[1].msg_title = "Again";
  EXPECT_EQ(returned("'HBGetNoticeData', 'lobby'"), notices[0].ToString() + notices[1].ToString());
  // The iOS operation fails with a script error and also leaves a line in the log.
  EXPECT_THAT(ErrorOf("agent:CallPlatformMethodWithReturn('HBGetGuestID')"),
              HasSubstr("HBGetGuestID is an operation of iOS, which Android does not offer"));
  EXPECT_THAT(TakeLog(), Contains("OSKIT Velto:Error : This interface is only use in iOS!"));
}

TEST_F(FacadeRequestsTest, ByNameBytesMustHoldTheCountThatGoesWithThem) {
  // Four bytes, so the counts 0 to 4 fit; -1 and 5 lie just outside or beyond the range.
  Run("picture = Velto.ByteArray('abcd')");
  for (const char* count : {"4", "0", "-1", "5"}) {
    const std::string call = std::string(
                                 "agent:CallPlatformMethod('HBSendToChatto', 't', 'd', "
                                 "'tag', picture, ") +
                             count + ", 'ext')";
    // The first character is enough to pick out "-1" and "5", the two counts to be refused.
    if (count[0] == '-' || count[0] == '5') {
      EXPECT_THAT(ErrorOf(call), HasSubstr("SendToChatto")) << count;
    } else {
      Run(call);
    }
  }
  // The journal shows the picture as a number of bytes followed by the count. With the count 0
  // both are 0, although the script handed over four bytes.
  EXPECT_EQ(Json(ReadCalls("oskit", "SendToChatto")),
            Json::parse(R"([["t","d","tag",4,4,"ext"],["t","d","tag",0,0,"ext"]])"));
  // A script text is not taken for a byte array, even when the count matches its length of 3.
  EXPECT_THAT(ErrorOf("agent:CallPlatformMethod('HBSendToChatto', 't', 'd', 'tag', 'PNG', 3, "
                      "'ext')"),
              HasSubstr("is a byte array, which \"PNG\" is not"));
}

TEST_F(FacadeRequestsTest, TelemetryEntriesReachTheirServices) {
  // The first three are called on the agent object with a colon, the Apm entries on OskitAgent
  // itself with a dot and without an object.
  Run(R"(
    agent:GSetUserName(2, "open-1")
    agent:GStart("zone-1", "battle", "127.0.0.1")
    agent:GEnd()
    OskitAgent.ApmSetVersionIden("1.2.3")
    OskitAgent.ApmMarkLoadlevel("Arena")
    OskitAgent.ApmBeginTag("fight")
    OskitAgent.ApmEndTag()
    OskitAgent.ApmUpdateNetLatency(40)
    OskitAgent.ApmMarkLoadlevelCompleted()
    OskitAgent.ApmMarkLevelFin()
  )");
  // Only the names are gathered. The check for a superset leaves room for other calls in the same
  // journals and says nothing about the order.
  std::vector<std::string> fluxo, kestro;
  for (const JournalLine& line : ReadJournal("fluxo")) fluxo.push_back(line.value("call", ""));
  for (const JournalLine& line : ReadJournal("kestro")) kestro.push_back(line.value("call", ""));
  EXPECT_THAT(fluxo, IsSupersetOf({"FluxoSetUserName", "FluxoStart", "FluxoEnd"}));
  EXPECT_THAT(kestro, IsSupersetOf({"setVersionIden", "markLevelLoad", "beginTag", "endTag",
                                    "postNTL", "markLevelLoadCompleted", "markLevelFin"}));
  // The script gives only the level's name; the 0 is added on the way to the service.
  EXPECT_EQ(ReadCalls("kestro", "markLevelLoad").at(0), (Json{"Arena", 0}));
}

}  // namespace
