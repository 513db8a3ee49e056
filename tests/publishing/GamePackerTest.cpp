/*
 * Packs small games, each written out by TestGame from a set of file names and contents, and
 * checks what comes out. The result has two sides, the package and the server tree, and both are
 * read back: the manifest through XFat, the archives through ZipReader. The tests cover how files
 * are shared out between packs, how the lists of cache and compression settings are chosen, that
 * packing is repeatable, and the message for each kind of faulty game.
 */
#include <gmock/gmock.h>

#include "publishing/GamePacker.h"
#include "support/TestGame.h"
#include "velto/core/Digest.h"
#include "velto/core/Files.h"
#include "velto/core/Log.h"
#include "velto/core/Zip.h"

using namespace testing;
using namespace velto;

namespace {

// The references form a chain across packs: the scene in stage names Props/Crate, whose template
// in props names art/wood.png#top in art. On the way they differ from the file names in case, lack
// the extension or add a part after #, and the template ends in a comment that strict JSON would
// reject. "art/wood" must pick wood.png but not woodland.png.
const FileSet kGame = {
    {"game.json", R"({
       "packs": [{"name": "stage", "assets": ["Stages"]}, {"name": "props", "assets": ["props/"]},
                 {"name": "art", "assets": ["art/wood"]}, {"name": "dlc", "assets": ["dlc.txt"]}],
       "looseFiles": ["Config/Motd.txt"], "cache": {"allTime": ["art"]}, "categories": {"3": ["dlc"]},
       "zipDownloads": true})"},
    {"scripts/main.lua", "-- main"},
    {"scripts/ui/login.lua", "-- login"},
    {"scripts/.hidden.lua", ""},
    {"assets/Stages/Harbour.scene", R"({"objects": [{"extends": "Props/Crate"}]})"},
    {"assets/props/crate.template", R"({"skin": "art/wood.png#top"} // comment)"},
    {"assets/art/wood.png", "picture"},
    {"assets/art/wood.png.settings", "{}"},
    {"assets/art/woodland.png", "built in"},
    {"assets/dlc.txt", "optional"},
    {"assets/Config/Motd.txt", "hello"}};

std::vector<std::string> NamesIn(const ZipReader& archive) {
  std::vector<std::string> names;
  for (const ZipEntry& entry : archive.GetEntries()) names.push_back(entry.name);
  return names;
}

TEST(GamePackerTest, SharesTheGameOutBetweenThePackageAndItsPacks) {
  TestGame game(kGame);
  const PackedGame packed = game.Pack();
  XFat manifest;
  manifest.Load(ReadManifest(packed));

  // The scene names only the crate; art is here because the crate needs it, so dependencies are
  // followed through other packs.
  EXPECT_THAT(manifest.GetPack("stage")->dependencies, ElementsAre("art", "props"));
  EXPECT_THAT(manifest.GetPack("art")->files, ElementsAre("art/wood.png"));
  EXPECT_EQ(manifest.GetPack("art")->cacheType, XFat::CacheType::AllTime);
  // dlc is in category 3, which keeps it out of the package; it is missing from the inner
  // archive's names below as well.
  EXPECT_EQ(manifest.GetPack("dlc")->location, XFat::Location::Data);
  // Scenes and assets are looked up in lower case, and the loose file without its extension.
  EXPECT_EQ(manifest.GetScene("harbour")->bundle, "stage");
  EXPECT_EQ(manifest.Find("config/motd")->location, XFat::Location::Streaming);
  EXPECT_THAT(manifest.GetFiles(), SizeIs(3));
  // scripts/ui/login.lua becomes "jit/ui+login": the extension goes, the inner slash turns into a
  // plus, and the MD5 of that is the file's name.
  const auto login = manifest.GetFile("files/" + Md5Hex(AsBytes("jit/ui+login")));
  EXPECT_EQ(login->checksum, Crc32(AsBytes("-- login")));
  // The checksum covers the script's text, but the size is that of the file on the server, whose
  // name ends in the checksum.
  EXPECT_EQ(login->size, FileSize(Format("{0}/android/{1}.{2}", packed.serverTree, login->name,
                                         login->checksum)));

  const ZipReader package = ZipReader::Open(packed.package);
  EXPECT_THAT(NamesIn(package),
              IsSupersetOf({"assets/fat", "assets/config/motd.txt", "assets/movie/intro.mp4",
                            "resources/art/woodland.png", "resources/First.scene"}));
  // The packs sit in an archive inside the package, and each pack is an archive again, hence the
  // two steps of OpenInner.
  const ZipReader packs = package.OpenInner(*package.Find("assets/bundlezip"));
  EXPECT_THAT(NamesIn(packs), ElementsAre("art", "props", "stage"));
  // The settings file travels with its picture although the manifest lists only the picture.
  EXPECT_THAT(NamesIn(packs.OpenInner(*packs.Find("art"))),
              ElementsAre("assets/resources/art/wood.png", "assets/resources/art/wood.png.settings",
                          "pack.txt"));
}

// Whether each pack's entries are stored, by pack.
std::map<std::string, bool> StoredPacksOf(const PackedGame& packed) {
  std::map<std::string, bool> stored;
  for (const auto& pack : ReadManifest(packed).packs) {
    const ZipReader archive = ZipReader::Open(
        Format("{0}/android/bundle/{1}.{2}", packed.serverTree, pack->name, pack->checksum));
    const auto& entries = archive.GetEntries();
    // The answer is taken from the first entry, so it stands for the pack only if the others agree
    // with it.
    EXPECT_TRUE(std::ranges::all_of(entries, [&](const auto& entry) {
      return entry.isStored == entries[0].isStored;
    })) << pack->name;
    stored[pack->name] = entries[0].isStored;
  }
  return stored;
}

TEST(GamePackerTest, TheBuildListsSayHowLongEachPackIsKeptAndWhetherItIsCompressed) {
  const std::string packs =
      R"("packs": [{"name": "a", "assets": ["a"]}, {"name": "b", "assets": ["b"]},
                                         {"name": "c", "assets": ["c"]}, {"name": "d", "assets": ["d"]}])";
  const FileSet assets = {{"assets/a/x.txt", "a"},
                          {"assets/b/x.txt", "b"},
                          {"assets/c/x.txt", "c"},
                          {"assets/d/x.txt", "d"}};
  // In the second case c is kept for good but listed under lz4, so it is compressed, while d is
  // stored without being in any cache list: once there are compression lists, they decide instead
  // of the keeping time.
  const struct {
    std::string cache;
    std::vector<std::string> stored;
  } cases[] = {
      // Without compression lists, the packs kept for good are the ones stored.
      {R"({"notCache": ["a"], "inScene": ["b"], "allTime": ["c"]})", {"c"}},
      {R"({"notCache": ["a"], "inScene": ["b"], "allTime": ["c"], "notCompress": ["b", "d"],
           "lzma": ["a"], "lz4": ["c"]})",
       {"b", "d"}}};
  for (const auto& [cache, stored] : cases) {
    FileSet files = assets;
    // Doubled braces give single ones in Format, so the text becomes {"packs": [...], "cache":
    // {...}}.
    files["game.json"] = Format(R"({{{0}, "cache": {1}}})", packs, cache);
    TestGame game(files);
    const PackedGame packed = game.Pack();
    XFat manifest;
    manifest.Load(ReadManifest(packed));
    EXPECT_EQ(manifest.GetPack("a")->cacheType, XFat::CacheType::None);
    EXPECT_EQ(manifest.GetPack("b")->cacheType, XFat::CacheType::InScene);
    EXPECT_EQ(manifest.GetPack("c")->cacheType, XFat::CacheType::AllTime);
    std::vector<std::string> actual;
    // The map goes through the packs by name, so the expected lists must be in alphabetical order.
    for (const auto& [name, isStored] : StoredPacksOf(packed)) {
      if (isStored) actual.push_back(name);
    }
    EXPECT_EQ(actual, stored) << cache;
  }
}

