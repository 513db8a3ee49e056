/*
 * Tests the way of a share request from a script's call to the library's journal and back to the
 * script as an answer. Requests that need a screenshot are held until the picture has been taken,
 * so those tests run frames until the expected number of answers is in; requests that bring their
 * own picture are in the journal straight after the call. The fixture's script gathers answers in
 * a global table, and the tests compare that table, the journal, the log and the written pictures.
 */
#include "support/PlayerRun.h"
#include "support/StandinJournal.h"
#include "velto/core/Files.h"
#include "velto/ui/UITest.h"

using namespace testing;

namespace {

using Json = nlohmann::ordered_json;
using velto::Color32;

// A frame with a coloured square in each corner, and the services started, whose answers the
// script collects as "name text".
class SharingTest : public UITest {
 protected:
  // The base class goes first because the script uses box, canvas and the colours without defining
  // them. The boxes touch the edges of a 200 by 100 frame: 180 + 20 = 200 and 80 + 20 = 100.
  // collect is a global so that a test can take the listener away and put it back later.
  void SetUp() override {
    UITest::SetUp();
    Run(R"(
      box(canvas, RED, 0, 0, 20, 20); box(canvas, GREEN, 180, 0, 20, 20)
      box(canvas, BLUE, 0, 80, 20, 20); box(canvas, WHITE, 180, 80, 20, 20)
      agent = OskitAgent.instance
      agent:Init()
      answers = {}
      function collect(name, text) answers[#answers + 1] = name .. " " .. text end
      agent.OskitAgentFunc = collect
    )");
  }

  // Holds for the fixture's own platform setting; SharingOffThePhoneTest builds its path without
  // the sdcard folder.
  std::string InShareFolder(const std::string& name) { return GetDataFolder() + "/sdcard/" + name; }

  // Bottom left, bottom right, top left, top right.
  static std::vector<Color32> Corners(const Screenshot& shot) {
    return {shot.At(0, 0), shot.At(shot.width - 1, 0), shot.At(0, shot.height - 1),
            shot.At(shot.width - 1, shot.height - 1)};
  }

  // In the order Corners returns them: red, green, blue, white. A picture that was flipped or
  // mirrored would have the same colours in another order.
  const std::vector<Color32> frameCorners_ = {
      {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
};

TEST_F(SharingTest, ASmallScreenshotIsAQuarterOfTheFrameUprightAndSentOnceWritten) {
  Run(R"(agent:SendToTalko(1, "Duel", "I won", "http://127.0.0.1/duel", "small.png"))");
  // No frame has run since the request, so there is no picture yet and the library must not have
  // been called.
  EXPECT_THAT(ReadCalls("oskit", "SendToTalko"), IsEmpty());
  FramesUntil("#answers == 1");

  const Screenshot shot = Screenshot::Read(InShareFolder("small.png"));
  EXPECT_EQ(std::pair(shot.width, shot.height), std::pair(50, 25));
  EXPECT_EQ(Corners(shot), frameCorners_);
  const std::string path = InShareFolder("small.png");
  // The last value is the path's length. size() counts bytes, which equals the number of
  // characters only while the path is plain ASCII.
  EXPECT_THAT(ReadCalls("oskit", "SendToTalko"),
              ElementsAre(Json{1, "Duel", "I won", "http://127.0.0.1/duel", path, path.size()}));
  EXPECT_EQ(Eval<std::string>("answers[1]"), R"(ShareCallback {"flag":0,"desc":"","extInfo":""})");
  EXPECT_THAT(TakeLog(),
              IsSupersetOf({"GetFullPath = " + path, "Screenshot (" + path + ") saved!"}));
}

TEST_F(SharingTest, AScreenNarrowerThanTheReductionStillGivesAPicture) {
  Run(R"(
    Velto.Screen.SetResolution(3, 9)
    agent:SendToTalko(1, "t", "d", "u", "narrow.png")
  )");
  // A quarter of 3 by 9 in whole numbers is 0 by 2; the width is raised to 1, so the picture is 1
  // by 2.
  FramesUntil("#answers == 1");
  const Screenshot shot = Screenshot::Read(InShareFolder("narrow.png"));
  EXPECT_EQ(std::pair(shot.width, shot.height), std::pair(1, 2));
}

TEST_F(SharingTest, SharesInOneFrameRunAtOnceEachWithItsOwnValues) {
  // One Run makes the four requests with no frame between them, so they are pending together. If
  // they shared a slot for their values, a later request would overwrite an earlier one's title or
  // extInfo; the answers must also come in the order of the requests.
  Run(R"(
    agent:SendToChatto("First", "one", "tag", "unused.png", "ext-1")
    agent:SendTalkoWithPhoto(2, "full.png")
    agent:SendToChatto("Second", "two", "tag", "unused.png", "ext-2")
    agent:SendToChattoWithPhoto(1, "tag", "full.png", "ext-3", "act")
  )");
  FramesUntil("#answers == 4");
  EXPECT_THAT(Eval<std::vector<std::string>>("answers"),
              ElementsAre(R"(ShareCallback {"flag":0,"desc":"","extInfo":"ext-1"})",
                          R"(ShareCallback {"flag":0,"desc":"","extInfo":""})",
                          R"(ShareCallback {"flag":0,"desc":"","extInfo":"ext-2"})",
                          R"(ShareCallback {"flag":0,"desc":"","extInfo":"ext-3"})"));

  // The chat shares' pictures went as bytes, each with its own count, and left no file.
  const std::vector<JournalLine> chats = ReadCalls("oskit", "SendToChatto");
  ASSERT_THAT(chats, SizeIs(2));
  EXPECT_EQ(chats[0][0], "First");
  EXPECT_EQ(chats[1][0], "Second");
  EXPECT_EQ(chats[0][3], chats[0][4]);
  EXPECT_FALSE(velto::FileExists(InShareFolder("unused.png")));

  // Each full screenshot was written before its own request went.
  const std::string full = InShareFolder("full.png");
  EXPECT_THAT(ReadCalls("oskit", "SendToTalkoWithPhoto"), ElementsAre(Json{2, full}));
  EXPECT_THAT(ReadCalls("oskit", "SendToChattoWithPhotoPath"),
              ElementsAre(Json{1, "tag", full, "ext-3", "act"}));
  const Screenshot shot = Screenshot::Read(full);
  // The photo shares send the frame at its full size, unlike the small picture of SendToTalko.
  EXPECT_EQ(std::pair(shot.width, shot.height), std::pair(200, 100));
  EXPECT_EQ(Corners(shot), frameCorners_);
}

TEST_F(SharingTest, PicturesGivenByTheScriptGoAtOnceAndAMissingOneIsRefused) {
  Run(R"(
    picture = Velto.Texture2D(8, 4, Velto.TextureFormat.RGB24, false)
    agent:SendToChattoEX("Given", "desc", "tag", picture, "ext-given")
    agent:SendToTalkoEX(0, "t", "d", "u", "/some/where/\u{4e2d}.png", picture)
    agent:SendTalkoWithPhotoEX(0, "/some/where.png", nil)
    agent:SendToChattoWithPhotoEX(0, "tag", "/some/where.png", "ext", "act", picture)
    agent:SendTalkoWithCard(2, "t", "d", "u", "http://127.0.0.1/card.png", "{}")
  )");
  // Nothing has run a frame yet: with the picture at hand these requests reach the library within
  // the script's call.
  const std::vector<JournalLine> chat = ReadCalls("oskit", "SendToChatto");
  ASSERT_THAT(chat, SizeIs(1));
  EXPECT_EQ(chat[0][5], "ext-given");
  // A path's length counts characters, not bytes.
  EXPECT_EQ(ReadCalls("oskit", "SendToTalko")[0][5], 17);
  // This request was given nil as its picture and still went, while SendToChattoEX below refuses
  // nil.
  EXPECT_THAT(ReadCalls("oskit", "SendToTalkoWithPhoto"), SizeIs(1));
  EXPECT_THAT(ReadCalls("oskit", "SendToChattoWithPhotoPath"), SizeIs(1));
  EXPECT_EQ(ReadCalls("oskit", "SendToTalkoWithCard")[0][4], "http://127.0.0.1/card.png");
  EXPECT_THAT(ErrorOf(R"(agent:SendToChattoEX("t", "d", "tag", nil, "ext"))"),
              HasSubstr("picture"));
  // Still the one call from before, so the refusal came before anything was sent.
  EXPECT_THAT(ReadCalls("oskit", "SendToChatto"), SizeIs(1));
  // Five requests were accepted, and the refused one adds no answer.
  FramesUntil("#answers == 5");
  EXPECT_EQ(Eval<std::string>("answers[1]"),
            R"(ShareCallback {"flag":0,"desc":"","extInfo":"ext-given"})");
}

TEST_F(SharingTest, AGameFriendMessageGoesInThePlatformsOrderAndItsAnswerCarriesTheExtInfo) {
  EXPECT_TRUE(Eval<bool>(R"(agent:SendTalkoGameFriend(2, "friend", "title", "summary", "preview",
      "http://127.0.0.1/pic.png", "http://127.0.0.1/go", "tag", "ext-friend"))"));
  // The script's fifth and seventh arguments change places: the preview text goes seventh and the
  // target address fifth, while the picture's address stays sixth.
  EXPECT_THAT(ReadCalls("oskit", "SendToTalkoGameFriend"),
              ElementsAre(Json{2, "friend", "title", "summary", "http://127.0.0.1/go",
                               "http://127.0.0.1/pic.png", "preview", "tag", "ext-friend"}));
  // Here the answer carries the last argument, "info", and not "ext-kj".
  EXPECT_TRUE(Eval<bool>(
      R"(agent:SendKJGameFriend("friend", "title", "desc", "media", "ext-kj", "tag", "info"))"));
  FramesUntil("#answers == 2");
  EXPECT_THAT(Eval<std::vector<std::string>>("answers"),
              ElementsAre(R"(ShareCallback {"flag":0,"desc":"","extInfo":"ext-friend"})",
                          R"(ShareCallback {"flag":0,"desc":"","extInfo":"info"})"));
}

TEST_F(SharingTest, AScreenshotThatCannotBeWrittenIsLoggedAndNotSent) {
  // A plain file takes the name the screenshot needs as its folder, so taken/shot.png cannot be
  // created.
  velto::WriteFileAtomically(InShareFolder("taken"), std::string_view("a file, not a folder"));
  Run(R"(agent:SendToTalko(1, "t", "d", "u", "taken/shot.png"))");
  // A fixed number of frames, since no answer will come to wait for.
  Frames(3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The screenshot cannot be written")));
  EXPECT_THAT(ReadCalls("oskit", "SendToTalko"), IsEmpty());
  EXPECT_EQ(Eval<int>("#answers"), 0);
}

// Off the phone the share folder is the data folder itself.
class SharingOffThePhoneTest : public SharingTest {
 protected:
  void Configure(velto::EngineOptions& options) override {
    SharingTest::Configure(options);
    // Set after the base class has configured the options, so that its platform does not win.
    options.platform = velto::RuntimePlatform::Linux;
  }
};

TEST_F(SharingOffThePhoneTest, ScreenshotsGoToTheDataFolder) {
  Run(R"(agent:SendTalkoWithPhoto(2, "desk.png"))");
  FramesUntil("#answers == 1");
  const std::string path = GetDataFolder() + "/desk.png";
  EXPECT_THAT(ReadCalls("oskit", "SendToTalkoWithPhoto"), ElementsAre(Json{2, path}));
  EXPECT_EQ(Screenshot::Read(path).width, 200);
  // The phone's folder must not even be created.
  EXPECT_FALSE(velto::FolderExists(GetDataFolder() + "/sdcard"));
}

TEST_F(SharingTest, AScreenshotByMessageArrivesThroughTheCacheBeforeTheScriptListens) {
  Run(R"(
    agent.OskitAgentFunc = nil
    agent.sceneObject:SendMessage("CaptureScreenshot", "whole.png")
  )");
  // The method answers to SendMessage but is not there for a script to look up on the agent.
  EXPECT_THAT(ErrorOf("return agent.CaptureScreenshot"), HasSubstr("Can not find"));
  Frames(3);
  // The listener has to be set before CheckCache, which hands over the answer kept while there was
  // none. The answer is in the table at once, without another frame.
  Run("agent.OskitAgentFunc = collect agent:CheckCache()");
  const std::string path = InShareFolder("whole.png");
  EXPECT_THAT(Eval<std::vector<std::string>>("answers"),
              ElementsAre(R"(CaptureScreenshotCallback {"flag":1,"imgPath":")" + path + "\"}"));
  EXPECT_EQ(Screenshot::Read(path).width, 200);
  EXPECT_THAT(TakeLog(), IsSupersetOf({"CaptureScreenshot Save = " + path,
                                       "Screenshot (" + path + ") saved!"}));
}

}  // namespace
