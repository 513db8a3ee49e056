/*
 * Plays generated sounds through Lua scripts and measures the mix that comes out. SetUp leaves the
 * globals Listener, load and source behind, and the tests drive them with Run, advance time with
 * Frames and then look back over the last stretch of sound with MeasureMix. Time is therefore
 * counted in frames of a thirtieth of a second, and a measurement has to cover just the frames of
 * interest.
 */
#include "support/LuaTest.h"
#include "support/TestFiles.h"
#include "support/TestMedia.h"
#include "velto/audio/Mixer.h"

using namespace velto;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr float kFrame = 1 / 30.0f;

class AudioTest : public LuaTest {
 protected:
  void SetUp() override {
    LuaTest::SetUp();
    // The file has to be there before the script below loads it as "tone".
    AddResources({{"tone.wav", MakeSoundFile("wav")}});
    Run(R"(
      Listener = Velto.AudioListener
      function load(path) return Velto.Resources.Load(path, Velto.AudioClip) end
      source = Velto.SceneObject("Speaker"):AddComponent(Velto.AudioSource)
      source.clip = load("tone")
    )");
  }

  // Of the last of a few frames, since a change of volume fades in.
  float PeakAfter(std::string_view code) {
    Run(code);
    // The first frame takes up the fade, and the measurement covers the second alone.
    Frames(2);
    return MeasureMix(kFrame).peak;
  }
};

TEST_F(AudioTest, EachFormatPlaysAtItsOwnPitchLengthAndLoudnessOnBothSides) {
  // The sample rates differ on purpose: a clip played without converting its rate would miss 300
  // Hz and half a second.
  for (const auto& [format, sampleRate] :
       {std::pair{"wav", 8000}, {"ogg", 48'000}, {"mp3", 44'100}}) {
    SCOPED_TRACE(format);
    AddResources({{Format("{0}/a.{0}", format), MakeSoundFile(format, {300, 0.5f, sampleRate})}});
    Run(Format("source.clip = load('{0}/a'); source:Play()", format));
    EXPECT_NEAR(Eval<float>("source.clip.length"), 0.5, 0.03);
    // After 14 frames, 0.467 s, the half-second sound must still play; after 17 frames, 0.567 s,
    // it must be over.
    Frames(14);
    EXPECT_TRUE(Eval<bool>("source.isPlaying"));
    Frames(3);
    EXPECT_FALSE(Eval<bool>("source.isPlaying"));
    for (int channel : {0, 1}) {
      // Looks back over all 17 frames, so that the whole sound lies within the measurement.
      const MixMeasure mix = MeasureMix(17 * kFrame, channel);
      EXPECT_NEAR(mix.audibleSeconds, 0.5, 0.02);
      EXPECT_NEAR(mix.hertz, 300, 6);
      EXPECT_NEAR(mix.peak, TestTone::kAmplitude, 0.04);
    }
  }
}

TEST_F(AudioTest, VolumesMultiplyAndSilenceIsSilent) {
  // The steps build on each other, so their order matters. The tone peaks at 0.5; source volume
  // 0.5 and listener volume 0.8 bring it to 0.2. The two one-shots start together and add up: 0.5
  // * 0.2 + 0.2 = 0.3. A time scale of 0 stays set from its step on and must not silence anything.
  const std::pair<const char*, float> steps[] = {
      {"source.loop = true; source:Play()", 0.5f},
      {"source.volume = 0.5", 0.25f},
      {"Listener.volume = 0.8", 0.2f},
      {"source.mute = true", 0},
      {"source.mute = false; Velto.Time.timeScale = 0", 0.2f},
      {"Listener.pause = true", 0},
      {"Listener.pause = false", 0.2f},
      {"source.enabled = false", 0},
      {"source.enabled = true", 0.2f},
      {"source:Stop()", 0},
      {"source:PlayOneShot(source.clip, 0.5); source:PlayOneShot(source.clip)", 0.3f},
      {"Velto.Object.Destroy(source)", 0},
  };
  for (const auto& [code, peak] : steps) EXPECT_NEAR(PeakAfter(code), peak, 0.002) << code;
}

