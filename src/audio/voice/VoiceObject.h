#pragma once

#include <cstdint>
#include <string>

#include "velto/core/Class.h"

// A finished voice message, as the scripts receive it.
class VoiceObject final : public velto::Shared {
 public:
  static void Describe(velto::Class<VoiceObject>& c);

  std::string url;         // the file id, for other players to play
  std::uint32_t time = 0;  // in milliseconds, whole seconds only
  std::string content;     // what speech to text heard
};
