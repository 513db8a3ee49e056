/*
 * Checks how `BasicTool` downloads, shows and caches player heads and face images, against a
 * scripted HTTPS server. The fixture tests run in an engine inside the test process: Lua starts a
 * load, `FramesUntil` advances until the callback has counted, and the test then looks at the
 * screen, the cache folder, the loading maps and the server's request count. The last test repeats
 * the main paths in a separate player process, judged by its printed lines, its screenshot and the
 * files it leaves. Small GIFs are built by hand, so their frames and sizes are known exactly.
 */
#include <filesystem>

#include "scripting/core/BasicTool.h"
#include "scripting/core/GUtility.h"
#include "support/PlayerRun.h"
#include "support/ScriptedServer.h"
#include "support/TestFiles.h"
#include "support/TestMedia.h"
#include "velto/core/Files.h"
#include "velto/core/Text.h"
#include "velto/graphics/Picture.h"
#include "velto/ui/UITest.h"

using testing::ElementsAre;

namespace {

// A 2 x 2 GIF of two frames, blue and then red, stored with literal three-bit codes.
std::string BlueThenRedGif() {
  std::string gif = "GIF89a";
  // The explicit lengths are needed: the literals contain zero bytes, and a string built without a
  // length would stop at the first one.
  gif += std::string("\x02\x00\x02\x00\xF1\x00\x00", 7);
  gif += std::string("\x00\x00\x00\xFF\x00\x00\x00\xFF\x00\x00\x00\xFF", 12);
  for (const int colour : {3, 1}) {
    gif += std::string("\x2C\x00\x00\x00\x00\x02\x00\x02\x00\x00\x02", 11);
    // clear, c, clear, c, clear, c, clear, c, end: 27 bits
    std::uint64_t bits = 0;
    int used = 0;
    // Codes are packed from the lowest bit up: 4, then 3 << 3, gives 28, and the next 4 << 6 makes
    // 284, so the first byte is 28. A clear before each pixel keeps the decoder's table from
    // growing, and with it the code width stays at three bits.
    for (const int code : {4, colour, 4, colour, 4, colour, 4, colour, 5}) {
      bits |= static_cast<std::uint64_t>(code) << used;
      used += 3;
    }
    // The data block's length, which must match the four bytes written below; 27 bits need four
    // bytes, with the top five bits left zero. The zero byte after them ends the frame's data.
    gif += '\x04';
    for (int i = 0; i < 4; ++i) gif += static_cast<char>(bits >> (8 * i) & 0xFF);
    gif += '\x00';
  }
  return gif + ';';
}

// A screen of `side` pixels with `frames` one-pixel frames: a small file that a
// decoder keeping every frame would make a whole screen of each.
std::string ManyFramedGif(int side, int frames) {
  std::string gif = "GIF89a";
  // Width and height, low byte first: 256 becomes 0 and then 1. `side` has to fit in 16 bits.
  for (int i = 0; i < 2; ++i) gif += {static_cast<char>(side & 0xFF), static_cast<char>(side >> 8)};
  gif += std::string("\xF1\x00\x00", 3);
  gif += std::string("\x00\x00\x00\xFF\x00\x00\x00\xFF\x00\x00\x00\xFF", 12);
  // 1 x 1 at the corner: clear, blue, end in three-bit codes.
  const std::string frame = std::string("\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02", 11) +
                            std::string("\x02\x5C\x01\x00", 4);
  // Each frame adds 15 bytes, so 1000 frames make a file of 25 + 15000 + 1 = 15026 bytes. The
  // codes 4, 3 and 5 pack to 4 + 24 + 320 = 348, or 0x15C, stored as 5C 01.
  for (int i = 0; i < frames; ++i) gif += frame;
  return gif + ';';
}

// Local head 7 is green and the default head magenta; the server answers what each test sets. The
// image `head` fills the screen; `calls` counts callbacks.
class HeadPicturesTest : public UITest {
 protected:
  void Configure(velto::EngineOptions& options) override {
    UITest::Configure(options);
    // The server's certificate comes from its own root, so the engine has to be told to trust it
    // before the downloads can succeed.
    options.trustedRootFile = server.GetCertificateFile();
  }

