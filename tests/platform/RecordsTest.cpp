/*
 * Checks the records that travel as JSON, the event lists that carry results, and the canned
 * results. Result records come from ParseJson, which gives a record with its defaults when the
 * text does not fit, and go to scripts with their values under two names, plain and with a leading
 * underscore. Request records write a value under one name. An Event calls its subscribers in the
 * order they were added, and DataGenerator chooses a prepared result by the name of a flag in its
 * settings.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "platform/oskit/DataGenerator.h"
#include "platform/oskit/OskitEvent.h"
#include "platform/oskit/RequestRecords.h"
#include "platform/oskit/ResultRecords.h"
#include "support/LogCapture.h"

using namespace testing;
using namespace Oskit;

namespace {

using Json = nlohmann::ordered_json;

// One value that does not fit costs the whole record: a good flag 0 beside a bad expiration comes
// back as 1. The limits are those of the field's type. -2147483648 still fits the flag and
// 2147483648 does not; 9223372036854775808 is one more than 64 bits with a sign can hold. 1e3 is a
// whole number in value, but its written form makes it a floating one, which an integer field
// refuses.
TEST(ResultRecordTest, NumberKindsComeFromTheTextAndAMismatchGivesTheDefaults) {
  struct Case {
    std::string members;
    int flag;
    std::int64_t expiration;
  };
  // The default flag 1 marks a text that did not fit.
  const std::vector<Case> cases = {
      {R"("flag":0,"token":[{"type":1,"expiration":4102444800000}])", 0, 4102444800000},
      {R"("flag":0,"token":[{"type":1,"expiration":7}])", 0, 7},
      {R"("flag":-2147483648)", std::numeric_limits<int>::min(), 0},
      {R"("flag":1.0)", 1, 0},
      {R"("flag":2147483648)", 1, 0},
      {R"("flag":"0")", 1, 0},
      {R"("flag":0,"token":[{"expiration":1e3}])", 1, 0},
      {R"("flag":0,"token":[{"expiration":9223372036854775808}])", 1, 0},
      {R"("flag":0,"open_id":5)", 1, 0},
      {R"("flag":0,"open_id":{"a":1})", 1, 0},
  };
  for (const Case& each : cases) {
    const LoginRet ret =
        LoginRet::ParseJson(R"({"OskitMethod":"OnLoginNotify",)" + each.members + "}");
    EXPECT_EQ(ret.flag, each.flag) << each.members;
    // Without a token of that type the expiration is 0, so the failed cases expect 0 here.
    EXPECT_EQ(ret.GetTokenExpireByType(1), each.expiration) << each.members;
  }
  // The other direction is allowed: the whole number 114 fills a floating field.
  const LocationRet location = LocationRet::ParseJson(R"({"longitude":114,"latitude":22.5})");
  EXPECT_EQ(std::pair(location.longitude, location.latitude), std::pair(114.0, 22.5));
}

TEST(ResultRecordTest, EitherNameFillsAFieldAndTheLaterInTheTextWins) {
  // Members are taken in the order of the text, so "open_id" overwrites the earlier "_open_id". A
  // null leaves the text unset, and an unknown member is passed over whatever it holds.
  const LoginRet ret = LoginRet::ParseJson(
      R"({"_open_id":"first","open_id":"second","user_id":null,"unknown":[1,2],"_flag":0})");
  EXPECT_EQ(ret.open_id, "second");
  EXPECT_EQ(ret.user_id, std::nullopt);
  EXPECT_EQ(ret.flag, 0);
  // The JSON name is "_provice" although the member is called province; the spelling is part of
  // the format and has to stay.
  const RelationRet relation =
      RelationRet::ParseJson(R"({"persons":[{"_provice":"Guangdong","isFriend":true}]})");
  ASSERT_THAT(relation.persons, SizeIs(1));
  EXPECT_EQ(relation.persons[0].province, "Guangdong");
  EXPECT_TRUE(relation.persons[0].isFriend);
}

TEST(ResultRecordTest, AFailedParseLogsItsLineAndTheRecordKeepsItsDefaults) {
  LogCapture capture;
  std::vector<std::string> lines;
  // The listener writes to lines, which is declared first and therefore outlives it.
  const velto::LogListener listener(
      [&](std::string_view text, std::string_view, velto::LogLevel) { lines.emplace_back(text); });
  const GroupRet ret = GroupRet::ParseJson(R"({"flag":"zero"})");
  EXPECT_EQ(ret.flag, 1);
  EXPECT_EQ(ret.mTalkoGroupInfoV2.relation, -1);
  EXPECT_THAT(lines, ElementsAre(StartsWith("errro:")));
  // Broken text and an object in place of the array both give an empty list, so a caller cannot
  // tell a failure from having no notices by the result alone.
  EXPECT_THAT(NoticeInfoList::ParseJson("{broken"), IsEmpty());
  EXPECT_THAT(NoticeInfoList::ParseJson(R"({"_notice_list":{}})"), IsEmpty());
  const auto notices = NoticeInfoList::ParseJson(
      R"({"_notice_list":[{"msg_title":"维护公告","picArray":[{"screenDir":2}]}]})");
  ASSERT_THAT(notices, SizeIs(1));
  EXPECT_EQ(notices[0].msg_title, "维护公告");
  EXPECT_EQ(notices[0].msg_id, std::nullopt);
}

TEST(ResultRecordTest, JsonForScriptsCarriesEveryValueUnderBothNames) {
  LoginRet ret;
  ret.open_id = "A1";
  ret.token = {{6, "T", 4102444800000}};
  const Json json = Json::parse(ToJson(ret));
  EXPECT_EQ(json["open_id"], "A1");
  EXPECT_EQ(json["_open_id"], "A1");
  EXPECT_EQ(json["flag"], 1);
  EXPECT_EQ(json["_flag"], 1);
  EXPECT_EQ(json["token"][0]["_expiration"], 4102444800000);
  // An unset text is written as null. A person's province starts as an empty text instead, so a
  // person with no members still gives "".
  EXPECT_EQ(Json::parse(ToJson(WebviewRet()))["msgData"], nullptr);
  EXPECT_EQ(
      Json::parse(ToJson(RelationRet::ParseJson(R"({"persons":[{}]})")))["persons"][0]["_provice"],
      "");
}

TEST(ResultRecordTest, TokensArePickedByThePlatform) {
  LoginRet ret = LoginRet::ParseJson(
      R"({"token":[{"type":3,"value":"kj"},{"type":1,"value":"talko"},{"type":6,"value":"guest"}]})");
  // Platform numbers are not token types. Platform 1 reads type 3, platforms 2 and 4 share type 1,
  // and 5 reads type 6; for 3 and 0 there is no token and the answer is empty.
  for (const auto& [platform, token] : std::vector<std::pair<int, std::string>>{
           {1, "kj"}, {2, "talko"}, {4, "talko"}, {5, "guest"}, {3, ""}, {0, ""}}) {
    ret.platform = platform;
    EXPECT_EQ(ret.GetAccessToken(), token) << platform;
  }
  EXPECT_EQ(ret.GetTokenByType(2), "");
}

TEST(ResultRecordTest, TextFormsHaveTheirOwnOrder) {
  LoginRet login = LoginRet::ParseJson(
      R"({"flag":0,"open_id":"O","user_id":"U","pf":"P","pf_key":"K",)"
      R"("token":[{"type":1,"value":"V","expiration":9},{"type":9,"value":"W"}]})");
  EXPECT_EQ(login.ToString(),
            "flag:0\ndesc:\nplatform:0\nopen_id:O\npf:P\npf_key:K\nuser_id:U\n"
            "eToken_Talko_Access:V\nexpiration:9\nerrorType:W\nexpiration:0\n");
  // The public form keeps each label and expiration but leaves pf_key and the token values blank,
  // so its lines match the full form's one for one. Type 9 has no label of its own and is printed
  // as errorType.
  EXPECT_EQ(login.ToPublicString(),
            "flag:0\ndesc:\nplatform:0\nopen_id:O\npf:P\npf_key:\nuser_id:U\n"
            "eToken_Talko_Access:\nexpiration:9\nerrorType:\nexpiration:0\n");
  const GroupRet group =
      GroupRet::ParseJson(R"({"mTalkoGroupInfoV2":{"talkoGroups":[{"groupId":"g"}]}})");
  const std::string text = group.ToString();
  EXPECT_THAT(text, HasSubstr("errorCode:0\nmTalkoGroupInfoV2:\nrelation:-1\nguildId:\nguildName:\n"
                              "groupId:g\ngroupName:\n\nmTalkoGroupInfo:\ngroupName:\n"));
  EXPECT_THAT(text, EndsWith("mKJGroupInfo:\nopenIdList:\nmemberNum:\nchatRoomURL:\nstatus:0\n"));
  PicInfo picture;
  picture.screenDir = 5;
  EXPECT_EQ(picture.ToString(), "picPath:\nhashValue:\nscreenDir:SENSOR\n");
  EXPECT_EQ(KVPair("a", "1").ToString(), "a:1");
}

TEST(RequestRecordTest, EachValueTravelsOnceWithItsDefaults) {
  // The message is read by the other side under the plain names, so a second "_type" would only
  // repeat the value.
  const Json message = Json::parse(ToRequestJson(LocalMessageAndroid()));
  EXPECT_EQ(message["type"], 1);
  EXPECT_EQ(message["action_type"], -1);
  EXPECT_EQ(message["builderId"], -1);
  EXPECT_FALSE(message.contains("_type"));
  const GameGuild guild;
  EXPECT_EQ(std::pair(guild.type, guild.areaId), std::pair(Text("0"), Text("1")));
  // The record names its own type in the JSON, and fields that were not set travel too: height
  // goes out as 0 beside the width of 64.
  TypeInfoImage image;
  image.width = 64;
  EXPECT_EQ(Json::parse(image.ToJson()),
            Json::parse(R"({"type":"TypeInfoImage","pictureUrl":"","height":0,"width":64})"));
  EXPECT_EQ(TypeInfoLink().type, "TypeInfoLink");
  EXPECT_EQ(Json::parse(ButtonRankView().ToJson())["rankViewButtonName"], nullptr);
}

TEST(EventHubTest, SubscribersRunInOrderAndAFailureEndsTheRaise) {
  LogCapture capture;
  Event<void(int)> event;
  std::vector<std::string> calls;
  const int owner = 0;
  const auto add = [&](std::string_view name, bool fails = false) {
    event.Add({&owner, name}, [&calls, name, fails](int value) {
      calls.push_back(std::string(name) + std::to_string(value));
      if (fails) throw std::runtime_error("subscriber failed");
    });
  };
  add("a"), add("b"), add("a");
  event.Raise(1);
  EXPECT_THAT(calls, ElementsAre("a1", "b1", "a1"));
  // Removing takes the latest registration of that key. From a, b, a the last a goes and leaves a,
  // b; taking the first would have left b, a. Removing an unknown key does nothing.
  event.Remove({&owner, "a"});
  event.Remove({&owner, "nobody"});
  calls.clear();
  event.Raise(2);
  EXPECT_THAT(calls, ElementsAre("a2", "b2"));
  add("fails", true), add("c");
  event.Remove({&owner, "a"});
  calls.clear();
  // The list is now b, fails, c. The exception ends the raise before c, and it is logged instead
  // of reaching the caller.
  event.Raise(3);
  EXPECT_THAT(calls, ElementsAre("b3", "fails3"));
  EXPECT_THAT(capture.TakeErrors(), ElementsAre("subscriber failed"));
}

TEST(EventHubTest, ARaiseWalksTheListItBeganWith) {
  Event<void()> event;
  int calls = 0;
  const int owner = 0;
  event.Add({&owner, "first"}, [&] {
    ++calls;
    event.Remove({&owner, "second"});
    event.Add({&owner, "third"}, [&] { ++calls; });
  });
  event.Add({&owner, "second"}, [&] { ++calls; });
  // The first subscriber changes the list while it is being walked. The raise keeps to the list it
  // began with, so "second" still runs and "third" does not: 2 calls. Afterwards the list holds
  // "first" and "third".
  event.Raise();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(event.GetCount(), 2u);
}

TEST(CannedResultTest, SettingsNameTheFlagOrSelectSuccess) {
  // Names must match in full, prefix included. One that is not known selects success, just as an
  // empty setting does, so a misspelling does not show up as a failure.
  LogCapture capture;
  const std::vector<std::pair<std::string, int>> cases = {
      {"", 0},     {"eFlag_Succ", 0},     {"eFlag_Talko_UserCancel", 1001},
      {"Succ", 0}, {"eFlag_Misspelt", 0}, {"eFlag_Webview_page_event", 7000}};
  for (const auto& [state, code] : cases) EXPECT_EQ(DataGenerator::ParseConfig(state), code);
  DataGenerator& canned = DataGenerator::Instance();
  canned.callback.loginState = "eFlag_Talko_UserCancel";
  EXPECT_EQ(canned.LoginData().flag, 1001);
  canned.callback.loginState = "eFlag_Misspelt";
  // Success returns the prepared record itself, hence the comparison of addresses. The failure
  // record is a separate object and still has the 1001 from the call before.
  EXPECT_EQ(&canned.LoginData(), &canned.loginSucc);
  EXPECT_EQ(canned.loginFail.flag, 1001);
  // With no setting there is no wake-up at all, unlike the sign-in, where an empty setting means
  // success.
  EXPECT_EQ(canned.WakeupData(), nullptr);
  canned.callback.wakeupState = "eFlag_Succ";
  EXPECT_EQ(canned.WakeupData()->extInfo.size(), 9u);
}

}  // namespace
