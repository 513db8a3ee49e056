// Updates as the real player goes through them, against a server that is written by hand.
#include <gmock/gmock.h>

#include <csignal>

#include "support/PlayerRun.h"
#include "support/ScriptedServer.h"
#include "support/TestGame.h"
#include "velto/core/Digest.h"
#include "velto/core/Files.h"
#include "velto/graphics/Texture2D.h"

using namespace testing;
using namespace velto;

namespace {

// The expression is pasted in as Lua code, so plain text needs quotes of its own, as in
// "'shipped'". It may also be a call such as require 'late', which makes the script depend on a
// second chunk.
std::string MainThatPrints(std::string_view expression) {
  return Format("function main() print({0}) Velto.Application.Quit() return true end", expression);
}

// A player and a server that can offer it a newer version. A patch is built from the inside out:
// ServeChunk puts a script on the server and returns its manifest entry, and ServePatch wraps the
// joined entries in a manifest and announces the version. The data folder lives as long as the
// fixture, so a second Play in one test is a restart on what the first left behind.
class PatchedPlayerTest : public Test {
 protected:
  PatchedPlayerTest() {
    // Written before the first start, so that the player's messages in the log are the English
    // ones the tests look for.
    WriteFileAtomically(game_.GetDataFolder() + "/preferences",
                        R"({"StrPrefs": {"LocalLanguage": "en"}})");
  }

  // Serves a chunk, and gives its entry for the manifest.
  std::string ServeChunk(const std::string& module, const std::string& source,
                         ScriptedServer::Manner manner = ScriptedServer::Manner::Honest) {
    // The address depends on module and source alone, so serving the same source again replaces
    // the earlier answer. That is how a test turns a stalling download into a good one.
    server_.Answer(AddressOf(module, source), source, manner);
    // Checksum and size are those of the source as it is sent, since these chunks travel unzipped.
    // Doubled braces come out of Format as single ones.
    return Format(R"({{"name": "{0}", "checksum": {1}, "size": {2} }})", NameOf(module),
                  Crc32(AsBytes(source)), source.size());
  }

  // Takes the entries as one text, separated by commas. No checksum is announced, so the manifest
  // is served at the plain address, without a suffix.
  void ServePatch(const std::string& files) {
    server_.Answer("android/fat", R"({"files": [)" + files + "]}");
    server_.Announce(131, 1228);
  }

  // A script is known by the MD5 of its path, so main is "files/" and the digest of "jit/main".
  static std::string NameOf(const std::string& module) {
    return "files/" + Md5Hex(AsBytes("jit/" + module));
  }
  // The CRC-32 of the content is part of the address, so an edited script is served at a new one.
  static std::string AddressOf(const std::string& module, const std::string& source) {
    return Format("android/{0}.{1}", NameOf(module), Crc32(AsBytes(source)));
  }

  // The word 'shipped' in an output would mean that the package's own main ran and not the patched
  // one.
  PlayerRun game_{{"scripts/main.lua", MainThatPrints("'shipped'")}};
  ScriptedServer server_;
};

TEST_F(PatchedPlayerTest, ThePatchedMainRunsInTheSameStartAndTheNextAsksOnlyForTheVersion) {
  // The patched script prints the version itself: 131 and 1228 appear as 1.31.12.28. The output
  // thus shows that the new main ran and that the version had been raised by then.
  ServePatch(ServeChunk("main", MainThatPrints("BasicTool.GetVersion()")));
  EXPECT_EQ(game_.Play(server_.GetOptions()).output, "1.31.12.28\n");
  // Drops the requests of the first start, so that the list below holds those of the second alone.
  server_.TakeRequests();
  EXPECT_EQ(game_.Play(server_.GetOptions()).output, "1.31.12.28\n");
  EXPECT_THAT(server_.TakeRequests(), ElementsAre(ScriptedServer::kVersionPath));
}

TEST_F(PatchedPlayerTest, TheManifestAndAPackMayComeZipped) {
  const std::string pack = ZipOf({{"assets/resources/news.txt", "from a pack"}});
  // The manifest and the address both carry the checksum of the pack itself, not of the archive
  // wrapped around it for the download. The pack is an archive too, so it must be unwrapped once
  // and no further.
  const std::uint32_t packChecksum = Crc32(AsBytes(pack));
  server_.Answer(Format("android/bundle/news.{0}", packChecksum), ZipOf({{"news", pack}}));
  const std::string manifest = Format(
      R"({{"packs": [{{"name": "news", "files": ["news.txt"], "checksum": {0}, "compressionType": 1}}],
           "files": [{1}]}})",
      packChecksum, ServeChunk("main", R"(function main()
        XRes.LoadAsync("news", function(news) print(news.text) Velto.Application.Quit() end)
        return true
      end)"));
  const std::uint32_t checksum = Crc32(AsBytes(manifest));
  // An announced checksum becomes a suffix of the manifest's address. The decoy comes first in the
  // archive, so taking the first entry instead of the one named "fat" would yield an empty
  // manifest.
  server_.Answer(Format("android/fat.{0}", checksum),
                 ZipOf({{"a decoy", "{}"}, {"fat", manifest}}));
  server_.Announce(131, 1228, checksum);
  const ProcessResult result = game_.Play(server_.GetOptions());
  EXPECT_EQ(result.output, "from a pack\n") << result.log;
}

