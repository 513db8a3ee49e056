// GCC 12 guesses that a callback without parameters may be this file's one with three.
#pragma GCC diagnostic ignored "-Warray-bounds"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "platform/telemetry/Fluxo.h"
#include "resources/AssetBundleManager.h"
#include "resources/ProcessPackRes.h"
#include "resources/updater/PreBreakingWindow.h"
#include "resources/updater/SpeedMeter.h"
#include "resources/updater/Updater.h"
#include "scripting/bridge/LuaBigFileBufferAsset.h"
#include "scripting/bridge/LuaFilePicker.h"
#include "scripting/core/Coroutines.h"
#include "scripting/core/GameConfig.h"
#include "scripting/core/GamePrefs.h"
#include "scripting/core/Region.h"
#include "scripting/startup/BindAll.h"
#include "scripting/startup/BuildSettings.h"
#include "support/LogCapture.h"
#include "support/ScriptedServer.h"
#include "support/StandinJournal.h"
#include "support/TestGame.h"
#include "velto/Engine.h"
#include "velto/assets/AsyncOperation.h"
#include "velto/core/Digest.h"
#include "velto/core/Files.h"
#include "velto/scene/SceneObject.h"
#include "velto/scene/Time.h"
#include "velto/ui/Button.h"

using namespace testing;
using namespace velto;

namespace {

// While it is set, it hears of every renaming and removal before it happens. Its result is the
// error that a renaming fails with, or 0.
std::function<int()> beforeFileOperation;

// Runs the hook and hands on its error. The hook may itself touch files, as when it copies the
// data folder, and the flag keeps such inner operations from calling it again without end. The
// flag is kept per thread, so work on one thread does not hide an operation on another.
int Intercept() {
  thread_local bool isInside = false;
  if (isInside || !beforeFileOperation) return 0;
  isInside = true;
  const int error = beforeFileOperation();
  isInside = false;
  return error;
}

}  // namespace

// These take the place of the C library's, for this test program.
extern "C" int rename(const char* from, const char* to) noexcept {
  // A result other than 0 becomes errno and the renaming is not done. Otherwise renameat does the
  // work, which is not replaced here and so does not lead back into this function.
  if ((errno = Intercept())) return -1;
  return renameat(AT_FDCWD, from, AT_FDCWD, to);
}

extern "C" int unlink(const char* path) noexcept {
  // Only a path that exists is announced, so an attempt to remove nothing is not counted. The
  // hook's error is ignored: a removal can be observed but not made to fail.
  if (access(path, F_OK) == 0) Intercept();
  return unlinkat(AT_FDCWD, path, 0);
}

namespace {

using Stage = Updater::UpdateStage;

// The pack opt belongs to a category and is not extracted at the first start, so the tests expect
// only a, b and c in the cache.
const FileSet kGame = {
    {"game.json", R"({"packs": [{"name": "a", "assets": ["a"]}, {"name": "b", "assets": ["b"]},
                                {"name": "c", "assets": ["c"]}, {"name": "opt", "assets": ["opt"]}],
                      "categories": {"2": ["opt"]}})"},
    {"scripts/main.lua", "old main"},
    {"assets/a.txt", "a"},
    {"assets/b.txt", "b"},
    {"assets/c.txt", "c"},
    {"assets/opt.txt", "opt"}};

// A phone with the game installed, which is launched as far as the end of the update.
class UpdaterTest : public Test {
 protected:
  void SetUp() override {
    GetAllClasses();
    // This is the version the package has already, so there is no patch until a test publishes
    // one.
    server_.Announce(131, 1227);
  }

  void TearDown() override {
    // Hooks refer to local variables of a test, which are gone by now, so this must come before
    // the clean-up can touch a file.
    beforeFileOperation = nullptr;
    engine_.reset();
    // These objects are shared by the whole program, so the next test would otherwise start with
    // this one's manifest, packs and preferences.
    XFat::Instance().Clear();
    AssetBundleManager::Instance().Initialize();
    AsyncOperation::DropPending();
    GamePrefs::Reset();
    BuildSettings().Apply();
  }

