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

// Answers every request for a command with 0, so that the right fighter starts nothing and no
// Flinch or Fall gets into the left fighter's list of moves.
constexpr const char* kIdleOpponent = R"(
  return { New = function() return { GetCommand = function() return 0 end } end })";

// Copies the example into the run's own game folder, so that a test can overwrite scripts there
// without touching the repository.
struct Duel : PlayerRun {
  Duel() { CopyFolder(RepositoryPath("examples/duel")); }

  // Moves the real hud to the name "watched" and puts the watcher in its place. The text comes
  // from the repository and not from the copy, so the watcher can never end up wrapping itself.
  void WatchMoves() {
    const std::string hud = ReadTextFile(RepositoryPath("examples/duel/scripts/hud.lua")).value();
    Write({{"scripts/watched.lua", hud}, {"scripts/hud.lua", kWatcher}});
  }

  // Each line of the events starts with the frame at which it is due. The file must exist before
  // the player starts, so call this while building the options for Play or Start.
  std::string Replay(const std::string& events) {
    Write({{"input", events}});
    return "--input=" + JoinPath(GetGameFolder(), "input");
  }
};

// Its checks do not stop the test: the lines come back even after a failed run. A warning in the
// log fails the test just as an error does.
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
  // Runs beside the larger game, which Play waits for; its own output is collected by Wait below.
  const auto other = small.Start({"--frames=900", "--size=160x120"});
  const std::vector<std::string> lines = Lines(large.Play({"--frames=900"}));
  ASSERT_GE(lines.size(), 2u);
  EXPECT_THAT(lines[0], StartsWith("duel step 300 checksum "));
  EXPECT_THAT(lines[1], StartsWith("duel step 600 checksum "));
  // The first 14 characters are "duel step 300 ", so the checksums are compared without the step
  // numbers, which would differ anyway. Equal checksums would mean that the fight stood still.
  EXPECT_NE(lines[0].substr(14), lines[1].substr(14));
  EXPECT_EQ(Lines(other->Wait()), lines);

  const Screenshot picture = large.GetScreenshot();
  // Both conditions below are strict, so black pixels count for neither fighter.
  const auto count = [&](auto isWanted) { return std::ranges::count_if(picture.pixels, isWanted); };
  EXPECT_GT(count([](Color32 c) { return c.r > 3 * c.g && c.r > 3 * c.b; }), 100) << "Ember";
  EXPECT_GT(count([](Color32 c) { return c.b > 3 * c.r; }), 100) << "Frost";
}

// Asks for a superset because the order and the number of repeats are up to the computer players.
// Idle is missing from the list since the watcher does not print it.
TEST(DuelTest, LeftAloneItShowsEveryMove) {
  Duel game;
  game.WatchMoves();
  EXPECT_THAT(
      Lines(game.Play({"--frames=900", "--size=160x90"})),
      testing::IsSupersetOf({"Walk", "Block", "Punch", "Grab", "Throw", "Cast", "Flinch", "Fall"}));
}

// The name becomes the test's suffix, and the events are the replay that drives the game from that
// device.
struct Device {
  const char* name;
  const char* events;
};

class DuelControlsTest : public testing::TestWithParam<Device> {};

// The list is exact. A walk or block held for five frames appears once, because the watcher prints
// a move only when it changes.
TEST_P(DuelControlsTest, BeginsAFightAndGivesEveryCommand) {
  Duel game;
  game.WatchMoves();
  game.Write({{"scripts/computer.lua", kIdleOpponent}});
  EXPECT_THAT(Lines(game.Play({"--frames=200", game.Replay(GetParam().events)})),
              testing::ElementsAre("Walk", "Block", "Punch", "Grab", "Cast"));
}

// All three devices follow one timetable: start at frame 40, walk from 80 to 85, block from 90 to
// 95, then the attacks at 100, 140 and 180. Keep them in step, and leave each attack time to end
// before the next.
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

