#pragma once

#include <string>

#include "velto/core/Color.h"
#include "velto/core/Enum.h"

namespace velto {

enum class MovieControls { Full, Minimal, CancelOnTouch, Hidden };
VELTO_ENUM(MovieControls, Full, Minimal, CancelOnTouch, Hidden);

enum class MovieScaling { None, Fit, Fill, Stretch };
VELTO_ENUM(MovieScaling, None, Fit, Fill, Stretch);

// What a phone does for a game besides running it.
class Handheld {
 public:
  // Returns when the movie has ended or was cancelled, or the application is quitting; no frame
  // runs meanwhile. A relative path is one in the read-only data folder. A movie that is missing or
  // damaged is logged, and gives false.
  static bool PlayFullScreenMovie(const std::string& path, Color background = Color(0, 0, 0),
                                  MovieControls controls = MovieControls::Full,
                                  MovieScaling scaling = MovieScaling::Fit);

  // The real seconds spent in movies since the last call, which are no part of any frame.
  static float TakeMovieSeconds();

  // One short vibration, which on a desktop only a gamepad can give.
  static void Vibrate();
  // How many were asked for in this run.
  static int GetVibrationCount();
};

}  // namespace velto