  void SetUp() override {
    UITest::SetUp();
    // These maps are static and outlive the engine of a single test, and an entry can outlive its
    // image, so leftovers from an earlier test would upset the checks on them.
    for (auto* loads : {&BasicTool::localHeadLoading, &BasicTool::socialHeadLoading,
                        &BasicTool::cacheHeadLoading})
      loads->clear();
    AddResources(
        {{"pics/green.png", MakePngFile({0, 255, 0})},
         {"pics/magenta.png", MakePngFile({255, 0, 255})},
         {"uisprites/ui/common/heroheadmini/7.template", MakeSpriteTemplate("pics/green")},
         {"uisprites/ui/common/verycommon/default.template", MakeSpriteTemplate("pics/magenta")}});
    SetGlobal("SERVER", server.GetRootUrl());
    // The image starts out white, so 'W' on the screen means that no load has given it a sprite.
    Run(R"(
      head = box(canvas, WHITE, 0, 0, 200, 100)
      calls = 0
      function done() calls = calls + 1 end)");
  }

  // The name is the MD5 sum of the full address, server root included, and ends in .png even for a
  // GIF, because pictures are stored as PNG. The doubled slash names the same file as a single
  // one.
  std::string CachedFile(const std::string& folder, const std::string& path) {
    return GetDataFolder() + "/" + folder + "//" + GUtility::Md5Sum(server.GetRootUrl() + path) +
           ".png";
  }

  std::vector<std::string> Cached(const std::string& folder) {
    return velto::ListFiles(GetDataFolder() + "/" + folder);
  }

  // The letter of the colour at the middle of `head`, which covers 200 by 100 pixels.
  char Shown() { return ColorsAt({{100, 50}})[0]; }

