/*
 * Tests the platform component and its neighbours, the social agent and the external storage, from
 * Lua and against the activity's journal. A script call on Android goes to the activity at once,
 * while its answer is posted to the receiver object by name and reaches the Lua function in a
 * later frame. The tests therefore run frames before they look at the list heard, and check both
 * what was asked and which functions were called.
 */
#include "platform/Platform.h"
#include "standins/AndroidEnvironment.h"
#include "standins/PlayerActivity.h"
#include "support/LuaTest.h"
#include "support/StandinJournal.h"
#include "velto/core/Files.h"
#include "velto/device/PlatformMessages.h"
#include "velto/scene/SceneObject.h"

using namespace testing;

namespace {

// The root object's platform component, on Android unless a test says otherwise.
class PlatformComponentTest : public LuaTest {
 protected:
  // The platform has to be settled before the engine is made, so derived fixtures set platform_ in
  // their constructor; a change in a test body would come too late.
  void Configure(velto::EngineOptions& options) override { options.platform = platform_; }

  void SetUp() override {
    LuaTest::SetUp();
    // Answers are addressed to an object of this name, so the component must sit on it for them to
    // arrive.
    velto::SceneObject::Create(std::string(PlayerActivity::kReceiver)).AddComponent<Platform>();
    Run("heard = {}; function hear(text) heard[#heard + 1] = text end");
  }

  // Gives the journal lines as compact JSON texts in the order of the calls, so that comparing
  // them checks names, arguments and order together.
  std::vector<std::string> ActivityCalls() {
    std::vector<std::string> calls;
    for (const JournalLine& line : ReadJournal("activity")) calls.push_back(line.dump());
    return calls;
  }

  velto::RuntimePlatform platform_ = velto::RuntimePlatform::Android;
};

// Assigning in the constructor works because the base's default for platform_ is set earlier and
// SetUp runs later.
class PlatformComponentElsewhereTest : public PlatformComponentTest {
 protected:
  PlatformComponentElsewhereTest() { platform_ = velto::RuntimePlatform::IPhone; }
};

TEST_F(PlatformComponentTest, ThePushTokenComesBackInALaterFrameAndOutlivesTheRun) {
  Run(R"(
    assert(Platform.Instance == nil)
    Platform.AskForZumiToken(hear)
    Platform.RegZumiNotify('{"tag":"duel"}')
    Platform.KJLogin(hear)
    Platform.TalkoLogin(hear)
    assert(#heard == 0)
  )");
  FramesUntil("#heard == 1");
  // The extra frames give a second answer time to appear, so that the count of 1 below means
  // something.
  Frames(3);
  const std::string token = Eval<std::string>("heard[1]");
  EXPECT_THAT(token, MatchesRegex("[0-9a-f]{64}"));
  EXPECT_EQ(velto::ReadTextFile(GetDataFolder() + "/standins/zumi-token"), token);
  EXPECT_EQ(Eval<int>("#heard"), 1) << "the sign-ins' answers go nowhere";
  EXPECT_THAT(ActivityCalls(),
              ElementsAre(R"({"call":"AskZumiToken","args":[]})",
                          R"({"call":"RegZumiNotify","args":["{\"tag\":\"duel\"}"]})",
                          R"({"call":"KJlogin","args":[]})", R"({"call":"Talkologin","args":[]})"));

  // A restart forgets the function before the answer comes.
  Run("Platform.AskForZumiToken(hear); Platform.ReInit()");
  // The token's answer still arrives in these frames, but ReInit has cleared the function it would
  // have called.
  Frames(3);
  EXPECT_EQ(Eval<int>("#heard"), 1);
  EXPECT_TRUE(Eval<bool>("Platform.zumi_call_back == nil and Platform.kj_call_back == nil"));

  // A Lua nil crosses as a JSON null, not as an empty text or a missing argument.
  Run("Platform.CallAndroid('RegZumiNotify', nil)");
  EXPECT_EQ(ActivityCalls().back(), R"({"call":"RegZumiNotify","args":[null]})");
  EXPECT_THAT(ErrorOf("Platform.CallAndroid('NoSuchMethod', 'x')"), HasSubstr("NoSuchMethod"));
}

