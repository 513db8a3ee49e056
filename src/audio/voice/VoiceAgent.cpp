/*
 * Publishes voice chat to the scripts as static methods of one class. Apart from Login, the
 * entries are bound directly to the message agent or the real-time agent, so a script's call runs
 * their code with nothing in between. Login passes through this class because the open id goes to
 * both agents.
 */
#include "audio/voice/VoiceAgent.h"

using namespace velto;

// Neither agent's ReInit is published, so scripts cannot drop the stored callbacks through this
// class; native code has to do it.
void VoiceAgent::Describe(Class<VoiceAgent>& c) {
  c.Doc("Voice messages and team rooms.")
      .StaticMethod("Login(userName, pid, open_id)", &Login)
      .StaticMethod("Record", &ParloAgent::Record)
      .Doc("Starts a voice message; 0 when it has started.")
      .StaticMethod("RecordOver(callback)", &ParloAgent::RecordOver)
      .Doc("Ends it and sends it; the callback gets its VoiceObject once speech to text is done.")
      .StaticMethod("RecordCancel", &ParloAgent::RecordCancel)
      .StaticMethod("PlayUrl(url, callback)", &ParloAgent::PlayUrl)
      .Doc("Downloads and plays a message; the callback gets whether it played to its end.")
      .StaticMethod("StopPlayUrl", &ParloAgent::StopPlayUrl)
      .StaticMethod("JoinRoom(roomName, callback)", &ParloRealtimeAgent::JoinRoom)
      .Doc(
          "The callback gets (event, argument): JoinRoomComplete, QuitRoomComplete, "
          "OnMemberVoice, OnApplicationFocus.")
      .StaticMethod("LeaveRoom(roomName)", &ParloRealtimeAgent::LeaveRoom)
      .StaticMethod("OpenRealtimeMic", &ParloRealtimeAgent::OpenMic)
      .StaticMethod("CloseRealtimeMic", &ParloRealtimeAgent::CloseMic)
      .StaticMethod("OpenRealtimeSpeaker", &ParloRealtimeAgent::OpenSpeaker)
      .StaticMethod("CloseRealtimeSpeaker", &ParloRealtimeAgent::CloseSpeaker);
}

void VoiceAgent::Login(const std::string& /*userName*/, const std::string& /*pid*/,
                       const std::string& open_id) {
  ParloAgent::Login(open_id);
  ParloRealtimeAgent::Login(open_id);
}
