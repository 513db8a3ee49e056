#include "platform/recording/Vidora.h"
#include "support/LuaTest.h"
#include "support/StandinJournal.h"

using namespace testing;
using namespace VidoraAPI;

namespace {

using Json = nlohmann::ordered_json;

class RecordingTest : public LuaTest {
 protected:
  void TearDown() override {
    // The handlers refer to local variables of the test bodies. One left behind would write to a
    // variable that is gone.
    EventRouter::instance().ClearAllEvents();
    LuaTest::TearDown();
  }
  EventRouter& Router() { return EventRouter::instance(); }
};

TEST_F(RecordingTest, CallsReachTheServiceAndItsAnswersReachTheirHandlers) {
  std::vector<std::string> heard;
  Router().AddEventHandler<SDKFeature>(
      EventID::VIDORA_SDK_FEATURE_CHECK_RESULT, {this, "f"},
      [&](SDKFeature features) { heard.push_back("features " + std::to_string(int(features))); });
  Router().AddEventHandler<bool>(
      EventID::VIDORA_SDK_PERMISSION_CHECK_RESULT, {this, "p"},
      [&](bool granted) { heard.push_back(granted ? "granted" : "denied"); });
  Router().AddEventHandler<VideoShareType>(
      EventID::VIDORA_VIDEO_SHARE_NOTIFICATION, {this, "s"},
      [&](VideoShareType channel) { heard.push_back("shared " + std::to_string(int(channel))); });
  Vidora::instance();
  Vidora::CheckSDKFeature();
  Vidora::CheckSDKPermission();
  EXPECT_THAT(heard, IsEmpty());
  Frames();
  EXPECT_THAT(heard, ElementsAre("features 7", "granted"));

  Vidora& vidora = Vidora::instance();
  // With nothing recorded yet, showing the list shares nothing. The same call after the recording
  // gives the one "shared 1" below.
  vidora.ShowVideoListDialog();
  vidora.StartRecorder();
  EXPECT_TRUE(vidora.isRecording());
  vidora.StopRecorder();
  vidora.ShowVideoListDialog();
  Frames();
  EXPECT_THAT(heard, ElementsAre("features 7", "granted", "shared 1"));
  // The service has no position (null) until one is set.
  EXPECT_EQ(vidora.currentRecorderPosition(), std::pair(0.0f, 0.0f));
  // The height is turned over on the way out and back again on reading, so the caller gets its own
  // 0.8 while the service holds about 0.2.
  vidora.SetCurrentRecorderPosition(0.25f, 0.8f);
  EXPECT_EQ(vidora.currentRecorderPosition(), std::pair(0.25f, 0.8f));
  // The height 1.5 lies above 1 and goes out unchanged; 0.3 is turned over to 1 - 0.3 = 0.7.
  vidora.SetDefaultUploadShareDialogPosition(0.1f, 1.5f);
  vidora.SetDefaultUploadShareDialogPosition(0.1f, 0.3f);
  EXPECT_FALSE(vidora.isJudgementRecording());
  Vidora::RefreshOSKITTicket("app", "open", 2, "SECRET");
  const ExtraInfo extra = {{"a", "1"}, {"b", "2"}};
  vidora.GenerateMomentsVideo(nullptr, "t", &extra);
  const TimeStampList stamps = {{1, 2}, {3, 4, TimeStampPriority::Level_2, "ko"}};
  vidora.GenerateMomentsVideo(&stamps, &stamps, "t", nullptr);

  const auto args = [](std::string_view call) { return ReadCalls("vidora", call); };
  // 1 - 0.8 in single precision.
  EXPECT_EQ(args("setCurrentRecorderPosition")[0], Json::parse("[0.25,0.19999999]"));
  EXPECT_EQ(Json(args("setDefaultUploadShareDialogPosition")),
            Json::parse("[[0.1,1.5],[0.1,0.7]]"));
  EXPECT_THAT(args("isRecordingJudgement"), SizeIs(1));
  EXPECT_EQ(args("refreshOSKITTicket")[0],
            Json::parse(R"(["velto.PlayerActivity","app","open",2,"***"])"));
  // Pairs are joined as key'value with ^ between them. A list of stamps is split into columns:
  // {1,2} and {3,4} become the starts [1,3] and the ends [2,4], once for each of the two lists,
  // while priorities and texts travel once. A null list gives null columns.
  EXPECT_EQ(Json(args("generateMomentsVideo")), Json::parse(R"([[null,null,null,null,"t","a'1^b'2"],
      [[null,"ko"],[0,2],[1,3],[2,4],[1,3],[2,4],"t",null]])"));
}

// The service is made once a process, so this runs in a process of its own.
TEST_F(RecordingTest, TheServiceIsToldTheActivityAndVersionOnceWhenFirstMade) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The threadsafe style starts the test program afresh for the child, so no earlier test has made
  // the service there. Failed expectations inside the child do not reach the parent by themselves;
  // the exit code carries them.
  EXPECT_EXIT(
      {
        Vidora::instance();
        Vidora::instance();
        EXPECT_THAT(ReadCalls("vidora", "initialized"),
                    ElementsAre(Json::parse(R"(["velto.PlayerActivity","Velto3D_2.4.7"])")));
        std::exit(HasFailure() ? 1 : 0);
      },
      ExitedWithCode(0), "");
}

