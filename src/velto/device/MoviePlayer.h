#pragma once

#include <chrono>
#include <optional>

#include "velto/audio/Voice.h"
#include "velto/device/InputView.h"
#include "velto/device/MovieScreen.h"

namespace velto {

// Plays one movie in a loop of its own, while the game and its sounds stand still.
class MoviePlayer {
 public:
  // The file must stay in memory meanwhile. Damage is an Error, here or during Play.
  MoviePlayer(ByteView file, Color background, MovieControls controls, MovieScaling scaling);

  void Play();

 private:
  using Clock = std::chrono::steady_clock;

  bool IsCancelled() const;
  void UseControls();
  void SetPaused(bool paused);
  void Seek(double time);
  void Show();
  double WaitForNextStep();

  MovieControls controls_;
  Video video_;
  std::shared_ptr<SoundBuffer> sound_;
  std::optional<Voice> voice_;
  std::optional<MovieScreen> screen_;
  InputView input_;
  Clock::time_point stepStart_;
  double time_ = 0;
  bool paused_ = false;
};

}  // namespace velto