// game.json's lists come first, then the game's own file, then its asset.
TEST(GamePackerTest, WithoutListsInGameJsonTheyComeFromTheGamesFileOrAsset) {
  const std::string packs = R"({"packs": [{"name": "a", "assets": ["a"]}]})";
  // Each case takes away one more source. The first has both files with different lists, so
  // InScene shows that the game's own file won; the second has only the asset; the last has
  // neither, and the pack is not kept.
  const struct {
    FileSet files;
    const char* line;
    XFat::CacheType cacheType;
  } cases[] = {{{{"Assets/Editor/Bundle/BundleExtraInfo.txt", R"({"inScene": ["a"]})"},
                 {"assets/BundleExtraInfo.txt", R"({"allTime": ["a"]})"}},
                "...Load BundleExtraInfo in path: ",
                XFat::CacheType::InScene},
               {{{"assets/BundleExtraInfo.txt", R"({"allTime": ["a"]})"}},
                "...Load BundleExtraInfo in Resources...",
                XFat::CacheType::AllTime},
               {{}, "...BundleExtraInfo not exist...", XFat::CacheType::None}};
  for (const auto& [extra, line, cacheType] : cases) {
    FileSet files = extra;
    files["game.json"] = packs;
    files["assets/a/x.txt"] = "a";
    TestGame game(files);
    std::vector<std::string> lines;
    // Has to exist before Pack, whose log lines it gathers.
    const LogListener listener(
        [&](std::string_view text, std::string_view, LogLevel) { lines.emplace_back(text); });
    const PackedGame packed = game.Pack();
    EXPECT_THAT(lines, Contains(StartsWith(line)));
    XFat manifest;
    manifest.Load(ReadManifest(packed));
    EXPECT_EQ(manifest.GetPack("a")->cacheType, cacheType) << line;
  }
}

