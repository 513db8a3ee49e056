/*
 * Checks how assets are found, imported, shared and freed across resource files, bundles, scenes
 * and packages. A test supplies small files in memory or in a temporary folder, starts a request
 * and calls engine.Step, since asynchronous loads and sweeps finish in a step and not in the call.
 * Identity is tested by comparing pointers, and lifetime by holding a Ref, which keeps an asset,
 * or a Handle, which does not. The fixture fails a test that leaves errors in the log, so a load
 * that expects null without taking an error also asserts that nothing was logged.
 */
#include "AssetFixture.h"
#include "velto/assets/AssetBundle.h"
#include "velto/assets/Importer.h"
#include "velto/assets/Package.h"
#include "velto/assets/SceneManager.h"
#include "velto/core/Text.h"

namespace velto {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LoadingTest : public AssetFixture {
 protected:
  // Puts the files under assets/resources/ in the archive, the prefix that LoadAsset needs in full
  // and that references between assets leave out.
  Ref<AssetBundle> OpenBundle(const std::string& name, const FileSet& files) {
    FileSet entries;
    for (const auto& [path, content] : files) entries["assets/resources/" + path] = content;
    return Open(folder.WriteZip(name, entries));
  }

  // One step must finish the request, and not sooner. The bundle is null if the file is missing or
  // damaged.
  Ref<AssetBundle> Open(const std::string& file) {
    const Ref<BundleRequest> request = AssetBundle::LoadFromFileAsync(file);
    EXPECT_FALSE(request->IsDone());
    engine.Step();
    EXPECT_TRUE(request->IsDone());
    return request->GetBundle();
  }

