/*
 * Plays a one-second movie inside the engine and checks its sound, its timing, its input and the
 * last picture it leaves in the window. PlayFullScreenMovie returns when the movie is over, so
 * input during it has to come from the replay section named after the movie. Start builds that
 * replay and the package with the test media, and must run before Play. Afterwards MeasureMix
 * judges what was heard and ColorAt what was drawn.
 */
#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include "support/LogCapture.h"
#include "support/TestFiles.h"
#include "support/TestMedia.h"
#include "velto/Engine.h"
#include "velto/audio/AudioSource.h"
#include "velto/device/Handheld.h"
#include "velto/device/Input.h"
#include "velto/scene/SceneObject.h"
#include "velto/scene/Time.h"

using namespace velto;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr Color32 kRed(255, 0, 0);
constexpr Color32 kGreen(0, 255, 0);

// One letter for the colour at a place of the window.
char ColorAt(int x, int y) {
  // Reads from the window itself, with Y counted from the bottom. Red adds 4, green 2 and blue 1
  // to the index, so pure green picks 'g' at 2 and white picks 'w' at 7.
  Color32 c;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &c);
  return "kbgcrmyw"[(c.r > 128) * 4 + (c.g > 128) * 2 + (c.b > 128)];
}

class MovieTest : public testing::Test {
 protected:
  // The movie is red for half a second, and then green for as long.
  void Start(const std::string& eventsInMovie = {}, bool fixedStep = true) {
    engine_.reset();
    folder_.Write({{"input.txt", "@movie/a.mp4\n" + eventsInMovie}});
    // One file stops halfway, and another is a WAV under a movie's name, so both exist but cannot
    // play as movies.
    const FileSet package = {{"assets/movie/a.mp4", movie_},
                             {"assets/cut.mp4", movie_.substr(0, movie_.size() / 2)},
                             {"assets/sound.mp4", MakeSoundFile("wav")}};
    engine_.emplace(EngineOptions{.fixedStep = fixedStep,
                                  .width = 256,
                                  .height = 128,
                                  .inputFile = folder_.PathOf("input.txt"),
                                  .package = folder_.WriteZip("game.zip", package)});
  }

  static void Play(MovieControls controls, MovieScaling scaling = MovieScaling::Stretch) {
    EXPECT_TRUE(Handheld::PlayFullScreenMovie("movie/a.mp4", Color::Blue(), controls, scaling));
  }

  const std::string movie_ = MakeMovieFile({kRed, kGreen});
  TemporaryFolder folder_;
  std::optional<Engine> engine_;
};

TEST_F(MovieTest, ItsSoundPlaysAtTheRightSpeedWhileTheGamesOwnWaits) {
  Start();
  auto& music = SceneObject::Create("Music").AddComponent<AudioSource>();
  music.SetClip(AudioClip::Decode(AsBytes(MakeSoundFile("wav", {.hertz = 1000}))).Get());
  music.Play();
  Play(MovieControls::Hidden);
  const MixMeasure mix = MeasureMix(2);
  EXPECT_NEAR(mix.audibleSeconds, 1, 0.03);
  // The movie sounds at 440 and the music at 1000, so this also shows that the music is not in the
  // mix.
  EXPECT_NEAR(mix.hertz, 440, 10);
  EXPECT_LT(mix.silentEnd, 0.05);

  engine_->Step();
  // One frame of a thirtieth of a second is all the music has played: it stood still during the
  // movie.
  EXPECT_NEAR(music.GetTime(), 1 / 30.0, 0.001);
}

TEST_F(MovieTest, WithoutAFixedStepItTakesItsRealTimeWhichTheGameDoesNotCount) {
  Start({}, false);
  const double start = Time::GetRealtimeSinceStartup();
  engine_->Run([] {
    if (Time::GetFrameCount() == 1) Play(MovieControls::Hidden);
    return Time::GetFrameCount() == 2;
  });
  // The movie's second has to come on top of the frame time. If the game counted it, the delta
  // would include that second and the sum would exceed the time that passed.
  EXPECT_GE(Time::GetRealtimeSinceStartup() - start, 1 + double{Time::GetUnscaledDeltaTime()});
}

TEST_F(MovieTest, ControlsDecideWhatInputDoes) {
  using enum MovieControls;
  const struct {
    MovieControls controls;
    const char* events;
    float seconds;
    char lastColor;
  } cases[] = {
      {CancelOnTouch, "25 tap 100 100", 0.4f, 'r'},
      {CancelOnTouch, "37 tap 100 100", 0.6f, 'g'},
      {Hidden, "13 tap 100 100\n20 key press Escape", 1, 'g'},
      {Minimal, "13 tap 100 100\n43 tap 100 2", 1.5f, 'g'},
      {Full, "13 tap 100 100", 1, 'g'},  // nobody is left to end the pause
      {Full, "13 key press Escape", 0.2f, 'r'},
      {Full, "13 tap 202 2", 0.4f, 'g'},                      // on to 0.8 s
      {Full, "49 tap 21 2\n55 key press Escape", 0.9f, 'r'},  // back to the start
  };
  for (const auto& [controls, events, seconds, lastColor] : cases) {
    SCOPED_TRACE(events);
    Start(events);
    Play(controls);
    EXPECT_NEAR(MeasureMix(3).audibleSeconds, seconds, 0.04);
    EXPECT_EQ(ColorAt(128, 100), lastColor);
    engine_->Step();
    EXPECT_FALSE(Input::IsAnyKeyHeld()) << "the game must not see the movie's input";
  }
}

TEST_F(MovieTest, ScalingPlacesThePictureUprightOnTheBackground) {
  using enum MovieScaling;
  Start();
  for (const auto& [scaling, expected] :
       {std::pair{None, "bbbgw"}, {Fit, "bbggw"}, {Fill, "ggggw"}, {Stretch, "ggggw"}}) {
    Play(MovieControls::Hidden, scaling);
    // The points are the top left corner, one just outside and one just inside a centred square,
    // and two near the middle. Fit shows the background at the first two only. The white mark
    // below the middle would be missed if the picture were upside down.
    const std::string colors = {ColorAt(2, 125), ColorAt(60, 80), ColorAt(70, 125),
                                ColorAt(128, 80), ColorAt(128, 48)};
    EXPECT_EQ(colors, expected) << NameOf(scaling);
  }
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(MovieTest, AMissingOneIsSkippedAndADamagedOneIsOneError) {
  Start();
  LogCapture log;
  // Returns false without an error; one logged here would spoil the exact match in the loop below.
  EXPECT_FALSE(Handheld::PlayFullScreenMovie("movie/none.mp4"));
  for (const char* name : {"cut.mp4", "sound.mp4"}) {
    EXPECT_FALSE(Handheld::PlayFullScreenMovie(name));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(name)));
  }
}

}  // namespace