  // Until the update has ended, or waits at a dialog.
  void Launch() {
    engine_.reset();
    engine_.emplace(EngineOptions{.fixedStep = true,
                                  .width = 16,
                                  .height = 16,
                                  .trustedRootFile = server_.GetCertificateFile(),
                                  .dataFolder = data_,
                                  .package = package_});
    // Preferences are dropped from memory and read from the data folder again, as after a real
    // restart, so a value that was not saved is lost.
    GamePrefs::Reset();
    GamePrefs::Load();
    BuildSettings::Load().Apply();
    // Must follow Apply, which sets the address given by the package.
    GameConfig::versionRequestUrl = server_.GetVersionUrl();
    Region::Init();
    // From here on a test sees only the requests, errors and reports of this launch.
    server_.TakeRequests();
    log_.TakeErrors();
    // As the root object's start has done before the updater runs.
    com::corvane::fluxo::Fluxo::Init(GameConfig::talkoAppId, false, 1, 1);
    TakeReports();
    stages_.clear();
    update_ = Coroutines::Run(Updater::DoUpdate([this](Stage stage, float fraction, std::string) {
      EXPECT_THAT(fraction, AllOf(Ge(0), Le(1)));
      // Repeated reports of one stage become a single entry, but a stage that comes back later is
      // listed again, as DownloadRes is on both sides of CheckDataIntegrity.
      if (stages_.empty() || stages_.back() != stage) stages_.push_back(stage);
    }));
    RunOn();
  }

  // Steps the engine until the update is over or a dialog waits for an answer. At least one frame
  // always runs, because after a press the old dialog may still be found and the loop would end at
  // once.
  void RunOn() {
    // Frames get slower, so that a busy machine does not run into the version check's time-out.
    for (int frame = 0; frame == 0 || (!update_->IsDone() && !PreBreakingWindow::FindShown());
         ++frame) {
      // Ends an update that hangs. The assertion leaves only this method, so the calling test goes
      // on and may report further failures.
      ASSERT_LT(frame, 1000);
      // The pause grows with the square of the frame number: 0.1 ms at frame 10, 10 ms at frame
      // 100. Short updates stay fast, and slow answers get real time while the engine's clock
      // moves by fixed steps.
      if (!hurries_) std::this_thread::sleep_for(std::chrono::microseconds(frame * frame));
      engine_->Step();
      if (afterFrame_) afterFrame_();
    }
  }

  // Needs a dialog on the screen, as the button is looked up without a check. The click event is
  // invoked directly, with no touch input, and then the update runs on to its next dialog or its
  // end.
  void PressConfirm() {
    const auto* button = SceneObject::Find("ButtonContainer/Confirm")->GetComponent<ui::Button>();
    CallByName(button->GetClickEvent(), "Invoke");
    RunOn();
  }

  // The text of the script the game would start with, be it the packaged or the patched one, or
  // nothing if there is no such chunk.
  std::string Main() {
    LuaFilePicker::InitPicker();
    const auto chunk =
        LuaFilePicker::LoadLuaAsset(LuaBigFileBufferAsset::NameOfChunk("jit", "main"));
    return chunk ? std::string(AsText(chunk->bytes())) : "";
  }

  // Changes a script and a pack, and adds a scene.
  void PublishPatch() {
    // The installed package was built earlier, so these edits reach the phone only through the
    // server. The scene lies in the folder of pack b and therefore arrives with that pack.
    game_.Write(
        {{"scripts/main.lua", "new main"}, {"assets/b.txt", "B"}, {"assets/b/s.scene", "{}"}});
    server_.AnswerTree(game_.Pack(1228).serverTree);
    server_.Announce(131, 1228);
  }