  // Constructed with the fixture, before `SetUp` runs, so its certificate and address are ready
  // when the engine is configured.
  ScriptedServer server;
};

TEST_F(HeadPicturesTest, ADownloadedHeadShowsIsCachedAndIsReadFromTheCacheNextTime) {
  server.Answer("red.png", MakePngFile({255, 0, 0}), ScriptedServer::Manner::Honest, "image/png");
  // The odd spacing, capitals and parameter are deliberate: the type must still be recognised as a
  // GIF.
  server.Answer("blue.gif", BlueThenRedGif(), ScriptedServer::Manner::Honest,
                "image/ GIF; charset=binary");
  Run("BasicTool.SetPlayerHeadSocial(SERVER .. 'red.png', head, done)");
  // The entry must be there as soon as the call returns, before any frame has run.
  EXPECT_EQ(Eval<int>("BasicTool.socialHeadLoading[head] and 1 or 0"), 1);
  FramesUntil("calls == 1");
  EXPECT_EQ(Shown(), 'R');
  EXPECT_TRUE(velto::FileExists(CachedFile("HeadIcons", "red.png")));

  Run("BasicTool.SetPlayerHeadSocial(SERVER .. 'blue.gif', head, done)");
  FramesUntil("calls == 2");
  EXPECT_EQ(Shown(), 'B');
  const auto gif = velto::ReadFile(CachedFile("HeadIcons", "blue.gif"));
  ASSERT_TRUE(gif);
  // Byte 2 of the first pixel is its blue channel.
  EXPECT_EQ(velto::DecodePicture(*gif, 16).pixels[2], 255);  // blue, as PNG

  for (const char* path : {"red.png", "blue.gif"}) {
    Run(velto::Format("BasicTool.SetPlayerHeadSocial(SERVER .. '{0}', head, done)", path));
    EXPECT_EQ(Eval<int>("BasicTool.cacheHeadLoading[head] and 1 or 0"), 1);
    // Two callbacks came from the downloads, so the cached red head makes the third and the cached
    // blue one the fourth.
    FramesUntil(velto::Format("calls == {0}", path[0] == 'r' ? 3 : 4));
    // Still one request for each address: the second showing came from the file.
    EXPECT_EQ(server.CountRequests(path), 1) << path;
  }
  EXPECT_EQ(Shown(), 'B');
  EXPECT_EQ(Eval<int>("next(BasicTool.cacheHeadLoading) and 1 or 0"), 0);
  EXPECT_EQ(Cached("HeadIcons").size(), 2u);
}

// Two outcomes are told apart. A download that fails, or whose type is not an image, gives the
// default head; an answer that claims to be an image but cannot be decoded leaves the image bare.
// In both the callback comes exactly once. The type `image` without a subtype is enough for a PNG.
TEST_F(HeadPicturesTest, AnswersThatAreNoPictureGiveTheDefaultHeadOrNothing) {
  struct Case {
    const char* name;
    std::string body;
    const char* contentType;
    char shown;  // R red, M the default head, W the bare image
    const char* error;
    ScriptedServer::Manner manner = ScriptedServer::Manner::Honest;
  };
  const std::string png = MakePngFile({255, 0, 0});
  const std::string gif = BlueThenRedGif();
  // Seven bytes that announce a screen of 65535 by 65535 pixels, about 17 GB at four bytes a
  // pixel, with no frame behind them. It has to be refused with an error and not allocated.
  const std::string hugeGif = "GIF89a" + std::string("\xFF\xFF\xFF\xFF\x00\x00\x00", 7) + ";";
  for (const Case& test : std::initializer_list<Case>{
           {"html", "<html>hi</html>", "text/html", 'M', nullptr},
           {"bare", png, "image", 'R', nullptr},
           {"cut.png", png.substr(0, png.size() / 2), "image/png", 'W', nullptr},
           {"cut.gif", gif.substr(0, gif.size() / 2), "image/gif", 'W', "Gif texture get error."},
           {"huge.gif", hugeGif, "image/gif", 'W', "Gif texture get error."},
           {"missing", "", nullptr, 'M', nullptr},
           {"closes.png", png, "image/png", 'M', nullptr, ScriptedServer::Manner::ClosesEarly},
       }) {
    // With no content type no answer is set, so the server is asked for something it does not
    // have.
    if (test.contentType) server.Answer(test.name, test.body, test.manner, test.contentType);
    // The sprite is cleared so that a picture from the previous case cannot pass for the result of
    // this one.
    Run(velto::Format(R"(
      head.sprite = nil
      calls = 0
      BasicTool.SetPlayerHeadSocial(SERVER .. '{0}', head, done))",
                      test.name));
    FramesUntil("calls == 1");
    // The extra frames give a second, unwanted callback time to arrive before the count is
    // checked.
    Frames(3);
    EXPECT_EQ(Eval<int>("calls"), 1) << test.name;
    EXPECT_EQ(Shown(), test.shown) << test.name;
    // Taken in every case, so that one case's errors do not show up in the next.
    const std::vector<std::string> errors = TakeErrors();
    if (test.error) {
      EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(test.error))) << test.name;
    }
  }
  // Only the bare image was a picture.
  EXPECT_EQ(Cached("HeadIcons").size(), 1u);
  // A head's address never reaches local files.
  velto::WriteFileAtomically(GetDataFolder() + "/red.png", MakePngFile({255, 0, 0}));
  // The file exists and holds a valid red PNG, so a magenta head shows that the address was turned
  // down, not that reading failed.
  SetGlobal("LOCAL", "file://" + GetDataFolder() + "/red.png");
  Run(R"(
    calls = 0
    BasicTool.SetPlayerHeadSocial(LOCAL, head, done))");
  FramesUntil("calls == 1");
  EXPECT_EQ(Shown(), 'M');
  TakeErrors();
}