TEST_F(PlatformComponentTest, ADamagedTokenIsReplacedAndOneThatCannotBeKeptStillComes) {
  const std::string file = GetDataFolder() + "/standins/zumi-token";
  velto::MakeFolders(GetDataFolder() + "/standins");
  // Sixty-four zero bytes have the length of a token but none of its digits, so a check of the
  // length alone would let them through.
  velto::WriteFileAtomically(file, std::string(64, '\0'));
  Run("Platform.AskForZumiToken(hear)");
  FramesUntil("#heard == 1");
  EXPECT_THAT(Eval<std::string>("heard[1]"), MatchesRegex("[0-9a-f]{64}"));
  EXPECT_EQ(velto::ReadTextFile(file), Eval<std::string>("heard[1]"));

  velto::RemoveFile(file);
  // A folder in the file's place makes both reading and writing fail. The file has to be removed
  // first, or the folder could not be made.
  velto::MakeFolders(file);
  Run("Platform.AskForZumiToken(hear)");
  FramesUntil("#heard == 2");
  EXPECT_THAT(Eval<std::string>("heard[2]"), MatchesRegex("[0-9a-f]{64}"));
  EXPECT_THAT(TakeLog(), Contains(HasSubstr("The push token is not kept")));
}

// Neither the activity's late answer nor the social agent calls a function of the old scripts,
// which would log an error.
TEST_F(PlatformComponentTest, FunctionsOfScriptsThatAreGoneAreNotCalled) {
  Run("Platform.zumi_call_back = hear; FbAgent.instance.FbLuaCallback = hear");
  RestartMachine();
  // Posted by hand after the restart, this stands for an answer to a question that the old scripts
  // had asked.
  velto::PlatformMessages::Post(PlayerActivity::kReceiver, "ZumiCallBack", "late");
  Frames(2);
  Run("FbAgent.instance:CallLuaFunc('a', 'b')");
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(PlatformComponentElsewhereTest, OffAndroidTheSignInsKeepTheirCallbackButAskNothing) {
  // The same unknown method that raises an error on Android passes quietly here, since nothing is
  // looked up. The token's function is not even kept, unlike those of the sign-ins.
  Run(R"(
    Platform.KJLogin(hear)
    Platform.TalkoLogin(hear)
    Platform.AskForZumiToken(hear)
    Platform.CallAndroid('NoSuchMethod', 'x')
    assert(Platform.kj_call_back ~= nil and Platform.talko_call_back ~= nil)
    assert(Platform.zumi_call_back == nil)
  )");
  Frames(3);
  EXPECT_EQ(Eval<int>("#heard"), 0);
  EXPECT_THAT(ActivityCalls(), IsEmpty());
}

TEST_F(PlatformComponentTest, TheSocialAgentAnswersFixedValuesAndOnlyRelaysToItsFunction) {
  Run(R"(
    local fb = FbAgent.instance
    assert(fb == Velto.SceneObject.Find("FBAgent"):GetComponent(FbAgent))
    fb:CallLuaFunc("lost", "x")
    fb:Init(); fb:Login(); fb:LoginWithLoginInfo(); fb:LogOut()
    fb:APIGet("http://127.0.0.1/me", hear)
    fb.FbLuaCallback = function(name, text) hear(name .. text) end
    fb:CallLuaFunc("got", "y")
    assert(fb:IsInitComplete() and not fb:IsLoggedIn())
    assert(SdkManager.Instance ~= nil and SdkManager() ~= nil)
  )");
  Frames(2);
  EXPECT_THAT(Eval<std::string>("table.concat(heard, ',')"), "goty");
}

TEST_F(PlatformComponentTest, TheExternalStorageIsAFolderOfTheDataFolderMadeWhenAskedFor) {
  const std::string folder = GetDataFolder() + "/sdcard";
  EXPECT_FALSE(velto::FolderExists(folder));
  const velto::JavaValue directory = AndroidEnvironment::Get().Call("getExternalStorageDirectory");
  // Reading the variant as an object below would throw if it held something else, so the test
  // stops here instead.
  ASSERT_TRUE(std::holds_alternative<velto::JavaObject>(directory));
  const velto::JavaClass file(std::get<velto::JavaObject>(directory).className);
  EXPECT_EQ(file.CallFor<std::string>("getPath"), folder);
  EXPECT_TRUE(velto::FolderExists(folder));
}

}  // namespace
