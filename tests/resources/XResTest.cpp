/*
 * Packs a small game, starts the engine on it and loads assets and scenes through XRes, mostly
 * from Lua. Requests finish over several frames, so the helpers start one, run frames until its
 * callback has set a script global, and then read that global. The tests compare the results with
 * the bundles left open and with the exact errors logged. Some replace the stored manifest to
 * build dependency graphs that the packed game lacks. The category tests add a scripted server
 * from which packs are downloaded.
 */
#include "resources/AssetBundleManager.h"
#include "resources/AssetCache.h"
#include "resources/BufferAsset.h"
#include "resources/ProcessPackRes.h"
#include "resources/XRes.h"
#include "scripting/core/Coroutines.h"
#include "support/LuaTest.h"
#include "support/ScriptedServer.h"
#include "support/TestGame.h"
#include "velto/core/Files.h"
#include "velto/graphics/Texture2D.h"

using namespace velto;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// "forever" needs "stage", which needs "props"; nothing holds "once".
const FileSet kGame = {
    {"game.json", R"({
       "packs": [{"name": "props", "assets": ["props"]}, {"name": "once", "assets": ["once"]},
                 {"name": "stage", "assets": ["stage"]},
                 {"name": "forever", "assets": ["forever"], "dependencies": ["stage"]},
                 {"name": "extra", "assets": ["extra"]}, {"name": "more", "assets": ["more"]}],
       "looseFiles": ["loose"],
       "cache": {"inScene": ["stage"], "allTime": ["forever"]},
       "categories": {"1": ["extra", "more"]}})"},
    {"assets/props/Lamp.template", R"({"children": [{"name": "Bulb"}]})"},
    {"assets/stage/note.txt", "on stage"},
    {"assets/stage/Harbour.scene", R"({"objects": [{"extends": "props/lamp"}]})"},
    {"assets/once/a.txt", "A"},
    {"assets/once/b.txt", "B"},
    {"assets/forever/f.txt", "F"},
    {"assets/extra/e.txt", "E"},
    {"assets/extra/Annex.scene", "{}"},
    {"assets/more/m.txt", "M"},
    {"assets/loose/l.txt", "L"},
    {"assets/Plain.txt", "built in"},
    {"assets/empty.txt", ""},
    {"assets/Void.scene", "{}"},
    {"assets/Harbour.scene", R"({"objects": [{"name": "Quay"}]})"}};

// Fixture with a freshly packed game for each test. The manifest, the bundle manager and the
// updater's version are shared by the whole process, so TearDown has to reset them.
class XResTest : public LuaTest {
 protected:
  // The game is packed for the platform found in the options, so a derived class that wants
  // another platform must set it before calling this.
  void Configure(EngineOptions& options) override {
    packed_ = game_.Pack({}, options.platform);
    options.package = packed_.package;
  }

  void SetUp() override {
    LuaTest::SetUp();
    Initialize();
    // The callback goes after whatever arguments were given, so an asset type can be passed
    // between path and callback. A failed load also sets done, which is why waiting looks at done
    // and not at got.
    Run(R"(function load(...)
             local arguments = {...}
             done, got = false, nil
             table.insert(arguments, function(asset) done, got = true, asset end)
             XRes.LoadAsync(unpack(arguments))
           end)");
  }

  // What a test leaves in these shared objects would otherwise reach the next one. The version is
  // set by CategoryTest.
  void TearDown() override {
    XFat::Instance().Clear();
    AssetBundleManager::Instance().Initialize();
    Updater::_newVersion.reset();
    LuaTest::TearDown();
  }

  // Can be called again within a test: it then takes up a newly stored manifest and closes bundles
  // that are still open.
  void Initialize() {
    SetGlobal("task", Coroutines::Run(XRes::Initialize()));
    FramesUntil("task.isDone");
  }

  // The assert right after the call proves that the callback did not run inside it. An empty path
  // cannot be loaded this way, because it is answered at once.
  void Load(const std::string& path) {
    Run(Format("load('{0}') assert(not done)", path));
    FramesUntil("done");
  }

