/*
 * Plays sounds from Lua scripts and checks what reaches the mix, what the callbacks print, which
 * errors are logged and how many instances remain. The fixture adds sound files and JSON templates
 * as resources, then defines Lua globals that the tests' own script chunks share: sounds is the
 * parent of the manager's instances, and say makes a callback that prints its text and the sound's
 * id. Time is counted in frames of a thirtieth of a second, so a test steps frames, measures one
 * frame's length of the mix and compares.
 */
#include "audio/XAudioComponent.h"
#include "audio/XAudioManager.h"
#include "support/TestMedia.h"
#include "velto/ui/UITest.h"

using namespace velto;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr float kFrame = 1 / 30.0f;
constexpr float kDefaultLevel = 0.8f;

std::string Sound(std::string_view fields) {
  return R"({"components": [{"class": "XAudio", )" + std::string(fields) + "}]}";
}

// "long" lasts a second, "short" six frames.
class SoundTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    AddResources({
        {"clips/long.wav", MakeSoundFile("wav")},
        {"clips/short.wav", MakeSoundFile("wav", {880, 0.2f})},
        {"long.template", Sound(R"("volumeLevel": "UI", "clips": [{"clip": "clips/long"}])")},
        {"short.template", Sound(R"("clips": [{"clip": "clips/short"}])")},
        {"stays.template", Sound(R"("autoDeactive": false, "clips": [{"clip": "clips/short"}])")},
        {"loop.template", Sound(R"("delaySecond": 0.5, "loop": true, "playSecond": 1,
                                   "clips": [{"clip": "clips/short"}])")},
        {"voices.template", Sound(R"("autoPlay": false, "clips": [
            {"clip": "clips/short", "weight": -5}, {"weight": 100},
            {"clip": "clips/short", "category": "MaleHeavy", "weight": 3}, {"clip": "clips/long"}])")},
        {"mute.template", "{}"},
        {"button.template", R"({"components": [{"class": "Image"}, {"class": "Button"},
                                               {"class": "UISound", "soundDefine": "long"}]})"},
        {"toggle.template", R"({"components": [{"class": "Toggle", "isOn": false},
            {"class": "UISound", "soundDefine": "on", "soundDefine2": "off"}]})"},
        {"panel.template", R"({"components": [{"class": "Button"},
            {"class": "UISound", "soundDefine": "shown", "autoPlay": true}]})"},
    });
    Run(R"(
      sounds = Velto.SceneObject("Sounds").transform
      XAudioManager.Instance.objectContainer = sounds
      Play, Register = XAudioManager.Play, XAudioManager.RegisterConfig
      Register(1, "long", "long", false)
      function say(text) return function(id) print(text .. " " .. id) end end
      function spawn(path) return Velto.Object.Instantiate(Velto.Resources.Load(path, Velto.SceneObject)) end)");
  }

  // Mute, volume and levels are static and would carry over into the next test, so they are put
  // back whatever the test did.
  void TearDown() override {
    XAudioManager::Initialize();
    XAudioComponent::globalMute = false;
    XAudioComponent::globalVolume = 1;
    XAudioComponent::SetVolumeLevelValue(XAudioComponent::VolumeLevel::UI, kDefaultLevel);
    UITest::TearDown();
  }

  float PeakAfter(int frames) {
    Frames(frames);
    return MeasureMix(kFrame).peak;
  }
  int CountInstances() { return Eval<int>("sounds.childCount"); }
};

TEST_F(SoundTest, AClickIsHeardAtTheVolumeThatItsLevelHadWhenItBegan) {
  Run("spawn('button').transform:SetParent(canvas.transform, false)");
  EXPECT_EQ(PeakAfter(2), 0);
  Tap(100, 50);
  const float full = PeakAfter(5);
  EXPECT_NEAR(full, kDefaultLevel * TestTone::kAmplitude, 0.01);
  EXPECT_NEAR(MeasureMix(2 * kFrame).hertz, 440, 15);

  // Only about five of the clip's 30 frames have passed, so it still sounds when its level is
  // halved. Its peak stays at 0.8 of the amplitude; the next tap gives 0.4.
  Run("XAudioComponent.SetVolumeLevelValue(2, XAudioComponent.GetVolumeLevelValue(2) / 2)");
  EXPECT_NEAR(PeakAfter(5), full, 0.01);
  EXPECT_EQ(PeakAfter(30), 0);
  EXPECT_EQ(CountInstances(), 0);
  Tap(100, 50);
  EXPECT_NEAR(PeakAfter(5), full / 2, 0.01);
}