  // A patch of one loose file "x", of this compression type, that is served as `served`.
  void PublishFile(const std::string& served, int compression = 0,
                   ScriptedServer::Manner manner = ScriptedServer::Manner::Honest) {
    // The manifest promises the checksum and size of "good" whatever is served. "evil" has the
    // same four bytes of length, so only its checksum gives it away.
    server_.Answer("android/fat", Format(R"({{"files": [{{"name": "x", "checksum": {0}, "size": 4,
                                                          "compressionType": {1} }}]}})",
                                         Crc32(AsBytes("good")), compression));
    server_.Answer(kFileAddress, served, manner);
    server_.Announce(131, 1228);
  }

  // Holds after any start that ends with version 1228 in place, however the earlier ones went:
  // script, scene and packs must all belong to the same state.
  void ExpectPatchedAndWhole() {
    EXPECT_TRUE(Updater::success);
    // Main and sub version are kept as one number: 131 * 10000 + 1228.
    EXPECT_EQ(GamePrefs::GetInt("Version", 0), 1311228);
    EXPECT_EQ(Main(), "new main");
    EXPECT_TRUE(XFat::Instance().GetScene("s"));
    for (const char* name : {"a", "b", "c"}) {
      const auto record = AssetBundleManager::Instance().GetAssetBundleInfo(name);
      // The file is read from where the game would open it, be that the extracted or the
      // downloaded copy. A missing file counts as empty, so it shows up as a wrong checksum under
      // the pack's name and not as a crash.
      EXPECT_EQ(Crc32(ReadFile(record->url()).value_or(Bytes())), record->pack->checksum) << name;
    }
  }

  std::string InData(std::string_view name) const { return JoinPath(data_, name); }

  // What the launches have reported since the last call: the milestones, as the platform library
  // heard them, then the stages, as the network-quality service did.
  std::vector<std::string> TakeReports() {
    std::vector<std::string> reports;
    // The journal is read in full on each call, and the counter, passed by reference, remembers
    // how many lines were handed out before. Each report is thus returned once.
    const auto take = [&](std::string_view journal, std::string_view call, std::size_t& seen,
                          auto text) {
      const std::vector<JournalLine> calls = ReadCalls(journal, call, data_);
      for (; seen < calls.size(); ++seen) reports.push_back(text(calls[seen]));
    };
    take("oskit", "ReportEvent", eventsSeen_,
         [](const JournalLine& args) { return args[0].get<std::string>(); });
    take("fluxo", "FluxoSetEvent", stagesSeen_, [](const JournalLine& args) {
      return Format("stage {0} {1} {2} {3} {4}", args[0].get<int>(), args[1].get<bool>(),
                    args[2].get<std::string>(), args[3].get<bool>(), args[4].get<bool>());
    });
    return reports;
  }

  const std::string kFileAddress = Format("android/x.{0}", Crc32(AsBytes("good")));
  TemporaryFolder folder_;
  // A test may point this at another folder to continue on a different phone, or on a copy of this
  // one.
  std::string data_ = folder_.PathOf("data");
  std::size_t eventsSeen_ = 0, stagesSeen_ = 0;
  TestGame game_{kGame};
  // Built while the fixture is set up, from the game as it is in kGame. Members are initialised in
  // the order of their declaration, so this has to stay below game_.
  std::string package_ = game_.Pack().package;
  ScriptedServer server_;
  LogCapture log_;
  std::optional<Engine> engine_;
  std::function<void()> afterFrame_;
  velto::Ref<RunningTask> update_;
  std::vector<Stage> stages_;
  // Leaves out the pauses between frames, for a test that wants the engine's clock to run into the
  // time-out.
  bool hurries_ = false;
};

TEST_F(UpdaterTest, TheFirstStartFillsTheCacheTheSecondWritesNothingAndALostPackComesBack) {
  Launch();
  EXPECT_THAT(stages_, ElementsAre(Stage::LocalVersion, Stage::FetchVersion, Stage::ExternalRes,
                                   Stage::Finish));
  EXPECT_THAT(TakeReports(), ElementsAre("5e8557", "hww7vb", "y94sm8", "mz4pvh", "g9jopw",
                                         "stage 1 True 0 False False"));
  EXPECT_THAT(ListFiles(InData("orv_cache")), ElementsAre("a", "b", "c", "fat"));

  int writes = 0;
  // Counts the operation and returns 0, which lets it go ahead.
  beforeFileOperation = [&] { return ++writes, 0; };
  Launch();
  EXPECT_THAT(stages_, Contains(Stage::CheckDataIntegrity));
  EXPECT_EQ(writes, 0);

  // One of three is repaired. With two gone, everything is extracted again.
  for (const auto& [lost, expectedWrites] : {std::pair("b", 1), std::pair("ac", 3)}) {
    for (const char name : std::string_view(lost)) RemoveFile(InData("orv_cache/") + name);
    // The removals just made pass through the hook as well, so the count starts over before the
    // launch.
    writes = 0;
    Launch();
    EXPECT_EQ(writes, expectedWrites);
    EXPECT_THAT(ListFiles(InData("orv_cache")), ElementsAre("a", "b", "c", "fat"));
  }
  // The hook refers to the local count and must not outlive it.
  beforeFileOperation = nullptr;
}

