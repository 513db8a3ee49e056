#pragma once

#include <memory>
#include <vector>

#include "velto/assets/Asset.h"
#include "velto/core/Bytes.h"

namespace velto {

class SoundBuffer;

// A sound, decoded whole: mono or stereo, at its own sample rate.
class AudioClip final : public Asset {
 public:
  static void Describe(Class<AudioClip>& c);

  // From the bytes of a WAV, Ogg or MP3 file. Raises an Error for damaged ones.
  static Ref<AudioClip> Decode(ByteView file);
  // From samples between -1 and 1, with the channels interleaved.
  static Ref<AudioClip> Create(std::string name, const std::vector<float>& samples, int channels,
                               int frequency);

  Ref<Object> Clone() const override;

  // In seconds.
  float GetLength() const;
  // Of one channel.
  int GetSampleCount() const;
  int GetChannels() const;
  int GetFrequency() const;

  // Null for a clip that has no sound.
  const std::shared_ptr<SoundBuffer>& GetBuffer() const { return buffer_; }

 private:
  void OnDestroyed() override;

  std::shared_ptr<SoundBuffer> buffer_;
};

}  // namespace velto
