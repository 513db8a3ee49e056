// The example game, played from outside: the whole road from the packer to the pixels.
#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <sstream>

#include "support/PlayerRun.h"
#include "velto/core/Files.h"

namespace {

using namespace velto;
using testing::Contains;
using testing::ContainsRegex;
using testing::Not;
using testing::StartsWith;

// Stands in for the game's hud module, and prints each move that the left fighter begins.
constexpr const char* kWatcher = R"(
  local hud, duel, last = require "watched", require "duel", "Idle"
  local Update = hud.Update
  function hud.Update(...)
    Update(...)
    local move = duel.fighters[1].move
    if move ~= last and move ~= "Idle" then print(move) end
    last = move
  end
  return hud)";

constexpr const char* kIdleOpponent = R"(
  return { New = function() return { GetCommand = function() return 0 end } end })";

struct Duel : PlayerRun {
  Duel() { CopyFolder(RepositoryPath("examples/duel")); }

  void WatchMoves() {
    const std::string hud = ReadTextFile(RepositoryPath("examples/duel/scripts/hud.lua")).value();
    Write({{"scripts/watched.lua", hud}, {"scripts/hud.lua", kWatcher}});
  }

  std::string Replay(const std::string& events) {
    Write({{"input", events}});
    return "--input=" + JoinPath(GetGameFolder(), "input");
  }
};

std::vector<std::string> Lines(const ProcessResult& result) {
  EXPECT_EQ(result.status, 0);
  EXPECT_THAT(result.log, Not(ContainsRegex("\\[(error|warning)\\]")));
  std::vector<std::string> lines;
  std::istringstream output(result.output);
  for (std::string line; std::getline(output, line);) lines.push_back(line);
  return lines;
}

TEST(DuelTest, LeftAloneItPlaysTheSameFightOnAnyScreen) {
  Duel small, large;
  const auto other = small.Start({"--frames=900", "--size=160x120"});
  const std::vector<std::string> lines = Lines(large.Play({"--frames=900"}));
  ASSERT_GE(lines.size(), 2u);
  EXPECT_THAT(lines[0], StartsWith("duel step 300 checksum "));
  EXPECT_THAT(lines[1], StartsWith("duel step 600 checksum "));
  EXPECT_NE(lines[0].substr(14), lines[1].substr(14));
  EXPECT_EQ(Lines(other->Wait()), lines);

  const Screenshot picture = large.GetScreenshot();
  const auto count = [&](auto isWanted) { return std::ranges::count_if(picture.pixels, isWanted); };
  EXPECT_GT(count([](Color32 c) { return c.r > 3 * c.g && c.r > 3 * c.b; }), 100) << "Ember";
  EXPECT_GT(count([](Color32 c) { return c.b > 3 * c.r; }), 100) << "Frost";
}

TEST(DuelTest, LeftAloneItShowsEveryMove) {
  Duel game;
  game.WatchMoves();
  EXPECT_THAT(
      Lines(game.Play({"--frames=900", "--size=160x90"})),
      testing::IsSupersetOf({"Walk", "Block", "Punch", "Grab", "Throw", "Cast", "Flinch", "Fall"}));
}

struct Device {
  const char* name;
  const char* events;
};

class DuelControlsTest : public testing::TestWithParam<Device> {};

TEST_P(DuelControlsTest, BeginsAFightAndGivesEveryCommand) {
  Duel game;
  game.WatchMoves();
  game.Write({{"scripts/computer.lua", kIdleOpponent}});
  EXPECT_THAT(Lines(game.Play({"--frames=200", game.Replay(GetParam().events)})),
              testing::ElementsAre("Walk", "Block", "Punch", "Grab", "Cast"));
}

INSTANTIATE_TEST_SUITE_P(
    , DuelControlsTest,
    testing::Values(
        Device{"Keys",
               "40 key press Return\n80 key down D\n85 key up D\n90 key down S\n95 key up S\n"
               "100 key press J\n140 key press K\n180 key press L\n"},
        Device{"Mouse",
               "40 mouse move 160 100\n40 mouse press\n"
               "80 mouse move 52 36\n80 mouse down\n85 mouse up\n"
               "90 mouse move 84 19\n90 mouse down\n95 mouse up\n"
               "100 mouse move 295 23\n100 mouse press\n140 mouse move 260 19\n140 mouse press\n"
               "180 mouse move 299 57\n180 mouse press\n"},
        Device{"Gamepad",
               "40 pad down Start\n42 pad up Start\n80 pad axis StickX 1\n85 pad axis StickX 0\n"
               "90 pad axis StickY 1\n95 pad axis StickY 0\n100 pad down A\n102 pad up A\n"
               "140 pad down B\n142 pad up B\n180 pad down X\n182 pad up X\n"}),
    [](const auto& device) { return device.param.name; });

TEST(DuelTest, TwoPlayersAgreeToTheEndWhileAFifthOfTheDatagramsIsLost) {
  Process relay(RepositoryPath("examples/duel/relay.py"), {"--port=0", "--loss=0.2"});
  ASSERT_TRUE(relay.WaitForOutput("\n"));
  const int port = std::stoi(relay.GetOutput().substr(relay.GetOutput().find(':') + 1));

  Duel games[2];
  std::vector<std::unique_ptr<Process>> players;
  for (Duel& game : games) {
    WriteFileAtomically(JoinPath(game.GetDataFolder(), "preferences"),
                        R"({ "IntPrefs": { "RelayPort": )" + std::to_string(port) + " } }");
    // The second press must not join the relay again.
    players.push_back(
        game.Start({"--size=160x90", game.Replay("40 key press V\n50 key press V\n")}));
  }
  std::vector<std::vector<std::string>> fights;
  for (const auto& player : players) ASSERT_TRUE(player->WaitForOutput("duel won by"));
  for (const auto& player : players) {
    player->Signal(SIGINT);
    std::vector<std::string> lines = Lines(player->Wait());
    lines.erase(std::ranges::find_if(lines, [](auto& l) { return l.starts_with("duel won"); }) + 1,
                lines.end());
    fights.push_back(lines);
  }
  EXPECT_THAT(fights[0], Contains(StartsWith("duel step 300 ")));
  EXPECT_EQ(fights[0], fights[1]);

  relay.Signal(SIGINT);
  EXPECT_THAT(relay.Wait().output, ContainsRegex("lost [0-9]{3,} of"));
}

}  // namespace
