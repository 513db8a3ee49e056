/*
 * Plays small Lua games in the player and judges PhoneUtility by what they print. Runs of one
 * PlayerRun share its data folder, which is how the tests see an id last from one run to the next
 * and can damage the file between runs.
 */
#include <gmock/gmock.h>

#include "support/PlayerRun.h"
#include "velto/core/Files.h"

using namespace testing;

namespace {

TEST(PhoneUtilityTest, OnlyAndroidHasAnIdAndItOutlivesTheRun) {
  PlayerRun game({{"scripts/main.lua", R"(function main()
    PhoneUtility.CopyToSystem(nil)
    assert(PhoneUtility.DeviceUDID() == PhoneUtility.DeviceUDID("orvi"))
    assert(not pcall(PhoneUtility.DeviceUDID, "a", "b"))
    print(PhoneUtility.DeviceUDID(), PhoneUtility.MUID(), PhoneUtility.FixAndroidOCrash(true))
    return true
  end)"}});
  const std::string first = game.Play({"--frames=0"}).output;
  // The stored id has to give the same output in the next run; on another platform the fixed text
  // "editor" stands in its place.
  EXPECT_THAT(first, MatchesRegex("[0-9a-f]{16,}\t[0-9a-f]{16,}\tfalse\n"));
  EXPECT_EQ(game.Play({"--frames=0"}).output, first);
  EXPECT_EQ(game.Play({"--frames=0", "--platform=iphone"}).output, "editor\teditor\tfalse\n");

  // The id goes unescaped into the version request, so a damaged file of the right length is
  // never handed out.
  std::string damaged = "0123456789abcdef&os=x\n\xff";
  // The text has 23 bytes and is padded to 32, the length of a renewed id, so its length alone
  // does not give it away.
  damaged.resize(32, ' ');
  velto::WriteFileAtomically(game.GetDataFolder() + "/device_id", damaged);
  const std::string renewed = game.Play({"--frames=0"}).output;
  EXPECT_THAT(renewed, MatchesRegex("[0-9a-f]{32}\t[0-9a-f]{32}\tfalse\n"));
  EXPECT_EQ(game.Play({"--frames=0"}).output, renewed);
}

TEST(PhoneUtilityTest, TheDialogRunsTheChosenActionOnceAndCloses) {
  PlayerRun game({{"scripts/main.lua", R"(function main()
    local function say(text)
      return function()
        Velto.StartTask(function()
          coroutine.yield()
          print(text, Velto.SceneObject.Find("PreBreakingWindow"))
        end)
      end
    end
    PhoneUtility.AlertDialog("Leave?", nil, "Yes", "No", say "yes", say "no")
    return true
  end)"}});
  // The two taps fall 120 to the right and to the left of the middle, 640. Comparing the whole
  // output shows that one action ran, and only once.
  for (const auto& [x, answer] : {std::pair{"760", "yes"}, {"520", "no"}}) {
    game.Write({{"taps", std::string("3 tap ") + x + " 250\n"}});
    EXPECT_EQ(
        game.Play({"--frames=9", "--size=1280x720", "--input", game.GetGameFolder() + "/taps"})
            .output,
        std::string(answer) + "\tnil\n");
  }
}

}  // namespace
