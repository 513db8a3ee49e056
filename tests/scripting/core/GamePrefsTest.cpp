/*
 * Saves, loads and damages the preferences file, which holds numbers and strings in two separate
 * maps. The preferences are static, so the fixture resets them before each test. One test forks
 * children that die partway through a save, to prove that the old file survives.
 */
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "scripting/core/GamePrefs.h"
#include "support/LuaTest.h"
#include "velto/core/Files.h"

using namespace velto;

namespace {

class GamePrefsTest : public LuaTest {
 protected:
  GamePrefsTest() { GamePrefs::Reset(); }

  std::string GetPath() const { return GetDataFolder() + "/preferences"; }
};

// z stays first though it is set again later, and the byte \255, which is not UTF-8, is saved as
// U+FFFD. Load drops unsaved, so GetInt returns the default 9.
TEST_F(GamePrefsTest, SavesInTheOrderOfFirstUseAndLoadsAgain) {
  Run(R"(
    GamePrefs.SetInt('z', 1) GamePrefs.SetInt('a', -2^31) GamePrefs.SetInt('z', 3)
    GamePrefs.SetString('z', 'bad\255'))");
  EXPECT_FALSE(FileExists(GetPath()));
  Run("GamePrefs.Save() GamePrefs.SetInt('unsaved', 1) GamePrefs.Load() GamePrefs.Save()");

  std::string text = ReadTextFile(GetPath()).value();
  std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
  EXPECT_EQ(text, R"({"IntPrefs":{"z":3,"a":-2147483648},"StrPrefs":{"z":"bad)"
                  "\uFFFD\"}}");
  Run("expectEqual({GamePrefs.GetInt('unsaved', 9), GamePrefs.GetString('a', nil)}, {9})");
}

TEST_F(GamePrefsTest, ADamagedFileChangesNothing) {
  GamePrefs::SetString("kept", "yes");
  // Nesting this deep would overflow the stack of a parser that recurses without a limit.
  const std::string deep = std::string(200000, '[') + std::string(200000, ']');
  for (const std::string& text :
       std::vector<std::string>{"", "{", "[]", R"({"IntPrefs": 1})", R"({"IntPrefs": {"a": "b"}})",
                                R"({"IntPrefs": {"a": 2147483648}})", R"({"StrPrefs": {"a": 1}})",
                                R"({"IntPrefs": {"a": )" + deep + R"(, "b": 1, "c": 2}})"}) {
    WriteFileAtomically(GetPath(), text);
    GamePrefs::Load();
    EXPECT_EQ(GamePrefs::GetString("kept", "no"), "yes") << text.substr(0, 40);
  }

  // A good file replaces what is in memory, so kept is gone. The byte order mark and the unknown
  // key Other are skipped.
  WriteFileAtomically(GetPath(),
                      "\uFEFF"
                      R"({"Other": [[[1]]], "IntPrefs": {"a": 1}})");
  GamePrefs::Load();
  EXPECT_EQ(GamePrefs::GetInt("a", 0), 1);
  EXPECT_EQ(GamePrefs::GetString("kept", "no"), "no");
}

// Saves in a child process that is killed once it has written so many bytes. Says whether it was.
// The limit holds for every file, so the child's standard streams must not be one.
bool SaveAndDieAfter(rlim_t bytes) {
  const pid_t child = fork();
  if (child == 0) {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDOUT_FILENO);
    dup2(nowhere, STDERR_FILENO);
    const rlimit limit{bytes, bytes};
    // At the limit the kernel sends SIGXFSZ; turning it into SIGKILL gives the child no chance to
    // clean up.
    std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
    setrlimit(RLIMIT_FSIZE, &limit);
    GamePrefs::Save();
    // _exit skips the exit handlers that the child copied from the test process.
    _exit(0);
  }
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFSIGNALED(status);
}

TEST_F(GamePrefsTest, AKillAtAnyByteOfASaveLeavesTheOldFile) {
  GamePrefs::SetString("hero", "old");
  GamePrefs::Save();
  const std::string old = ReadTextFile(GetPath()).value();

  GamePrefs::SetString("hero", "new");
  // old and new have the same length, so old.size() is also the size of the new file: a smaller
  // limit kills the save and exactly that size lets it finish.
  for (std::size_t written = 0; written < old.size(); ++written) {
    ASSERT_TRUE(SaveAndDieAfter(written));
    ASSERT_EQ(ReadTextFile(GetPath()), old) << "killed after " << written;
  }

  EXPECT_FALSE(SaveAndDieAfter(old.size()));
  GamePrefs::Reset();
  GamePrefs::Load();
  EXPECT_EQ(GamePrefs::GetString("hero", ""), "new");
}

TEST_F(GamePrefsTest, AFailedSaveReachesTheScript) {
  MakeFolders(GetPath());
  EXPECT_THAT(ErrorOf("GamePrefs.Save()"), testing::HasSubstr("preferences"));
}

}  // namespace