TEST_F(PatchedPlayerTest, AfterAKillOnlyTheRestIsFetched) {
  const std::string first = ServeChunk("main", MainThatPrints("require 'late'"));
  // Main arrives whole while the second chunk hangs, which leaves the patch half fetched.
  ServePatch(first + "," + ServeChunk("late", "return 'whole'", ScriptedServer::Manner::Stalls));
  const auto player = game_.Start(server_.GetOptions());
  // Without this wait the kill could come before the download of the second chunk has begun.
  server_.WaitForRequest(AddressOf("late", "return 'whole'"));
  player->Signal(SIGKILL);
  EXPECT_EQ(player->Wait().output, "");

  // Only the answer matters here, not the returned entry: source and address are unchanged, so the
  // manifest on the server still fits.
  ServeChunk("late", "return 'whole'");
  server_.TakeRequests();
  EXPECT_EQ(game_.Play(server_.GetOptions()).output, "whole\n");
  // The manifest is asked for again because the patch was not complete, but main is missing from
  // the list, as it was kept from the killed start.
  EXPECT_THAT(server_.TakeRequests(), ElementsAre(ScriptedServer::kVersionPath, "android/fat",
                                                  AddressOf("late", "return 'whole'")));
}

TEST_F(PatchedPlayerTest, NoScriptRunsBehindAnUntrustedServerOrANewBuild) {
  server_.Announce(131, 1227);
  // Only the address is passed, without what GetOptions adds, so the player does not trust this
  // server. The connection fails before a request is sent, hence the empty list.
  const ProcessResult untrusted = game_.Play({"--version-url", server_.GetVersionUrl()});
  EXPECT_THAT(untrusted.log, HasSubstr("The server cannot be reached"));
  EXPECT_THAT(server_.TakeRequests(), IsEmpty());

  // The main version goes from 131 to 132, which calls for a new installation and not for a patch.
  server_.Announce(132, 0);
  const ProcessResult outdated = game_.Play(server_.GetOptions());
  EXPECT_THAT(outdated.log, HasSubstr("A new version must be installed"));
  // Not even the shipped script may run in either case, so the output is empty and not "shipped".
  for (const ProcessResult& result : {untrusted, outdated}) {
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.output, "");
  }
}

TEST_F(PatchedPlayerTest, ALargePatchOnAMobileNetworkWaitsForATouch) {
  // Lua skips the trailing spaces. They bring the chunk to 3 MB, beside which the few characters
  // of code vanish in the rounding to "3.00 MB".
  const std::string large = MainThatPrints("'patched'") + std::string(3 << 20, ' ');
  ServePatch(ServeChunk("main", large));
  // Each call is a start of its own with one tap. The height is fixed at 60, so x alone decides
  // which button is hit.
  const auto playTouching = [&](int x) {
    game_.Write({{"input", Format("@dialog\n2 touch down 0 {0} 60\n3 touch up 0 {0} 60\n", x)}});
    return game_.Play(
        server_.GetOptions({"--network=mobile", "--input", game_.GetGameFolder() + "/input"}));
  };
  // 160 lies midway between the buttons and hits neither, so that start shows the message without
  // an answer being given.
  constexpr int kCancel = 118, kBetween = 160, kConfirm = 202;

  EXPECT_THAT(playTouching(kBetween).log, HasSubstr("The update is 3.00 MB"));
  const ProcessResult declined = playTouching(kCancel);
  EXPECT_EQ(declined.status, 0);
  EXPECT_EQ(declined.output, "");
  // No requests have been taken before this point, so the list covers both the unanswered and the
  // declined start.
  EXPECT_THAT(server_.TakeRequests(), Not(Contains(AddressOf("main", large))));
  EXPECT_EQ(playTouching(kConfirm).output, "patched\n");
}

TEST_F(PatchedPlayerTest, RetryRunsTheChainAgain) {
  // There is one tap, at the place of the confirm button. The first unusable reply brings up the
  // dialog, the tap asks again, and the second failure finds no further tap: two requests, and
  // exit status 1.
  game_.Write({{"input", "@dialog\n2 touch down 0 202 60\n3 touch up 0 202 60\n"}});
  server_.Answer(ScriptedServer::kVersionPath, "null");
  const ProcessResult result =
      game_.Play(server_.GetOptions({"--input", game_.GetGameFolder() + "/input"}));
  EXPECT_THAT(server_.TakeRequests(), SizeIs(2));
  EXPECT_EQ(result.status, 1);
}