TEST_F(UpdaterTest, APatchGoesThroughItsStagesAndIsNotFetchedAgain) {
  PublishPatch();
  Launch();
  EXPECT_THAT(stages_, ElementsAre(Stage::LocalVersion, Stage::FetchVersion, Stage::ExternalRes,
                                   Stage::FetchFat, Stage::DownloadRes, Stage::CheckDataIntegrity,
                                   Stage::DownloadRes, Stage::Finish));
  EXPECT_THAT(TakeReports(), ElementsAre("5e8557", "hww7vb", "y94sm8", "mz4pvh", "g9jopw", "pzsvuh",
                                         "a44r92", "njlpcv", "j4zrxc", "g9jopw", "lsf3tp",
                                         "stage 2 True success False False",
                                         "stage 1 True 1-success False False"));
  ExpectPatchedAndWhole();

  // The patched pack's old copy is not missed.
  RemoveFile(InData("orv_cache/b"));
  Launch();
  // The stored patch already has the announced version, so neither the manifest nor a file is
  // asked for.
  EXPECT_THAT(server_.TakeRequests(), ElementsAre(ScriptedServer::kVersionPath));
  EXPECT_THAT(stages_, Not(Contains(Stage::ExternalRes)));
  ExpectPatchedAndWhole();
}

TEST_F(UpdaterTest, APatchBringsWhatGameJsonSaysOfAPackWhoseAssetsAreUnchanged) {
  game_.Write({{"game.json", R"({
      "packs": [{"name": "a", "assets": ["a"], "dependencies": ["c"]}, {"name": "b", "assets": ["b"]},
                {"name": "c", "assets": ["c"]}, {"name": "opt", "assets": ["opt"]}],
      "cache": {"allTime": ["b"]}})"}});
  server_.AnswerTree(game_.Pack(1228).serverTree);
  server_.Announce(131, 1228);
  Launch();
  EXPECT_THAT(XFat::Instance().GetPack("a")->dependencies, ElementsAre("c"));
  EXPECT_EQ(XFat::Instance().GetPack("b")->cacheType, XFat::CacheType::AllTime);
  // The assets are the same, yet a and b are fetched for their new dependency and cache type, and
  // opt now that it is in no category. The entry of c has not changed, so c stays out of this
  // folder.
  EXPECT_THAT(ListFiles(InData("bundle")), ElementsAre("a", "b", "opt"));
}

TEST_F(UpdaterTest, PatchesThatAreDamagedOrOfAnotherBuildAreDiscarded) {
  PublishPatch();
  Launch();
  // An empty and a cut-off manifest. The server still offers the patch, so the same start fetches
  // it again and ends whole.
  for (const char* damage : {"", "{\"packs\": ["}) {
    WriteFileAtomically(InData("fat"), damage);
    Launch();
    EXPECT_THAT(TakeReports(), Contains("jjyr61"));
    ExpectPatchedAndWhole();
  }

  // Packed again under the same version, and under another main version.
  server_.Announce(130, 9999);
  // The first build has the version the phone was installed with but other content, so comparing
  // version numbers would miss the change. The second goes back to a lower main version. In both
  // the new package must win over the patched script and the packs extracted before.
  for (const int mainVersion : {131, 130}) {
    const std::string edit = Format("edit {0}", mainVersion);
    game_.Write({{"scripts/main.lua", edit},
                 {"assets/a.txt", edit},
                 {"game.json", Format(R"({{"mainVersion": {0}, "subVersion": 9999,
                                           "packs": [{{"name": "a", "assets": ["a"]}}]}})",
                                      mainVersion)}});
    package_ = game_.Pack(mainVersion == 131 ? 1227 : 9999).package;
    Launch();
    EXPECT_EQ(Main(), edit);
    EXPECT_EQ(Crc32OfFile(InData("orv_cache/a")), XFat::Instance().GetPack("a")->checksum);
    EXPECT_EQ(GameConfig::version.MainVersion, mainVersion);
  }
}

