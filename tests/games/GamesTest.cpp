// Plays every test game with the real player. A test game is a file tests/**/*Game.lua, which is
// its scripts/main.lua, or a whole game folder tests/**/*Game/. It passes when it prints "PASS"
// last, quits, and has logged no error. `require "test"` gives it tests/games/test.lua.
#include <gmock/gmock.h>

#include "support/PlayerRun.h"
#include "velto/assets/AssetSource.h"
#include "velto/core/Files.h"
#include "velto/core/Text.h"

namespace {

using namespace velto;
using testing::ContainsRegex;
using testing::EndsWith;
using testing::Not;

constexpr const char* kFrameLimit = "--frames=3000";

std::string ReadTestFile(const std::string& name) {
  return ReadTextFile(RepositoryPath("tests/" + name)).value();
}

using TestGame = testing::TestWithParam<std::string>;

TEST_P(TestGame, Passes) {
  PlayerRun game({{"scripts/test.lua", ReadTestFile("games/test.lua")}});
  if (GetParam().ends_with(".lua")) {
    game.Write({{"scripts/main.lua", ReadTestFile(GetParam())}});
  } else {
    game.CopyFolder(RepositoryPath("tests/" + GetParam()));
  }
  const ProcessResult result = game.Play({kFrameLimit});
  EXPECT_EQ(result.status, 0) << result.log;
  EXPECT_THAT(result.output, EndsWith("PASS\n"));
  EXPECT_THAT(result.log, Not(ContainsRegex(R"(\[(error|exception)\])")));
}

INSTANTIATE_TEST_SUITE_P(, TestGame, testing::ValuesIn(Split(TEST_GAMES, ',')),
                         [](const auto& game) {
                           return Replace(WithoutExtension(game.param), "/", "_");
                         });

}  // namespace