  // Here done has three states: nil while waiting, then true or false. Waiting for a true value
  // would never end on a failed load.
  bool LoadScene(const std::string& name) {
    Run(Format("done = nil XRes.LoadSceneAsync('{0}', function(ok) done = ok end)", name));
    FramesUntil("done ~= nil");
    return Eval<bool>("done");
  }

  // After the release that the root object would run.
  std::vector<std::string> OpenBundles() {
    XRes::Update();
    // Names are collected in manifest order, not in the order of opening, and the expected lists
    // follow that: "props" stands before "stage", which needs it.
    std::vector<std::string> names;
    for (const auto& pack : XFat::Instance().GetPacks()) {
      if (AssetBundleManager::Instance().GetAssetBundleInfo(pack->name)->isDone()) {
        names.push_back(pack->name);
      }
    }
    return names;
  }

  // The text must be on disk before Initialize runs, since that is what reads it.
  void StoreManifest(std::string_view text) {
    WriteFileAtomically(XFat::GetStoredPath(), text);
    Initialize();
  }

  TestGame game_{kGame};
  PackedGame packed_;
};

TEST_F(XResTest, LoadsFromEveryPlaceInAnyCaseAndNeverInsideTheCall) {
  Load("PLAIN");
  EXPECT_EQ(Eval<std::string>("got.text"), "built in");
  Load("Once/A");
  EXPECT_EQ(Eval<std::string>("got.text"), "A");
  Load("loose/l");
  EXPECT_EQ(AsText(Cast<BufferAsset>(Eval<Ref<Object>>("got"))->bytes()), "L");

  // Each path keeps its place in the results, with false for the empty and the unknown one.
  Run("XRes.LoadMultiAsync({'once/b', '', 'nowhere', 'plain'}, function(all) many = all end)");
  FramesUntil("many");
  // With an empty path the callback has already run when load returns. Unload gives false for a
  // built-in asset, whether it is named by path or passed itself.
  Run(R"(expectEqual({#many, many[1].text, many[2], many[3], many[4].text}, {4, "B", false, false, "built in"})
         assert(XRes.Unload("plain") == false and XRes.Unload(many[4]) == false)
         load("") assert(done and not got)
         expectError("needs a callback", XRes.LoadSceneAsync, "void", nil))");
  // The message about the empty path comes twice, once from the list and once from the single
  // load.
  EXPECT_THAT(TakeErrors(), ElementsAre("[XRes::Load] sent empty/null path!",
                                        "[XRes] Can't find nowhere in Resources",
                                        "[XRes::Load] sent empty/null path!"));
}

TEST_F(XResTest, LoadsAtOnceOnlyWhatIsBuiltInOrInTheDataFolder) {
  // An empty file is still an asset, one without bytes, unlike "absent", which gives null.
  EXPECT_THAT(XRes::Load<BufferAsset>("empty")->bytes(), IsEmpty());
  EXPECT_FALSE(XRes::Load<BufferAsset>("absent"));
  // Assets in bundles and loose files are refused by the immediate load even though they exist;
  // LoadAsync finds both in the test above.
  EXPECT_FALSE(XRes::Load<Object>("once/a"));
  EXPECT_FALSE(XRes::Load<Object>("loose/l"));

  WriteFileAtomically(JoinPath(GetDataFolder(), "icon.png"), Make<Texture2D>(3, 2)->EncodeToPng());
  StoreManifest(
      R"({"files": [{"name": "icon.png", "location": 1}, {"name": "lost", "location": 1}]})");
  // One file serves as a texture and as raw bytes, so the result of the first load must not answer
  // the second, which asks for another type.
  EXPECT_EQ(XRes::Load<Texture2D>("icon")->GetWidth(), 3);
  EXPECT_TRUE(XRes::Load<BufferAsset>("icon"));
  Run("load('icon', Velto.Texture2D)");
  FramesUntil("got and got.height == 2");
  Load("lost");
  // A path in a bundle logs two errors, first the refusal to open the bundle and then the general
  // one.
  EXPECT_THAT(TakeErrors(), ElementsAre("[XRes] Can't find absent in Resources",
                                        "[XRes] can't load bundle in sync load once/a",
                                        "[XRes] Can't find once/a in Location(Bundle)",
                                        "[XRes] Can't find loose/l in Location(Streaming)",
                                        "[XRes] Can't find lost in Location(Data)"));
}

