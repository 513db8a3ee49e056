/*
 * Looks up Lua chunks by module name in a packed store, guided by a manifest that says where a
 * file lives. Both know a file by a name made from the MD5 of its module path. SetUp fills
 * manifest and store, a test installs the store whole or cut short, and Chunk asks the loader.
 */
#include "resources/XFat.h"
#include "scripting/bridge/LuaBigFileBufferAsset.h"
#include "scripting/bridge/LuaFilePicker.h"
#include "scripting/startup/InitializerComponent.h"
#include "support/LuaTest.h"
#include "support/TestFiles.h"
#include "velto/core/Digest.h"
#include "velto/core/Files.h"

using namespace testing;
using namespace velto;

namespace {

class ChunkLoaderTest : public LuaTest {
 protected:
  void SetUp() override {
    LuaTest::SetUp();
    InitializerComponent::InitPlatformLuaLoader();
    XFat::XFatInfo manifest;
    for (const std::string module : {"a+b", "empty", "lost", "patched"}) {
      const auto file = manifest.files.emplace_back(std::make_shared<XFat::File>());
      file->name = NameOf(module);
      if (module == "patched") file->location = XFat::Location::Data;
    }
    XFat::Instance().Load(manifest);
    // Of two entries with one name the first must win.
    store_.Add(NameOf("a+b"), AsBytes("first"));
    store_.Add(NameOf("a+b"), AsBytes("second"));
    store_.Add(NameOf("patched"), AsBytes("shipped"));
    store_.Add(NameOf("empty"), {});
  }

  void TearDown() override {
    // The manifest and the picker are static and would otherwise reach the next test.
    XFat::Instance().Clear();
    LuaFilePicker::ReleasePicker();
    LuaTest::TearDown();
  }

  static std::string NameOf(const std::string& module) {
    return "files/" + Md5Hex(AsBytes("jit/" + module));
  }

  static void Install(ByteView store) {
    AddResources({{"files/LuaBigFileBufferAsset.luastore", std::string(AsText(store))}});
    LuaFilePicker::InitPicker();
  }

  static std::string Chunk(std::string_view module) {
    // The text none tells a missing module from an empty chunk, which is a valid result.
    return std::string(AsText(InitializerComponent::LuasLoader(module).value_or(ToBytes("none"))));
  }

  LuaBigFileBufferAsset store_;
};

TEST_F(ChunkLoaderTest, TheManifestDecidesBetweenTheStoreAndAPatchedFile) {
  Install(store_.Encode());
  WriteFileAtomically(JoinPath(GetDataFolder(), NameOf("patched")), "patched");
  AddResources({{NameOf("lost"), "no second source"}});
  // a.b and a/b both lead to the name a+b. lost is in the manifest but not in the store, and a
  // resource of the same name must not take its place.
  const std::pair<const char*, const char*> cases[] = {
      {"a.b", "first"}, {"a/b", "first"}, {"empty", ""}, {"patched", "patched"}, {"lost", "none"}};
  for (const auto& [module, chunk] : cases) EXPECT_EQ(Chunk(module), chunk) << module;
  EXPECT_THAT(TakeErrors(),
              ElementsAre("Highest alert!!!  CANNOT FIND LUA FILE :  " + NameOf("lost")));
}

TEST_F(ChunkLoaderTest, ADamagedStoreGivesErrorsAndNoChunks) {
  const Bytes whole = store_.Encode();
  // These cuts end before the big bytes, so it is the index that is damaged.
  for (std::size_t length = 0; length <= whole.size() - store_.BigBytes().size(); length += 7) {
    Install(ByteView(whole).first(length));
    EXPECT_EQ(Chunk("a.b"), "none");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("LuaBigFileBufferAsset    NULL")));
  }
  // Now the index is whole but two bytes of data remain, so the five bytes of "first" reach past
  // the end.
  Install(ByteView(whole).first(whole.size() - store_.BigBytes().size() + 2));
  EXPECT_EQ(Chunk("a.b"), "none");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("outside itself")));
}

}  // namespace
