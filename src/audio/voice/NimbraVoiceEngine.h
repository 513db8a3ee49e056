/*
 * Declares the engine that wraps the voice library and the accessor that creates its single
 * instance. A notice travels from pollBuf through NoticeMessage_ParseFrom into pollMsg, and Poll
 * raises events from there. These buffers are allocated once with the engine and reused, so
 * nothing taken from them by reference outlasts the next notice. Two static flags record the
 * required order: SetAppInfo first, then Init, then the guarded operations.
 */
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "audio/voice/INimbraVoice.h"

namespace nimbra_voice {

// The voice engine over the publisher's native voice library. Each operation calls one entry of the
// library, and refuses before the engine is initialised. Poll takes one notice from the library and
// raises its event.
class NimbraVoiceEngine final : public INimbraVoice {
 public:
  enum NoticeMessageType : std::int32_t {
    // The values run on from 1 up to 12 for MSG_ON_EVENT_NOTIFY and are compared with the first
    // word of each record. Inserting or reordering an entry would shift the rest and send notices
    // to the wrong event.
    MSG_ON_JOINROOM_COMPLETE = 1,
    MSG_ON_QUITROOM_COMPLETE,
    MSG_ON_UPLOADFILE_COMPLETE,
    MSG_ON_DOWNFILE_COMPLETE,
    MSG_ON_MEMBER_VOICE,
    MSG_ON_APPLY_AUKEY_COMPLETE,
    MSG_ON_PLAYFILE_COMPLETE,
    MSG_ON_SPEECH_TO_TEXT,
    MSG_ON_ROOM_OFFLINE,
    MSG_ON_STREAM_SPEECH_TO_TEXT,
    MSG_ON_ROLE_CHANGED,
    MSG_ON_EVENT_NOTIFY,
  };

  // Sizes both the raw record buffer and the data area of the parsed notice.
  static constexpr int kBufferSize = 2048;
  // Room for 512 pairs of two words, more than the 256 pairs that 2048 bytes of data could hold.
  static constexpr int kMemberWords = 1024;
  // Both the size offered to the library for a room name and the upper limit on the length it
  // reports back.
  static constexpr int kRoomNameSize = 256;

  // The one record that every notice is read into. `custom` keeps its bytes between notices; only
  // the first `datalen` belong to the current one.
  struct NoticeMessage {
    void clear();

    // Matches no notice type, so a cleared record would fall to the default case in Poll.
    std::int32_t what = -1;
    std::int32_t intArg1 = 0;
    std::int32_t intArg2 = 0;
    std::string strArg;
    // Allocated at full size from the start because the parser copies into it with memcpy and
    // checks the data against size(). Shrinking or clearing it would make notices with data be
    // refused.
    std::vector<std::uint8_t> custom = std::vector<std::uint8_t>(kBufferSize);
    std::int32_t datalen = 0;
  };

  NimbraVoiceEngine();

  // Nothing for a record that is too short, has a negative length or does not fit the buffer.
  NoticeMessage* NoticeMessage_ParseFrom(std::span<const std::uint8_t> buffer, int length);