TEST_F(AudioTest, PitchDelayAndLoopShapeTheSoundInTime) {
  Run("source.pitch = 2; source:PlayDelayed(0.2)");
  Frames(30);
  // Covers the full second of 30 frames: 0.2 s of delay, which pitch does not shorten, 0.5 s of
  // sound, as double pitch halves the one-second tone, and 0.3 s of silence.
  const MixMeasure mix = MeasureMix(1);
  EXPECT_NEAR(mix.hertz, 880, 5);
  EXPECT_NEAR(mix.audibleSeconds, 0.5, 0.002);
  EXPECT_NEAR(mix.silentEnd, 0.3, 0.002);

  Run("source.loop = true; source:Play()");
  Frames(60);
  // At double pitch a round lasts 0.5 s, so two seconds hold four rounds, and a gap between them
  // would shorten the audible time.
  EXPECT_NEAR(MeasureMix(2).audibleSeconds, 2, 0.002);
  Run("source.loop = false");
  // The round under way may finish, which takes at most 0.5 s or 15 frames; one more frame sees it
  // stopped.
  Frames(16);
  EXPECT_FALSE(Eval<bool>("source.isPlaying"));
}

TEST_F(AudioTest, APausedSourceKeepsItsPlace) {
  Run("source.time = 0.5; source:Play()");
  Frames(3);
  EXPECT_EQ(PeakAfter("source:Pause()"), 0);
  // Three frames from 0.5 s lead to 0.6 s, and the two paused frames in PeakAfter must not add to
  // it. That leaves 0.4 s of the tone to hear.
  Run("assert(not source.isPlaying); expectNear(source.time, 0.6, 0.001); source:Play()");
  Frames(15);
  EXPECT_NEAR(MeasureMix(0.5f).audibleSeconds, 0.4, 0.002);
}

TEST_F(AudioTest, ScriptsReadTheMixThroughTheListener) {
  // The samples alternate between the two channels, so one side is steadily 0.25 and the other
  // -0.5, and it does not matter which moment is read. Channels count from 0, but the Lua tables
  // from 1.
  Run(R"(
    source.clip = Velto.AudioClip.Create("steady", {0.25, -0.5, 0.25, -0.5}, 2, 48000)
    source.loop = true
    source:Play()
  )");
  Frames();
  Run(R"(
    expectNear(Listener.GetOutputData(2, 0)[2], 0.25, 0.001)
    expectNear(Listener.GetOutputData(2, 1)[1], -0.5, 0.001)
    expectError("samples", Listener.GetOutputData, 2e9, 0)
    expectError("channels", Listener.GetOutputData, 1, 2)
  )");
}

TEST_F(AudioTest, VoicesRunOutQuietlyAndComeBack) {
  Run(Format("for i = 1, {0} do source:PlayOneShot(source.clip) end", 2 * Mixer::kMaxVoices));
  // Half of the sounds find no voice, and the sum of the others is held at full scale, exactly 1.
  EXPECT_EQ(PeakAfter(""), 1);
  // With the two frames in PeakAfter this is longer than the one-second tone, so the voices are
  // free again.
  Frames(30);
  EXPECT_NEAR(PeakAfter("source:Play()"), TestTone::kAmplitude, 0.002);
}

TEST_F(AudioTest, ADamagedFileGivesOneErrorAndNoClip) {
  // The last file is a playlist that names tone.wav, which exists; it must be refused and not
  // followed.
  const FileSet files = {{"empty.wav", ""},
                         {"words.mp3", std::string(5000, 'x')},
                         {"header.wav", MakeSoundFile("wav").substr(0, 30)},
                         {"cut.ogg", MakeSoundFile("ogg").substr(0, 200)},
                         {"list.ogg", "ffconcat version 1.0\nfile tone.wav\n"}};
  AddResources(files);
  for (const auto& [name, content] : files) {
    EXPECT_TRUE(Eval<bool>(Format("load('{0}') == nil", name.substr(0, name.find('.')))));
    // One error, and it names the file.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(name)));
  }
}

TEST_F(AudioTest, AClipThatIsStillHeldDoesNotKeepTheDeviceOpen) {
  EXPECT_GT(PeakAfter("source:Play()"), 0.3);
  // A weak pointer, so that the test itself does not keep the device open.
  const std::weak_ptr<Mixer::Device> device = Mixer::GetDevice();
  Mixer::Close();
  EXPECT_TRUE(device.expired());
  EXPECT_FALSE(Eval<bool>("source.isPlaying"));

  // The next device gives out the same names, which the old clip must neither play nor delete.
  AddResources({{"next.wav", MakeSoundFile("wav")}});
  // The source still holds the clip of the closed device, so playing it gives silence. The new
  // clip is loaded first, so that it already has its name on the new device.
  EXPECT_EQ(PeakAfter("nextClip = load('next'); source:Play()"), 0);
  EXPECT_GT(PeakAfter("Velto.Object.DestroyImmediate(source.clip); source:PlayOneShot(nextClip)"),
            0.3);
}

}  // namespace
