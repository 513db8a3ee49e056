#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace velto {

// The machine's sound device. While it is open, its own thread asks for stereo samples.
class Speakers {
 public:
  using Source = std::function<void(std::span<float> samples)>;

  // Without a device it says so in the log, and stays closed.
  Speakers(int frequency, Source source);
  Speakers(const Speakers&) = delete;
  ~Speakers();

  bool IsOpen() const { return device_ != 0; }

 private:
  Source source_;
  bool started_;
  std::uint32_t device_ = 0;
};

}  // namespace velto
