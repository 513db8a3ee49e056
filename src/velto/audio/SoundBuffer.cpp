/*
 * Uploads interleaved stereo samples to an OpenAL buffer; the constructor calls GetDevice first,
 * which opens the mixer if needed, and the destructor skips a buffer whose device has gone.
 */
#include "velto/audio/SoundBuffer.h"

#include <AL/al.h>

namespace velto {

SoundBuffer::SoundBuffer(const Sound& sound)
    : device_(Mixer::GetDevice()),
      sampleCount_(static_cast<int>(sound.samples.size() / 2)),
      frequency_(sound.frequency),
      isMono_(sound.isMono) {
  alGenBuffers(1, &name_);
  alBufferData(name_, AL_FORMAT_STEREO16, sound.samples.data(),
               static_cast<ALsizei>(sound.samples.size() * sizeof(std::int16_t)), frequency_);
}

SoundBuffer::~SoundBuffer() {
  if (!IsLost()) alDeleteBuffers(1, &name_);
}

}  // namespace velto