TEST_F(UpdaterTest, AnUnusableOrLateVersionReplyEndsAtLagNet) {
  // Besides wrong types and cut-off text there are numbers at the limits. 99999999999 does not fit
  // into 32 bits, and 2000000000 does but not once it is multiplied by 10000. A sub version of
  // 10000 would run into the main version, as 131 * 10000 + 10000 equals 132 * 10000. The 5000
  // brackets would take a parser that calls itself very deep.
  for (const std::string& reply : std::vector<std::string>{
           "", "null", "[1]", R"({"MainVersion": 131)", R"({"MainVersion": "131"})",
           R"({"MainVersion": 99999999999})", R"({"MainVersion": 2000000000})",
           R"({"MainVersion": 131, "SubVersion": 10000})", R"({"FatChecksumGroup": {"ios": -1}})",
           std::string(5000, '[')}) {
    server_.Answer(ScriptedServer::kVersionPath, reply);
    Launch();
    EXPECT_EQ(stages_.back(), Stage::LagNet) << reply;
    EXPECT_THAT(log_.TakeErrors(), ElementsAre("Updater.CheckUpdate failed. " + reply));
    EXPECT_EQ(TakeReports().back(), "stage 1 False fail False False");
    EXPECT_FALSE(Updater::success);
  }

  server_.Answer(ScriptedServer::kVersionPath, "", ScriptedServer::Manner::Stalls);
  // The reply does not come, so real time is of no use here. The frames run without pauses until
  // the engine's clock reaches the time-out.
  hurries_ = true;
  Launch();
  EXPECT_EQ(stages_.back(), Stage::LagNet);
  // Ten seconds on the engine's clock, which fixed steps reach much sooner in real time.
  EXPECT_NEAR(Time::GetTime(), 10, 0.2);
  EXPECT_THAT(log_.TakeErrors(), IsEmpty());
}

TEST_F(UpdaterTest, WithoutAGoodManifestTheGameStartsOnWhatItHas) {
  const auto fileNamed = [](const std::string& name) {
    return Format(R"({{"files": [{{"name": "{0}", "checksum": 0}}]}})", name);
  };
  std::string deep;
  // Each part is a single letter, but the whole comes to more than 4200 characters, so this name
  // is too long as a path and not in any one part.
  for (int depth = 0; depth < 2100; ++depth) deep += "a/";
  // A checksum of 0 stands for a plain manifest at android/fat. With 77 it is expected as an
  // archive at android/fat.77, and the one sound archive served there does not have that checksum.
  const struct {
    std::uint32_t checksum;
    std::string served;
    const char* error;
  } cases[] = {
      {0, fileNamed("../outside"), "No entry may be named"},
      // More than a file system can hold.
      {0, fileNamed("patch/" + std::string(5000, 'x')), "No entry may be named"},
      {0, fileNamed(deep + "x"), "No entry may be named"},
      // One would need a folder where the other is a file.
      {0, R"({"files": [{"name": "x/y/z", "checksum": 0}, {"name": "x/y", "checksum": 0}]})",
       "\"x/y\" is a file"},
      // A file where the data folder keeps its extracted packs.
      {0, fileNamed("orv_cache"), "No entry may be named"},
      {0, "", "decode remote fat failed"},
      {77, ZipOf({{"fat", R"({"files": []})"}}), "checksum mismatching!"},
      {77, "no archive", "decodeRemoteFat Exception"}};
  // The update is reported as failed, yet success is true: the game starts with its old script,
  // and the stored version stays at 1311227, so a later start can try again.
  const auto expectOldGame = [&](const char* error) {
    Launch();
    EXPECT_THAT(log_.TakeErrors(), Contains(HasSubstr(error)));
    EXPECT_EQ(TakeReports().back(), "stage 1 False fail False False");
    EXPECT_TRUE(Updater::success);
    EXPECT_EQ(Main(), "old main");
    EXPECT_EQ(GamePrefs::GetInt("Version", 0), 1311227);
  };
  // Served, and good: an empty file's CRC-32 is 0.
  server_.Answer("android/../outside.0", "");
  server_.Answer("android/orv_cache.0", "");
  for (const auto& [checksum, served, error] : cases) {
    server_.Answer(checksum ? "android/fat.77" : "android/fat", served);
    server_.Announce(131, 1228, checksum);
    expectOldGame(error);
  }
  // "../outside" seen from the data folder is a file beside it, in the folder that holds both.
  EXPECT_FALSE(FileExists(folder_.PathOf("outside")));

  // A good manifest, but not over HTTPS.
  folder_.Write({{"android/fat", R"({"files": []})"}});
  // The version reply itself still comes from the server and only moves the root. The manifest
  // there exists and is good, so nothing but the scheme can be the reason for the refusal.
  server_.Answer(ScriptedServer::kVersionPath,
                 Format(R"({{"MainVersion": 131, "SubVersion": 1228, "ResRoot": "file://{0}/"}})",
                        folder_.GetPath()));
  expectOldGame("fetch FAT failed");
}