// Only the first frame is shown, so the rest of the file is not decoded: were each of its frames
// made into a screen of its own, this answer would hold up its callback for some 60 frames and
// take 256 MB.
TEST_F(HeadPicturesTest, AnAnimatedHeadDecodesOnlyItsFirstFrame) {
  server.Answer("many.gif", ManyFramedGif(256, 1000), ScriptedServer::Manner::Honest, "image/gif");
  Run("BasicTool.SetPlayerHeadSocial(SERVER .. 'many.gif', head, done)");
  int frames = 0;
  // The cap of 200 makes a callback that never comes fail the test instead of hanging it.
  for (; !Eval<bool>("calls == 1") && frames < 200; ++frames) Frames();
  EXPECT_LT(frames, 20);
  // The texture has the size of the GIF's whole screen, although its first frame covers a single
  // pixel.
  EXPECT_EQ(Eval<int>("head.sprite.texture.width"), 256);
  EXPECT_TRUE(velto::FileExists(CachedFile("HeadIcons", "many.gif")));
}

// Two loads aimed at one image can end in either order, and the later request decides what is
// shown. The overtaken load still runs to its end, fills the cache and calls back. The test holds
// an answer back with `Stalls` and releases it by setting the same path again as `Honest`.
TEST_F(HeadPicturesTest, TheLatestRequestOwnsTheImage) {
  server.Answer("slow.png", MakePngFile({255, 0, 0}), ScriptedServer::Manner::Stalls, "image/png");
  server.Answer("gone.html", "", ScriptedServer::Manner::Stalls, "text/html");
  Run(R"(
    BasicTool.SetPlayerHeadSocial(SERVER .. 'slow.png', head, done)
    BasicTool.SetPlayerHeadLocal(7, head, done))");
  FramesUntil("calls == 1");
  EXPECT_EQ(Shown(), 'G');
  server.Answer("slow.png", MakePngFile({255, 0, 0}), ScriptedServer::Manner::Honest, "image/png");
  FramesUntil("calls == 2");
  EXPECT_EQ(Shown(), 'G');  // cached, but not shown
  EXPECT_TRUE(velto::FileExists(CachedFile("HeadIcons", "slow.png")));

  // A failing download that lost the image calls back without the default head.
  Run(R"(
    BasicTool.SetPlayerHeadSocial(SERVER .. 'gone.html', head, done)
    BasicTool.SetPlayerHeadLocal(7, head, done))");
  FramesUntil("calls == 3");
  server.Answer("gone.html", "", ScriptedServer::Manner::Honest, "text/html");
  FramesUntil("calls == 4");
  Frames(3);
  EXPECT_EQ(Shown(), 'G');
  // The three frames before this would have exposed a repeated callback, or a default head laid
  // over the green one.
  EXPECT_EQ(Eval<int>("calls"), 4);

  // The entry of a destroyed image stays until its load ends, and scripts see only the live ones.
  server.Answer("slowest.png", MakePngFile({255, 0, 0}), ScriptedServer::Manner::Stalls,
                "image/png");
  Run(R"(
    local other = box(canvas, WHITE, 0, 0, 10, 10)
    BasicTool.SetPlayerHeadSocial(SERVER .. 'slowest.png', other, done)
    BasicTool.SetPlayerHeadSocial(SERVER .. 'slowest.png', head, done)
    Velto.Object.DestroyImmediate(other.sceneObject))");
  Frames(2);
  Run("waiting = 0 for _ in pairs(BasicTool.socialHeadLoading) do waiting = waiting + 1 end");
  // Two loads are pending, for `other` and `head`. Lua's `pairs` skips the destroyed `other` and
  // counts 1, while the C++ map still holds both.
  EXPECT_EQ(Eval<int>("waiting"), 1);
  EXPECT_EQ(BasicTool::socialHeadLoading.size(), 2u);
  server.Answer("slowest.png", MakePngFile({255, 0, 0}), ScriptedServer::Manner::Honest,
                "image/png");
  // Four callbacks so far plus two: the load for the destroyed image calls back as well.
  FramesUntil("calls == 6");

  // A stopped download leaves no entry behind.
  Run(R"(
    local other = box(canvas, WHITE, 0, 0, 10, 10)
    task = BasicTool.SetPlayerHeadSocial(SERVER .. 'never.png', other, done)
    task:Stop())");
  // No frame runs between `Stop` and this check, so the entry has to go at once and not on a later
  // update.
  EXPECT_EQ(Eval<int>("next(BasicTool.socialHeadLoading) and 1 or 0"), 0);
}

