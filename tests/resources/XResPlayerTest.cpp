// Loading as a game's script sees it in the real player.
#include <gmock/gmock.h>

#include "support/PlayerRun.h"

namespace {

TEST(XResPlayerTest, SeveralPathsGiveOneEntryEachAndAFailedOneIsFalse) {
  // Failed paths must arrive as false: with nil in the second place, ipairs would stop after the
  // first result and the later ones would go unseen. The empty path takes up a place like the
  // others.
  PlayerRun game({{"assets/one.txt", "1"}, {"assets/two.txt", "2"}, {"scripts/main.lua", R"(
    function main()
      XRes.LoadMultiAsync({'one', 'nowhere', '', 'two', 'gone', 'lost'}, function(results)
        local seen = {}
        for i, asset in ipairs(results) do seen[i] = asset and asset.text or tostring(asset) end
        print(#results, table.concat(seen, ' '))
        Velto.Application.Quit()
      end)
      return true
    end)"}});
  const ProcessResult result = game.Play({"--frames", "60"});
  EXPECT_EQ(result.output, "6\t1 false false 2 false false\n") << result.log;
}

}  // namespace
