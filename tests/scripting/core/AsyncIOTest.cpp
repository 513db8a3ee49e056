/*
 * Checks that text written through a Lua AsyncIO reaches the file, whether the script, garbage
 * collection or a restart closes the writer, and that a failed write raises an error.
 */
#include <sys/resource.h>

#include <csignal>

#include "support/LuaTest.h"
#include "velto/core/Files.h"

using namespace velto;

namespace {

class AsyncIOTest : public LuaTest {
 protected:
  void SetUp() override {
    LuaTest::SetUp();
    path_ = GetDataFolder() + "/log.txt";
    SetGlobal("path", path_);
  }

  std::string path_;
};

TEST_F(AsyncIOTest, ReplacesTheFileWithTheTextsInOrder) {
  // The old content is longer than the new text of 8893 bytes, so a writer that did not truncate
  // would leave x's behind.
  WriteFileAtomically(path_, std::string(100000, 'x'));
  Run(R"(
    local writer = AsyncIO(path)
    expected = ''
    for i = 1, 2000 do
      writer:Write(i .. ',') writer:Write('') writer:Write(nil)
      expected = expected .. i .. ','
    end
    expectError('sole use', AsyncIO, path)
    assert(not writer:IsClosed())
    writer:Close() writer:Close()
    assert(writer:IsClosed())
    writer:Write('late'))");
  EXPECT_EQ(ReadTextFile(path_), Eval<std::string>("expected"));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("is closed")));
}

TEST_F(AsyncIOTest, CollectionAndARestartCloseAnOpenWriter) {
  Run("AsyncIO(path):Write('dropped')");
  GetMachine().CollectGarbage();
  Frames();
  EXPECT_EQ(ReadTextFile(path_), "dropped");

  Run("writer = AsyncIO(path) writer:Write('open')");
  RestartMachine();
  Frames();
  EXPECT_EQ(ReadTextFile(path_), "open");
  // Opening the path again works only if the restart gave up its sole use.
  Run("AsyncIO('" + path_ + "'):Close()");
}

TEST_F(AsyncIOTest, CloseReportsWhatCouldNotBeWritten) {
  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit tiny{.rlim_cur = 4, .rlim_max = usual.rlim_max};
  // With SIGXFSZ ignored, passing the limit makes the write fail instead of ending the process.
  // Just the soft limit is lowered, so it can be raised again.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tiny);
  const std::string error = ErrorOf("local w = AsyncIO(path) w:Write('too long') w:Close()");
  setrlimit(RLIMIT_FSIZE, &usual);
  EXPECT_THAT(error, testing::HasSubstr("Cannot write"));
}

}  // namespace
