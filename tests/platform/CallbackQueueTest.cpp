/*
 * Texts go into MessageCenter::MessageConsumer from a second thread or directly, wait in a queue
 * shared by the whole process, and come out as OskitEvent calls when the engine runs frames, one
 * text a frame. The two crash-extra methods go round the queue and are answered within the call
 * itself. Handlers sit in a shared event object, so each test that subscribes has to remove its
 * ids again. The later tests check the flat splitter alone, then build engines of their own to see
 * which waiting texts outlive a component or an engine.
 */
#include <optional>
#include <thread>

#include "platform/oskit/AndroidConnector.h"
#include "platform/oskit/MessageCenter.h"
#include "platform/oskit/OskitEvent.h"
#include "scripting/startup/BindVelto.h"
#include "support/LuaTest.h"
#include "velto/core/Format.h"
#include "velto/scene/SceneObject.h"

using namespace testing;
using namespace Oskit;

namespace {

class CallbackQueueTest : public LuaTest {
 protected:
  void SetUp() override {
    LuaTest::SetUp();
    // Texts still waiting are worked off before the log is emptied, because handling them writes
    // log lines too. Each test so starts with a queue length of 0 and an empty log.
    MessageCenter::Instance().Init();
    while (MessageCenter::GetQueueLength() > 0) Frames();
    TakeLog();
  }

  void TearDown() override {
    // The handlers capture locals of the test by reference, so none may stay behind in the shared
    // events. An id is not stored with its event; it is removed from all five, and Remove has to
    // accept an id that the event does not hold.
    for (const HandlerId id : added_) {
      OskitEvent::Instance().LoginEvent.Remove(id);
      OskitEvent::Instance().ShareEvent.Remove(id);
      OskitEvent::Instance().CrashReportMessageEvent.Remove(id);
      OskitEvent::Instance().CrashReportDataEvent.Remove(id);
      OskitEvent::Instance().FeedbackEvent.Remove(id);
    }
    LuaTest::TearDown();
  }

  // Hands the text over on a thread of its own, as the library does.
  static Text Deliver(const Text& text) {
    Text answer;
    // Joining at once makes the call synchronous: answer is written before it is read, and texts
    // queue in the order of the Deliver calls.
    std::thread([&] { answer = MessageCenter::MessageConsumer(text); }).join();
    return answer;
  }

  // The fixture's address is the owner part of the id, so handlers of one test differ by name
  // alone and each needs its own.
  HandlerId Id(std::string_view name) { return added_.emplace_back(HandlerId{this, name}); }

