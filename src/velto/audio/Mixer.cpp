/*
 * Keeps one OpenAL loopback device that renders into memory, and the list of voices that follow
 * the global pause. GetDevice opens the device on demand; then either the speakers call Mix or,
 * while none are open, Advance renders as many frames as the passed time is worth. Mix also copies
 * its output to a ring that ReadCaptured reads, with captureMutex_ between them. Voices add and
 * remove themselves, and a change of pause or intermission reaches them through UpdateVoices.
 */
#include "velto/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>

#include "velto/audio/Voice.h"
#include "velto/core/Error.h"
#include "velto/device/Speakers.h"
#include "velto/scene/Application.h"

namespace velto {

class Mixer::Device {
 public:
  Device() : device_(alcLoopbackOpenDeviceSOFT(nullptr)), captured_(2 * kCapturedSamples) {
    // The limiter would change the loudness of what is not too loud, and delay it.
    // clang-format off
    const ALCint attributes[] = {
        ALC_FREQUENCY, kFrequency,
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_STEREO_SOURCES, kMaxVoices,
        ALC_MONO_SOURCES, 0,
        ALC_HRTF_SOFT, ALC_FALSE,
        ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
        0};
    // clang-format on
    if (device_) context_ = alcCreateContext(device_, attributes);
    // The destructor does not run when the constructor throws, so the device is closed before
    // Require raises the error.
    if (device_ && !context_) alcCloseDevice(device_);
    Require(context_, "The sound mixer cannot be opened");
    alcMakeContextCurrent(context_);
  }

  ~Device() {
    // The speakers go first because their callback renders from the device.
    speakers_.reset();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

  void UseSpeakers(bool use) {
    speakers_.reset();
    if (use) speakers_.emplace(kFrequency, [this](std::span<float> samples) { Mix(samples); });
  }

  void Advance(double seconds) {
    if (speakers_ && speakers_->IsOpen()) return;
    // The remainder of the rounding carries over: 480.48 owed renders 480 and leaves 0.48, then
    // another 480.48 renders 481 and leaves -0.04. The cap is the length of the ring, which could
    // not hold more anyway.
    owedSamples_ = std::min(owedSamples_ + seconds * kFrequency, double{kCapturedSamples});
    const double count = std::max(0.0, std::round(owedSamples_));
    owedSamples_ -= count;
    scratch_.resize(2 * static_cast<std::size_t>(count));
    if (!scratch_.empty()) Mix(scratch_);
  }

  void ReadCaptured(std::span<float> samples, int channel) {
    const std::lock_guard lock(captureMutex_);
    // Adding the size of the ring keeps the unsigned index from going below zero. With captureEnd_
    // at 4 and three samples of channel 1 wanted from 960000 values, it starts at 959999 and goes
    // on to 1 and 3.
    std::size_t index = captureEnd_ + captured_.size() - 2 * samples.size() + channel;
    for (float& sample : samples)
      sample = captured_[std::exchange(index, index + 2) % captured_.size()];
  }

 private:
  void Mix(std::span<float> samples) {
    alcRenderSamplesSOFT(device_, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
    const std::lock_guard lock(captureMutex_);
    for (float& sample : samples) {
      // With the limiter off, loud voices can add up to more than full scale.
      sample = std::clamp(sample, -1.0f, 1.0f);
      captured_[captureEnd_] = sample;
      if (++captureEnd_ == captured_.size()) captureEnd_ = 0;
    }
  }

  ALCdevice* device_;
  ALCcontext* context_ = nullptr;
  std::optional<Speakers> speakers_;
  std::vector<float> scratch_;
  double owedSamples_ = 0;
  std::mutex captureMutex_;
  std::vector<float> captured_;  // a ring
  std::size_t captureEnd_ = 0;
};

namespace {

struct State {
  std::shared_ptr<Mixer::Device> device;
  float volume = 1;
  bool paused = false;
  int intermissions = 0;
};

State state;
std::vector<Voice*> voices;

// The walk goes backwards because erasing a voice shifts only those already visited.
void UpdateVoices(double seconds = 0) {
  // A voice that has ended removes itself.
  for (std::size_t i = voices.size(); i-- > 0;) voices[i]->Update(static_cast<float>(seconds));
}

}  // namespace

Mixer::Intermission::Intermission() {
  // A count rather than a flag, so overlapping intermissions hold the voices until the last one
  // ends.
  ++state.intermissions;
  UpdateVoices();
}

Mixer::Intermission::~Intermission() {
  --state.intermissions;
  UpdateVoices();
}

std::weak_ptr<Mixer::Device> Mixer::GetDevice() {
  if (state.device) return state.device;
  state.device = std::make_shared<Device>();
  state.device->UseSpeakers(!Application::GetOptions().headless);
  // A volume set before the device was open has not reached OpenAL yet.
  SetVolume(state.volume);
  return state.device;
}

// The voices end while the context still lives, since End calls OpenAL. Each End takes its voice
// off the list, which finishes the loop.
void Mixer::Close() {
  while (!voices.empty()) voices.back()->End();
  state = {};
}

void Mixer::Advance(double seconds) {
  if (!state.device) return;
  state.device->Advance(seconds);
  UpdateVoices(seconds);
}

float Mixer::GetVolume() { return state.volume; }

void Mixer::SetVolume(float volume) {
  state.volume = volume;
  if (state.device) alListenerf(AL_GAIN, volume);
}

bool Mixer::IsPaused() { return state.paused; }

void Mixer::SetPaused(bool paused) {
  state.paused = paused;
  UpdateVoices();
}

bool Mixer::IsInIntermission() { return state.intermissions > 0; }

std::vector<float> Mixer::ReadCaptured(int count, int channel) {
  Require(count >= 0 && count <= kCapturedSamples, "The mix is kept for {0} samples, not {1}",
          kCapturedSamples, count);
  Require(channel == 0 || channel == 1, "The mix has the channels 0 and 1, not {0}", channel);
  std::vector<float> samples(static_cast<std::size_t>(count));
  if (state.device) state.device->ReadCaptured(samples, channel);
  return samples;
}

void Mixer::Add(Voice& voice) { voices.push_back(&voice); }

void Mixer::Remove(Voice& voice) { std::erase(voices, &voice); }

}  // namespace velto
