#include "velto/audio/AudioModule.h"

#include <cstdlib>

#include "velto/assets/Importer.h"
#include "velto/audio/AudioClip.h"
#include "velto/audio/Microphone.h"
#include "velto/audio/Mixer.h"
#include "velto/scene/Time.h"

namespace velto {
namespace {

Ref<Object> ImportClip(ImportContext& file) { return AudioClip::Decode(file.GetBytes()); }

}  // namespace

AudioModule::AudioModule() {
  // OpenAL only mixes for us, and would otherwise go looking for sound servers.
  setenv("ALSOFT_DRIVERS", "null", /*overwrite=*/0);
  Importer::Add<AudioClip>({".wav", ".ogg", ".mp3"}, &ImportClip);
}

AudioModule::~AudioModule() {
  Microphone::Stop();
  Mixer::Close();
}

void AudioModule::Present() { Mixer::Advance(static_cast<double>(Time::GetUnscaledDeltaTime())); }

}  // namespace velto
