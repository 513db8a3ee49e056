/*
 * Feeds JSON manifests to XFat and checks what it indexes, refuses, writes back and reports as
 * different. Parsing comes first and yields an XFatInfo; a manifest then loads it and answers
 * lookups by path. The comparison test sets such a manifest against a second, merely parsed one.
 * No test touches the shared manifest instance, so they can run in any order.
 */
#include <gmock/gmock.h>

#include "resources/XFat.h"
#include "support/TestFiles.h"
#include "velto/core/Files.h"

using namespace velto;
using testing::ElementsAre;

namespace {

// The parse result is unwrapped with value() and no test beforehand, so this is only for text that
// is meant to be accepted.
XFat Loaded(std::string_view text) {
  XFat manifest;
  manifest.Load(XFat::XFatInfo::Parse(text).value());
  return manifest;
}

// An unknown key gives an empty string. An entry outside any bundle leaves the middle field empty,
// hence the two spaces in "Data  v1.2/plain".
std::string Where(const XFat& manifest, std::string_view key) {
  const XFat::AssetInfo* info = manifest.Find(key);
  return info ? Format("{0} {1} {2}", NameOf(info->location), info->bundle, info->fullName) : "";
}

TEST(XFatTest, IndexesPathsWithoutTheirExtensionAndTheLaterEntryWins) {
  // "x.1" and "x.2" share the key "x", and the later pack gets it. The second "twice" replaces the
  // first as a whole, so "dropped" is gone. For "data/cfg" the pack's file is found, not the loose
  // one.
  const XFat manifest = Loaded(R"({
    "packs": [{"name": "p", "location": 2, "files": ["ui/icon.png", "data/cfg.bytes", "a/b.c.d", "x.1"]},
              {"name": "twice", "location": 2, "files": ["dropped.png"]},
              {"name": "twice", "location": 0, "files": ["x.2"], "dependencies": null}],
    "files": [{"name": "data/cfg.txt", "location": 1}, {"name": "v1.2/plain", "location": 1},
              {"name": "dot.", "location": 7}]})");
  // Only what follows the last dot of the file name is cut: "a/b.c.d" is found as "a/b.c". The dot
  // in the folder "v1.2" does not count, and a name that ends in a dot keeps it.
  const std::pair<const char*, const char*> cases[] = {{"ui/icon", "Bundle p ui/icon.png"},
                                                       {"ui/icon.png", ""},
                                                       {"data/cfg", "Bundle p data/cfg.bytes"},
                                                       {"a/b.c", "Bundle p a/b.c.d"},
                                                       {"x", "Resource twice x.2"},
                                                       {"dropped", ""},
                                                       {"v1.2/plain", "Data  v1.2/plain"},
                                                       {"dot.", "7  dot."}};
  for (const auto& [key, place] : cases) EXPECT_EQ(Where(manifest, key), place) << key;
}

TEST(XFatTest, RefusesWhatIsNoManifestAndNamesThatMustNotBeWritten) {
  // 4294967296 is one more than 32 unsigned bits can hold, and 1e999 is beyond a double. The last
  // text is well formed but nested 100,000 deep, behind a key that contains an escaped quote.
  std::vector<std::string> texts = {
      "",
      "null",
      "[]",
      "{}",
      R"({"packs": [)",
      R"({"packs": 3})",
      R"({"packs": [7]})",
      R"({"packs": [{"name": "p", "files": [1]}]})",
      R"({"packs": [{"name": "../p"}]})",
      R"({"files": [{"name": "f", "checksum": 4294967296}]})",
      R"({"files": [{"name": "f", "size": -1}]})",
      R"({"files": [{"name": "f", "size": 1e999}]})",
      R"({"files": [{"name": "f", "location": "Data"}]})",
      R"({"files": [], "\"": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}"};
  // These names fail as files, among them "fat" in several spellings, one of them cut by a zero
  // character. The doubled backslashes are JSON escapes for single ones.
  for (const char* name : {"", "/etc/x", "a/../../x", R"(a\\..\\x)", "fat", "./fat", "fat/x",
                           "preferences", R"(fat\u0000x)", "bundle", "orv_cache"}) {
    texts.push_back(Format(R"({{"files": [{{"name": "{0}"}}]}})", name));
  }
  // A name part of 255 characters is accepted and one of 256 is not. The deep name has only parts
  // of 255, so its total of 4096 + 255 characters is what gets it refused.
  const std::string longest(255, 'x');
  std::string deep;
  while (deep.size() < 4000) deep += longest + "/";
  EXPECT_TRUE(XFat::XFatInfo::Parse(Format(R"({{"packs": [{{"name": "{0}"}}]}})", longest)));
  for (const std::string& name : {longest + "x", deep + longest}) {
    texts.push_back(Format(R"({{"packs": [{{"name": "{0}"}}]}})", name));
  }
  for (const std::string& text : texts)
    EXPECT_FALSE(XFat::XFatInfo::Parse(text)) << text.substr(0, 60);
  // Brackets inside a string are not nesting, a null list is accepted, and so is the extra member
  // "note".
  EXPECT_TRUE(
      XFat::XFatInfo::Parse(R"({"scenes": null, "note": ")" + std::string(100, '[') + "\"}"));
}