TEST_F(XResTest, RequestsShareOneOpeningAndTheirAssetsOutliveTheBundle) {
  // Empties the log, so that the count below sees only this test's openings.
  TakeLog();
  Run("XRes.LoadAsync('once/a', function(asset) a = asset end)"
      "XRes.LoadAsync('once/b', function(asset) b = asset end)");
  // Update runs after each frame so that the bundle may be released as early as possible, even
  // while the second asset is still on its way.
  for (int frame = 0; frame < 5; ++frame) {
    Frames();
    XRes::Update();
  }
  EXPECT_THAT(TakeLog(), testing::Contains(HasSubstr("async load done bundle: once")).Times(1));
  EXPECT_THAT(OpenBundles(), IsEmpty());
  // The bundle is closed by now, and only the script's globals a and b keep the two assets in use.
  XRes::UnloadUnusedAssets();
  Frames(2);
  EXPECT_EQ(Eval<std::string>("a.text .. b.text"), "AB");
}

TEST_F(XResTest, ReleasesBundlesByCacheTypeAndAlongChainsOfDependents) {
  // "stage" is cached for the scene and keeps "props", which it needs, open with it. The next
  // scene lets both go.
  Load("stage/note");
  EXPECT_THAT(OpenBundles(), ElementsAre("props", "stage"));
  Run("XRes.LoadScene('void')");
  EXPECT_THAT(OpenBundles(), IsEmpty());

  // "forever" outlasts scene changes and holds its whole chain, even "stage", which on its own
  // would close. Only a new Initialize ends that.
  Load("forever/f");
  Run("XRes.LoadScene('void')");
  EXPECT_THAT(OpenBundles(), ElementsAre("props", "stage", "forever"));
  Initialize();
  EXPECT_THAT(OpenBundles(), IsEmpty());
}

TEST_F(XResTest, AFailedDependentLetsGoAndCirclesOfDependenciesEnd) {
  // "once" needs itself, an unknown pack and "props", which needs "once" again. "lost" has no file
  // in the data folder, so it fails to open and must give up its hold on "props" as well.
  StoreManifest(R"({"packs": [
      {"name": "once", "location": 2, "files": ["once/a.txt"], "dependencies": ["once", "props", "?"]},
      {"name": "props", "location": 2, "files": ["props/lamp.template"], "dependencies": ["once"]},
      {"name": "lost", "location": 1, "files": ["x.txt"], "dependencies": ["props"], "cacheType": 2}],
    "scenes": [{"name": "orphan", "bundle": "nowhere"}]})");
  Run("XRes.LoadMultiAsync({'once/a', 'props/lamp'}, function(all) many = all end)");
  FramesUntil("many and many[1] and many[2]");
  Load("x");
  EXPECT_THAT(OpenBundles(), IsEmpty());
  // The manifest knows this scene but not its bundle, so the load has to answer false instead of
  // waiting for a pack that does not exist.
  EXPECT_FALSE(LoadScene("orphan"));
  EXPECT_THAT(TakeErrors(),
              ElementsAre("AssetBundleManager.LoadAssetBundle can't async load bundle: lost",
                          "[XRes] Can't find x in Location(Bundle)", HasSubstr("no pack")));
}