  int SetAppInfo(Text appID, Text appKey, Text openID) override;
  int SetServerInfo(Text URL) override;
  int Init() override;
  int SetMode(NimbraVoiceMode mode) override;
  // Events are raised from inside this call only, so without regular polling no subscriber hears
  // of a completed operation.
  int Poll() override;
  int Pause() override;
  int Resume() override;
  int JoinTeamRoom(Text roomName, int msTimeout) override;
  int JoinRangeRoom(Text roomName, int msTimeout) override;
  int JoinNationalRoom(Text roomName, NimbraVoiceRole role, int msTimeout) override;
  int ChangeRole(NimbraVoiceRole role, Text roomName) override;
  int JoinFMRoom(Text roomID, int msTimeout) override;
  int QuitRoom(Text roomName, int msTimeout) override;
  int OpenMic() override;
  int CloseMic() override;
  int OpenSpeaker() override;
  int CloseSpeaker() override;
  int EnableRoomMicrophone(Text roomName, bool enable) override;
  int EnableRoomSpeaker(Text roomName, bool enable) override;
  int EnableMultiRoom(bool enable) override;
  int UpdateCoordinate(Text roomName, std::int64_t x, std::int64_t y, std::int64_t z,
                       std::int64_t r) override;
  int ApplyMessageKey(int msTimeout) override;
  int SetMaxMessageLength(int msTime) override;
  int StartRecording(Text filePath) override;
  int StopRecording() override;
  int UploadRecordedFile(Text filePath, int msTimeout) override;
  int DownloadRecordedFile(Text fileID, Text downloadFilePath, int msTimeout) override;
  int UploadRecordedFile(Text filePath, int msTimeout, bool bPermanent) override;
  int DownloadRecordedFile(Text fileID, Text downloadFilePath, int msTimeout,
                           bool bPermanent) override;
  int PlayRecordedFile(Text downloadFilePath) override;
  int StopPlayFile() override;
  int SpeechToText(Text fileID, int language, int msTimeout) override;
  int ForbidMemberVoice(int member, bool bEnable, Text roomName) override;
  int EnableLog(bool enable) override;
  int GetMicLevel() override;
  int IsSpeaking() override;
  int GetMicLevel(bool bFadeOut) override;
  int GetSpeakerLevel() override;
  int SetSpeakerVolume(int vol) override;
  int TestMic() override;
  // Both outputs stay untouched when the engine is not initialised.
  int GetFileParam(Text filepath, std::span<int, 1> bytes, std::span<float, 1> seconds) override;
  int invoke(unsigned nCmd, int nParam1, int nParam2, unsigned* pOutput) override;
  void* GetExtensionPluginContext() override;
  int JoinTeamRoom(Text roomName, Text token, int timestamp, int msTimeout) override;
  int JoinNationalRoom(Text roomName, Text token, int timestamp, NimbraVoiceRole role,
                       int msTimeout) override;
  int ApplyMessageKey(Text token, int timestamp, int msTimeout) override;
  int SpeechToText(Text fileID, Text token, int timestamp, int language, int msTimeout) override;
  int EnableSpeakerOn(bool bEnable) override;
  int SetMicVolume(int vol) override;
  int SetVoiceEffects(SoundEffects effects) override;
  int EnableReverb(bool bEnable) override;
  int SetReverbMode(int mode) override;
  int GetVoiceIdentify() override;
  int SetBGMPath(Text path) override;
  int StartBGMPlay() override;
  int StopBGMPlay() override;
  int PauseBGMPlay() override;
  int ResumeBGMPlay() override;
  int SetBGMVol(int vol) override;
  int GetBGMPlayState() override;
  int EnableNativeBGMPlay(bool bEnable) override;
  int SetBitRate(int bitrate) override;
  int GetHwState() override;
  int SetDataFree(bool enable) override;
  int getAudioDeviceConnectionState() override;

  // Process-wide, and only ever turned on.
  static inline bool bInit = false;
  // Looked at by Init alone; the other operations test bInit.
  static inline bool bIsSetAppInfo = false;

 private:
  // Defined in the source file, so it can be instantiated only from there.
  template <class Call>
  int Forward(const char* name, Call call);
  // To be called only after Poll has checked the pair count in pollMsg.
  void RaiseMemberVoice();

  // Given to the library as the capacity of pollBuf and to the parser as the length, so it must
  // not exceed the size of pollBuf.
  int pollBufLen = kBufferSize;
  std::vector<std::uint8_t> pollBuf = std::vector<std::uint8_t>(kBufferSize);
  // NoticeMessage_ParseFrom returns a pointer to this member.
  NoticeMessage pollMsg;
  // Always handed to subscribers at its full length, with a separate count of valid pairs.
  std::vector<int> memberVoice = std::vector<int>(kMemberWords);
  std::vector<std::uint8_t> roomNameBuf = std::vector<std::uint8_t>(kRoomNameSize);
};

// Makes the one engine of the process at its first use.
class NimbraVoice {
 public:
  static INimbraVoice* GetEngine();

 private:
  // Null until the first GetEngine call, which sets it once; this class never deletes the engine.
  static inline NimbraVoiceEngine* instance = nullptr;
};

}  // namespace nimbra_voice
