#pragma once

#include "velto/audio/SoundBuffer.h"

namespace velto {

// One playing of a sound, from its making until it ends or is destroyed. When the mixer has no
// voice to spare, it has ended at once.
class Voice {
 public:
  struct Settings {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool playsInIntermission = false;
  };

  Voice(std::shared_ptr<SoundBuffer> buffer, Settings settings, float startTime = 0,
        float delay = 0);
  Voice(const Voice&) = delete;
  ~Voice() { End(); }

  bool HasEnded() const { return source_ == 0; }
  void Apply(Settings settings);
  void SetPaused(bool paused);
  float GetTime() const;
  // A time past the sound's end ends it, unless it loops.
  void SetTime(float seconds);
  void End();

  // The mixer's call: so much time has passed, or who may play has changed.
  void Update(float seconds);

 private:
  bool IsHeld() const;

  std::shared_ptr<SoundBuffer> buffer_;
  Settings settings_;
  unsigned source_ = 0;
  float delay_;
  float startTime_ = 0;
  bool paused_ = false;
};

}  // namespace velto
