/*
 * Offers the mixer's volume, pause and captured output as static members. No state is kept here,
 * so a change applies to the whole mix, whichever listeners exist.
 */
#include "velto/audio/AudioListener.h"

#include "velto/audio/Mixer.h"
#include "velto/core/Math.h"

namespace velto {

void AudioListener::Describe(Class<AudioListener>& c) {
  c.Base<Behaviour>()
      .Doc("The player's ears. Sounds are heard with or without one in the scene.")
      .StaticProperty("volume", &GetVolume, &SetVolume)
      .StaticProperty("pause", &IsPaused, &SetPaused)
      .StaticProperty("outputSampleRate", [] { return Mixer::kFrequency; })
      .StaticMethod("GetOutputData(count, channel)", &GetOutputData)
      .Doc("The newest samples of the mix, up to ten seconds. Channel 0 is the left, 1 the right.");
}

float AudioListener::GetVolume() { return Mixer::GetVolume(); }
// Values outside of 0 to 1 are clamped, so 1.5 sets 1.
void AudioListener::SetVolume(float volume) { Mixer::SetVolume(Clamp01(volume)); }
bool AudioListener::IsPaused() { return Mixer::IsPaused(); }
void AudioListener::SetPaused(bool paused) { Mixer::SetPaused(paused); }

// Both arguments reach the mixer unchanged, so their limits are its concern.
std::vector<float> AudioListener::GetOutputData(int count, int channel) {
  return Mixer::ReadCaptured(count, channel);
}

}  // namespace velto