// Unlike a head, a face that cannot be loaded gets no default picture: the callback comes and the
// image stays white.
TEST_F(HeadPicturesTest, AStalledFaceCallsBackAfterFiveSecondsOfGameTime) {
  server.Answer("face.png", MakePngFile({255, 0, 0}), ScriptedServer::Manner::Stalls, "image/png");
  Run(R"(
    started = Velto.Time.time
    BasicTool.SetFaceImage(SERVER .. 'face.png', head, function() elapsed = Velto.Time.time - started end))");
  FramesUntil("elapsed ~= nil");
  // The tolerance leaves room for the limit being noticed a few frames late.
  EXPECT_NEAR(Eval<double>("elapsed"), 5.0, 0.1);
  EXPECT_EQ(Shown(), 'W');
  server.Answer("face.png", MakePngFile({255, 0, 0}), ScriptedServer::Manner::Honest, "image/png");
  Frames(5);
  // An answer that arrives after the face has given up must not be written to the cache.
  EXPECT_TRUE(Cached("BeatFace").empty());

  Run("BasicTool.SetFaceImage(SERVER .. 'face.png', head, done)");
  FramesUntil("calls == 1");
  EXPECT_EQ(Shown(), 'R');
  EXPECT_TRUE(velto::FileExists(CachedFile("BeatFace", "face.png")));
}

// `CacheTexture` takes the texture, the file to write, the folder and the number of files allowed
// there. It makes room before or while adding, so the new file always stays: even a limit of 0 on
// an empty folder leaves `a.png`.
TEST_F(HeadPicturesTest, AFullCacheLosesItsOldestPictureFirst) {
  const std::string folder = GetDataFolder() + "/HeadIcons/";
  SetGlobal("FOLDER", folder);
  Run(R"(
    picture = Velto.Texture2D(2, 2, Velto.TextureFormat.RGBA32, false)
    BasicTool.CacheTexture(picture, FOLDER .. 'empty/a.png', FOLDER .. 'empty/', 0)
    for i = 1, 50 do BasicTool.CacheTexture(picture, FOLDER .. '/' .. i .. '.png', FOLDER, 50) end)");
  EXPECT_TRUE(velto::FileExists(folder + "empty/a.png"));
  // The `empty` subfolder and its picture do not count towards the 50.
  EXPECT_EQ(Cached("HeadIcons").size(), 50u);
  // File 7 is made an hour older than file 1, so dropping it proves that age goes by write time,
  // not by name or by the order of the calls.
  std::filesystem::last_write_time(
      folder + "7.png", std::filesystem::last_write_time(folder + "1.png") - std::chrono::hours(1));
  Run("BasicTool.CacheTexture(picture, FOLDER .. '//51.png', FOLDER, 50)");
  EXPECT_EQ(Cached("HeadIcons").size(), 50u);
  EXPECT_FALSE(velto::FileExists(folder + "7.png"));
  EXPECT_TRUE(velto::FileExists(folder + "51.png"));

  // A plain file now stands where the folder would have to be, so writing `x.png` cannot succeed.
  // That is logged as an error and does not stop the script.
  velto::WriteFileAtomically(folder + "blocked", std::string_view("a file"));
  Run("BasicTool.CacheTexture(picture, FOLDER .. 'blocked/x.png', FOLDER .. 'blocked/', 10)");
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("was not cached")));
  // An image of nil, in contrast, raises a Lua error.
  EXPECT_NE(ErrorOf("BasicTool.SetPlayerHeadSocial('x', nil, done)"), "");
}