TEST_F(SoundTest, StoppingSilencesEveryInstanceAndEachCallsBackInTheNextFrame) {
  Run("Play(1, say 'first'); Play('long', say 'second')");
  // One play peaks at 0.8 of the tone's amplitude, so a peak above the full amplitude needs both:
  // 2 * 0.8 = 1.6.
  EXPECT_GT(PeakAfter(5), TestTone::kAmplitude);
  Run("XAudioManager.Stop(1)");
  EXPECT_THAT(TakePrints(), IsEmpty());
  Frames(1);
  EXPECT_THAT(TakePrints(), ElementsAre("first 1", "second 1"));
  EXPECT_EQ(PeakAfter(1), 0);
  EXPECT_EQ(CountInstances(), 0);
}

TEST_F(SoundTest, ACachedSoundIsReplayedWithTheNewCallbackAlsoWhenItStayedActive) {
  for (const char* path : {"short", "stays"}) {
    SCOPED_TRACE(path);
    // Clears the registration of id 2 from the round before, as an id that is taken can't be
    // registered again.
    XAudioManager::Initialize();
    Run(Format("Register(2, 'cached', '{0}', true); Play(2, say 'old')", path));
    // Fifteen frames outlast the clip's six, so the second play finds an instance that has ended.
    Frames(15);
    Run("instance = sounds:GetChild(0); Play(2, say 'new')");
    EXPECT_GT(PeakAfter(2), 0.3);
    Frames(15);
    EXPECT_THAT(TakePrints(), ElementsAre("old 2", "new 2"));
    EXPECT_TRUE(Eval<bool>("sounds.childCount == 1 and sounds:GetChild(0) == instance"));
  }
}

TEST_F(SoundTest, OverlappingPlaysOfACachedSoundAreAllHeardAndLeaveOneInstance) {
  Run("Register(2, 'cached', 'short', true); Play(2, say 'a'); Play(2, say 'b')");
  Frames(4);
  // The first two have about two of their six frames left when c joins them, and d starts in the
  // same chunk that stops the sound. Each callback must still come once and in order.
  Run("Play(2, say 'c')");
  Frames(4);
  Run("XAudioManager.Stop(2); Play(2, say 'd')");
  EXPECT_GT(PeakAfter(5), 0.3);
  Frames(15);
  EXPECT_THAT(TakePrints(), ElementsAre("a 2", "b 2", "c 2", "d 2"));
  EXPECT_EQ(CountInstances(), 1);
}

TEST_F(SoundTest, ALoopWaitsForItsDelayAndEndsAfterItsPlayTime) {
  Run("spawn('loop'):GetComponent(XAudio).finishCallback = say 'over'");
  // The delay of 0.5 s is 15 frames and the play time of 1 s another 30. So frame 14 is silent,
  // frames 18 and 44 sound, far beyond the clip's own six, and frame 50 is silent again.
  EXPECT_EQ(PeakAfter(14), 0);
  EXPECT_GT(PeakAfter(4), 0.3);
  EXPECT_GT(PeakAfter(26), 0.3);
  EXPECT_EQ(PeakAfter(6), 0);
  EXPECT_THAT(TakePrints(), ElementsAre("over 0"));
}

TEST_F(SoundTest, AMutedPlayEndsAtOnceAndStillCallsBack) {
  Run("XAudioComponent.globalMute = true; Play(1, say 'over')");
  EXPECT_EQ(PeakAfter(5), 0);
  EXPECT_THAT(TakePrints(), ElementsAre("over 1"));
}

