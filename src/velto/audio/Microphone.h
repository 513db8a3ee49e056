#pragma once

#include <cstdint>
#include <vector>

namespace velto {

enum class MicrophoneStart {
  Started,
  AlreadyStarted,
  NoDevice,  // neither a capture device nor a file to hear
  BadRate,
  BadFile,  // the file that stands for the microphone holds no sound
};

// What the player says, as 16-bit mono samples. In a window it is the sound device's capture
// device; the player's `--microphone FILE` makes it hear that file instead, paced like the game.
// Main thread only.
class Microphone {
 public:
  static constexpr int kLowestRate = 8'000;
  static constexpr int kHighestRate = 48'000;

  static MicrophoneStart Start(int samplesPerSecond);
  static bool IsStarted();
  // What was heard since the start or the last call.
  static std::vector<std::int16_t> Take();
  static void Stop();
};

}  // namespace velto
