#include <gmock/gmock.h>

#include "publishing/GamePacker.h"
#include "support/TestGame.h"
#include "velto/core/Digest.h"
#include "velto/core/Files.h"
#include "velto/core/Zip.h"

using namespace testing;
using namespace velto;

namespace {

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

  EXPECT_THAT(manifest.GetPack("stage")->dependencies, ElementsAre("art", "props"));
  EXPECT_THAT(manifest.GetPack("art")->files, ElementsAre("art/wood.png"));
  EXPECT_EQ(manifest.GetPack("art")->cacheType, XFat::CacheType::AllTime);
  EXPECT_EQ(manifest.GetPack("dlc")->location, XFat::Location::Data);
  EXPECT_EQ(manifest.GetScene("harbour")->bundle, "stage");
  EXPECT_EQ(manifest.Find("config/motd")->location, XFat::Location::Streaming);
  EXPECT_THAT(manifest.GetFiles(), SizeIs(3));
  const auto login = manifest.GetFile("files/" + Md5Hex(AsBytes("jit/ui+login")));
  EXPECT_EQ(login->checksum, Crc32(AsBytes("-- login")));
  EXPECT_EQ(login->size, FileSize(Format("{0}/android/{1}.{2}", packed.serverTree, login->name,
                                         login->checksum)));

  const ZipReader package = ZipReader::Open(packed.package);
  EXPECT_THAT(NamesIn(package),
              IsSupersetOf({"assets/fat", "assets/config/motd.txt", "assets/movie/intro.mp4",
                            "resources/art/woodland.png", "resources/First.scene"}));
  const ZipReader packs = package.OpenInner(*package.Find("assets/bundlezip"));
  EXPECT_THAT(NamesIn(packs), ElementsAre("art", "props", "stage"));
  EXPECT_THAT(NamesIn(packs.OpenInner(*packs.Find("art"))),
              ElementsAre("assets/resources/art/wood.png", "assets/resources/art/wood.png.settings",
                          "pack.txt"));
}

TEST(GamePackerTest, TheSameGameGivesTheSameBytes) {
  const auto contentOf = [](const PackedGame& packed) {
    FileSet files = {{"", *ReadTextFile(packed.package)}};
    for (const std::string& name : ListFilesRecursively(packed.serverTree)) {
      files[name] = *ReadTextFile(JoinPath(packed.serverTree, name));
    }
    return files;
  };
  TestGame one(kGame), other(kGame);
  EXPECT_TRUE(contentOf(one.Pack()) == contentOf(other.Pack()));
}

TEST(GamePackerTest, SaysWhatIsWrongWithAGame) {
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
      {{{"game.json", R"({"packs": [{"name": "fat"}]})"}}, "pack's name"},
      {{{"game.json", R"({"looseFiles": ["preferences"]})"}, {"assets/preferences", ""}},
       "may be named"},
      {{{"assets/fat.json", ""}}, "one of its own"},
      {{{"game.json", R"({"looseFiles": ["blank.txt"], "zipDownloads": true})"},
        {"assets/blank.txt", std::string(17 << 20, ' ')}},
       "shrinks too far"}};
  for (const auto& [files, message] : cases) {
    TestGame game(files);
    EXPECT_THAT([&] { game.Pack(); }, ThrowsMessage<Error>(HasSubstr(message)));
  }
}

}  // namespace