TEST_F(RecordingTest, NotificationTextsTakeTheirDefaults) {
  std::vector<int> players, shares;
  std::vector<bool> permissions;
  Router().AddEventHandler<int>(EventID::VIDORA_SHOW_VIDEO_PLAYER_NOTIFICATION, {this, "v"},
                                [&](int status) { players.push_back(status); });
  Router().AddEventHandler<VideoShareType>(
      EventID::VIDORA_VIDEO_SHARE_NOTIFICATION, {this, "s"},
      [&](VideoShareType channel) { shares.push_back(int(channel)); });
  Router().AddEventHandler<bool>(EventID::VIDORA_SDK_PERMISSION_CHECK_RESULT, {this, "p"},
                                 [&](bool granted) { permissions.push_back(granted); });
  // Makes sure that the receiving object exists before it is looked up by name.
  Vidora::getVidoraAPI().InitVidora();
  velto::SceneObject* found = velto::SceneObject::Find("VidoraVeltoNotify");
  ASSERT_NE(found, nullptr);
  velto::SceneObject& receiver = *found;
  // "abc" is no number and 99999999999 exceeds the largest int, 2147483647. Both turn into the
  // default, which is -1 for the player status and 0 for the share channel.
  for (const char* text : {"abc", "12", "99999999999"}) {
    receiver.SendMessage("OnShowVideoPlayer", velto::ArgumentOf(std::optional<std::string>(text)));
    receiver.SendMessage("OnVideoShareNotify", velto::ArgumentOf(std::optional<std::string>(text)));
  }
  // The comparison is exact: "True" with a capital counts as denied.
  for (const char* text : {"true", "True"}) {
    receiver.SendMessage("OnFinishCheckSDKPremission",
                         velto::ArgumentOf(std::optional<std::string>(text)));
  }
  EXPECT_THAT(players, ElementsAre(-1, 12, -1));
  EXPECT_THAT(shares, ElementsAre(0, 12, 0));
  EXPECT_THAT(permissions, ElementsAre(true, false));
  EXPECT_THAT(TakeLog(), Contains("VidoraVeltoNotify:OnShowVideoPlayer is called \xEF\xBC\x9A-1"));
  // A duration has no default to fall back on; a text that is no number is reported as an error.
  receiver.SendMessage("StopMomentRecordingDuration",
                       velto::ArgumentOf(std::optional<std::string>("x")));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("duration")));
}

// The first handler fixes the key's type, here SDKFeature. The bool handler is then refused, and
// broadcasts of true or 1 reach nobody, since values are not converted. The same owner and name
// may be added twice and is then called twice, which is why one broadcast counts 2.
TEST_F(RecordingTest, AKeyHoldsHandlersOfOneTypeAndOutlivesThem) {
  int features = 0, flags = 0;
  const std::string_view key = EventID::VIDORA_SDK_FEATURE_CHECK_RESULT;
  Router().AddEventHandler<SDKFeature>(key, {this, "a"}, [&](SDKFeature) { ++features; });
  Router().AddEventHandler<bool>(key, {this, "b"}, [&](bool) { ++flags; });
  Router().AddEventHandler<SDKFeature>(key, {this, "a"}, [&](SDKFeature) { ++features; });
  Router().BroadCastEvent(key, SDKFeature::Moment);
  Router().BroadCastEvent(key, true);
  Router().BroadCastEvent(key, 1);
  EXPECT_EQ(std::pair(features, flags), std::pair(2, 0));
  Router().RemoveEventHandler<SDKFeature>(key, {this, "a"});
  // Each removal takes one registration, so the second "a" needs its own. With the last handler
  // gone the key remains but its type is free again, and a bool handler can now be added.
  Router().RemoveEventHandler<SDKFeature>(key, {this, "a"});
  Router().BroadCastEvent(key, SDKFeature::Moment);
  EXPECT_EQ(features, 2);
  EXPECT_TRUE(Router().HasKey(key));
  Router().AddEventHandler<bool>(key, {this, "b"}, [&](bool) { ++flags; });
  Router().BroadCastEvent(key, true);
  EXPECT_EQ(flags, 1);
}

}  // namespace
