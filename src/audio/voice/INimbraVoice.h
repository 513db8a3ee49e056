/*
 * Describes a voice engine as an abstract class, with the codes, modes and events that pass
 * between it and its callers. A caller attaches handlers to the public event members, starts work
 * through the virtual methods and gets an int back at once. What happens later arrives through the
 * events while Poll runs, so a caller that stops polling hears nothing more. The class itself
 * holds only the events; an implementation supplies every operation.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "audio/voice/VoiceEvent.h"

namespace nimbra_voice {

// Unscoped, so a value compares directly with the int that an operation returns. Each group starts
// one above a multiple of 4096, as 8193 is 2 * 4096 + 1, and most members then count up by one.
enum NimbraVoiceErr : std::int32_t {
  NIMBRA_VOICE_SUCC = 0,
  NIMBRA_VOICE_PARAM_NULL = 4097,
  NIMBRA_VOICE_NEED_SETAPPINFO = 4098,
  NIMBRA_VOICE_INIT_ERR = 4099,
  NIMBRA_VOICE_RECORDING_ERR = 4100,
  NIMBRA_VOICE_POLL_BUFF_ERR = 4101,
  NIMBRA_VOICE_MODE_STATE_ERR = 4102,
  NIMBRA_VOICE_PARAM_INVALID = 4103,
  NIMBRA_VOICE_OPENFILE_ERR = 4104,
  NIMBRA_VOICE_NEED_INIT = 4105,
  NIMBRA_VOICE_ENGINE_ERR = 4106,
  NIMBRA_VOICE_POLL_MSG_PARSE_ERR = 4107,
  NIMBRA_VOICE_POLL_MSG_NO = 4108,
  NIMBRA_VOICE_REALTIME_STATE_ERR = 8193,
  NIMBRA_VOICE_JOIN_ERR = 8194,
  NIMBRA_VOICE_QUIT_ROOMNAME_ERR = 8195,
  NIMBRA_VOICE_OPENMIC_NOTANCHOR_ERR = 8196,
  NIMBRA_VOICE_CREATE_ROOM_ERR = 8197,
  NIMBRA_VOICE_NO_ROOM = 8198,
  NIMBRA_VOICE_QUIT_ROOM_ERR = 8199,
  NIMBRA_VOICE_AUTHKEY_ERR = 12289,
  NIMBRA_VOICE_PATH_ACCESS_ERR = 12290,
  NIMBRA_VOICE_PERMISSION_MIC_ERR = 12291,
  NIMBRA_VOICE_NEED_AUTHKEY = 12292,
  NIMBRA_VOICE_UPLOAD_ERR = 12293,
  NIMBRA_VOICE_HTTP_BUSY = 12294,
  NIMBRA_VOICE_DOWNLOAD_ERR = 12295,
  NIMBRA_VOICE_SPEAKER_ERR = 12296,
  NIMBRA_VOICE_AUX_PLAYSOUND_ERR = 12297,
  NIMBRA_VOICE_AUTHING = 12298,
  NIMBRA_VOICE_LIMIT = 12299,
  NIMBRA_VOICE_INTERNAL_AUX_ERR = 20481,
  NIMBRA_VOICE_INTERNAL_VISIT_ERR = 20482,
  NIMBRA_VOICE_INTERNAL_USED = 20483,
  NIMBRA_VOICE_BADSERVER = 24577,
  NIMBRA_VOICE_STTING = 28673,
  NIMBRA_VOICE_CHANGE_ROLE = 32769,
  NIMBRA_VOICE_CHANGING_ROLE = 32770,
  NIMBRA_VOICE_NOT_IN_ROOM = 32771,
};

// Numbered from 0 by position, so a mode inserted in the middle would change the values of those
// after it.
enum class NimbraVoiceMode : std::int32_t { RealTime, Messages, Translation, RSTT, HIGHQUALITY };
// Starts at 1, so a role that was merely zero-initialised is neither of the two.
enum class NimbraVoiceRole : std::int32_t { ANCHOR = 1, AUDIENCE = 2 };
// The numbers have gaps, and each connected value is one above its disconnected one, as 11 is to
// 10.
enum class NimbraVoiceEvent : std::int32_t {
  EVENT_NO_DEVICE_CONNECTED = 0,
  EVENT_HEADSET_DISCONNECTED = 10,
  EVENT_HEADSET_CONNECTED = 11,
  EVENT_BLUETOOTH_HEADSET_DISCONNECTED = 20,
  EVENT_BLUETOOTH_HEADSET_CONNECTED = 21,
};
// Numbered apart from NimbraVoiceEvent: a connected wired headset is 1 here, while the headset
// event is 11, so a cast between the two gives a wrong meaning.
enum class NimbraVoiceDeviceState : std::int32_t {
  AUDIO_DEVICE_UNCONNECTED,
  AUDIO_DEVICE_WIREDHEADSET_CONNECTED,
  AUDIO_DEVICE_BULETOOTH_CONNECTED,
};
// Passed to the library as they are; 9 is no effect.
enum class SoundEffects : std::int32_t {
  Chipmunk,
  Deep,
  Robot,
  Echo,
  Hall,
  Small,
  Whisper,
  Radio,
  Cave,
  None,
};

// The voice engine as the two voice agents see it. Events are raised inside Poll, on the main
// thread; every operation gives a NimbraVoiceErr or a value of the library.
class INimbraVoice {
 public:
  // Success is not 0 here: a completed join is 1, so a code must not be compared with
  // NIMBRA_VOICE_SUCC. The rest are numbered by position up to 29, and a new code belongs at the
  // end to leave the others unchanged.
  enum NimbraVoiceCompleteCode : std::int32_t {
    PL_ON_JOINROOM_SUCC = 1,
    PL_ON_JOINROOM_TIMEOUT,
    PL_ON_JOINROOM_SVR_ERR,
    PL_ON_JOINROOM_UNKNOWN,
    PL_ON_NET_ERR,
    PL_ON_QUITROOM_SUCC,
    PL_ON_MESSAGE_KEY_APPLIED_SUCC,
    PL_ON_MESSAGE_KEY_APPLIED_TIMEOUT,
    PL_ON_MESSAGE_KEY_APPLIED_SVR_ERR,
    PL_ON_MESSAGE_KEY_APPLIED_UNKNOWN,
    PL_ON_UPLOAD_RECORD_DONE,
    PL_ON_UPLOAD_RECORD_ERROR,
    PL_ON_DOWNLOAD_RECORD_DONE,
    PL_ON_DOWNLOAD_RECORD_ERROR,
    PL_ON_STT_SUCC,
    PL_ON_STT_TIMEOUT,
    PL_ON_STT_APIERR,
    PL_ON_RSTT_SUCC,
    PL_ON_RSTT_TIMEOUT,
    PL_ON_RSTT_APIERR,
    PL_ON_PLAYFILE_DONE,
    PL_ON_ROOM_OFFLINE,
    PL_ON_UNKNOWN,
    PL_ON_ROLE_SUCC,
    PL_ON_ROLE_TIMEOUT,
    PL_ON_ROLE_MAX_AHCHOR,
    PL_ON_ROLE_NO_CHANGE,
    PL_ON_ROLE_SVR_ERROR,
    PL_ON_RSTT_RETRY,
  };
  using Code = NimbraVoiceCompleteCode;
  using Text = const std::string&;

  using JoinRoomCompleteHandler = VoiceEvent<Code, Text, int>;
  using QuitRoomCompleteHandler = VoiceEvent<Code, Text, int>;
  // The array is the engine's own and changes with the next notice: copy what you keep.
  using MemberVoiceHandler = VoiceEvent<std::span<const int>, int>;
  using ApplyMessageKeyCompleteHandler = VoiceEvent<Code>;
  using UploadReccordFileCompleteHandler = VoiceEvent<Code, Text, Text>;
  using DownloadRecordFileCompleteHandler = VoiceEvent<Code, Text, Text>;
  using PlayRecordFilCompleteHandler = VoiceEvent<Code, Text>;
  using SpeechToTextHandler = VoiceEvent<Code, Text, Text>;
  using StreamSpeechToTextHandler = VoiceEvent<Code, int, Text, Text>;
  using StatusUpdateHandler = VoiceEvent<Code, Text, int>;
  using ChangeRoleCompleteHandler = VoiceEvent<Code, Text, int, int>;
  using RoomMemberVoiceHandler = VoiceEvent<Text, int, int>;
  using EventUpdateHandler = VoiceEvent<NimbraVoiceEvent, Text>;

  virtual ~INimbraVoice() = default;

  // Handlers receive strings as const references, so one that needs a string after it returns must
  // copy it.
  JoinRoomCompleteHandler OnJoinRoomComplete;
  QuitRoomCompleteHandler OnQuitRoomComplete;
  MemberVoiceHandler OnMemberVoice;
  // Carries the code alone, so a handler cannot tell from it which request is being answered.
  ApplyMessageKeyCompleteHandler OnApplyMessageKeyComplete;
  // Has the same signature as the download and speech-to-text events, so the compiler does not
  // notice a handler attached to the wrong one.
  UploadReccordFileCompleteHandler OnUploadReccordFileComplete;
  DownloadRecordFileCompleteHandler OnDownloadRecordFileComplete;
  PlayRecordFilCompleteHandler OnPlayRecordFilComplete;
  SpeechToTextHandler OnSpeechToText;
  StreamSpeechToTextHandler OnStreamSpeechToText;
  StatusUpdateHandler OnStatusUpdate;
  ChangeRoleCompleteHandler OnRoleChangeComplete;
  RoomMemberVoiceHandler OnRoomMemberVoice;
  EventUpdateHandler OnEvent;

  virtual int SetAppInfo(Text appID, Text appKey, Text openID) = 0;
  virtual int SetServerInfo(Text URL) = 0;
  virtual int Init() = 0;
  virtual int SetMode(NimbraVoiceMode mode) = 0;
  // Must be called again and again on the main thread, since this is where events are raised. A
  // handler therefore runs before Poll has returned, and an operation it calls is nested inside
  // that Poll.
  virtual int Poll() = 0;
  virtual int Pause() = 0;
  virtual int Resume() = 0;
  // The returned int is the immediate answer; the outcome of the join comes through
  // OnJoinRoomComplete.
  virtual int JoinTeamRoom(Text roomName, int msTimeout) = 0;
  virtual int JoinRangeRoom(Text roomName, int msTimeout) = 0;
  virtual int JoinNationalRoom(Text roomName, NimbraVoiceRole role, int msTimeout) = 0;
  // Takes the role before the room, the reverse of JoinNationalRoom. The types differ, so a swap
  // does not compile.
  virtual int ChangeRole(NimbraVoiceRole role, Text roomName) = 0;
  virtual int JoinFMRoom(Text roomID, int msTimeout) = 0;
  virtual int QuitRoom(Text roomName, int msTimeout) = 0;
  virtual int OpenMic() = 0;
  virtual int CloseMic() = 0;
  virtual int OpenSpeaker() = 0;
  virtual int CloseSpeaker() = 0;
  // Names the room it applies to, unlike OpenMic and CloseMic, which take no room.
  virtual int EnableRoomMicrophone(Text roomName, bool enable) = 0;
  virtual int EnableRoomSpeaker(Text roomName, bool enable) = 0;
  virtual int EnableMultiRoom(bool enable) = 0;
  // Coordinates are whole numbers, so a float passed here loses its fraction and 1.9 becomes 1. A
  // caller that needs finer steps has to scale first.
  virtual int UpdateCoordinate(Text roomName, std::int64_t x, std::int64_t y, std::int64_t z,
                               std::int64_t r) = 0;
  virtual int ApplyMessageKey(int msTimeout) = 0;
  virtual int SetMaxMessageLength(int msTime) = 0;
  virtual int StartRecording(Text filePath) = 0;
  virtual int StopRecording() = 0;
  virtual int UploadRecordedFile(Text filePath, int msTimeout) = 0;
  virtual int DownloadRecordedFile(Text fileID, Text downloadFilePath, int msTimeout) = 0;
  // Separate from the shorter form and not a default argument, so an implementation must define
  // both and settle what the short one means for permanence.
  virtual int UploadRecordedFile(Text filePath, int msTimeout, bool bPermanent) = 0;
  virtual int DownloadRecordedFile(Text fileID, Text downloadFilePath, int msTimeout,
                                   bool bPermanent) = 0;
  virtual int PlayRecordedFile(Text downloadFilePath) = 0;
  virtual int StopPlayFile() = 0;
  // Takes a fileID, as DownloadRecordedFile does, and not a path as the upload does.
  virtual int SpeechToText(Text fileID, int language, int msTimeout) = 0;
  virtual int ForbidMemberVoice(int member, bool bEnable, Text roomName) = 0;
  virtual int EnableLog(bool enable) = 0;
  virtual int GetMicLevel() = 0;
  virtual int IsSpeaking() = 0;
  virtual int GetMicLevel(bool bFadeOut) = 0;
  virtual int GetSpeakerLevel() = 0;
  virtual int SetSpeakerVolume(int vol) = 0;
  virtual int TestMic() = 0;
  // The two spans are outputs of exactly one element: an int[1] and a float[1] convert by
  // themselves, while a longer array does not compile.
  virtual int GetFileParam(Text filepath, std::span<int, 1> bytes, std::span<float, 1> seconds) = 0;
  virtual int invoke(unsigned nCmd, int nParam1, int nParam2, unsigned* pOutput) = 0;
  // A void pointer tells neither the type nor the owner, so a caller has to know both from the
  // engine.
  virtual void* GetExtensionPluginContext() = 0;
  // The timestamp and the timeout are adjacent ints, so swapping them compiles without a word. In
  // JoinNationalRoom the role stands between them and such a swap is refused.
  virtual int JoinTeamRoom(Text roomName, Text token, int timestamp, int msTimeout) = 0;
  virtual int JoinNationalRoom(Text roomName, Text token, int timestamp, NimbraVoiceRole role,
                               int msTimeout) = 0;
  virtual int ApplyMessageKey(Text token, int timestamp, int msTimeout) = 0;
  // Three ints follow each other here, the timestamp, the language and the timeout, so their order
  // needs care at each call.
  virtual int SpeechToText(Text fileID, Text token, int timestamp, int language, int msTimeout) = 0;
  virtual int EnableSpeakerOn(bool bEnable) = 0;
  virtual int SetMicVolume(int vol) = 0;
  virtual int SetVoiceEffects(SoundEffects effects) = 0;
  virtual int EnableReverb(bool bEnable) = 0;
  // Takes a plain int where SetVoiceEffects takes an enum, so the compiler cannot refuse an
  // unknown mode.
  virtual int SetReverbMode(int mode) = 0;
  virtual int GetVoiceIdentify() = 0;
  virtual int SetBGMPath(Text path) = 0;
  virtual int StartBGMPlay() = 0;
  virtual int StopBGMPlay() = 0;
  virtual int PauseBGMPlay() = 0;
  virtual int ResumeBGMPlay() = 0;
  virtual int SetBGMVol(int vol) = 0;
  virtual int GetBGMPlayState() = 0;
  virtual int EnableNativeBGMPlay(bool bEnable) = 0;
  virtual int SetBitRate(int bitrate) = 0;
  virtual int GetHwState() = 0;
  virtual int SetDataFree(bool enable) = 0;
  // Gives an int, while NimbraVoiceDeviceState is a scoped enum, so comparing the two takes a
  // cast.
  virtual int getAudioDeviceConnectionState() = 0;
};

}  // namespace nimbra_voice
