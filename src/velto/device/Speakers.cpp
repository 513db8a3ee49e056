/*
 * Opens the default audio output, passes each buffer it asks for to the source as floats, and on
 * destruction undoes the steps that succeeded.
 */
#include "velto/device/Speakers.h"

#include <SDL.h>

#include "velto/core/Log.h"

namespace velto {
namespace {

constexpr Uint16 kSamplesPerRequest = 512;

}  // namespace

Speakers::Speakers(int frequency, Source source)
    : source_(std::move(source)), started_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
  SDL_AudioSpec wanted{};
  wanted.freq = frequency;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = kSamplesPerRequest;
  // SDL uses this address from its own thread, so the device must be closed before source_ goes.
  wanted.userdata = &source_;
  wanted.callback = [](void* context, Uint8* buffer, int size) {
    // The size is in bytes: 4096 of them make 1024 floats.
    const std::span samples(reinterpret_cast<float*>(buffer), size / sizeof(float));
    Guarded([&] { (*static_cast<Source*>(context))(samples); });
  };
  if (started_) device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (IsOpen()) {
    SDL_PauseAudioDevice(device_, 0);
  } else {
    Log::Warning("Running on without sound ({0})", SDL_GetError());
  }
}

Speakers::~Speakers() {
  if (IsOpen()) SDL_CloseAudioDevice(device_);
  if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace velto
