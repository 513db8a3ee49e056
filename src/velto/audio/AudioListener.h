#pragma once

#include <vector>

#include "velto/scene/Component.h"

namespace velto {

// The player's ears. Sounds are two-dimensional, so they are heard with or without this component
// in the scene; what matters is its static members.
class AudioListener final : public Behaviour {
 public:
  static void Describe(Class<AudioListener>& c);

  // 0 to 1, for everything that is heard.
  static float GetVolume();
  static void SetVolume(float volume);

  // Holds every sound where it is.
  static bool IsPaused();
  static void SetPaused(bool paused);

  // The newest samples of the mix, oldest first; channel 0 is the left, 1 the right.
  static std::vector<float> GetOutputData(int count, int channel);
};

}  // namespace velto
