#pragma once

#include <memory>
#include <vector>

namespace velto {

class Voice;

// Mixes all voices with OpenAL, into memory. The sound device pulls the mix at its own pace;
// without one the frames do. Either way its last seconds can be read back.
class Mixer {
 public:
  static constexpr int kFrequency = 48'000;
  static constexpr int kMaxVoices = 256;
  static constexpr int kCapturedSamples = 10 * kFrequency;

  // The library's device. Closing it frees whatever has a name in it.
  class Device;

  // While one lives, the game's voices stand still.
  struct Intermission {
    Intermission();
    Intermission(const Intermission&) = delete;
    ~Intermission();
  };

  // Opens it at the first need. Raises an Error when it cannot be opened.
  static std::weak_ptr<Device> GetDevice();
  // Ends every voice, closes the device, and forgets the volume and the pause.
  static void Close();

  // Lets so much real time pass.
  static void Advance(double seconds);

  static float GetVolume();
  static void SetVolume(float volume);
  static bool IsPaused();
  static void SetPaused(bool paused);
  static bool IsInIntermission();

  // The newest samples of one channel, oldest first; silence where there were none yet.
  static std::vector<float> ReadCaptured(int count, int channel);

 private:
  friend class Voice;

  static void Add(Voice& voice);
  static void Remove(Voice& voice);
};

}  // namespace velto