TEST(GamePackerTest, TheSameGameGivesTheSameBytes) {
  const auto contentOf = [](const PackedGame& packed) {
    // The package goes under the empty name, which no file of the server tree can have.
    FileSet files = {{"", *ReadTextFile(packed.package)}};
    for (const std::string& name : ListFilesRecursively(packed.serverTree)) {
      files[name] = *ReadTextFile(JoinPath(packed.serverTree, name));
    }
    return files;
  };
  // Two separate games with equal contents, so a folder's path or the moment of packing would show
  // if it got into the bytes.
  TestGame one(kGame), other(kGame);
  EXPECT_TRUE(contentOf(one.Pack()) == contentOf(other.Pack()));
}

TEST(GamePackerTest, SaysWhatIsWrongWithAGame) {
  // Each game breaks one rule. "x" fits two files once extensions are dropped, and a/b.lua and
  // a.b.lua come to one name. A pack may be in one list for keeping and one for compression, but
  // not in two of the same kind. The last file is 17 MiB of spaces, 17,825,792 bytes, which zip to
  // almost nothing.
  const std::pair<FileSet, const char*> cases[] = {
      {{{"game.json", R"({"subVersion": 10000})"}}, "from 0 to 9999"},
      {{{"game.json", R"({"pax": []})"}}, "game.json: pax"},
      {{{"game.json", R"({"packs": [{"name": "p", "assets": ["x"]}]})"},
        {"assets/x.png", ""},
        {"assets/x.txt", ""}},
       "x.png and x.txt"},
      {{{"scripts/a/b.lua", ""}, {"scripts/a.b.lua", ""}}, "by the same name"},
      {{{"game.json", R"({"packs": [{"name": "p", "assets": ["BootScreen"]}]})"}}, "stay built in"},
      {{{"game.json", R"({"packs": [{"name": "p", "dependencies": ["q"]}]})"}},
       "q, which is no pack"},
      {{{"game.json", R"({"categories": {"1": ["q"]}})"}}, "q, which is no pack"},
      {{{"game.json", R"({"cache": {"lz4": ["q"]}})"}}, "q, which is no pack"},
      {{{"game.json",
         R"({"packs": [{"name": "p"}], "cache": {"notCache": ["p"], "inScene": ["p"]}})"}},
       "two ways"},
      {{{"game.json",
         R"({"packs": [{"name": "p"}], "cache": {"notCompress": ["p"], "lzma": ["p"]}})"}},
       "two ways"},
      {{{"game.json", R"({"packs": [{"name": "fat"}]})"}}, "pack's name"},
      {{{"game.json", R"({"looseFiles": ["preferences"]})"}, {"assets/preferences", ""}},
       "may be named"},
      {{{"assets/fat.json", ""}}, "one of its own"},
      {{{"game.json", R"({"looseFiles": ["blank.txt"], "zipDownloads": true})"},
        {"assets/blank.txt", std::string(17 << 20, ' ')}},
       "shrinks too far"}};
  for (const auto& [files, message] : cases) {
    TestGame game(files);
    // Only Pack is inside the lambda, so an error while the game is being written out does not
    // count as the expected one.
    EXPECT_THAT([&] { game.Pack(); }, ThrowsMessage<Error>(HasSubstr(message)));
  }
}

}  // namespace