TEST_F(UpdaterTest, ABadFileIsAskedForThreeTimesBeforeTheDialogAndTwiceBetweenLaterOnes) {
  PublishFile("evil");
  Launch();
  EXPECT_THAT(server_.TakeRequests(), Contains(kFileAddress).Times(3));
  EXPECT_THAT(PreBreakingWindow::FindShown()->GetMessage(),
              HasSubstr(Region::GetTextLocalization("downloadfailedcontent")));
  EXPECT_FALSE(SceneObject::Find("ButtonContainer/Cancle"));
  PressConfirm();
  // The full list shows that a retry goes straight to the file, without asking for the version or
  // the manifest again.
  EXPECT_THAT(server_.TakeRequests(), ElementsAre(kFileAddress, kFileAddress));
  // The damaged content must not appear under the final name, where a later start could take it
  // for the real file.
  EXPECT_FALSE(FileExists(InData("x")));

  // The update is still waiting at its dialog. The good bytes are put at the same address, so the
  // next press finds them without a new launch.
  PublishFile("good");
  PressConfirm();
  EXPECT_EQ(stages_.back(), Stage::Finish);
  EXPECT_EQ(ReadTextFile(InData("x")), "good");
  EXPECT_FALSE(PreBreakingWindow::FindShown());
}

TEST_F(UpdaterTest, EveryKindOfBadDownloadIsAFailedAttemptThatLeavesNothingBehind) {
  std::string understated = ZipOf({{"x", std::string(1 << 20, 'x')}});
  // In a zip archive's central directory the unpacked size stands 24 bytes after the start of an
  // entry. It is set to 4, as the manifest says, while the data unpacks to 1 MB. The length is
  // given to the string because the text would otherwise end at its first zero byte.
  understated.replace(understated.find("PK\1\2") + 24, 4, std::string("\4\0\0\0", 4));
  const struct {
    std::string served;
    int compression;
    const char* error;
    ScriptedServer::Manner manner = ScriptedServer::Manner::Honest;
  } cases[] = {{"good", 0, "download failed", ScriptedServer::Manner::ClosesEarly},
               {"good", 1, "download failed"},
               {ZipOf({}), 1, "holds no file"},
               {understated, 1, "download failed"},
               {ZipOf({{"x", "evil"}}), 1, "checksum error"},
               // Far more than a file of its size may unpack to.
               {ZipOf({{"x", std::string(17 << 20, ' ')}}), 1, "is larger than"},
               {"good", 5, "compressionType error"}};
  for (const auto& [served, compression, error, manner] : cases) {
    PublishFile(served, compression, manner);
    Launch();
    EXPECT_TRUE(PreBreakingWindow::FindShown());
    // One error for each of the three attempts made before the dialog.
    EXPECT_THAT(log_.TakeErrors(), AllOf(SizeIs(3), Each(HasSubstr(error))));
    // A partly written download would be listed beside these two. The cases share one data folder,
    // so a leftover would also disturb the next.
    EXPECT_THAT(ListFiles(data_), ElementsAre("device_id", "preferences"));
  }
}

TEST_F(UpdaterTest, ALargeZippedFileIsUnpackedOverManyFrames) {
  // Twelve megabytes of one letter zip to very little, so the download is short and the unpacking
  // is what has to be spread out.
  const std::string large(12 << 20, 'x');
  const std::string served = ZipOf({{"x", large}});
  const std::uint32_t checksum = Crc32(AsBytes(large));
  // The size is that of the archive as it is sent, while the checksum is that of the unpacked
  // content.
  server_.Answer("android/fat", Format(R"({{"files": [{{"name": "x", "checksum": {0}, "size": {1},
                                                        "compressionType": 1}}]}})",
                                       checksum, served.size()));
  server_.Answer(Format("android/x.{0}", checksum), served);
  server_.Announce(131, 1228);

  std::uint64_t written = 0, mostInOneFrame = 0;
  afterFrame_ = [&] {
    std::uint64_t now = 0;
    for (const std::string& name : ListFiles(data_)) now += FileSize(InData(name)).value_or(0);
    // The total may also shrink when a file is removed. The numbers are unsigned, so the
    // difference is taken only when there is growth.
    if (now > written) mostInOneFrame = std::max(mostInOneFrame, now - written);
    written = now;
  };
  Launch();
  EXPECT_EQ(ReadTextFile(InData("x")), large);
  // At 3 MB a frame at most, the 12 MB need four frames or more.
  EXPECT_LE(mostInOneFrame, 3U << 20);
}

