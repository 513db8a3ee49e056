#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "velto/core/Bytes.h"

namespace velto {

// Sound as the mixer takes it: left and right samples in turn, even when they are the same.
struct Sound {
  static constexpr std::size_t kMaxSamples = 128 << 20;  // 23 minutes at 48 kHz
  static constexpr int kLowestFrequency = 1000;
  static constexpr int kHighestFrequency = 192'000;

  // The sound of a sound or movie file; nothing when it has none. Damage is an Error.
  static std::optional<Sound> Decode(ByteView file);
  // Damage is a warning that names the file, and nothing.
  static std::optional<Sound> DecodeOrWarn(ByteView file, std::string_view name);

  std::vector<std::int16_t> samples;
  int frequency = 0;
  bool isMono = false;
};

}  // namespace velto