TEST_F(XResTest, AMissingPackInACircleOfDependenciesHoldsNobodyUp) {
  // "lost" and "stage" need each other, "once" needs "lost", and "lost" has no file. Both packs
  // that do exist must still deliver their assets.
  StoreManifest(R"({"packs": [
      {"name": "once", "location": 2, "files": ["once/a.txt"], "dependencies": ["lost"]},
      {"name": "lost", "location": 1, "files": ["x.txt"], "dependencies": ["stage"]},
      {"name": "stage", "location": 2, "files": ["stage/note.txt"], "dependencies": ["lost"]}]})");
  Run("XRes.LoadMultiAsync({'once/a', 'x', 'stage/note'}, function(all) many = all end)");
  // The number of frames is fixed: if one request waited forever, many would still be nil and the
  // next line would fail.
  Frames(30);
  Run("expectEqual({#many, many[1].text, many[2], many[3].text}, {3, 'A', false, 'on stage'})");
  EXPECT_THAT(OpenBundles(), IsEmpty());
  EXPECT_THAT(TakeErrors(), testing::Contains("[XRes] Can't find x in Location(Bundle)"));
}

TEST_F(XResTest, ASceneLoadSaysWhetherItHappened) {
  EXPECT_TRUE(LoadScene("Void"));
  EXPECT_TRUE(LoadScene("harbour"));
  // "Bulb" is a child of the lamp template in "props", so finding it shows that the scene's
  // dependency was loaded too.
  EXPECT_TRUE(Eval<bool>("Velto.SceneObject.Find('Bulb') ~= nil"));

  // The packed scene is "harbour"; "Harbour" is the built-in one.
  for (const char* call : {"XRes.LoadSceneAsync('Harbour', print)", "XRes.LoadScene('Harbour')"}) {
    // An empty scene in between removes the objects of the previous pass, which could otherwise
    // satisfy the checks.
    LoadScene("Void");
    Run(call);
    Frames(3);
    EXPECT_TRUE(Eval<bool>("Velto.SceneObject.Find('Quay') ~= nil")) << call;
    EXPECT_FALSE(Eval<bool>("Velto.SceneObject.Find('Bulb') ~= nil")) << call;
  }

  Run("XRes.LoadScene('harbour')");
  // The manifest still lists the scene, so the failure comes from opening the bundle and has to
  // travel back to the scene's callback.
  RemoveFile(JoinPath(ProcessPackRes::OutCachePath(), "stage"));
  EXPECT_FALSE(LoadScene("harbour"));
  EXPECT_THAT(TakeErrors(), ElementsAre("[XRes] can't load scene in sync load harbour",
                                        HasSubstr("can't async load bundle: stage")));
}

TEST_F(XResTest, TheCacheUnloadsAnAssetWithItsLastUser) {
  AssetCache cache;
  // Add and Find each count as a user. The first Unload, by path, therefore returns false, and the
  // second, by asset, returns true and empties the cache.
  cache.Add("plain", XRes::Load<Object>("plain"), AssetCache::AssetSource::Resources);
  const Ref<Object> asset = cache.Find("plain");
  EXPECT_FALSE(cache.Unload("plain"));
  EXPECT_TRUE(cache.Unload(*asset));
  EXPECT_EQ(cache.Size(), 0u);
}

class IPhoneXResTest : public XResTest {
  void Configure(EngineOptions& options) override {
    // Has to come before the base call, which packs for this platform.
    options.platform = RuntimePlatform::IPhone;
    XResTest::Configure(options);
  }
};

TEST_F(IPhoneXResTest, ReadsPacksAndLooseFilesWhereTheyAreShipped) {
  for (const char* path : {"once/a", "loose/l"}) {
    Load(path);
    EXPECT_TRUE(Eval<bool>("got ~= nil"));
  }
  // Only the manifest is in the cache folder: the packs were read without being copied there
  // first.
  EXPECT_THAT(ListFiles(ProcessPackRes::OutCachePath()), ElementsAre("fat"));
}

// Adds a server that holds the packs, and a mobile connection, on which a category download waits
// for consent.
class CategoryTest : public XResTest {
 protected:
  void Configure(EngineOptions& options) override {
    XResTest::Configure(options);
    options.trustedRootFile = server_.GetCertificateFile();
    options.network = NetworkReachability::Mobile;
  }