// Stands in for the hud too, and prints the frame of each cast and throw, and of each change of
// the stage's light and of the fighters' key light.
constexpr const char* kLightWatcher = R"(
  local hud, duel = require "watched", require "duel"
  local Update, moves, shown = hud.Update, {}, {}
  local function Show(what, value)
    value = tostring(value)
    if shown[what] ~= value then print(what, Velto.Time.frameCount, value) end
    shown[what] = value
  end
  function hud.Update(...)
    Update(...)
    for side, fighter in ipairs(duel.fighters) do
      if fighter.move ~= moves[side] and (fighter.move == "Cast" or fighter.move == "Throw") then
        print(fighter.move, Velto.Time.frameCount)
      end
      moves[side] = fighter.move
    end
    Show("stage", Velto.Shader.GetGlobalColor("_ORVEnvLightDiffuseColor0"))
    Show("key", Velto.Shader.GetGlobalVector("_ORVCharLightDirection0"))
  end
  return hud)";

// The frame of the first line from `from` on that begins with `what`, and that line's value.
struct Sighting {
  // Stays -1 when no line was found, which is what the tests check before they use the other
  // fields.
  int frame = -1;
  std::string value;
  std::size_t line = 0;
};
// The tab belongs to the match, so a longer word with the same beginning is passed over. "stage",
// 212 and a colour give frame 212 and the colour's whole text, spaces included; a move's line has
// no value and leaves it empty.
Sighting Find(const std::vector<std::string>& lines, const std::string& what, std::size_t from) {
  for (std::size_t i = from; i < lines.size(); ++i) {
    if (!lines[i].starts_with(what + "\t")) continue;
    std::istringstream fields(lines[i].substr(what.size() + 1));
    Sighting found{.line = i};
    fields >> found.frame;
    std::getline(fields >> std::ws, found.value);
    return found;
  }
  return {};
}

// What a watched value was, and its first change after the first `move` and its change back.
struct Change {
  Sighting before, changed, back;
};
// Relies on the watcher printing a value once at first and then only when it changes: the first
// line is the value before, the next one after the move is the change, and the one after that the
// change back. The watcher prints moves ahead of lights, so a change in the move's own frame is
// found too.
Change ChangeAfter(const std::vector<std::string>& lines, const std::string& move,
                   const std::string& what) {
  const Sighting changed = Find(lines, what, Find(lines, move, 0).line);
  return {Find(lines, what, 0), changed, Find(lines, what, changed.line + 1)};
}

// Of the floor between the buttons, where the fighters stand.
Color MeanOfFloor(const Screenshot& picture) {
  Color sum = Color::Clear();
  int count = 0;
  // At 160x90 this covers rows 22 to 35 and columns 48 to 111, which is 896 pixels.
  for (int y = picture.height / 4; y < picture.height * 2 / 5; ++y) {
    for (int x = picture.width * 3 / 10; x < picture.width * 7 / 10; ++x) {
      sum += Color(picture.At(x, y));
      ++count;
    }
  }
  return sum * (1.0f / static_cast<float>(count));
}