// The UI test scene with five heads side by side over the whole screen, each from its own source.
// The fourth is a face whose download stalls; the fifth asks the web and then the game.
constexpr const char* kFiveHeads = R"(
  local canvas = Velto.SceneObject.Find("UI/Canvas")
  local function head(i)
    local object = Velto.SceneObject("Head" .. i, canvas.transform)
    local rect = object:AddComponent(Velto.RectTransform)
    rect:AttachToEdge(Velto.RectEdge.Left, (i - 1) * 256, 256)
    rect:AttachToEdge(Velto.RectEdge.Bottom, 0, 720)
    return object:AddComponent(Velto.UI.Image)
  end
  -- The run ends once the four requests that can end have called back, and the face has given up.
  local heard = 0
  local function hear(what)
    print(what)
    heard = heard + 1
    if heard == 5 then Velto.Application.Quit() end
  end
  local function says(what) return function() hear(what) end end
  function main()
    BasicTool.SetPlayerHeadSocial(SERVER .. "red.png", head(1), says("png"))
    BasicTool.SetPlayerHeadSocial(SERVER .. "blue.gif", head(2), says("gif"))
    BasicTool.SetPlayerHeadSocial(SERVER .. "page.html", head(3), says("html"))
    local started = Velto.Time.time
    BasicTool.SetFaceImage(SERVER .. "stalls.png", head(4), function()
      hear(string.format("face\t%.1f", Velto.Time.time - started))
    end)
    local last = head(5)
    BasicTool.SetPlayerHeadSocial(SERVER .. "slow.png", last, says("slow"))
    BasicTool.SetPlayerHeadLocal(7, last, says("local"))
  end)";