// The poster lies in one pack and its green texture in another. The script loads the template,
// unloads what is unused and only then makes an instance, so the picture can appear only if the
// loaded template holds on to its texture.
TEST(PackedPlayerTest, ATemplateKeepsItsTextureFromAnotherPackAfterBothAreReleased) {
  const auto picture = Make<Texture2D>();
  picture->SetPixel(0, 0, Color(0, 1, 0));
  PlayerRun game({{"game.json", R"({"packs": [{"name": "arena", "assets": ["arena"]},
                      {"name": "windows", "assets": ["poster"]}, {"name": "art", "assets": ["art"]}]})"},
                  {"assets/arena.scene", R"({"objects": [{"name": "Ring"}]})"},
                  {"assets/art/green.png", std::string(AsText(picture->EncodeToPng()))},
                  {"assets/poster.template", R"({"layer": "UI",
                      "components": [{"class": "RawImage", "texture": "art/green"}]})"},
                  {"scripts/main.lua", R"(function main()
                    Velto.StartTask(function()
                      local poster
                      coroutine.yield(XRes.LoadSceneAsync("arena", print))
                      coroutine.yield(XRes.LoadAsync("poster", function(found) poster = found end))
                      coroutine.yield()
                      coroutine.yield(Velto.Resources.UnloadUnusedAssets())
                      -- A scene can be found only while its bundle is open.
                      Velto.SceneManager.LoadScene("arena")
                      Velto.Object.Instantiate(poster, Velto.SceneObject.Find("UI/Canvas").transform)
                      print(Velto.SceneObject.Find("Ring").name)
                    end)
                    return true
                  end)"}});
  const ProcessResult result = game.Play({"--frames=30"});
  // "true" is what the callback of LoadSceneAsync was given. "Ring" is still found because the
  // later LoadScene fails and leaves the running scene in place.
  EXPECT_EQ(result.output, "true\nRing\n") << result.log;
  // This error shows that the release really took place, without which the check of the pixel
  // would prove little.
  EXPECT_THAT(result.log, ContainsRegex("\\[error\\][^\n]*arena"));
  EXPECT_EQ(game.GetScreenshot().At(160, 90), Color32(0, 255, 0));
}

// Once their files are gone, a pack that is kept can still be read, and one that is not cannot.
TEST(PackedPlayerTest, APackOutOfTheCacheIsLetGoAndAStoredOneKeptUntilTheSceneChanges) {
  PlayerRun game({{"game.json", R"({"packs": [{"name": "brief", "assets": ["brief"]},
                                             {"name": "kept", "assets": ["kept"]}],
                                  "cache": {"notCache": ["brief"], "inScene": ["kept"],
                                            "notCompress": ["kept"]}})"},
                  {"assets/brief/a.txt", "A"},
                  {"assets/kept/b.txt", "B"},
                  {"scripts/main.lua", R"(function main()
                    Velto.StartTask(function()
                      local paths, first = {"brief/a", "kept/b"}, nil
                      coroutine.yield(XRes.LoadMultiAsync(paths, function(all) first = all end))
                      local cache = Velto.Application.persistentDataPath .. "/orv_cache/"
                      assert(os.remove(cache .. "brief") and os.remove(cache .. "kept"))
                      coroutine.yield()
                      coroutine.yield(XRes.LoadMultiAsync(paths, function(again)
                        print(first[1].text, first[2].text, not again[1], again[2].text)
                      end))
                      Velto.Application.Quit()
                    end)
                    return true
                  end)"}});
  const ProcessResult result = game.Play({"--frames=60"});
  // The columns are the two assets loaded before the files were removed, then whether brief/a came
  // back as nothing, then kept/b loaded a second time.
  EXPECT_EQ(result.output, "A\tB\ttrue\tB\n") << result.log;
}

// Each entry is of the other kind than the framework's own.
TEST(DamagedDataFolderTest, WhatStandsInTheWayIsKeptAsideAndTheGameStartsAsOnItsFirstRun) {
  PlayerRun game({{"game.json", R"({"packs": [{"name": "news", "assets": ["news"]}]})"},
                  {"assets/news/today.txt", "from a pack"},
                  {"scripts/main.lua", R"(function main()
                    XRes.LoadAsync("news/today", function(news)
                      print(news.text) Velto.Application.Quit()
                    end)
                    return true
                  end)"}});
  const std::string data = game.GetDataFolder();
  // Each file holds its own name, by which the copy put aside is recognised at the end.
  for (const char* file : {"orv_cache", "bundle"}) WriteFileAtomically(JoinPath(data, file), file);
  // The inner folder keeps these from being empty, so a player that simply dropped them would lose
  // something.
  for (const char* folder : {"preferences", "fat"})
    MakeFolders(JoinPath(JoinPath(data, folder), "x"));

  // The second start must find everything in order: only the first may report that something was
  // put aside.
  for (int start = 0; start < 2; ++start) {
    const ProcessResult result = game.Play({"--frames=60"});
    EXPECT_EQ(result.status, 0) << result.log;
    EXPECT_EQ(result.output, "from a pack\n") << result.log;
    EXPECT_EQ(result.log.find("is kept as") != std::string::npos, start == 0) << result.log;
  }
  EXPECT_EQ(ReadTextFile(JoinPath(data, "orv_cache.damaged-1")), "orv_cache");
  EXPECT_TRUE(FolderExists(JoinPath(data, "preferences.damaged-1/x")));
  EXPECT_TRUE(FolderExists(JoinPath(data, "orv_cache")));
}

}  // namespace