  std::vector<HandlerId> added_;
};

TEST_F(CallbackQueueTest, EachTextBecomesItsEventOneFrameAtATimeInOrder) {
  std::vector<std::string> seen;
  OskitEvent::Instance().LoginEvent.Add(Id("login"), [&](const LoginRet& ret) {
    seen.push_back("login " + ret.open_id.value_or("?"));
  });
  OskitEvent::Instance().ShareEvent.Add(Id("share"), [&](const ShareRet& ret) {
    seen.push_back("share " + ret.extInfo.value_or("?"));
  });
  EXPECT_EQ(Deliver(R"({"OskitMethod":"OnLoginNotify","flag":0,"open_id":"A1"})"), "");
  Deliver(R"({"OskitMethod":"OnShareNotify","flag":0,"extInfo":"room=1"})");
  // This login carries no flag and must still raise its event.
  Deliver(R"({"OskitMethod":"OnLoginNotify","open_id":"A2"})");
  EXPECT_EQ(MessageCenter::GetQueueLength(), 3u);
  // Clearing seen after each frame makes ElementsAre check for exactly one event, so a frame that
  // took two texts, or none, would fail.
  for (const char* expected : {"login A1", "share room=1", "login A2"}) {
    Frames();
    EXPECT_THAT(seen, ElementsAre(expected));
    seen.clear();
  }
  EXPECT_THAT(TakeLog(), Contains(StartsWith("OSKIT Velto:MessageCenter receive : ")));
}

TEST_F(CallbackQueueTest, TextsWithoutAMethodAreDroppedWithoutATrace) {
  // An unset text, an empty one, an object without members, an empty method and a missing method
  // all end the same way: an empty answer, nothing queued and no log line.
  for (const Text& text : {Text(), Text(""), Text("{}"), Text(R"({"OskitMethod":""})"),
                           Text(R"({"flag":0,"desc":"x"})")}) {
    EXPECT_EQ(Deliver(text), "");
  }
  EXPECT_EQ(MessageCenter::GetQueueLength(), 0u);
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(CallbackQueueTest, CrashExtrasAreAnsweredAtOnceByTheLastSubscriber) {
  const Text message = R"({"OskitMethod":"OnCrashExtMessageNotify"})";
  const Text data = R"({"OskitMethod":"OnCrashExtDataNotify"})";
  // With no subscriber yet, both methods answer with an empty text.
  EXPECT_EQ(Deliver(message), "");
  EXPECT_EQ(Deliver(data), "");
  auto& events = OskitEvent::Instance();
  events.CrashReportMessageEvent.Add(Id("first"), [] { return std::string("first"); });
  events.CrashReportMessageEvent.Add(Id("last"), [] { return std::string("scene=duel"); });
  // A handler that returns no bytes counts as an empty answer.
  events.CrashReportDataEvent.Add(Id("none"), [] { return std::optional<velto::Bytes>(); });
  EXPECT_EQ(Deliver(message), "scene=duel");
  EXPECT_EQ(Deliver(data), "");
  events.CrashReportDataEvent.Add(Id("bytes"), [] { return velto::ToBytes("round 3"); });
  EXPECT_EQ(Deliver(data), "round 3");
  // 0xff and 0xfe can't occur in UTF-8, so these bytes can't be handed back as text and the answer
  // is empty, although the earlier subscriber had a readable one.
  events.CrashReportDataEvent.Add(Id("bad"), [] { return velto::Bytes{0xff, 0xfe}; });
  EXPECT_EQ(Deliver(data), "");
  EXPECT_EQ(MessageCenter::GetQueueLength(), 0u);
}

TEST_F(CallbackQueueTest, BadTextsAreLoggedAndTheNextStillComesNextFrame) {
  int logins = 0;
  OskitEvent::Instance().LoginEvent.Add(Id("login"), [&](const LoginRet&) { ++logins; });
  // The string of "pad" is never closed, so the JSON reader fails only after a megabyte, while the
  // method at the front can still be found by the flat split.
  const std::string bigAndBroken =
      R"({"OskitMethod":"OnLoginNotify", "pad":")" + std::string(1 << 20, 'x');
  for (const std::string& text :
       {std::string(R"({"OskitMethod":"OnNobodyNotify"})"),
        std::string("OskitMethod:OnLoginNotify"), bigAndBroken,
        std::string(R"({"OskitMethod":{"OskitMethod":"OnLoginNotify"}})"),
        std::string(R"({"OskitMethod":"OnLoginNotify","OskitMethod":"OnShareNotify"})"),
        std::string(R"({"OskitMethod":"OnFeedbackNotify","flag":"0","desc":""})")}) {
    // All six texts are queued before the first frame, so each Frames() below belongs to one of
    // them, in list order. An extra or missing frame would shift every later check.
    Deliver(text);
  }
  Frames();  // no handler of that name
  EXPECT_THAT(TakeLog(),
              ElementsAre(HasSubstr("receive"), "OSKIT Velto:update json parse exception",
                          HasSubstr("OnNobodyNotify"), HasSubstr("OnNobodyNotify")));
  // No "receive" line comes here, unlike for the text before, which was valid JSON.
  Frames();  // not JSON: the flat split still found the method
  EXPECT_THAT(TakeLog(), ElementsAre("OSKIT Velto:update json parse exception",
                                     "OSKIT Velto:OskitMethod:OnLoginNotify", _));
  Frames();
  // Three lines again, as for the short broken text: the size of the text does not add lines.
  EXPECT_EQ(TakeLog().size(), 3u);
  Frames();  // the flat split reads a nested method as the outer member's text
  EXPECT_THAT(TakeLog(), Contains("OSKIT Velto:update json parse exception"));
  Frames();  // the JSON reader takes the later of two
  // The repeated method was read as OnShareNotify, so the login handler has not run for any of the
  // texts so far.
  EXPECT_EQ(logins, 0);
  TakeLog();
  Frames();  // a member of the wrong kind ends its handler with an error line
  EXPECT_THAT(TakeErrors(), SizeIs(1));
  TakeLog();
  Deliver(R"({"OskitMethod":"OnLoginNotify","flag":"zero"})");
  Frames();  // a record that does not fit raises its event with the defaults
  EXPECT_EQ(logins, 1);
  EXPECT_THAT(TakeLog(), Contains(StartsWith("errro:")));
}

TEST_F(CallbackQueueTest, HostileTextsFailLikeBadJsonAndBadBytesAreRepairedAtTheBoundary) {
  int logins = 0;
  OskitEvent::Instance().LoginEvent.Add(Id("login"), [&](const LoginRet&) { ++logins; });
  std::vector<Text> shares;
  OskitEvent::Instance().ShareEvent.Add(
      Id("share"), [&](const ShareRet& ret) { shares.push_back(ret.extInfo); });
  // 5 << 20 is 5,242,880 brackets to open and as many to close. The reader has to stop at a depth
  // limit, as one that recursed for each bracket would run out of stack.
  const std::size_t depth = 5 << 20;
  Deliver(R"({"OskitMethod":"OnLoginNotify","x":)" + std::string(depth, '[') +
          std::string(depth, ']') + "}");
  Frames();
  EXPECT_THAT(TakeLog(), ElementsAre("OSKIT Velto:update json parse exception", _,
                                     HasSubstr("nested deeper")));
  EXPECT_EQ(logins, 0);

  // 10 MB of members that no record knows: each costs as much as the last.
  std::string many = R"({"OskitMethod":"OnLoginNotify")";
  // The members are appended until the text reaches 10,485,760 bytes. The closing "flag":0 then
  // stands behind all of them and must still be read.
  for (int i = 0; many.size() < (10 << 20); ++i)
    many += ",\"m" + std::to_string(i) + "\":" + std::to_string(i);
  Deliver(many + R"(,"flag":0})");
  // Starts at 1 so that the 0 checked below can only come from the handler.
  int flag = 1;
  OskitEvent::Instance().LoginEvent.Add(Id("flag"), [&](const LoginRet& ret) { flag = ret.flag; });
  Frames();
  EXPECT_EQ(flag, 0);
  TakeLog();

  const auto receive = [](const char* text) {
    // The caller owns the returned memory, so it is copied before std::free. A null answer would
    // show as "(null)" and not pass for an empty one.
    char* answer = AndroidConnector::ReceiveFromLibrary(text);
    std::string copy = answer ? answer : "(null)";
    std::free(answer);
    return copy;
  };
  EXPECT_EQ(receive(nullptr), "");
  EXPECT_EQ(MessageCenter::GetQueueLength(), 0u);
  // 0xff can't begin a character, and 0xc3 begins one that the closing quote cuts short. Each
  // becomes one U+FFFD, and the text stays readable as JSON.
  EXPECT_EQ(receive("{\"OskitMethod\":\"OnShareNotify\",\"extInfo\":\"a\xff\xc3\"}"), "");
  Frames();
  EXPECT_THAT(shares, ElementsAre("a\uFFFD\uFFFD"));
}

TEST_F(CallbackQueueTest, SignInTextsReachTheLogWithoutTheirSecrets) {
  Deliver(R"({"OskitMethod":"OnLoginNotify","flag":0,"pf_key":"PFKEY1","_pf_key" : "PFKEY2",)"
          R"("token":[{"type":1,"value":"TOKEN1","expiration":4102444800000}]})");
  // Nobody handles this method, so its text also passes through the failure lines of the log,
  // which quote it.
  Deliver(R"({"OskitMethod":"OnNobodyNotify","pf_key":"PFKEY3","token":[{"value":"TOKEN2"}]})");
  Frames(2);
  const std::vector<std::string> log = TakeLog();
  EXPECT_THAT(log, Each(Not(AnyOf(HasSubstr("PFKEY"), HasSubstr("TOKEN")))));
  // The key stays in the log with an empty value, which shows that the line was logged and not
  // just left out.
  EXPECT_THAT(log, Contains(HasSubstr(R"("pf_key":"")")));
}

TEST(FlatSplitTest, ReadsTopLevelMembersWhoseValuesHoldNoCommaOrColon) {
  using Members = std::unordered_map<std::string, std::string>;
  const std::vector<std::pair<std::string, Members>> cases = {
      {"", {}},
      {"{}", {}},
      {R"({"OskitMethod":"OnLoginNotify","flag":0})",
       {{"OskitMethod", "OnLoginNotify"}, {"flag", "0"}}},
      {R"({ "a" : " x " , "a":"second", "url":"http://h:80/p", "b"})",
       {{"a", "x"}, {"url", "http"}}},
      {R"({"o":{"OskitMethod":"Inner"},"OskitMethod":"Outer"})",
       {{"o", "{OskitMethod"}, {"OskitMethod", "Outer"}}},
      {R"(x:1}tail)", {{"x", "1}tail"}}},
  };
  for (const auto& [text, members] : cases) {
    const FlatMembers found = MessageCenter::simpleParseJson(text);
    Members all;
    for (const auto& [key, value] : found.GetAll()) all.emplace(key, value);
    EXPECT_EQ(all, members) << text;
    // emplace skips a key that it already has, so a repeated member would go unseen in all; the
    // size shows it.
    EXPECT_EQ(found.size(), members.size()) << text;
    for (const auto& [key, value] : members) EXPECT_EQ(found.Find(key), value) << text;
  }
  EXPECT_EQ(MessageCenter::simpleParseJson(R"({"a":"1"})").Find("b"), std::nullopt);
}

// A game may end its engine and start another. The library answers the old one's requests after its
// end too, and the new engine must get none of that.
TEST(CallbackQueueRunsTest, AnEngineGetsNoTextThatTheOneBeforeLeftOrWasSentAfterItsEnd) {
  BindVelto::GetBindList().Register();
  const TemporaryFolder data;
  const Text login = R"({"OskitMethod":"OnLoginNotify","flag":0})";
  // Held in an optional so that the first engine can be ended, and a second one built, within one
  // test.
  std::optional<velto::Engine> engine;
  engine.emplace(velto::EngineOptions{.fixedStep = true, .dataFolder = data.GetPath()});
  MessageCenter::Instance().Init();
  MessageCenter::MessageConsumer(login);
  MessageCenter::MessageConsumer(login);
  EXPECT_EQ(MessageCenter::GetQueueLength(), 2u);
  engine.reset();
  EXPECT_EQ(MessageCenter::GetQueueLength(), 0u);
  // Sent while no engine runs. The next engine must start with a length of 0 all the same.
  MessageCenter::MessageConsumer(login);

  engine.emplace(velto::EngineOptions{.fixedStep = true, .dataFolder = data.GetPath()});
  EXPECT_EQ(MessageCenter::GetQueueLength(), 0u);
  MessageCenter::Instance().Init();
  MessageCenter::MessageConsumer(login);
  // The second engine does queue its own texts, so the zero above isn't a queue that has stopped
  // taking them.
  EXPECT_EQ(MessageCenter::GetQueueLength(), 1u);
}

}  // namespace