// The same downloads in the real player, over HTTPS with the server's root passed by --ca, under
// a fixed step that lets game time outrun the clock.
TEST(HeadPicturesPlayerTest, ShowAndCacheWhatTheServerSends) {
  ScriptedServer server;
  server.Answer("red.png", MakePngFile({255, 0, 0}), ScriptedServer::Manner::Honest, "image/png");
  server.Answer("blue.gif", BlueThenRedGif(), ScriptedServer::Manner::Honest, "image/gif");
  server.Answer("page.html", "<html>hi</html>", ScriptedServer::Manner::Honest, "text/html");
  // These two stay stalled for the whole test. The face ends through its time limit, and
  // `slow.png` never calls back, which is why the script quits after five callbacks and not six.
  for (const char* path : {"stalls.png", "slow.png"})
    server.Answer(path, MakePngFile({255, 0, 0}), ScriptedServer::Manner::Stalls, "image/png");
  PlayerRun game(
      {{"scripts/main.lua", "function main() return true end"},
       {"scripts/ui_test.lua", "SERVER = '" + server.GetRootUrl() + "'\n" + kFiveHeads},
       {"assets/pics/green.png", MakePngFile({0, 255, 0})},
       {"assets/pics/magenta.png", MakePngFile({255, 0, 255})},
       {"assets/uisprites/ui/common/heroheadmini/7.template", MakeSpriteTemplate("pics/green")},
       {"assets/uisprites/ui/common/verycommon/default.template",
        MakeSpriteTemplate("pics/magenta")}});
  // Runs the player once and returns its output lines sorted, since the downloads may end in any
  // order. The newline at the end of the output leaves an empty string, which sorts first.
  const auto play = [&] {
    const ProcessResult result =
        game.Play({"--scene=UITest", "--frames=3000", "--ca", server.GetCertificateFile()});
    EXPECT_EQ(result.status, 0) << result.log;
    std::vector<std::string> lines = velto::Split(result.output, '\n');
    std::sort(lines.begin(), lines.end());
    return lines;
  };
  // Reads one letter per head from the last run's screenshot. Five heads of 256 canvas units span
  // 1280, drawn here 64 pixels wide each, so their middles lie at x 32, 96, 160, 224 and 288.
  const auto shown = [&] {
    const Screenshot shot = game.GetScreenshot();
    std::string colours;
    for (int x = 32; x < 320; x += 64) {
      const velto::Color32 colour = shot.At(x, 90);
      // The order matters: white has to be tested before red, because a white pixel passes the red
      // test too.
      colours += colour.r > 200 && colour.g > 200 ? 'W'
                 : colour.r > 200                 ? (colour.b > 200 ? 'M' : 'R')
                 : colour.g > 200                 ? 'G'
                 : colour.b > 200                 ? 'B'
                                                  : '.';
    }
    return colours;
  };
  const std::string heads = game.GetDataFolder() + "/HeadIcons/";
  const auto cached = [&](const std::string& path) {
    return velto::ReadFile(heads + "/" + GUtility::Md5Sum(server.GetRootUrl() + path) + ".png");
  };

  EXPECT_THAT(play(), ElementsAre("", "face\t5.0", "gif", "html", "local", "png"));
  // From the left: the red PNG, the GIF's blue first frame, the default head for the HTML page,
  // the bare face that timed out, and local head 7, which was requested after `slow.png` and so
  // keeps the image.
  EXPECT_EQ(shown(), "RBMWG");
  ASSERT_TRUE(cached("red.png"));
  const auto gif = cached("blue.gif");
  ASSERT_TRUE(gif);
  EXPECT_EQ(velto::DecodePicture(*gif, 16).pixels[2], 255);  // its first frame, as PNG
  EXPECT_FALSE(cached("page.html"));
  EXPECT_THAT(velto::ListFiles(game.GetDataFolder() + "/BeatFace"), testing::IsEmpty());

  // The next run reads both pictures from the cache.
  EXPECT_THAT(play(), ElementsAre("", "face\t5.0", "gif", "html", "local", "png"));
  EXPECT_EQ(shown(), "RBMWG");
  EXPECT_EQ(server.CountRequests("red.png"), 1);
  EXPECT_EQ(server.CountRequests("blue.gif"), 1);
  // The page was no picture and left nothing in the cache, so the second run has to ask for it
  // again.
  EXPECT_EQ(server.CountRequests("page.html"), 2);

  // 48 more addresses fill the folder, and the 51st leaves 50 files.
  game.Write({{"scripts/ui_test.lua", "SERVER = '" + server.GetRootUrl() + "'\n" + R"(
    function main()
      local image = Velto.SceneObject("Head", Velto.SceneObject.Find("UI/Canvas").transform)
          :AddComponent(Velto.UI.Image)
      Velto.StartTask(function()
        for i = 1, 49 do
          local done = false
          BasicTool.SetPlayerHeadSocial(SERVER .. "red.png?" .. i, image, function() done = true end)
          while not done do coroutine.yield() end
        end
        Velto.Application.Quit()
      end)
    end)"}});
  // The script waits for each download before starting the next, so the files are written one
  // after another and their ages follow the loop.
  const ProcessResult many =
      game.Play({"--scene=UITest", "--frames=3000", "--ca", server.GetCertificateFile()});
  EXPECT_EQ(many.status, 0) << many.log;
  // One request from the first run plus 49 now: the server counts them under the path without its
  // query, whereas the cache gives each full address its own file.
  EXPECT_EQ(server.CountRequests("red.png"), 50);
  EXPECT_EQ(velto::ListFiles(heads).size(), 50u);
  // The newest picture must survive; the one dropped to make room is an older one.
  EXPECT_TRUE(cached("red.png?49"));
}

}  // namespace
