/*
 * Carries team-room voice chat between the scripts and the voice engine. Joining, leaving and the
 * microphone and speaker calls go straight to the engine, and most of the results they return are
 * only logged. The outcome of a join or quit comes later as an engine event, which a handler
 * subscribed on the first frame turns into an event name and a string. Tell then hands both to the
 * single callback that the last JoinRoom stored, so the component must have had its first frame
 * before the script can hear of an outcome.
 */
#include "audio/voice/ParloRealtimeAgent.h"

#include "audio/voice/NimbraVoiceEngine.h"
#include "scripting/core/GLog.h"

using namespace velto;
using nimbra_voice::INimbraVoice;

namespace {

constexpr int kRoomTimeoutMs = 15'000;
constexpr int kFullSpeakerVolume = 300;

INimbraVoice& Engine() { return *nimbra_voice::NimbraVoice::GetEngine(); }

}  // namespace

void ParloRealtimeAgent::Describe(Class<ParloRealtimeAgent>& c) { c.Base<ScriptBehaviour>(); }

void ParloRealtimeAgent::OnFirstFrame() {
  GLog::Log("realtime voice start...");
  // The handlers are added to the one engine of the process and are not removed here, so a second
  // component that subscribed again would make the script get each event twice.
  if (bIsStart) return;
  bIsStart = true;
  m_voiceengine = &Engine();
  m_voiceengine->OnJoinRoomComplete.Add(
      [](INimbraVoice::Code code, const std::string& room, int member) {
        GLog::Log("OnJoinRoomComplete code:{0} room:{1} member:{2}", static_cast<int>(code), room,
                  member);
        Tell("JoinRoomComplete", std::to_string(member));
      });
  m_voiceengine->OnQuitRoomComplete.Add(
      [](INimbraVoice::Code code, const std::string& room, int member) {
        GLog::Log("OnQuitRoomComplete code:{0} room:{1} member:{2}", static_cast<int>(code), room,
                  member);
        Tell("QuitRoomComplete", std::to_string(member));
      });
  m_voiceengine->OnMemberVoice.Add([](std::span<const int> pairs, int count) {
    const std::string json = MemberVoiceJson(pairs, count);
    GLog::Log("OnMemberVoice {0}", json);
    Tell("OnMemberVoice", json);
  });
}

void ParloRealtimeAgent::OnEveryFrame() { Engine().Poll(); }

void ParloRealtimeAgent::OnFocusChanged(bool focused) {
  Tell("OnApplicationFocus", focused ? "True" : "False");
}

std::string ParloRealtimeAgent::MemberVoiceJson(std::span<const int> pairs, int count) {
  if (count <= 0) return "";
  std::string json = "{";
  // The ints lie as id, state, id, state, so pair k sits at 2(k-1) and 2(k-1)+1. The second
  // condition stops at the last whole pair: a count of 3 with four ints writes only "1" and "2".
  for (int k = 1; k <= count && 2 * k <= static_cast<int>(pairs.size()); ++k) {
    if (k > 1) json += ',';
    json += '"' + std::to_string(k) + R"(":{"mem_id":)" + std::to_string(pairs[2 * (k - 1)]) +
            R"(,"mem_state":)" + std::to_string(pairs[2 * (k - 1) + 1]) + '}';
  }
  return json + "}";
}

void ParloRealtimeAgent::JoinRoom(const std::string& room, RoomCallback callback) {
  GLog::Log("ParloRealtimeAgent JoinRoom {0}", room);
  // Stored before the join is requested, so that its answer finds the new callback; the previous
  // room's callback is replaced.
  lua_call_back = callback;
  INimbraVoice& engine = Engine();
  engine.SetMode(nimbra_voice::NimbraVoiceMode::RealTime);
  GLog::Log("ParloRealtimeAgent JoinTeamRoom result:{0}",
            engine.JoinTeamRoom(room, kRoomTimeoutMs));
}

void ParloRealtimeAgent::LeaveRoom(const std::string& room) {
  GLog::Log("ParloRealtimeAgent LeaveRoom {0}", room);
  INimbraVoice& engine = Engine();
  GLog::Log("ParloRealtimeAgent QuitRoom result:{0}", engine.QuitRoom(room, kRoomTimeoutMs));
  // Set as soon as the quit has been requested, without waiting for OnQuitRoomComplete. The
  // callback is kept, so the script still hears of the quit.
  engine.SetMode(nimbra_voice::NimbraVoiceMode::Translation);
}

void ParloRealtimeAgent::OpenMic() {
  GLog::Log("ParloRealtimeAgent OpenMic");
  GLog::Log("ParloRealtimeAgent OpenMic result:{0}", Engine().OpenMic());
}

void ParloRealtimeAgent::CloseMic() {
  GLog::Log("ParloRealtimeAgent CloseMic");
  Engine().CloseMic();
}

void ParloRealtimeAgent::OpenSpeaker() {
  GLog::Log("ParloRealtimeAgent OpenSpeaker");
  GLog::Log("ParloRealtimeAgent OpenSpeaker result:{0}", Engine().OpenSpeaker());
  SetMaxSpeakVol();
}

void ParloRealtimeAgent::SetMaxSpeakVol() { Engine().SetSpeakerVolume(kFullSpeakerVolume); }

void ParloRealtimeAgent::CloseSpeaker() {
  GLog::Log("ParloRealtimeAgent CloseSpeaker");
  Engine().CloseSpeaker();
}

// Only the callback goes. The subscriptions and bIsStart stay, so Tell drops events until the next
// JoinRoom supplies a callback.
void ParloRealtimeAgent::ReInit() { lua_call_back = {}; }

// Any member of voice chat may be called from the callback, so it is held for the call.
void ParloRealtimeAgent::Tell(const std::string& event, const std::string& argument) {
  if (!lua_call_back) return;
  const RoomCallback callback = lua_call_back;
  callback(event, argument);
}