  // The sizes are set by hand to 1.5 and 0.5 megabytes, since the packed files' real sizes would
  // make the progress texts unpredictable. This must follow the base SetUp, which fills the
  // manifest.
  void SetUp() override {
    XResTest::SetUp();
    server_.AnswerTree(packed_.serverTree);
    Updater::_newVersion.emplace().ResRoot = server_.GetRootUrl();
    XFat::Instance().GetPack("extra")->size = 1'500'000;
    XFat::Instance().GetPack("more")->size = 500'000;
    Run(R"(DownloadStragety.IsInWifiOrForceDownload = true
           function note(done, total) table.insert(calls, done .. "/" .. total) last = done end
           function start(category) calls, last = {}, nil DownloadStragety.StartDownload(category, note) end)");
  }

  // A first value of -1 marks the end of a download. The global last has to be cleared before each
  // start, or the -1 of an earlier run would end the wait at once.
  std::string WaitForCalls() {
    FramesUntil("last == -1");
    return Eval<std::string>("table.concat(calls, ' ')");
  }

  // The checksum is part of the address, so it is taken from the manifest in use.
  std::string AddressOf(const char* pack) {
    return Format("android/bundle/{0}.{1}", pack, XFat::Instance().GetPack(pack)->checksum);
  }

  ScriptedServer server_;
};

TEST_F(CategoryTest, WaitsForConsentThenReportsMegabytesAndItsAssetsLoadAtOnce) {
  // Without consent on a mobile connection nothing may be requested, not even after several
  // frames.
  Run("DownloadStragety.IsInWifiOrForceDownload = false start(1)");
  Frames(10);
  EXPECT_THAT(server_.TakeRequests(), IsEmpty());
  Run("DownloadStragety.IsInWifiOrForceDownload = true");
  EXPECT_EQ(WaitForCalls(), "1.5/2 2/2 -1/2");
  Load("extra/e");
  EXPECT_EQ(Eval<std::string>("got.text"), "E");
  EXPECT_TRUE(LoadScene("annex"));

  // After a restart the category has nothing left to fetch and reports only its end. Category 4
  // does not exist in the game and makes no call at all.
  Initialize();
  Run("start(1)");
  EXPECT_EQ(WaitForCalls(), "-1/1");
  Run("start(4) assert(#calls == 0) expectError('progress', DownloadStragety.StartDownload, 1, "
      "nil)");
}

TEST_F(CategoryTest, AFailedPackLeavesTheLiveFileAndStaysInItsCategory) {
  const std::string live = JoinPath(AssetBundleManager::dataBasePath(), "extra");
  // The older file stands where the download would go. Its survival shows that the checksum is
  // checked before anything is replaced.
  WriteFileAtomically(live, "older");
  server_.Answer(AddressOf("extra"), "corrupt");
  Run("start(1)");
  EXPECT_EQ(WaitForCalls(), "1.5/2 2/2 -1/2");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("extra downloaded checksum mismatch")));
  EXPECT_EQ(ReadTextFile(live), "older");

  server_.AnswerTree(packed_.serverTree);
  // Only "extra" is left in the category, so the total falls from 2 to 1.5. The variable ended
  // gets -1 only if the yielded download resumes the coroutine after its last progress call.
  Run(R"(calls, last = {}, nil
         Velto.StartTask(function()
           coroutine.yield(DownloadStragety.DownloadNextStrategy(1, note))
           ended = last
         end))");
  FramesUntil("ended == -1");
  EXPECT_EQ(WaitForCalls(), "1.5/1.5 -1/1.5");
}

TEST_F(CategoryTest, AStoppedDownloadReportsNothingAndCanBeStartedAgain) {
  server_.Answer(AddressOf("extra"), "", ScriptedServer::Manner::Stalls);
  Run("start(1)");
  // Waits until the request has arrived, so that the stop hits a download in progress. Calls are
  // cleared by the new start, and anything still reported by the stopped one would show up as an
  // extra entry.
  server_.WaitForRequest(AddressOf("extra"));
  Run("DownloadStragety.StopDownload() start(1)");
  server_.AnswerTree(packed_.serverTree);
  EXPECT_EQ(WaitForCalls(), "1.5/2 2/2 -1/2");
}

}  // namespace