TEST_F(UpdaterTest, AFailedWriteAnywhereStopsTheStartAndTheNextOneMendsIt) {
  PublishPatch();
  int failing = 0;
  for (;; ++failing) {
    // Each round is a new phone, so the operations are counted from an untouched data folder.
    data_ = folder_.PathOf(std::to_string(failing));
    // The id is there beforehand, so that creating it is not among the operations that fail.
    WriteFileAtomically(InData("device_id"), std::string(32, '0'));
    // Files may be handled on more than one thread, so the count is atomic.
    std::atomic<int> operations = 0;
    // The first operations up to the count in failing succeed and all later ones report a full
    // disk. With failing at 2, the third is the first to fail.
    beforeFileOperation = [&] { return operations++ >= failing ? ENOSPC : 0; };
    Launch();
    beforeFileOperation = nullptr;
    // The launch needed no more operations than were allowed, so none failed and every point of
    // failure has been tried.
    if (operations <= failing) break;
    EXPECT_EQ(stages_.back(), Stage::DiskFull) << failing;
    EXPECT_FALSE(Updater::success);
    // The hook is off, as if room had been made, and the same data folder must now be completed.
    Launch();
    ExpectPatchedAndWhole();
  }
  // Guards against a loop that ends at once because the hook was not called.
  EXPECT_GT(failing, 10);

  // The data folder is the complete one from the last round. With one pack gone the start has to
  // write again, and an error other than a full disk must lead to its own stage.
  RemoveFile(InData("orv_cache/a"));
  beforeFileOperation = [] { return EIO; };
  Launch();
  EXPECT_EQ(stages_.back(), Stage::Unknow);
}

TEST_F(UpdaterTest, AStartThatIsCutAtAnyFileOperationIsFinishedByTheNext) {
  // An older, patched build has been here before.
  const std::string installed = package_;
  // The phone gets a build with sub version 1 and is patched to the announced 1227, in which c
  // differs. Then the package is swapped for the usual one, so the start under test has to clear
  // away old packs and an old patch before it takes the new one.
  game_.Write({{"assets/a.txt", "older"}});
  package_ = game_.Pack(1).package;
  game_.Write({{"assets/c.txt", "patched"}});
  server_.AnswerTree(game_.Pack(1227).serverTree);
  Launch();
  game_.Write(kGame);
  package_ = installed;

  // What a kill before each operation would leave.
  std::vector<std::string> remains;
  // Copies the whole data folder just before each renaming or removal and then lets the operation
  // go ahead. One launch thus yields every state in between.
  beforeFileOperation = [&] {
    remains.push_back(folder_.PathOf(Format("cut{0}", remains.size())));
    std::filesystem::copy(data_, remains.back(), std::filesystem::copy_options::recursive);
    return 0;
  };
  PublishPatch();
  Launch();
  beforeFileOperation = nullptr;
  // Makes sure that there are enough interrupted states for the loop to mean something.
  EXPECT_GT(remains.size(), 15u);
  for (const std::string& folder : remains) {
    SCOPED_TRACE(folder);
    // Each copy becomes the data folder of a phone that starts again, with the patch still on the
    // server.
    data_ = folder;
    Launch();
    ExpectPatchedAndWhole();
  }
}

TEST(SpeedMeterTest, AveragesOverTenSamplesAtLeastATenthOfASecondApart) {
  SpeedMeter meter(0);
  // Only 0.05 seconds have passed, so this sample is left out and there is nothing to show yet.
  meter.Sample(1, 0.05);
  EXPECT_EQ(meter.GetText(), "");
  // 5 in the first second is spread over ten places, nine of them still empty: 0.5, shown as
  // 500.0KB/S. The next second adds 10, and (5 + 10) / 10 gives 1.5MB/S.
  meter.Sample(5, 1);
  EXPECT_EQ(meter.GetText(), "500.0KB/S");
  meter.Sample(15, 2);
  EXPECT_EQ(meter.GetText(), "1.5MB/S");
}

}  // namespace