TEST(XFatTest, SavesMembersInOrderAndAReplacedEntryKeepsItsPlace) {
  XFat manifest = Loaded(R"({"packs": [{"name": "a"}, {"name": "b\"雪"}],
                             "scenes": [{"name": "s", "bundle": "a", "packageType": 3}]})");
  const auto newer = std::make_shared<XFat::Pack>();
  newer->name = "a";
  newer->checksum = 4294967295;
  newer->files = {"x.png", "y.png"};
  // Adding a name that is already present throws. Remove is given the new pack, not the stored
  // one, and still clears the way for Add; "a" is nevertheless written before "b" below.
  EXPECT_THROW(manifest.Add(newer), Error);
  manifest.Remove(*newer);
  manifest.Add(newer);

  const TemporaryFolder folder;
  manifest.Save(folder.PathOf("fat"), true);
  // The saved text is read back and saved again, so the comparison below covers reading as well as
  // writing.
  Loaded(*ReadTextFile(folder.PathOf("fat"))).Save(folder.PathOf("fat"), false);
  EXPECT_EQ(
      *ReadTextFile(folder.PathOf("fat")),
      R"({"packs":[{"files":["x.png","y.png"],"dependencies":[],"checksum":4294967295,)"
      R"("name":"a","location":0,"cacheType":0,"packageType":0,"compressionType":0,"size":0},)"
      R"({"files":[],"dependencies":[],"checksum":0,"name":"b\"雪","location":0,"cacheType":0,)"
      R"("packageType":0,"compressionType":0,"size":0}],"files":[],"scenes":[{"bundle":"a",)"
      R"("checksum":0,"name":"s","location":0,"cacheType":0,"packageType":3,)"
      R"("compressionType":0,"size":0}]})");
}

TEST(XFatTest, OnlyChecksumsAndAScenesPackMakeADifference) {
  // "same" keeps its checksum, so its new type and size are not reported, nor is "gone", which
  // only the local side has. "stays" has another checksum but the same bundle, and for a scene
  // only the bundle counts.
  const XFat manifest = Loaded(R"({
    "packs": [{"name": "same", "checksum": 1}, {"name": "gone"}], "files": [{"name": "f", "checksum": 1}],
    "scenes": [{"name": "stays", "bundle": "same"}, {"name": "moves", "bundle": "same"}]})");
  const auto remote = XFat::XFatInfo::Parse(R"({
    "scenes": [{"name": "stays", "bundle": "same", "checksum": 9}, {"name": "moves", "bundle": "new"}],
    "files": [{"name": "f", "checksum": 2}],
    "packs": [{"name": "same", "checksum": 1, "packageType": 2, "size": 5}, {"name": "new"}]})");
  std::vector<std::string> differences;
  // Packs come first, then files, then scenes, although the remote text lists them the other way
  // round. A new entry has no local counterpart.
  for (const XFat::EntryDiff& difference : manifest.GenerateFatDiff(*remote)) {
    differences.push_back(Format("{0} {1} {2}", difference.type, difference.remote->name,
                                 difference.local != nullptr));
  }
  EXPECT_THAT(differences, ElementsAre("1 new False", "2 f True", "3 moves True"));
}

}  // namespace