TEST(DuelTest, ACastCallsTheNightForTwoSecondsAndAThrowTurnsTheKeyLightForHalfOfOne) {
  Duel game;
  game.WatchMoves();
  const std::string main = ReadTextFile(RepositoryPath("examples/duel/scripts/main.lua")).value();
  // Replaces the hud that WatchMoves wrote but still needs its watched.lua. The game's main script
  // becomes game.lua, and the new one wraps its main function to print the frame in which it is
  // called.
  game.Write({{"scripts/hud.lua", kLightWatcher},
              {"scripts/game.lua", main},
              {"scripts/main.lua", R"(require "game"
                  local Main = main
                  function main() print("main", Velto.Time.frameCount) return Main() end)"}});
  const std::vector<std::string> lines = Lines(game.Play({"--frames=600", "--size=160x90"}));
  const int start = Find(lines, "main", 0).frame;
  const Change night = ChangeAfter(lines, "Cast", "stage");
  // Without a change back the frame is -1, and the differences below would mean nothing.
  ASSERT_GE(night.back.frame, 0) << testing::PrintToString(lines);
  EXPECT_NEAR(night.back.frame - night.changed.frame, 60, 1) << "two seconds of thirty frames";
  EXPECT_EQ(night.back.value, night.before.value);

  const Change turn = ChangeAfter(lines, "Throw", "key");
  ASSERT_GE(turn.back.frame, 0) << testing::PrintToString(lines);
  EXPECT_NEAR(turn.back.frame - turn.changed.frame, 15, 1) << "half a second";
  EXPECT_THAT(turn.changed.value, StartsWith("(0.98")) << "the key light comes from the side";
  EXPECT_EQ(turn.back.value, turn.before.value);

  // The night darkens the fighters and the floor, and makes them bluer; the dusk comes back.
  std::vector<Color> floors;
  // Three frames before the night, the middle of its sixty frames, and one second after its end.
  for (const int frame :
       {night.changed.frame - 3, night.changed.frame + 30, night.back.frame + 30}) {
    // Plays the fight again from the start and stops it at the wanted frame, which works because
    // an unattended fight is the same each time. The watcher's frames count from the engine's
    // start and --frames from main, hence the subtraction. Lines is called just for its checks.
    Lines(game.Play({"--frames=" + std::to_string(frame - start), "--size=160x90"}));
    floors.push_back(MeanOfFloor(game.GetScreenshot()));
  }
  // With a red of 0.5 before, the night must bring it below 0.35, and afterwards it must lie
  // between 0.425 and 0.575.
  EXPECT_LT(floors[1].r, floors[0].r * 0.7f);
  EXPECT_GT(floors[1].b / floors[1].r, floors[0].b / floors[0].r * 1.2f);
  EXPECT_NEAR(floors[2].r, floors[0].r, floors[0].r * 0.15f);
}

TEST(DuelTest, TwoPlayersAgreeToTheEndWhileAFifthOfTheDatagramsIsLost) {
  // Port 0 lets the system choose a free port, so the number has to be read from the relay's first
  // line, after the colon.
  Process relay(RepositoryPath("examples/duel/relay.py"), {"--port=0", "--loss=0.2"});
  ASSERT_TRUE(relay.WaitForOutput("\n"));
  const int port = std::stoi(relay.GetOutput().substr(relay.GetOutput().find(':') + 1));

  Duel games[2];
  std::vector<std::unique_ptr<Process>> players;
  for (Duel& game : games) {
    // Each game has its own data folder, and the port must be in it before the player starts.
    WriteFileAtomically(JoinPath(game.GetDataFolder(), "preferences"),
                        R"({ "IntPrefs": { "RelayPort": )" + std::to_string(port) + " } }");
    // The second press must not join the relay again.
    players.push_back(
        game.Start({"--size=160x90", game.Replay("40 key press V\n50 key press V\n")}));
  }
  std::vector<std::vector<std::string>> fights;
  // Both fights must be over before either player is interrupted.
  for (const auto& player : players) ASSERT_TRUE(player->WaitForOutput("duel won by"));
  for (const auto& player : players) {
    player->Signal(SIGINT);
    std::vector<std::string> lines = Lines(player->Wait());
    // The players run on until their signals arrive, so what they print after the winner's line
    // may differ. That line itself is kept and compared.
    lines.erase(std::ranges::find_if(lines, [](auto& l) { return l.starts_with("duel won"); }) + 1,
                lines.end());
    fights.push_back(lines);
  }
  // Makes sure that the equal lists below hold at least one checksum.
  EXPECT_THAT(fights[0], Contains(StartsWith("duel step 300 ")));
  EXPECT_EQ(fights[0], fights[1]);

  relay.Signal(SIGINT);
  // At least three digits, so a hundred or more datagrams really were lost.
  EXPECT_THAT(relay.Wait().output, ContainsRegex("lost [0-9]{3,} of"));
}

}  // namespace
