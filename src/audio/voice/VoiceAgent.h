#pragma once

#include <string>

#include "audio/voice/ParloAgent.h"
#include "audio/voice/ParloRealtimeAgent.h"

// The scripts' one door to voice chat: voice messages go to the message agent, team rooms to the
// real-time agent.
class VoiceAgent {
 public:
  static void Describe(velto::Class<VoiceAgent>& c);

  // userName and pid are not used: the voice service knows the player by the open id.
  static void Login(const std::string& userName, const std::string& pid,
                    const std::string& open_id);
};
