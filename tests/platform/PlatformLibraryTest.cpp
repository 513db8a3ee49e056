/*
 * Tests the C++ side of Oskit together with the library that it loads. Calls go from HBPlatform or
 * AndroidConnector into the library, which journals them and answers by callbacks on its own
 * thread. Most callbacks are queued in MessageCenter, and each frame on the main thread takes one
 * off and raises the matching OskitEvent; the crash extras are answered directly on the library's
 * thread. The files oskit-state.json and oskit-replies.json steer the answers and are written
 * before the calls that depend on them. Since the answers come in real time, the tests wait with a
 * deadline and not for a fixed number of frames.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "platform/oskit/AndroidConnector.h"
#include "platform/oskit/HBPlatform.h"
#include "platform/oskit/MessageCenter.h"
#include "platform/oskit/OskitEvent.h"
#include "support/LuaTest.h"
#include "support/StandinJournal.h"
#include "velto/core/Error.h"
#include "velto/core/Files.h"
#include "velto/device/NativeLibrary.h"

using namespace testing;
using namespace Oskit;

namespace {

using Json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

// The platform library, loaded from beside the tests and answering on its own thread.
class PlatformLibraryTest : public LuaTest {
 protected:
  // The events belong to a singleton that outlives the test, while the listeners hold the fixture
  // or locals of the test body, so they must go before another frame can call them. Every test
  // runs all three removals, whether or not it added the listeners.
  void TearDown() override {
    OskitEvent::Instance().LoginEvent.Remove({this, "login"});
    OskitEvent::Instance().FeedbackEvent.Remove({this, "feedback"});
    OskitEvent::Instance().CrashReportMessageEvent.Remove({this, "crash"});
    LuaTest::TearDown();
  }

  IOskit& Platform() { return HBPlatform::Instance(); }

  // Sign-ins as they reach the main thread.
  void ListenForLogins() {
    // The check of the thread is also what lets logins_ do without a lock.
    OskitEvent::Instance().LoginEvent.Add({this, "login"}, [this](const LoginRet& ret) {
      EXPECT_EQ(std::this_thread::get_id(), mainThread_);
      logins_.push_back(ret);
    });
  }

  // Waits for one sign-in more than there are now. As sign-ins are delivered by frames, the
  // request may come before this call, but no frame may run between the two, or the answer would
  // already be counted and the wait would time out. After a timeout it returns the last sign-in,
  // or an empty one.
  LoginRet NextLogin() {
    const std::size_t before = logins_.size();
    RunUntil([&] { return logins_.size() > before; });
    return logins_.empty() ? LoginRet() : logins_.back();
  }

  // Runs frames until done says yes. A timeout marks the test as failed but does not end it, so
  // callers must cope with a condition that is still false.
  void RunUntil(const std::function<bool()>& done) {
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (Clock::now() > deadline) return ADD_FAILURE() << "The library never answered";
      Frames();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // Runs no frame while it waits, because each frame would take a message off the queue whose
  // length is being watched.
  void WaitForQueue(std::size_t length) {
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while (MessageCenter::GetQueueLength() < length) {
      if (Clock::now() > deadline) return ADD_FAILURE() << "The library sent too little";
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  void WriteStandinFile(const std::string& name, const Json& content) {
    velto::WriteFileAtomically(GetDataFolder() + "/standins/" + name, content.dump());
  }

  // Returns the raw text and not parsed lines, so that a search for a secret covers every field; a
  // missing journal reads as empty.
  std::string ReadOskitJournal() {
    return velto::ReadTextFile(GetDataFolder() + "/standins/oskit.jsonl").value_or("");
  }

  // The calls that the library has journaled. Its callbacks are left out: once any engine of this
  // process has set the bridge, the library makes them without this test's asking.
  Json CallsOnly() {
    Json calls = Json::array();
    for (const JournalLine& line : ReadJournal("oskit")) {
      if (line.contains("call")) calls.push_back(line);
    }
    return calls;
  }

  // The callbacks that the library has made so far, as JSON.
  std::vector<Json> Callbacks() {
    std::vector<Json> texts;
    for (const JournalLine& line : ReadJournal("oskit")) {
      if (line.contains("callback"))
        texts.push_back(Json::parse(line["callback"].get<std::string>(), nullptr, false));
    }
    return texts;
  }

  // Returns all callbacks so far, which may be more than count, or fewer after the deadline. It
  // reports no failure itself, so callers check the size before they use an index.
  std::vector<Json> WaitForCallbacks(std::size_t count) {
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    std::vector<Json> texts = Callbacks();
    for (; texts.size() < count && Clock::now() < deadline; texts = Callbacks())
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return texts;
  }

  std::vector<LoginRet> logins_;
  // Taken when the fixture is constructed, on the thread that runs the test and its frames.
  const std::thread::id mainThread_ = std::this_thread::get_id();
};

TEST_F(PlatformLibraryTest, StartingUpTellsTheLibraryInOrderAndSignInsComeBackOnTheMainThread) {
  Platform().Init();
  const std::vector<JournalLine> start = ReadJournal("oskit");
  // More lines may follow the first four, because the library can journal callbacks as soon as the
  // bridge is set.
  ASSERT_THAT(start, SizeIs(Ge(4u)));
  EXPECT_EQ(start[0],
            Json::parse(R"({"call":"GrittoLog","args":[4,"OSKIT Velto Version : 3.2.18u"]})"));
  EXPECT_EQ(start[1], Json::parse(R"({"call":"SetPermission","args":[16777215]})"));
  EXPECT_EQ(start[2], Json::parse(R"({"call":"setBridge","args":["function"]})"));
  EXPECT_EQ(start[3], Json::parse(R"({"call":"ReportVeltoData","args":["velto_version_report",)"
                                  R"("{\"oskitVeltoVersion\":\"3.2.18u\"}"]})"));

  ListenForLogins();
  // Before the first sign-in the record answers with flag 1, which sets it apart from both
  // success, 0, and a failed sign-in, -1.
  EXPECT_EQ(Platform().HBGetLoginRecord().flag, 1);
  Platform().HBLogin(ePlatform::ePlatform_Guest);
  const LoginRet guest = NextLogin();
  EXPECT_EQ(std::tuple(guest.flag, guest.desc, guest.platform), std::tuple(0, Text(""), 5));
  ASSERT_THAT(guest.token, SizeIs(1));
  EXPECT_EQ(guest.token[0].type, 6);
  // 2^40 is 1,099,511,627,776, far beyond 32 bits, so an expiration cut short on its way through
  // the JSON would fail here.
  EXPECT_GT(guest.token[0].expiration, std::int64_t(1) << 40);

  EXPECT_EQ(Platform().HBLoginOpt(ePlatform::ePlatform_Talko, 20), 0);
  const LoginRet talko = NextLogin();
  EXPECT_EQ(talko.platform, 2);
  EXPECT_THAT(talko.token, ElementsAre(Field(&TokenRet::type, 1), Field(&TokenRet::type, 2)));
  EXPECT_EQ(Platform().HBGetLoginRecord().open_id, talko.open_id);
  EXPECT_EQ(Platform().HBGetPfKey(), talko.pf_key);

  Platform().HBLogin(ePlatform::ePlatform_DovelLogin);
  EXPECT_EQ(NextLogin().flag, -1);
  // The refused sign-in was delivered like the others, which makes three.
  EXPECT_EQ(logins_.size(), 3u);

  // No secret reaches the journal.
  const std::string journal = ReadOskitJournal();
  // Finding the masked key proves that the sign-ins were journaled at all; without it the searches
  // for secrets below would also pass on an empty journal.
  EXPECT_THAT(journal, HasSubstr(R"(\"pf_key\":\"***\")"));
  for (const LoginRet& login : {guest, talko}) {
    EXPECT_THAT(journal, Not(HasSubstr(*login.pf_key)));
    for (const TokenRet& token : login.token) EXPECT_THAT(journal, Not(HasSubstr(*token.value)));
  }
}

TEST_F(PlatformLibraryTest, ScriptedRepliesArriveOneAFrameInOrderWhateverTheirShape) {
  Platform().Init();
  std::vector<int> feedback;
  OskitEvent::Instance().FeedbackEvent.Add(
      {this, "feedback"}, [&](int flag, const Text&) { feedback.push_back(flag); });
  Json replies = Json::array();
  for (int i = 0; i < 50; ++i) {
    // The five shapes take turns: a good reply, a flag of the wrong type, a text that is no JSON,
    // an unknown method, and a flag too large for an int, whose limit is 2,147,483,647.
    switch (i % 5) {
      case 0:
        replies.push_back(
            Json{{"OskitMethod", "OnFeedbackNotify"}, {"flag", i}, {"desc", ""}}.dump());
        break;
      case 1:
        replies.push_back(R"({"OskitMethod":"OnFeedbackNotify","flag":"not a number"})");
        break;
      case 2:
        replies.push_back(R"("OskitMethod":"OnFeedbackNotify", no JSON)");
        break;
      case 3:
        replies.push_back(R"({"OskitMethod":"OnSomethingNew","flag":)" + std::to_string(i) + "}");
        break;
      case 4:
        replies.push_back(R"({"OskitMethod":"OnFeedbackNotify","flag":99999999999})");
        break;
    }
  }
  WriteStandinFile("oskit-replies.json", {{"Logout", replies}});
  TakeLog();
  EXPECT_TRUE(Platform().HBLogout());
  // All 50 must be queued before the first frame, or the exact lengths below would depend on how
  // fast the library's thread is.
  WaitForQueue(50);
  for (int i = 0; i < 50; ++i) {
    Frames();
    // One message leaves per frame, bad ones included: 49 are left after the first frame and 0
    // after the last.
    EXPECT_EQ(MessageCenter::GetQueueLength(), std::size_t(49 - i));
    const std::vector<std::string> log = TakeLog();
    if (i % 5 == 0) {
      EXPECT_EQ(feedback.back(), i);
    } else if (i % 5 == 2 || i % 5 == 3) {
      // A text that is no JSON and a method nobody knows end in the same log line, while the bad
      // flags of cases 1 and 4 are logged as one error each.
      EXPECT_THAT(log, Contains("OSKIT Velto:update json parse exception")) << i;
    } else {
      EXPECT_THAT(TakeErrors(), SizeIs(1)) << i;
    }
  }
  // The good replies are numbers 0, 5, 10 and so on up to 45, ten in all.
  EXPECT_EQ(feedback.size(), 10u);
}

// A process keeps a library that it has loaded, so this runs in a process of its own.
TEST_F(PlatformLibraryTest, AMissingLibraryFailsNamingTheEntryUntilTheFileIsThere) {
  // In this style the child process starts the program anew and runs just this test, so no library
  // loaded by an earlier test is carried over.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const TemporaryFolder folder;
        velto::NativeLibrary::SetFolder(folder.GetPath());
        try {
          AndroidConnector::Logout();
          ADD_FAILURE() << "The call went through";
        } catch (const velto::Error& error) {
          EXPECT_THAT(error.what(), AllOf(HasSubstr("Logout"), HasSubstr("OskitAdapter")));
        }
        const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
        std::filesystem::copy_file(program.parent_path() / "libOskitAdapter.so",
                                   folder.PathOf("libOskitAdapter.so"));
        EXPECT_TRUE(AndroidConnector::Logout());
        EXPECT_THAT(ReadCalls("oskit", "Logout"), SizeIs(1));
        std::exit(HasFailure() ? 1 : 0);
      },
      ExitedWithCode(0), "");
}

TEST_F(PlatformLibraryTest, ValuesCrossTheBoundaryAsTheLibraryTakesThem) {
  const velto::Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0};
  // Returns the error's text, or an empty one if the call went through, which then fails the match
  // on the entry's name.
  const auto refused = [](const std::function<void()>& call) {
    try {
      call();
    } catch (const velto::Error& error) {
      return std::string(error.what());
    }
    return std::string();
  };
  // The picture has 10 bytes, so a length of 11 would read past its end. A negative length, and a
  // length without any bytes, are refused as well.
  EXPECT_THAT(refused([&] { AndroidConnector::SendToChatto("t", {}, "", &png, 11, "e"); }),
              HasSubstr("SendToChatto"));
  EXPECT_THAT(refused([&] { AndroidConnector::ShareToKJFeed(&png, -1, "e"); }),
              HasSubstr("ShareToKJFeed"));
  EXPECT_THAT(refused([&] { AndroidConnector::ShareToKJFeed(nullptr, 3, "e"); }),
              HasSubstr("ShareToKJFeed"));
  // The length 3 keeps the zero byte inside the text. As a C string it would arrive as "a", so it
  // is refused and not silently cut.
  EXPECT_THAT(refused([&] { AndroidConnector::SetPushTag(std::string("a\0b", 3)); }),
              HasSubstr("SetPushTag"));
  AndroidConnector::SendToChatto("t", {}, "", &png, 10, "e");
  AndroidConnector::ShareToKJFeed(nullptr, 0, "x");
  // The list shows that no refused call reached the library, that an absent text arrives as null
  // and an empty one as "", and that null bytes are fine as long as their length is 0.
  EXPECT_EQ(CallsOnly(), Json::parse(R"([{"call":"SendToChatto","args":["t",null,"",10,10,"e"]},
                            {"call":"ShareToKJFeed","args":[0,0,"x"]}])"));

  // Each UTF-8 byte is escaped by itself: the first of the two characters becomes %E6%B4%BB.
  EXPECT_EQ(AndroidConnector::GetEncodeUrl("http://127.0.0.1/活动"),
            "http%3A%2F%2F127.0.0.1%2F%E6%B4%BB%E5%8A%A8");
  EXPECT_EQ(AndroidConnector::GetLoginRecord(), std::nullopt);
  EXPECT_GT(AndroidConnector::AddLocalNotification("{}"), std::int64_t(1) << 40);
}

TEST_F(PlatformLibraryTest, TheStateFileSuppliesTheAnswers) {
  // Written before the first call into the library, which then answers from this file. The notice
  // is found only under its own scene.
  WriteStandinFile("oskit-state.json",
                   {{"deviceId", "D"},
                    {"accounts", Json::array()},
                    {"groups", Json::array()},
                    {"notices", Json::array({{{"msg_scene", "1"}, {"msg_title", "维护公告"}}})}});
  const std::vector<NoticeInfo> notices = Platform().HBGetNoticeData("1");
  ASSERT_THAT(notices, SizeIs(1));
  EXPECT_EQ(notices[0].msg_title, "维护公告");
  EXPECT_THAT(Platform().HBGetNoticeData("2"), IsEmpty());
}

TEST_F(PlatformLibraryTest, EveryRequestIsAnsweredOnceInOrderAndNothingComesUnasked) {
  WriteStandinFile(
      "oskit-state.json",
      {{"deviceId", "D"},
       {"accounts", Json::array({{{"platform", 2}, {"deviceId", "E"}, {"openId", "FRIEND"}}})},
       {"groups", Json::array()},
       {"notices", Json::array({{{"msg_scene", "1"},
                                 {"content_type", 2},
                                 {"content_url", "http://127.0.0.1/news"}}})}});
  Platform().Init();
  std::vector<WebviewRet> pages;
  OskitEvent::Instance().WebviewEvent.Add({this, "page"},
                                          [&](const WebviewRet& ret) { pages.push_back(ret); });
  // The fifteen calls from here to SendToKJGameFriend match the fifteen expected answers one for
  // one. The stored account is on another device than this one, and the first answer has flag
  // 3001.
  EXPECT_TRUE(AndroidConnector::SwitchUser(true));
  AndroidConnector::Login(2);
  EXPECT_FALSE(AndroidConnector::SwitchUser(false));
  AndroidConnector::AddGameFriendToTalko("FRIEND", "d", "m");
  AndroidConnector::AddGameFriendToTalko("NOBODY", "d", "m");
  AndroidConnector::ShowAD(1);
  AndroidConnector::CloseAD(1);
  // Closing an advertisement that is already closed is still answered, with flag -1.
  AndroidConnector::CloseAD(1);
  AndroidConnector::OpenUrl("http://127.0.0.1/a");
  AndroidConnector::OpenUrlWithScreenDir({}, 2);
  AndroidConnector::OpenFullScreenWebViewWithJson(R"({"url":"http://127.0.0.1/b"})");
  AndroidConnector::ShowNotice("1");
  AndroidConnector::ShowNotice("2");
  EXPECT_TRUE(AndroidConnector::OpenFezaCenter("tab=1"));
  // The byte 0xFF is not valid UTF-8. It has to come back as U+FFFD, since a callback holding the
  // raw byte would not be valid JSON.
  AndroidConnector::SendToKJGameFriend("F", "t", "d", "m", "e", "tag", "x\xff");
  const std::vector<std::pair<std::string, int>> expected = {
      {"OnLoginNotify", 3001},      {"OnLoginNotify", 0},          {"OnLoginNotify", 0},
      {"OnShareNotify", 0},         {"OnShareNotify", -1},         {"OnADNotify", 0},
      {"OnADBackPressedNotify", 0}, {"OnADBackPressedNotify", -1}, {"OnWebviewNotify", 0},
      {"OnWebviewNotify", -1},      {"OnWebviewNotify", 0},        {"OnWebviewNotify", 0},
      {"OnWebviewNotify", -1},      {"OnWebviewNotify", 0},        {"OnShareNotify", 0}};
  std::vector<Json> texts = WaitForCallbacks(expected.size());
  // The expected number has arrived by now; the pause gives a surplus callback time to show itself
  // before the list is read again.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  texts = Callbacks();
  std::vector<std::pair<std::string, int>> answers;
  for (const Json& text : texts)
    answers.emplace_back(text.value("OskitMethod", ""), text.value("flag", 1));
  EXPECT_EQ(answers, expected);
  ASSERT_EQ(texts.size(), expected.size());
  // The second SwitchUser returned false and left the user as he was, so its answer names the
  // player who had just signed in.
  EXPECT_EQ(texts[1]["open_id"], texts[2]["open_id"]);
  EXPECT_EQ(texts[4]["desc"], "There is no such player");
  EXPECT_EQ(texts[14]["extInfo"], "x\uFFFD");
  // The state file was accepted although it has no entry for a sign-in or for locations.
  EXPECT_FALSE(std::filesystem::exists(GetDataFolder() + "/standins/oskit-state.json.damaged"));

  RunUntil([&] { return pages.size() == 6; });
  std::vector<Text> addresses;
  for (const WebviewRet& page : pages) {
    // The text is read only from pages that did open; the two refused ones would add no address.
    if (page.flag == 0) addresses.push_back(Json::parse(*page.msgData)["url"].get<std::string>());
  }
  EXPECT_THAT(addresses, ElementsAre("http://127.0.0.1/a", "http://127.0.0.1/b",
                                     "http://127.0.0.1/news", "http://127.0.0.1/activity?tab=1"));
  EXPECT_EQ(Json::parse(*pages[0].msgData),
            Json::parse(R"({"url":"http://127.0.0.1/a","open":0,"close":6001})"));
  // TearDown does not take off this listener, which refers to the local list of pages, so it has
  // to go while that list still exists.
  OskitEvent::Instance().WebviewEvent.Remove({this, "page"});
}

TEST_F(PlatformLibraryTest, GroupsLiveInTheStateAndAMissingOneIsError2013) {
  Platform().Init();
  AndroidConnector::Login(2);
  AndroidConnector::CreateTalkoGroupV2("G", "Guild", "Z", "R", "P", "1");
  // The group's id is made by the library and is known only from the second callback, so the calls
  // that need it have to wait for that.
  ASSERT_THAT(WaitForCallbacks(2), SizeIs(2));
  const std::string id = Callbacks()[1]["mTalkoGroupInfoV2"]["talkoGroups"][0]["groupId"];
  AndroidConnector::JoinTalkoGroupV2("G", "Z", id, "R", "P", "1");
  AndroidConnector::QueryTalkoGroupInfoV2(id);
  AndroidConnector::UnbindTalkoGroupV2("G", "Guild", "Z", "1");
  // The same query that succeeded before the group was unbound now fails with 2013. Further down,
  // joining the unbound room "U" does too.
  AndroidConnector::QueryTalkoGroupInfoV2(id);
  AndroidConnector::CreateKJGroup("U", "Room", "Nick");
  AndroidConnector::QueryKJGroupStatus("U", 1);
  EXPECT_TRUE(AndroidConnector::UnbindChattoGroup("U"));
  AndroidConnector::JoinKJGroup("U", "Nick");
  const std::vector<std::tuple<std::string, int, int>> expected = {
      {"OnLoginNotify", 0, 0},         {"OnCreateGroupV2Notify", 0, 0},
      {"OnJoinGroupV2Notify", 0, 0},   {"OnQueryGroupInfoV2Notify", 0, 0},
      {"OnUnbindGroupV2Notify", 0, 0}, {"OnQueryGroupInfoV2Notify", -1, 2013},
      {"OnCreateKJGroupNotify", 0, 0}, {"OnQueryKJGroupStatusNotify", 0, 0},
      {"OnUnbindGroupNotify", 0, 0},   {"OnJoinKJGroupNotify", -1, 2013}};
  std::vector<std::tuple<std::string, int, int>> answers;
  for (const Json& text : WaitForCallbacks(expected.size())) {
    answers.emplace_back(text.value("OskitMethod", ""), text.value("flag", 1),
                         text.value("errorCode", 0));
  }
  EXPECT_EQ(answers, expected);
  // Place 7 in the expected order is the answer to QueryKJGroupStatus.
  const Json status = Callbacks()[7];
  EXPECT_EQ(status["mKJGroupInfo"]["status"], 1);
}

TEST_F(PlatformLibraryTest, AStateFileOfAnotherShapeIsPutAsideAndAFreshOneAnswers) {
  // This is valid JSON with the expected names but wrong types throughout: a number for a text, a
  // number for a list, a text for a number. The notices become an object here, not a list.
  const Json foreign = {{"deviceId", 7},
                        {"accounts", 5},
                        {"locations", "here"},
                        {"groups", Json::array({1, "x"})},
                        {"login", {{"platform", "two"}}},
                        {"notices", {{"a", 1}}}};
  WriteStandinFile("oskit-state.json", foreign);
  ListenForLogins();
  Platform().Init();
  EXPECT_THAT(Platform().HBGetNoticeData("1"), IsEmpty());
  Platform().HBLogin(ePlatform::ePlatform_Talko);
  EXPECT_EQ(NextLogin().flag, 0);
  AndroidConnector::GetNearbyPersonInfo();
  AndroidConnector::QueryTalkoGroupInfo("G", "Z");
  AndroidConnector::ShowNotice("1");
  EXPECT_THAT(WaitForCallbacks(4), SizeIs(4));
  const std::string folder = GetDataFolder() + "/standins/";
  EXPECT_EQ(Json::parse(velto::ReadTextFile(folder + "oskit-state.json.damaged").value_or("")),
            foreign);
  const Json fresh = Json::parse(velto::ReadTextFile(folder + "oskit-state.json").value_or(""));
  EXPECT_TRUE(fresh["accounts"].is_array());
  int errors = 0;
  for (const JournalLine& line : ReadJournal("oskit")) errors += line.contains("error");
  // One error for all the calls shows that the file was put aside once and that the later calls
  // used the fresh state.
  EXPECT_EQ(errors, 1);
}

TEST_F(PlatformLibraryTest, AStateFileThatIsNoStateIsKeptAsideUnread) {
  // The 200,000 brackets are well-formed JSON, nested 100,000 deep, but hold no state. The copy is
  // compared as text, byte for byte, because the file must be kept as it was.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  velto::WriteFileAtomically(GetDataFolder() + "/standins/oskit-state.json", deep);
  ListenForLogins();
  Platform().Init();
  Platform().HBLogin(ePlatform::ePlatform_Guest);
  EXPECT_EQ(NextLogin().flag, 0);
  const std::string folder = GetDataFolder() + "/standins/";
  EXPECT_EQ(velto::ReadTextFile(folder + "oskit-state.json.damaged"), deep);
  EXPECT_TRUE(Json::parse(velto::ReadTextFile(folder + "oskit-state.json").value_or(""))
                  .contains("accounts"));
}

TEST_F(PlatformLibraryTest, AHugeDeepCallbackIsJournaledHiddenAndTheNextComesNextFrame) {
  Platform().Init();
  // Over a million levels, 1,048,576 exactly, with a key at the front that must not show up in the
  // journal.
  const std::size_t depth = 1 << 20;
  const std::string deep = R"({"OskitMethod":"OnLoginNotify","pf_key":"K","x":)" +
                           std::string(depth, '[') + std::string(depth, ']') + "}";
  WriteStandinFile(
      "oskit-replies.json",
      {{"Logout", {deep, R"({"OskitMethod":"OnFeedbackNotify","flag":3,"desc":""})"}}});
  std::vector<int> feedback;
  OskitEvent::Instance().FeedbackEvent.Add(
      {this, "feedback"}, [&](int flag, const Text&) { feedback.push_back(flag); });
  Platform().HBLogout();
  WaitForQueue(2);
  TakeLog();
  Frames();
  // The first frame spends itself on refusing the deep message; the good one behind it has to wait
  // for the next frame.
  EXPECT_THAT(TakeLog(), Contains(HasSubstr("nested deeper")));
  Frames();
  EXPECT_THAT(feedback, ElementsAre(3));
  const std::vector<JournalLine> journal = ReadJournal("oskit");
  // The whole callback is replaced by the mask, not just the value of its key.
  EXPECT_THAT(journal, Contains(Json::parse(R"({"callback":"***","answer":""})")));
}

// The library's thread may be calling while the program ends: nothing it reaches is gone.
TEST_F(PlatformLibraryTest, TheProgramEndsCleanlyWhileTheLibraryIsCalling) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        Platform().Init();
        OskitEvent::Instance().CrashReportMessageEvent.Add({this, "crash"},
                                                           [] { return std::string("stage"); });
        Json replies = Json::array();
        for (int i = 0; i < 20000; ++i) {
          replies.push_back(i % 2 ? R"({"OskitMethod":"OnCrashExtMessageNotify"})"
                                  : R"({"OskitMethod":"OnFeedbackNotify","flag":1,"desc":""})");
        }
        WriteStandinFile("oskit-replies.json", {{"Logout", replies}});
        Platform().HBLogout();
        WaitForQueue(100);
        std::exit(0);
      },
      ExitedWithCode(0), "");
}

TEST_F(PlatformLibraryTest, OperationsTurnTheirRecordsMapsAndListsIntoTexts) {
  const TextMap empty;
  // An empty map is sent as an empty text, but the empty list further down as "[]". A null value
  // inside either one stays a JSON null.
  Platform().HBReportEvent("empty", &empty, true);
  const TextMap map = {{"a", "1"}, {"b", "2"}, {"c", std::nullopt}};
  Platform().HBReportEvent("filled", &map, false);
  const std::vector<Text> pictures = {"p.png", std::nullopt};
  Platform().HBSendToTalkoWithRichPhoto("s", &pictures);
  const std::vector<Text> none;
  Platform().HBSendToTalkoWithRichPhoto("s", &none);
  // Only the key is passed on; the first argument does not reach the library. Of the guild below,
  // likewise, only the guild and zone ids arrive.
  Platform().HBJoinTalkoGroup("12345", "KEY");
  Platform().HBShareToKJFeed(nullptr, "extra");
  GameGuild guild;
  guild.guildId = "G", guild.zoneId = "Z", guild.userLabel = "L";
  Platform().HBGetTalkoGroupCodeV2(&guild);
  // A null record or map throws before the library is called, so neither of these two lines adds
  // to the journal.
  EXPECT_THROW(Platform().HBGetTalkoGroupCodeV2(nullptr), velto::Error);
  EXPECT_THROW(Platform().HBReportEvent("none", nullptr, false), velto::Error);
  EXPECT_EQ(CallsOnly(), Json::parse(R"([
      {"call":"ReportEvent","args":["empty","",1]},
      {"call":"ReportEvent","args":["filled","{\"a\":\"1\",\"b\":\"2\",\"c\":null}",0]},
      {"call":"SendToTalkoWithRichPhoto","args":["s","[\"p.png\",null]"]},
      {"call":"SendToTalkoWithRichPhoto","args":["s","[]"]},
      {"call":"JoinTalkoGroup","args":["KEY"]},
      {"call":"ShareToKJFeed","args":[0,0,"extra"]},
      {"call":"GetTalkoGroupCodeV2","args":["G","Z"]}])"));

  TakeLog();
  EXPECT_THROW(Platform().HBGetGuestID(), velto::Error);
  EXPECT_THAT(TakeLog(), ElementsAre("OSKIT Velto:Error : This interface is only use in iOS!"));
  VideoParams video;
  video.android_videoPath = "/v.mp4";
  Platform().HBSendToChattoWithVideo(eChattoScene::ChattoScene_Timeline, "T", {}, "", "", &video,
                                     "", "", "");
  EXPECT_THAT(TakeLog(), ElementsAre(StartsWith("scene:ChattoScene_Timeline,title:T,desc:,")));
}

TEST_F(PlatformLibraryTest, ACrashReportAsksForBothExtrasOnTheLibraryThread) {
  Platform().Init();
  OskitEvent::Instance().CrashReportMessageEvent.Add({this, "crash"},
                                                     [] { return std::string("stage=duel"); });
  const TextMap extras;
  Platform().HBReportException(eExceptionType::eException_Lua, "E", "m", "s", &extras);
  // No frame runs in this loop, so the answers can come only from the library's own thread, and
  // the empty queue at the end confirms that they did not pass through it.
  const auto deadline = Clock::now() + std::chrono::seconds(20);
  std::vector<JournalLine> answers;
  while (answers.size() < 2 && Clock::now() < deadline) {
    // The journal is read from its start each time, so answers found in the last pass must not be
    // counted twice.
    answers.clear();
    for (const JournalLine& line : ReadJournal("oskit")) {
      if (line.contains("callback") &&
          line["callback"].get<std::string>().find("CrashExt") != std::string::npos)
        answers.push_back(line["answer"]);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Only the first of the two extras has a listener here; the other is answered with an empty
  // text.
  EXPECT_EQ(Json(answers), Json::parse(R"(["stage=duel",""])"));
  EXPECT_EQ(MessageCenter::GetQueueLength(), 0u);
}

// As a new process would be: the library answers from the new folder's state and journals there,
// and the last run's sign-in is gone.
TEST(PlatformLibraryRunsTest, AnEngineOnAnotherDataFolderIsAnotherRunOfTheLibrary) {
  const TemporaryFolder first, second;
  std::optional<velto::Engine> engine;
  engine.emplace(velto::EngineOptions{.fixedStep = true, .dataFolder = first.GetPath()});
  AndroidConnector::Login(static_cast<int>(ePlatform::ePlatform_Guest));
  EXPECT_TRUE(AndroidConnector::GetLoginRecord());

  // The state has to be in place before the second engine's first call. It holds notices alone,
  // which is enough for the library to answer from it.
  second.Write({{"standins/oskit-state.json",
                 R"({"notices": [{"msg_scene": "1", "msg_title": "second"}]})"}});
  engine.reset();
  engine.emplace(velto::EngineOptions{.fixedStep = true, .dataFolder = second.GetPath()});
  EXPECT_FALSE(AndroidConnector::GetLoginRecord());
  EXPECT_THAT(AndroidConnector::GetNoticeData("1").value_or(""), HasSubstr("second"));
  for (const TemporaryFolder* folder : {&first, &second}) {
    // One line in each folder: the second engine's call was not added to the first journal.
    EXPECT_THAT(ReadCalls("oskit", "GetLoginRecord", folder->GetPath()), SizeIs(1));
  }
}

}  // namespace
