/*
 * Runs a movie as a modal loop. Each step takes input, applies the controls, draws, waits out the
 * rest of a sixtieth of a second, then moves the mixer and `time_` on by the time that passed.
 * Picture and progress follow `time_`, while the voice runs beside it and is brought in line by
 * `SetPaused` and `Seek`.
 */
#include "velto/device/MoviePlayer.h"

#include <algorithm>
#include <thread>

#include "velto/audio/Mixer.h"
#include "velto/device/InputHub.h"
#include "velto/device/Screen.h"
#include "velto/scene/Application.h"

namespace velto {
namespace {

constexpr double kStepSeconds = 1.0 / 60;

// Needs the key both held and changed in this step, so holding Space toggles the pause once and
// not at every step.
bool IsDown(const InputState& input, KeyCode key) {
  return (input.held & input.changed)[static_cast<std::size_t>(key)];
}

bool IsDown(const InputState& input, GamepadButton button) {
  return input.pad.held[static_cast<std::size_t>(button)];
}

const Touch* FindNewTouch(const InputState& input) {
  const auto touch = std::ranges::find(input.touches, TouchPhase::Began, &Touch::phase);
  return touch == input.touches.end() ? nullptr : &*touch;
}

}  // namespace

MoviePlayer::MoviePlayer(ByteView file, Color background, MovieControls controls,
                         MovieScaling scaling)
    : controls_(controls), video_(file) {
  // A movie whose sound cannot be decoded plays silently: `sound_` and `voice_` stay empty, and
  // their users check for that.
  if (const std::optional<Sound> sound = Sound::Decode(file)) {
    sound_ = std::make_shared<SoundBuffer>(*sound);
  }
  // With no drawing context there is no screen, yet `Show` still advances the video, so `Play`
  // ends at the usual time.
  if (!Window::EnsureContext()) return;
  screen_.emplace(background, controls, scaling);
  screen_->SetPicture(video_.GetPicture());
}

void MoviePlayer::Play() {
  const Mixer::Intermission intermission;
  Show();
  if (sound_) voice_.emplace(sound_, Voice::Settings{.playsInIntermission = true});
  // Taken after the first picture is shown, so the time spent preparing it does not count as movie
  // time.
  stepStart_ = Clock::now();
  while (!video_.HasEnded(time_) && !Application::IsQuitting()) {
    InputHub::Get().StepModal(input_);
    if (IsCancelled()) return;
    UseControls();
    Show();
    const double seconds = WaitForNextStep();
    Mixer::Advance(seconds);
    if (!paused_) time_ += seconds;
  }
}

bool MoviePlayer::IsCancelled() const {
  const InputState& input = input_.GetState();
  if (controls_ == MovieControls::Hidden) return false;
  if (IsDown(input, KeyCode::Escape) || IsDown(input, GamepadButton::Start)) return true;
  return controls_ == MovieControls::CancelOnTouch && FindNewTouch(input);
}

void MoviePlayer::UseControls() {
  if (controls_ != MovieControls::Full && controls_ != MovieControls::Minimal) return;
  const InputState& input = input_.GetState();
  if (const Touch* touch = FindNewTouch(input)) {
    // The position becomes a share of the screen. With full controls a touch at x 0.525, y 0.04
    // gives progress 0.5 and seeks to the middle; one at x 0.04 gives a negative progress and
    // toggles the pause, as does a touch above the bar.
    const Vector2 place = touch->position / Screen::GetSize();
    const float progress = MovieScreen::ProgressAt(place.x);
    if (controls_ == MovieControls::Full && place.y < MovieScreen::kBarHeight && progress >= 0) {
      Seek(static_cast<double>(progress) * video_.GetLength());
    } else {
      SetPaused(!paused_);
    }
  }
  if (IsDown(input, KeyCode::Space)) SetPaused(!paused_);

  // A paused movie never reaches its end, so the pause is lifted when no window, replay or waiting
  // input could lift it.
  const bool canBeResumed = Window::IsVisible() ||
                            InputHub::Get().GetReplay().HasAnyLeftForModal() || input_.HasWaiting();
  if (paused_ && !canBeResumed) SetPaused(false);
}

void MoviePlayer::SetPaused(bool paused) {
  paused_ = paused;
  if (voice_) voice_->SetPaused(paused);
}

void MoviePlayer::Seek(double time) {
  time_ = time;
  video_.Seek(time);
  if (!sound_) return;
  // The voice is replaced by one that starts at the new time, so the pause has to be set on it
  // again.
  voice_.emplace(sound_, Voice::Settings{.playsInIntermission = true}, static_cast<float>(time));
  voice_->SetPaused(paused_);
}

void MoviePlayer::Show() {
  const bool isNew = video_.AdvanceTo(time_);
  if (!screen_) return;
  if (isNew) screen_->SetPicture(video_.GetPicture());
  // The lower bound on the length avoids dividing by zero for an empty movie.
  screen_->Show(static_cast<float>(time_ / std::max(video_.GetLength(), kStepSeconds)), paused_);
}

double MoviePlayer::WaitForNextStep() {
  // With nobody watching, a fixed step neither sleeps nor measures, so the times are the same in
  // each run.
  if (Application::GetOptions().fixedStep && !Window::IsVisible()) return kStepSeconds;
  using Seconds = std::chrono::duration<double>;
  // A late step does not sleep, and its real length is returned: after 50 ms the movie moves on by
  // 0.05 s and so keeps up with the clock.
  std::this_thread::sleep_until(stepStart_ + Seconds(kStepSeconds));
  const Clock::time_point now = Clock::now();
  return Seconds(now - std::exchange(stepStart_, now)).count();
}

}  // namespace velto