// Within one engine, a text waits for the component: for its first, and for the next one after a
// script destroyed the bridge object.
TEST(CallbackQueueRunsTest, ATextWaitsForTheNextComponentOfItsOwnEngine) {
  BindVelto::GetBindList().Register();
  const TemporaryFolder data;
  velto::Engine engine(velto::EngineOptions{.fixedStep = true, .dataFolder = data.GetPath()});
  std::vector<std::string> seen;
  // There is no fixture here, so the address of seen serves as the owner.
  const HandlerId id{&seen, "login"};
  OskitEvent::Instance().LoginEvent.Add(
      id, [&](const LoginRet& ret) { seen.push_back(ret.open_id.value_or("?")); });
  for (const char* openId : {"before the first", "after a destroyed one"}) {
    MessageCenter::MessageConsumer(
        velto::Format(R"({{"OskitMethod":"OnLoginNotify","flag":0,"open_id":"{0}"}})", openId));
    EXPECT_EQ(MessageCenter::GetQueueLength(), 1u) << openId;
    // Init comes after the text was queued, in both rounds, and a single step then delivers it.
    MessageCenter::Instance().Init();
    engine.Step();
    EXPECT_THAT(seen, ElementsAre(openId));
    seen.clear();
    // Takes the component away, so the second round's text again finds nobody to deliver it until
    // Init.
    velto::DestroyImmediate(velto::SceneObject::Find(MessageCenter::kBridgeObjectName));
  }
  // The handler refers to seen, which ends with this test.
  OskitEvent::Instance().LoginEvent.Remove(id);
}
