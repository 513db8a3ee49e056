// Whole fights, played by the real player. The game is in arena/.
#include <gmock/gmock.h>
#include <zlib.h>

#include "support/PlayerRun.h"
#include "support/TestMedia.h"

namespace {

using testing::HasSubstr;

// A throwaway copy of the arena game whose main script is the test's own text.
class Arena : public PlayerRun {
 public:
  explicit Arena(const std::string& script) {
    // The folder is copied first, so the sound and the script written next are added to a complete
    // game.
    CopyFolder(RepositoryPath("tests/battle/fight/arena"));
    Write({{"assets/arena/tone.wav", MakeSoundFile("wav")}, {"scripts/main.lua", script}});
  }
};

// Checks that a run ended well and returns what its scripts printed. It uses EXPECT and not ASSERT
// because an ASSERT can't be used in a function that returns a value.
std::string OutputOf(const ProcessResult& result) {
  EXPECT_EQ(result.status, 0);
  const std::size_t error = result.log.find("[error]");
  // The streamed part is evaluated only on failure, when `error` is a real index. With npos,
  // substr would throw.
  EXPECT_EQ(error, std::string::npos) << result.log.substr(error);
  return result.output;
}

// `Punch(steps)` starts the left fighter's punch, and `Report()` prints what of it is playing.
constexpr const char* kPunch = R"(
  local arena = require 'arena'
  local function Steps(count) for _ = 1, count do arena.Step() end end
  local function Punch(steps)
    Steps(1)
    arena.fighters[1].animators:Play('Punch', 0, 0)
    Steps(steps)
  end
  local function Report()
    local left = arena.fighters[1]
    local glow = left.body.sceneObject:GetComponentInChildren(XEffectComponent)
    local shout = left.body.sceneObject:GetComponentInChildren(XAudioComponent)
    print(('speed %g, glow on %s, %s'):format(left.animators.speed, glow and glow.transform.parent.name or 'nothing',
                                              shout and shout.audioSource.isPlaying and 'shouting' or 'silent'))
  end)";

// Punch(6) takes seven arena steps, one before the punch and six after, and the steps that follow
// the hit must not print a second one. The hit point 0.349999994 is 0.35 as a float, the middle of
// an overlap from 0.3 to 0.4.
TEST(FightTest, APunchWarnsHitsOnceFreezesGlowsAndShouts) {
  Arena arena(kPunch + std::string(R"(
    main = arena.Play(1.2, function(left)
      Punch(6)
      Report()
      for _ = 1, 3 do coroutine.yield() end
    end))"));
  // The attack begins with the hand at (0.25, 1), and the hurt box starts at x = 0.3.
  EXPECT_EQ(OutputOf(arena.Play({"--frames", "500"})),
            "3 2 warned true\n"
            "5 1 hit 2 0.349999994 1\n"
            "5 2 warned false\n"
            "speed 0, glow on RightHand, shouting\n");
  // Report only tells that the effect component is there. The pixel shows that it was drawn as
  // well.
  EXPECT_EQ(arena.GetScreenshot().At(171, 45), velto::Color32(255, 128, 0));
}

// Replays the punch or goes to another state, both from the middle, and only then moves the rival
// into reach. A hit after that means that the attack was still alive.
TEST(FightTest, LeavingThePunchEndsItsEffectSoundAndAttack) {
  const auto punchThen = [](const std::string& move) {
    // The parentheses make the middle part a std::string first, since two character pointers can't
    // be added. Its leading space keeps `local` apart from the `end` that closes kPunch.
    Arena arena(kPunch + (" local move = '" + move + "'") + R"(
      main = arena.Play(3, function(left, right)
        Punch(6)
        left.animators:Play(move, 0, 0.5)
        Steps(1)
        Report()
        right.x = -0.7 -- into reach of the hand, raised or not
        right.body:SetNextMovePos(Vector3(right.x, 0, 0), false, true)
        Steps(1)
      end))");
    return OutputOf(arena.Play({"--frames", "500"}));
  };
  EXPECT_THAT(punchThen("Punch"),
              testing::AllOf(HasSubstr("glow on RightHand, shouting"), HasSubstr("1 hit 2")));
  // The whole output is compared, so a hit line or a warning would fail this too.
  EXPECT_EQ(punchThen("Idle"), "speed 1, glow on nothing, silent\n");
}

// The peers differ in quality level, visibility, camera mask, player side and the number given to
// replay. None of these may leak into the battle's result.
TEST(FightTest, TwoUnlikePeersReplayOneFightBitForBit) {
  Arena fast(R"(main = require 'replay'(45, function(left)
                  Velto.QualitySettings.SetQualityLevel(#Velto.QualitySettings.names - 1)
                  left.body:SetPlayer(true)
                end))");
  Arena slow(R"(main = require 'replay'(7, function(left, right)
                  Velto.QualitySettings.SetQualityLevel(0)
                  Velto.Camera.main.cullingMask = 0
                  left.body.isVisible, right.body.isVisible = false, false
                  right.body:SetPlayer(true)
                end))");
  const std::vector<std::string> options = {"--frames", "9000", "--size=32x18"};
  // Both are started before either is waited for, so they run side by side.
  const auto first = fast.Start(options);
  const auto second = slow.Start(options);
  const std::string log = OutputOf(first->Wait());
  // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole logs.
  EXPECT_TRUE(log == OutputOf(second->Wait()));

  // Equal logs prove little if nothing happened, so the fight must contain each of these events
  // and get as far as step 2000.
  for (const char* event : {" pushed ", " warned true", " hit ", " grab 1 ", " grab 2 ", " shot ",
                            " spent ", "\n2000 "}) {
    EXPECT_NE(log.find(event), std::string::npos) << event;
  }
  // Every compiler and machine must get this. It changes with the arena or the battle's rules.
  EXPECT_EQ(crc32_z(0, reinterpret_cast<const Bytef*>(log.data()), log.size()), 3386626089u);
}

}  // namespace
