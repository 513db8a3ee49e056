#pragma once

#include "velto/audio/Mixer.h"
#include "velto/media/Sound.h"

namespace velto {

// A sound in the mixer's memory, shared by its clip and the voices that play it.
class SoundBuffer {
 public:
  explicit SoundBuffer(const Sound& sound);
  SoundBuffer(const SoundBuffer&) = delete;
  ~SoundBuffer();

  // A cache may keep a clip beyond the engine's end, but its samples go with the device.
  bool IsLost() const { return device_.expired(); }
  unsigned GetName() const { return name_; }
  int GetSampleCount() const { return sampleCount_; }
  int GetFrequency() const { return frequency_; }
  bool IsMono() const { return isMono_; }
  float GetLength() const {
    return static_cast<float>(sampleCount_) / static_cast<float>(frequency_);
  }

 private:
  std::weak_ptr<Mixer::Device> device_;
  unsigned name_ = 0;
  int sampleCount_;
  int frequency_;
  bool isMono_;
};

}  // namespace velto
