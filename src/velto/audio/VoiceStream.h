#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "velto/audio/Mixer.h"

namespace velto {

// A voice that arrives as it is spoken: mono blocks queued from the main thread, played in the
// mix one after another at a gain of its own. It is silent while it waits for the next block.
class VoiceStream {
 public:
  // Raises an Error when the mixer cannot be opened.
  explicit VoiceStream(int samplesPerSecond);
  VoiceStream(const VoiceStream&) = delete;
  ~VoiceStream();

  void Queue(std::span<const std::int16_t> samples);
  void SetGain(float gain);
  // The seconds queued and not played yet.
  float GetQueuedSeconds() const;

 private:
  bool IsLost() const { return device_.expired(); }
  void Reclaim();

  std::weak_ptr<Mixer::Device> device_;
  int rate_;
  unsigned source_ = 0;
  int queuedFrames_ = 0;
};

}  // namespace velto
