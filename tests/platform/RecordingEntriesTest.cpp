#include "platform/recording/VidoraTypes.h"
#include "support/LuaTest.h"
#include "support/StandinJournal.h"

using namespace testing;

namespace {

using Json = nlohmann::ordered_json;

// The recording service as the scripts reach it; what its functions hear is collected as text.
class RecordingEntriesTest : public LuaTest {
 protected:
  void SetUp() override {
    LuaTest::SetUp();
    // hear counts its arguments with select("#", ...), so a nil argument still shows up as the
    // word "nil" instead of cutting the line short.
    Run(R"(
      heard = {}
      function hear(...)
        local words = {}
        for i = 1, select("#", ...) do words[i] = tostring(select(i, ...)) end
        heard[#heard + 1] = table.concat(words, " ")
      end
      -- A feature answer as the service's Java side sends it.
      function answerFeatures(bits)
        Velto.SceneObject.Find("VidoraVeltoNotify"):SendMessage(
            "OnCheckSupportedSDKFeatureCompletion", tostring(bits))
      end
    )");
  }
  void TearDown() override {
    // The router is one instance for the whole process. Handlers left in it would still be called
    // in the next test.
    VidoraAPI::EventRouter::instance().ClearAllEvents();
    LuaTest::TearDown();
  }

  std::vector<std::string> Heard() {
    const auto heard = Eval<std::vector<std::string>>("heard");
    Run("heard = {}");
    return heard;
  }
};

TEST_F(RecordingEntriesTest, FeatureChecksReachTheScriptOncePerRegistration) {
  Run(R"(
    OskitAgent.AndroidCheckRecordSDKFeature(function(manual) hear("first", manual) end)
    OskitAgent.AndroidCheckRecordSDKFeature(function(manual) hear("android", manual) end)
    OskitAgent.CheckRecordSDK()
  )");
  EXPECT_THAT(Heard(), IsEmpty());
  FramesUntil("#heard == 2");
  // Both handlers call the function that was registered last.
  EXPECT_THAT(Heard(), ElementsAre("android true", "android true"));
  // The service's own answer had the bit 2 that stands for manual recording; 1 lacks it, so the
  // handlers now hear false.
  Run("answerFeatures(1)");
  EXPECT_THAT(Heard(), ElementsAre("android false", "android false"));
}

TEST_F(RecordingEntriesTest, TheOtherPlatformsFormAsksForThePermissionWhenManualRecordingIsThere) {
  // The 5 is 4 + 1 and lacks bit 2, so hear gets its two values at once and no permission is asked
  // for. The service's own answer to CheckRecordSDK comes frames later, has the bit, and leads to
  // the single permission request counted below.
  Run(R"(
    OskitAgent.IOSCheckRecordSDKFeature(hear)
    OskitAgent.CheckRecordSDK()
    answerFeatures(5)
  )");
  EXPECT_THAT(Heard(), ElementsAre("false false"));
  FramesUntil("#heard == 1");
  EXPECT_THAT(Heard(), ElementsAre("true true"));
  EXPECT_THAT(ReadCalls("vidora", "checkSDKPermission"), SizeIs(1));
}

TEST_F(RecordingEntriesTest, ARecordingSharedFromTheListReachesTheShareFunction) {
  // The share answer follows from showing the list after a recording has been made, so the start
  // and stop must come before ShowVideoListDialog.
  Run(R"(
    OskitAgent.SetVideoShareCallback(function(target) hear("shared", target) end)
    OskitAgent.StartRecorder()
    recording = OskitAgent.IsRecording()
    OskitAgent.StopRecorder()
    OskitAgent.ShowVideoListDialog()
    OskitAgent.CloseVideoListDialog()
    OskitAgent.SetCurrentRecorderPosition(Velto.Vector2(0.25, 0.75))
    for _, quality in ipairs({1, 0, 2}) do OskitAgent.SetVideoQuality(quality) end
    OskitAgent.RefreshRecordOSKITTicket("app", "open", 1, "ticket")
    OskitAgent.RefreshRecordOSKITTicket("app", "open", 2, "ticket")
    OskitAgent.RefreshRecordOSKITTicket("app", "open", 5, "ticket")
  )");
  EXPECT_TRUE(Eval<bool>("recording and not OskitAgent.IsRecording()"));
  FramesUntil("#heard == 1");
  EXPECT_THAT(Heard(), ElementsAre("shared 1"));

  const auto calls = [](std::string_view call) { return ReadCalls("vidora", call); };
  for (const char* call : {"startRecorder", "stopRecorder", "showVideoListDialog",
                           "closeVideoListDialog", "isRecording"})
    EXPECT_THAT(calls(call), Not(IsEmpty())) << call;
  // The service counts the height from the other edge: 0.75 goes out as 1 - 0.75 = 0.25, while the
  // first coordinate stays as it is.
  EXPECT_EQ(calls("setCurrentRecorderPosition")[0], Json::parse("[0.25,0.25]"));
  // 1 is the high quality, which the service numbers 0.
  EXPECT_EQ(Json(calls("setVideoQuality")), Json::parse(R"([["velto.PlayerActivity",0],
      ["velto.PlayerActivity",1],["velto.PlayerActivity",1]])"));
  // 1 signs in at Talko (2), 2 at Chatto (1), anything else at none.
  std::vector<int> platforms;
  for (const JournalLine& ticket : calls("refreshOSKITTicket")) platforms.push_back(ticket[3]);
  EXPECT_THAT(platforms, ElementsAre(2, 1, 0));
  // The journal masks the ticket, so the test can see that one was passed but not which.
  EXPECT_EQ(calls("refreshOSKITTicket")[0][4], "***");
}

TEST_F(RecordingEntriesTest, AfterARestartNoAnswerReachesAScriptUntilItRegistersAgain) {
  Run(R"(
    OskitAgent.AndroidCheckRecordSDKFeature(function(manual) hear("old", manual) end)
    OskitAgent.SetVideoShareCallback(function(target) hear("old share", target) end)
    OskitAgent.instance:ReInit()
    OskitAgent.CheckRecordSDK()
  )");
  // The restart drops the handlers, not the way to the service: the request still goes out, and
  // these frames give its answer time to arrive and find nobody. That request is the first of the
  // two counted at the end.
  Frames(3);
  EXPECT_THAT(Heard(), IsEmpty());
  Run(R"(
    OskitAgent.AndroidCheckRecordSDKFeature(function(manual) hear("new", manual) end)
    OskitAgent.CheckRecordSDK()
  )");
  FramesUntil("#heard == 1");
  EXPECT_THAT(Heard(), ElementsAre("new true"));
  EXPECT_THAT(ReadCalls("vidora", "checkSDKFeature"), SizeIs(2));
}

TEST_F(RecordingEntriesTest, TheHandlersOfAGoneFacadeHearNothingAndAskForNothing) {
  // CheckRecordSDK still reaches the service after the facade is destroyed. Had the handler lived
  // on, the answer would have made it ask for the permission.
  Run(R"(
    OskitAgent.IOSCheckRecordSDKFeature(hear)
    Velto.Object.DestroyImmediate(OskitAgent.instance.sceneObject)
    OskitAgent.CheckRecordSDK()
  )");
  Frames(3);
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_THAT(ReadCalls("vidora", "checkSDKFeature"), SizeIs(1));
  EXPECT_THAT(ReadCalls("vidora", "checkSDKPermission"), IsEmpty());

  // Also when it goes inside the answer, before its other handlers have had their turn.
  Run(R"(
    OskitAgent.AndroidCheckRecordSDKFeature(function()
      hear("gone")
      Velto.Object.DestroyImmediate(OskitAgent.instance.sceneObject)
    end)
    OskitAgent.IOSCheckRecordSDKFeature(hear)
    answerFeatures(2)
  )");
  Frames(3);
  // The 2 offers manual recording, so the second handler would have asked for the permission had
  // it had its turn.
  EXPECT_THAT(Heard(), ElementsAre("gone"));
  EXPECT_THAT(ReadCalls("vidora", "checkSDKPermission"), IsEmpty());
}

TEST_F(RecordingEntriesTest, AFunctionMayRestartAndRegisterAgainWhileItsAnswerIsHandedOut) {
  // Each call restarts, which drops the handlers, and then registers one anew. After two calls one
  // handler is left, not two, so the next answer is heard once. The error at the end shows that a
  // failing function does not keep the other handler from its turn.
  Run(R"(
    function again(manual)
      hear("again", manual)
      OskitAgent.instance:ReInit()
      OskitAgent.AndroidCheckRecordSDKFeature(again)
      error("and then fails")
    end
    OskitAgent.AndroidCheckRecordSDKFeature(again)
    OskitAgent.AndroidCheckRecordSDKFeature(again)
    OskitAgent.CheckRecordSDK()
  )");
  FramesUntil("#heard > 0");
  // The answer goes to both handlers that it began with, and the restart leaves one for the next.
  EXPECT_THAT(Heard(), ElementsAre("again true", "again true"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("and then fails"), HasSubstr("and then fails")));
  Run("answerFeatures(2)");
  EXPECT_THAT(Heard(), ElementsAre("again true"));
  // That third call failed like the others; its error is taken out here.
  TakeErrors();
}

}  // namespace
