/*
 * Hands out 16-bit mono samples from one global source, either an OpenAL capture device or a sound
 * file paced by the clock. Start picks the source and stores it in hearing, Take forwards to it,
 * and Stop destroys it, which also closes a capture device. A configured file wins over the device
 * and is used in a headless run too. Take gives only what has come up since the call before, so a
 * caller has to keep polling.
 */
#include "velto/audio/Microphone.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cmath>
#include <memory>

#include "velto/core/Error.h"
#include "velto/core/Files.h"
#include "velto/core/Log.h"
#include "velto/media/Sound.h"
#include "velto/scene/Application.h"
#include "velto/scene/Time.h"

namespace velto {
namespace {

// What the capture device may hold between two calls.
constexpr int kCaptureSeconds = 2;

class Hearing {
 public:
  virtual ~Hearing() = default;
  virtual std::vector<std::int16_t> Take() = 0;
};

class CaptureDevice final : public Hearing {
 public:
  static std::unique_ptr<CaptureDevice> Open(int rate) {
    ALCdevice* device = alcCaptureOpenDevice(nullptr, static_cast<ALCuint>(rate), AL_FORMAT_MONO16,
                                             rate * kCaptureSeconds);
    if (!device) return nullptr;
    alcCaptureStart(device);
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<CaptureDevice>(new CaptureDevice(device));
  }

  ~CaptureDevice() override {
    alcCaptureStop(device_);
    alcCaptureCloseDevice(device_);
  }

  std::vector<std::int16_t> Take() override {
    ALCint count = 0;
    // Asked first because OpenAL refuses a request for more samples than are waiting. If the query
    // fails, count stays 0 and the result is empty.
    alcGetIntegerv(device_, ALC_CAPTURE_SAMPLES, 1, &count);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(std::max(count, 0)));
    if (count > 0) alcCaptureSamples(device_, samples.data(), count);
    return samples;
  }

 private:
  explicit CaptureDevice(ALCdevice* device) : device_(device) {}
  ALCdevice* device_;
};

// A sound file as if somebody said it into the microphone from the start on.
class HeardFile final : public Hearing {
 public:
  HeardFile(std::vector<std::int16_t> samples, int rate)
      : samples_(std::move(samples)), rate_(rate), start_(Time::GetPlayedRealtime()) {}

  std::vector<std::int16_t> Take() override {
    const auto due =
        static_cast<std::int64_t>(std::floor((Time::GetPlayedRealtime() - start_) * rate_));
    std::vector<std::int16_t> heard;
    // given_ counts the samples handed out since the start, so rounding does not add up: at 16000
    // Hz, calls after 0.5 and 0.75 seconds give 8000 and then 4000 samples. Past the end of the
    // file silence follows.
    for (; given_ < due; ++given_) {
      heard.push_back(given_ < std::ssize(samples_) ? samples_[given_] : std::int16_t{0});
    }
    return heard;
  }

 private:
  std::vector<std::int16_t> samples_;
  int rate_;
  double start_;
  std::int64_t given_ = 0;
};

// Mono at the rate asked for, by linear interpolation.
std::vector<std::int16_t> Resample(const Sound& sound, int rate) {
  const std::size_t frames = sound.samples.size() / 2;
  const double step = static_cast<double>(sound.frequency) / rate;
  std::vector<std::int16_t> samples;
  samples.reserve(static_cast<std::size_t>(static_cast<double>(frames) / step) + 1);
  const auto mono = [&](std::size_t i) {
    return (sound.samples[2 * i] + sound.samples[2 * i + 1]) / 2.0;
  };
  // Stops one frame early because each sample also reads frame i + 1. Four frames at step 0.5 give
  // the positions 0 to 2.5, so six samples, the last halfway between frames 2 and 3.
  for (double position = 0; position + 1 < static_cast<double>(frames); position += step) {
    const auto i = static_cast<std::size_t>(position);
    const double part = position - static_cast<double>(i);
    samples.push_back(
        static_cast<std::int16_t>(std::lround(mono(i) * (1 - part) + mono(i + 1) * part)));
  }
  return samples;
}

std::unique_ptr<Hearing> OpenFile(const std::string& path, int rate) {
  const std::optional<Bytes> file = ReadFile(path);
  const std::optional<Sound> sound = file ? Sound::DecodeOrWarn(*file, path) : std::nullopt;
  // Interpolation needs two stereo frames, hence four values; with fewer, Resample would return
  // nothing.
  if (!sound || sound->samples.size() < 4) return nullptr;
  return std::make_unique<HeardFile>(Resample(*sound, rate), rate);
}

std::unique_ptr<Hearing> hearing;

}  // namespace

MicrophoneStart Microphone::Start(int samplesPerSecond) {
  if (hearing) return MicrophoneStart::AlreadyStarted;
  if (samplesPerSecond < kLowestRate || samplesPerSecond > kHighestRate) {
    return MicrophoneStart::BadRate;
  }
  const EngineOptions& options = Application::GetOptions();
  if (!options.microphoneFile.empty()) {
    hearing = OpenFile(options.microphoneFile, samplesPerSecond);
    if (!hearing) Log::Error("The microphone's file {0} holds no sound", options.microphoneFile);
    return hearing ? MicrophoneStart::Started : MicrophoneStart::BadFile;
  }
  // A headless run leaves hearing null and so reports NoDevice.
  if (!options.headless) hearing = CaptureDevice::Open(samplesPerSecond);
  return hearing ? MicrophoneStart::Started : MicrophoneStart::NoDevice;
}

bool Microphone::IsStarted() { return hearing != nullptr; }

std::vector<std::int16_t> Microphone::Take() {
  return hearing ? hearing->Take() : std::vector<std::int16_t>();
}

void Microphone::Stop() { hearing.reset(); }

}  // namespace velto
