#pragma once

#include <span>
#include <string>

#include "audio/voice/INimbraVoice.h"
#include "velto/core/Callback.h"
#include "velto/scene/Component.h"

// Team rooms in which players talk live. The script's one callback gets the room's events as
// (event name, argument). Its state is the process's; the component polls the engine every frame.
class ParloRealtimeAgent final : public velto::ScriptBehaviour {
 public:
  using RoomCallback = velto::Callback<void(std::string, std::string)>;

  static void Describe(velto::Class<ParloRealtimeAgent>& c);

  static void JoinRoom(const std::string& room, RoomCallback callback);
  static void LeaveRoom(const std::string& room);
  static void OpenMic();
  static void CloseMic();
  static void OpenSpeaker();
  static void SetMaxSpeakVol();
  static void CloseSpeaker();
  static void Login(const std::string& /*open_id*/) {}
  static void ReInit();

  // {"1":{"mem_id":5,"mem_state":1},...}, keyed by the pair's place; empty without members.
  static std::string MemberVoiceJson(std::span<const int> pairs, int count);

  void OnFirstFrame() override;
  void OnEveryFrame() override;
  void OnFocusChanged(bool focused) override;

 private:
  static void Tell(const std::string& event, const std::string& argument);

  static inline nimbra_voice::INimbraVoice* m_voiceengine = nullptr;
  static inline bool bIsStart = false;
  static inline RoomCallback lua_call_back;
};
