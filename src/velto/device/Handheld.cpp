/*
 * Plays full-screen movies and passes vibration on to the input hub. A movie blocks its caller,
 * and the real time it takes is added up until TakeMovieSeconds collects it.
 */
#include "velto/device/Handheld.h"

#include "velto/assets/Package.h"
#include "velto/core/Files.h"
#include "velto/core/Log.h"
#include "velto/device/Input.h"
#include "velto/device/InputHub.h"
#include "velto/device/MoviePlayer.h"
#include "velto/scene/Time.h"

namespace velto {
namespace {

// A focus or pause hook may ask for a movie during one.
bool playingMovie = false;
double movieSeconds = 0;

// Local addresses and paths from the root are read as they are; others are looked up in the
// streaming folder. Without such a folder the movie counts as missing.
std::optional<Bytes> ReadMovie(const std::string& path) {
  if (path.starts_with('/') || Package::IsLocalAddress(path)) return Package::Read(path);
  const std::string folder = Package::GetStreamingPath();
  return folder.empty() ? std::nullopt : Package::Read(JoinPath(folder, path));
}

}  // namespace

bool Handheld::PlayFullScreenMovie(const std::string& path, Color background,
                                   MovieControls controls, MovieScaling scaling) {
  Require(!playingMovie, "A movie is playing already");
  const std::optional<Bytes> file = ReadMovie(path);
  if (!file) {
    Log::Warning("Skipping the movie {0}: there is no such file", path);
    return false;
  }

  playingMovie = true;
  const double start = Time::GetRealtimeSinceStartup();
  bool played = true;
  // Catching the error here makes sure that the flag is cleared and the time counted for a damaged
  // movie too.
  try {
    MoviePlayer player(*file, background, controls, scaling);
    // Reached only once the player has accepted the file.
    Input::NoteMoment(path);
    player.Play();
  } catch (const std::exception& error) {
    Log::Error("Cannot play the movie {0}: {1}", path, error.what());
    played = false;
  }
  playingMovie = false;
  movieSeconds += Time::GetRealtimeSinceStartup() - start;
  return played;
}

// Zeroes the sum as it is read, so no second is handed out twice.
float Handheld::TakeMovieSeconds() { return static_cast<float>(std::exchange(movieSeconds, 0)); }

void Handheld::Vibrate() { InputHub::Get().Vibrate(); }

int Handheld::GetVibrationCount() { return InputHub::Get().GetVibrationCount(); }

}  // namespace velto