TEST_F(SoundTest, ClipsAreDrawnByWeightAmongThoseOfTheCategory) {
  // In category 5 the short clip weighs 3 against 1 for the long one, which states no weight: 3 /
  // 4 = 0.75. The entries with a negative weight or without a clip must not be drawn. The
  // tolerance is a tenth of the share, so where the share is 0 a single short clip fails the test.
  Run(R"(
    local sound = spawn("voices"):GetComponent(XAudio)
    for category, share in pairs{[0] = 0, [5] = 0.75, [6] = 0} do
      sound:SetCategory(category)
      local shorts = 0
      for _ = 1, 1000 do
        sound:Play()
        if sound.audioSource.clip.length < 0.5 then shorts = shorts + 1 end
      end
      expectNear(shorts / 1000, share, share / 10)
    end)");
}

TEST_F(SoundTest, MistakesAreReportedAndLeaveNothingBehind) {
  // The first two calls clash by id and by name. Playing "other" and 2 must then find no config,
  // which shows that a refused registration stores neither key.
  Run(R"(
    expectError("already", Register, 1, "other", "long", false)
    expectError("already", Register, 2, "long", "long", false)
    assert(not pcall(XAudioComponent.SetVolumeLevelValue, 5, 1))
    Register(3, "absent", "absent", false)
    Register(4, "mute", "mute", true)
    for _, sound in ipairs{"other", 2, 3, 4} do Play(sound, say "never") end)");
  Frames(5);
  EXPECT_THAT(TakeErrors(), testing::IsSupersetOf({
                                HasSubstr("Can't find define(other) audio config!"),
                                HasSubstr("Can't find id(2) audio config!"),
                                HasSubstr("absent Can't Load!"),
                                HasSubstr("mute Missing XAuido Component!"),
                            }));
  EXPECT_EQ(CountInstances(), 0);
  EXPECT_THAT(TakePrints(), IsEmpty());
}

TEST_F(SoundTest, ARestartEndsPlayingAndLoadingSoundsWithoutACallback) {
  Run("Play(1, say 'playing')");
  Frames(4);
  // No frame runs between this play and the restart, so the sound is still loading when the
  // manager is cleared.
  Run("Play(1, say 'loading')");
  XAudioManager::Initialize();
  EXPECT_EQ(PeakAfter(5), 0);
  EXPECT_EQ(CountInstances(), 0);
  EXPECT_THAT(TakePrints(), IsEmpty());
}

TEST_F(SoundTest, SoundsAndTweensThatHaveEndedLeaveNoObjectBehind) {
  const auto countAfter = [&](int rounds) {
    while (rounds-- > 0) {
      // The tween holds a function that holds the tween, a cycle through Lua and C++. The local is
      // declared before it is assigned, as otherwise the functions would see a global of that
      // name.
      Run(R"(for _ = 1, 200 do
        local fade
        fade = GameTween.To(function() return fade end, 0, 1, 0.05)
        Play(2, function() return fade end)
      end)");
      Frames(12);
      GetMachine().CollectGarbage();
    }
    Frames(2);
    return CountSharedObjects();
  };
  Run("Register(2, 'short', 'short', false)");
  // Whatever is made once and kept is in the count after two rounds. One object leaked per pass
  // would add 1000 over the next five.
  const std::size_t settled = countAfter(2);
  EXPECT_EQ(countAfter(5), settled);
}

// None of these names is registered, so the log says what was asked for.
TEST_F(SoundTest, TogglesSoundBothWaysAndPanelsWheneverTheyAreShown) {
  Run("toggle, panel = spawn('toggle'):GetComponent(UI.Toggle), spawn('panel')");
  Frames(1);
  Run(R"(
    toggle.isOn = true
    toggle.isOn = false
    panel:GetComponent(UI.Button).onClick:Invoke()
    panel:SetActive(false)
    panel:SetActive(true))");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("(shown)"), HasSubstr("(on)"), HasSubstr("(off)"),
                                        HasSubstr("(shown)")));
}

}  // namespace