  TemporaryFolder folder;
};

TEST_F(LoadingTest, TheClassPicksAmongFilesOfOnePathAndLaterSourcesHideEarlierOnes) {
  AddResources({{"Heroes/Ken.txt", "old"}, {"fat", "plain"}});
  // The later source wins although its path differs in case, and the byte order mark at its start
  // is not part of the text.
  AddResources({{"heroes/KEN.txt", "\xEF\xBB\xBFnew"},
                {"heroes/ken.asset", R"({"class": "Moveset", "notes": "heroes/ken"})"}});

  EXPECT_EQ(Resources::Load<TextAsset>("HEROES/ken")->GetText(), "new");
  EXPECT_EQ(Resources::Load<Moveset>("heroes/ken")->notes->GetText(), "new");
  // Both files of this path are objects, and the .asset file is the one chosen when the class does
  // not decide.
  EXPECT_EQ(Resources::Load<Object>("heroes/ken"), Resources::Load<Moveset>("heroes/ken").Get());
  // With its ending given, the same file can also be read as plain text.
  EXPECT_THAT(Resources::Load<TextAsset>("heroes/ken.asset")->GetText(), HasSubstr("Moveset"));
  EXPECT_EQ(Resources::Load<TextAsset>("fat")->GetText(), "plain");
  // These are an empty path, a folder, part of a name, a sub-asset that does not exist and a path
  // that climbs out of the root. Each is plainly absent and logs nothing.
  for (const char* path : {"", "heroes", "heroes/ke", "heroes/ken#x", "../builtin/layers"}) {
    EXPECT_FALSE(Resources::Load<Object>(path)) << path;
  }
  EXPECT_FALSE(Resources::Load<SceneObject>("heroes/ken"));
}

// A moveset whose file lists its notes, each a sub-asset.
Ref<Object> ImportIndex(ImportContext& file) {
  const Ref<Moveset> set = Make<Moveset>();
  file.ReadSettings(*set);
  for (const std::string& name : Split(AsText(file.GetBytes()), ',')) {
    // The name is taken relative to the importing file, so "../two.txt" in a/set.INDEX leads to
    // two.txt.
    const std::optional<Bytes> content = file.ReadSibling(name);
    // A failure here ends the import; the message is logged behind the path of the file, and the
    // load gives null.
    Require(content, "{0} is missing", name);
    file.AddSubAsset(std::string(AssetNameOf(name)), Make<TextAsset>(*content));
  }
  return set;
}

TEST_F(LoadingTest, ImportersReadSiblingsAndSettingsAndOfferSubAssets) {
  Importer::Add<Moveset, TextAsset>({".index"}, &ImportIndex);
  // The unknown setting must pass without an error, as settings may serve several importers. The
  // file bad.index lies at the root, so its "../two.txt" leads outside and is missing although
  // two.txt exists.
  AddResources({{"a/set.INDEX", "One.txt,../two.txt"},
                {"a/set.INDEX.settings", R"({"lives": 9, "forAnotherImporter": true})"},
                {"a/one.txt", "1"},
                {"two.txt", "2"},
                {"bad.index", "../two.txt"}});

  EXPECT_EQ(Resources::Load<Moveset>("a/set")->lives, 9);
  EXPECT_EQ(Resources::Load<Object>("a/set#one")->GetName(), "One");
  EXPECT_EQ(Resources::Load<TextAsset>("a/set#Two")->GetText(), "2");
  // The sub-asset is there but is a text, so asking for another class gives null.
  EXPECT_FALSE(Resources::Load<Moveset>("a/set#two"));
  EXPECT_FALSE(Resources::Load<Object>("bad"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("bad.index: ../two.txt is missing"));

  // A sub-asset in use keeps its path when the rest of its file is swept and imported again.
  const Ref<TextAsset> two = Resources::Load<TextAsset>("a/set#two");
  // Nothing holds the moveset or the first text, so both can go, while two is still held.
  Resources::UnloadUnusedAssets();
  engine.Step();
  EXPECT_TRUE(Resources::Load<Moveset>("a/set"));
  EXPECT_EQ(Resources::Load<TextAsset>("a/set#two"), two);
}

TEST_F(LoadingTest, TheSweepFreesOnlyWhatNothingRefersTo) {
  AddResources({{"kept.asset", R"({"class": "Moveset", "notes": "notes"})"},
                {"notes.txt", ""},
                {"idle.template", R"({"children": [{}]})"}});
  const Ref<Moveset> kept = Resources::Load<Moveset>("kept");
  const Handle<SceneObject> idle = Resources::Load<SceneObject>("idle").Get();
  // A step alone frees nothing; that takes a sweep.
  engine.Step();
  EXPECT_TRUE(idle);

  const Ref<AsyncOperation> sweep = Resources::UnloadUnusedAssets();
  engine.Step();
  EXPECT_TRUE(sweep->IsDone());
  EXPECT_FALSE(idle);
  EXPECT_EQ(Resources::Load<Moveset>("kept"), kept);
  // The test does not hold the notes itself. They survive because the kept moveset refers to them.
  EXPECT_EQ(Resources::Load<TextAsset>("notes"), kept->notes);
  EXPECT_TRUE(Resources::Load<SceneObject>("idle"));
}

TEST_F(LoadingTest, BundlesResolveAcrossEachOtherAndTheirAssetsOutliveThem) {
  AddResources({{"notes.txt", "built in"}, {"shared.asset", R"({"class": "Moveset"})"}});
  const Ref<AssetBundle> common = OpenBundle(
      "common", {{"shared.asset", R"({"class": "Moveset", "lives": 8, "notes": "notes"})"}});
  const Ref<AssetBundle> heroes = OpenBundle(
      "heroes",
      {{"ken.template", R"({"components": [{"class": "Turret", "moveset": "shared"}]})"}});
  // A bundle gives only its own entries, and Resources does not look into bundles. References
  // inside assets do cross over: "shared" is found in the other bundle before the built-in one,
  // hence lives of 8, and "notes" falls back to the resources.
  EXPECT_FALSE(heroes->LoadAsset("assets/resources/notes.txt", ClassOf<Object>()));
  EXPECT_FALSE(Resources::Load<Object>("ken"));

  const Ref<AssetRequest> request =
      heroes->LoadAssetAsync("Assets/Resources/Ken.template", ClassOf<Object>());
  EXPECT_FALSE(request->GetAsset());
  // The request is already made, so it must finish although its bundle is unloaded first. The
  // common bundle has to stay open until the step, because the template's reference to "shared" is
  // resolved there.
  heroes->Unload();
  engine.Step();
  common->Unload();
  // The request still holds the template, and through it the moveset and notes, so the sweep must
  // spare them.
  Resources::UnloadUnusedAssets();
  engine.Step();

  const Turret& turret =
      *Instantiate(*Cast<SceneObject>(request->GetAsset())).GetComponent<Turret>();
  EXPECT_EQ(turret.moveset->lives, 8);
  EXPECT_EQ(turret.moveset->notes->GetText(), "built in");
}

TEST_F(LoadingTest, AReopenedBundleGivesTheSameAssetsUnlessItWasPatched) {
  const auto loadAndUnload = [](const Ref<AssetBundle>& bundle) {
    const Ref<Object> text = bundle->LoadAsset("assets/resources/a.txt", ClassOf<Object>());
    bundle->Unload();
    return Cast<TextAsset>(text);
  };
  const Ref<TextAsset> first = loadAndUnload(OpenBundle("pack", {{"a.txt", "1"}}));
  // The file is unchanged and first is still alive, so the same object comes back. With new
  // content under the same name, the old object must not be reused.
  EXPECT_EQ(loadAndUnload(Open(folder.PathOf("pack"))), first);
  EXPECT_EQ(loadAndUnload(OpenBundle("pack", {{"a.txt", "2"}}))->GetText(), "2");

  // The file starts with the signature of a zip entry and then breaks off, so a look at its first
  // bytes is not enough.
  folder.Write({{"damaged", "PK\3\4 and no more"}});
  EXPECT_FALSE(Open(folder.PathOf("damaged")));
  EXPECT_FALSE(Open(folder.PathOf("missing")));
}

TEST_F(LoadingTest, ScenesReplaceTheWorldAfterTheCallAndABadOneLeavesItAlone) {
  AddResources({{"broken.scene", R"({"objects": [{"name": 1}]})"}});
  // The returned reference is dropped, yet the scene is found below: a bundle stays open until it
  // is unloaded. The muzzle points to an object further down the list, so links can be resolved
  // only after all objects exist.
  OpenBundle("stages", {{"scenes/Harbour.scene", R"({"objects": [
    {"name": "A", "components": [{"class": "Turret", "muzzle": "/B"}]}, {"name": "B"}]})"}});
  const Handle<SceneObject> old = &SceneObject::Create("Old");

  const Ref<AsyncOperation> broken = SceneManager::LoadSceneAsync("broken");
  SceneManager::LoadScene("absent");
  engine.Step();
  EXPECT_TRUE(broken->IsDone() && !broken->HasSucceeded());
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(HasSubstr("broken.scene: objects[0].name"), HasSubstr("absent")));

  const Ref<AsyncOperation> load = SceneManager::LoadSceneAsync("HARBOUR");
  // The old object has outlived both failed loads, and the new request does not touch it before
  // the step.
  EXPECT_TRUE(old);
  engine.Step();
  EXPECT_TRUE(load->HasSucceeded());
  EXPECT_FALSE(old);
  // The name comes from the file, not from the spelling used in the call.
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Harbour");
  ASSERT_NE(SceneObject::Find("A"), nullptr);
  EXPECT_EQ(SceneObject::Find("A")->GetComponent<Turret>()->muzzle->GetName(), "B");
}

TEST(PackageTest, AnArchiveAndAFolderServeResourcesAndReadOnlyData) {
  const TemporaryFolder folder;
  const FileSet files = {{"resources/fat", "manifest"}, {"assets/movies/a b.mp4", "movie"}};
  folder.Write(files);
  // The folder's name holds both an exclamation mark, which separates an archive from its entry,
  // and the text %21, its usual escape. A path that escapes one without the other would not lead
  // back to the file.
  const std::string archive = folder.WriteZip("100%21 fun!/game.zip", files);

  for (const std::string& package : {archive, folder.GetPath()}) {
    const Engine engine({.package = package});
    const std::string data = Package::GetStreamingPath();
    // Two parts mean a single separator, so the mark in the folder's own name was escaped. A plain
    // folder needs none.
    EXPECT_EQ(Split(data, '!').size(), package == archive ? 2u : 1u);
    EXPECT_EQ(Resources::Load<TextAsset>("fat")->GetText(), "manifest");
    EXPECT_EQ(Package::Read(data + "/movies/a b.mp4"), ToBytes("movie"));
    EXPECT_FALSE(Package::Read(data + "/movies"));
  }
}

}  // namespace
}  // namespace velto
