/*
 * Turns method calls into calls of the native voice library, and turns the byte records the
 * library hands back into events. Most operations go through Forward, which logs, refuses until
 * Init has succeeded and passes the library's result on unchanged. Poll works the other way: it
 * fetches one record into pollBuf, NoticeMessage_ParseFrom checks it and copies it into pollMsg,
 * and a switch on its kind raises the matching event. The buffers and pollMsg are reused by each
 * Poll, so a notice's contents last only until the next one. SetAppInfo has to succeed before
 * Init, and Init before the operations that Forward guards.
 */
#include "audio/voice/NimbraVoiceEngine.h"

#include <cstring>

#include "scripting/core/GLog.h"
#include "standins/NimbraVoice.h"
#include "velto/device/JavaClass.h"

namespace nimbra_voice {
namespace {

// A record opens with four 32-bit words: the kind, two integer arguments and the byte length of
// the text. The text starts at offset 16, followed by a 4-byte data length and then the data
// itself, so the shortest record that parses is 20 bytes.
constexpr int kHeaderSize = 16;
constexpr int kLengthSize = 4;
// In a member voice word the bits from 28 up hold the room index and the low 28 bits the member,
// so kMemberBits is 0x0FFFFFFF. The word 0x20000007 means member 7 in room 2.
constexpr int kRoomIndexShift = 28;
constexpr int kMemberBits = (1 << kRoomIndexShift) - 1;
// One member voice pair is two 4-byte integers, the packed word and the state.
constexpr int kPairSize = 8;

// Assembles a little-endian integer byte by byte, so the offset needs no alignment: the bytes 01
// 02 00 00 give 513. There is no bounds check, so the caller must know that four bytes exist at
// that offset.
std::int32_t ReadInt(std::span<const std::uint8_t> bytes, int at) {
  std::uint32_t value = 0;
  // Each byte is widened to unsigned 32 bits before the shift; a plain byte would promote to
  // signed int, and a high byte of 0x80 or more would reach the sign bit.
  for (int i = 0; i < 4; ++i) value |= std::uint32_t{bytes[at + i]} << (8 * i);
  return static_cast<std::int32_t>(value);
}

// Copies exactly the given number of bytes, so zero bytes inside the text are kept and no
// terminator is needed. The range must already have been checked by the caller.
std::string ReadText(std::span<const std::uint8_t> bytes, int at, int size) {
  return std::string(reinterpret_cast<const char*>(bytes.data() + at),
                     static_cast<std::size_t>(size));
}

// The pointer is borrowed from the string and is good only while that string lives unchanged; the
// callers below use it inside a single library call.
const char* C(const std::string& text) { return text.c_str(); }

// The Android side of the library starts with the application and its running activity.
void StartJavaSide() {
  GLog::Log("NimbraVoice android start-up begins");
  velto::Guarded([] {
    using velto::JavaClass, velto::JavaObject, velto::JavaValue;
    const JavaValue activity = JavaClass(JavaClass::kPlayer).GetStatic("currentActivity");
    // std::get throws when the variant holds another alternative, so each result is checked to be
    // an object before its class name is read.
    velto::Require(std::holds_alternative<JavaObject>(activity), "There is no running activity");
    const JavaValue context =
        JavaClass(std::get<JavaObject>(activity).className).Call("getApplicationContext");
    const JavaValue engine = nimbra_voice_standin::GetJavaEngine().Call("getInstance");
    velto::Require(std::holds_alternative<JavaObject>(engine), "The voice engine has no instance");
    // The order of the arguments matters to the Java method: the application context first, the
    // activity second.
    JavaClass(std::get<JavaObject>(engine).className).Call("init", {context, activity});
  });
  GLog::Log("NimbraVoice android start-up done");
}

}  // namespace

// Resets everything except the bytes of custom, which stay allocated and are covered by datalen
// being 0. The kind -1 matches no notice type.
void NimbraVoiceEngine::NoticeMessage::clear() {
  what = -1;
  intArg1 = intArg2 = datalen = 0;
  strArg.clear();
}

// A failed creation is logged and not thrown, so GetEngine still stores and returns the object.
NimbraVoiceEngine::NimbraVoiceEngine() {
  if (NimbraVoice_CreateInstance() != 0) GLog::Log("Create NimbraVoiceInstance failed!");
}

// Creates the engine on the first call and returns the same pointer afterwards. Callers borrow it
// and must not delete it.
INimbraVoice* NimbraVoice::GetEngine() {
  if (instance) return instance;
  // The pointer is stored before the Java start-up runs, so a call of GetEngine made during that
  // start-up would get this instance and not create a second one.
  instance = new NimbraVoiceEngine();
  StartJavaSide();
  return instance;
}

// Checks every length in the record before copying anything into pollMsg, and returns a pointer to
// that shared member, not a new object. The result is therefore overwritten by the next successful
// parse and must not be freed.
NimbraVoiceEngine::NoticeMessage* NimbraVoiceEngine::NoticeMessage_ParseFrom(
    std::span<const std::uint8_t> buffer, int length) {
  // The caller's length may exceed the real buffer; the smaller of the two limits all the checks
  // that follow.
  length = std::min(length, static_cast<int>(buffer.size()));
  if (length <= 3) {
    GLog::Log("notifymsg,parse error, buf small then sizeof(int)");
    return nullptr;
  }
  // The library's lengths are not trusted to stay inside the buffer.
  if (length < kHeaderSize + kLengthSize) return nullptr;
  const int n = ReadInt(buffer, 12);
  // Comparing against what is left, and not adding to n, keeps a huge length from overflowing.
  // With a length of 2048 the text may take at most 2028 bytes, which leaves room for the data
  // length read next.
  if (n < 0 || n > length - kHeaderSize - kLengthSize) return nullptr;
  const int datalen = ReadInt(buffer, kHeaderSize + n);
  // For a text of 5 bytes the data length sits at offset 21 and the data starts at 25.
  const int dataAt = kHeaderSize + n + kLengthSize;
  // The data has to fit both what remains of the record and the fixed size of custom, since the
  // memcpy below does not grow the vector.
  if (datalen < 0 || datalen > length - dataAt ||
      datalen > static_cast<int>(pollMsg.custom.size())) {
    return nullptr;
  }
  // Fields are written only from here on, so a refused record leaves pollMsg as it was.
  pollMsg.what = ReadInt(buffer, 0);
  pollMsg.intArg1 = ReadInt(buffer, 4);
  pollMsg.intArg2 = ReadInt(buffer, 8);
  pollMsg.strArg = n == 0 ? std::string() : ReadText(buffer, kHeaderSize, n);
  pollMsg.datalen = datalen;
  // Overwrites only the first datalen bytes; what lies behind them is left from earlier notices.
  if (datalen > 0) std::memcpy(pollMsg.custom.data(), buffer.data() + dataAt, datalen);
  return &pollMsg;
}

// Handles at most one notice per call, so it has to be called repeatedly to drain the library. It
// returns 0 both when a notice was handled and when none was waiting; other values are the
// library's own code or a parse error.
int NimbraVoiceEngine::Poll() {
  const int polled = NimbraVoice_Poll(reinterpret_cast<char*>(pollBuf.data()), pollBufLen);
  // Having no message is the normal idle case and is mapped to 0, so callers need not treat it as
  // an error.
  if (polled != 0) return polled == NIMBRA_VOICE_POLL_MSG_NO ? 0 : polled;
  pollMsg.clear();
  // The whole buffer size is passed, not the size of the record; the lengths inside the record
  // tell where it ends.
  const NoticeMessage* notice = NoticeMessage_ParseFrom(pollBuf, pollBufLen);
  if (!notice) return NIMBRA_VOICE_POLL_MSG_PARSE_ERR;
  // The first argument is a completion code for most kinds, but a pair count for member voice and
  // an event number for event notices, which is why those two cases read intArg1 themselves.
  const auto code = static_cast<Code>(notice->intArg1);
  // Refers into pollMsg, so the text is valid only until the next Poll clears it. A handler that
  // needs it longer has to copy it.
  const std::string& text = notice->strArg;
  // Being a lambda, the copy of the data is made only in the cases that use it, and only when the
  // event has a subscriber.
  const auto custom = [&] { return ReadText(notice->custom, 0, notice->datalen); };
  switch (notice->what) {
    case MSG_ON_JOINROOM_COMPLETE:
      GLog::Log("OnJoinRoomComplete code:{0} room:{1} member:{2}", notice->intArg1, text,
                notice->intArg2);
      if (!OnJoinRoomComplete.IsEmpty()) OnJoinRoomComplete.Raise(code, text, notice->intArg2);
      break;
    case MSG_ON_QUITROOM_COMPLETE:
      if (!OnQuitRoomComplete.IsEmpty()) OnQuitRoomComplete.Raise(code, text, notice->intArg2);
      break;
    // The text carries the local path and the data carries the file id, which is how the handlers
    // in ParloAgent read upload and download notices.
    case MSG_ON_UPLOADFILE_COMPLETE:
      if (!OnUploadReccordFileComplete.IsEmpty())
        OnUploadReccordFileComplete.Raise(code, text, custom());
      break;
    case MSG_ON_DOWNFILE_COMPLETE:
      if (!OnDownloadRecordFileComplete.IsEmpty())
        OnDownloadRecordFileComplete.Raise(code, text, custom());
      break;
    case MSG_ON_MEMBER_VOICE: {
      const int count = notice->intArg1;
      // A count beyond the pairs that came is refused whole.
      if (count < 0 || count > notice->datalen / kPairSize || 2 * count > kMemberWords) {
        return NIMBRA_VOICE_POLL_MSG_PARSE_ERR;
      }
      RaiseMemberVoice();
      break;
    }
    case MSG_ON_APPLY_AUKEY_COMPLETE:
      if (!OnApplyMessageKeyComplete.IsEmpty()) OnApplyMessageKeyComplete.Raise(code);
      break;
    case MSG_ON_PLAYFILE_COMPLETE:
      if (!OnPlayRecordFilComplete.IsEmpty()) OnPlayRecordFilComplete.Raise(code, text);
      break;
    // Here the text is the file id and the data is the recognised speech.
    case MSG_ON_SPEECH_TO_TEXT:
      if (!OnSpeechToText.IsEmpty()) OnSpeechToText.Raise(code, text, custom());
      break;
    case MSG_ON_ROOM_OFFLINE:
      if (!OnStatusUpdate.IsEmpty()) OnStatusUpdate.Raise(code, text, notice->intArg2);
      break;
    // The order differs from the plain speech case: the data comes third and the text last.
    case MSG_ON_STREAM_SPEECH_TO_TEXT:
      if (!OnStreamSpeechToText.IsEmpty())
        OnStreamSpeechToText.Raise(code, notice->intArg2, custom(), text);
      break;
    case MSG_ON_ROLE_CHANGED:
      // Without custom data there is no role: 0, not a byte of an older notice.
      if (!OnRoleChangeComplete.IsEmpty())
        OnRoleChangeComplete.Raise(code, text, notice->intArg2,
                                   notice->datalen > 0 ? notice->custom[0] : 0);
      break;
    case MSG_ON_EVENT_NOTIFY:
      if (!OnEvent.IsEmpty()) OnEvent.Raise(static_cast<NimbraVoiceEvent>(notice->intArg1), text);
      break;
    // An unknown kind is dropped and Poll still returns 0, so a notice type not listed here does
    // not look like a failure.
    default:
      break;
  }
  return 0;
}

// Unpacks the pairs held in pollMsg.custom and raises one event per pair, then one for the whole
// set. It relies on Poll having checked the count against both the data and memberVoice, and
// repeats none of those checks.
void NimbraVoiceEngine::RaiseMemberVoice() {
  const int count = pollMsg.intArg1;
  // Subscribers receive the full array, so pairs left from a longer earlier notice must be wiped
  // first.
  std::fill(memberVoice.begin(), memberVoice.end(), 0);
  for (int j = 0; j < count; ++j) {
    const int word = ReadInt(pollMsg.custom, kPairSize * j);
    const int state = ReadInt(pollMsg.custom, kPairSize * j + 4);
    memberVoice[2 * j] = word;
    memberVoice[2 * j + 1] = state;
    const int room = word >> kRoomIndexShift;
    // The result is used as the length of the name. A negative one becomes 0, giving an empty
    // name, and one above 256 is cut so that ReadText stays inside roomNameBuf.
    const int size = std::clamp(
        NimbraVoice_QueryRoomName(reinterpret_cast<char*>(roomNameBuf.data()), kRoomNameSize, room),
        0, kRoomNameSize);
    if (!OnRoomMemberVoice.IsEmpty())
      OnRoomMemberVoice.Raise(ReadText(roomNameBuf, 0, size), word & kMemberBits, state);
  }
  // Raised once after the per-member events. The words still contain the room bits here, unlike
  // the member passed to OnRoomMemberVoice, and only the first 2 * count entries are meaningful.
  OnMemberVoice.Raise(std::span<const int>(memberVoice), count);
}

// Runs the library call only if the engine is initialised, so a refused operation never reaches
// the library. The lambdas may capture arguments by reference because the call finishes before
// Forward returns. The name serves only the log.
template <class Call>
int NimbraVoiceEngine::Forward(const char* name, Call call) {
  GLog::Log("NimbraVoice {0}", name);
  if (!bInit) return NIMBRA_VOICE_NEED_INIT;
  const int result = call();
  GLog::Log("NimbraVoice {0} result:{1}", name, result);
  return result;
}

// Works before Init, which depends on it. The flag is set on success and is not taken back if a
// later call fails.
int NimbraVoiceEngine::SetAppInfo(Text appID, Text appKey, Text openID) {
  const int result = NimbraVoice_SetAppInfo(C(appID), C(appKey), C(openID));
  if (result == 0) bIsSetAppInfo = true;
  return result;
}

// Goes straight to the library without the check in Forward, so it can be called before Init.
int NimbraVoiceEngine::SetServerInfo(Text URL) { return NimbraVoice_SetServerInfo(C(URL)); }

// Repeated calls are harmless: once initialised, it returns 0 without calling the library again. A
// failure leaves bInit false, so the caller may try again.
int NimbraVoiceEngine::Init() {
  if (!bIsSetAppInfo) {
    GLog::Log("please set appinfo first");
    return NIMBRA_VOICE_NEED_SETAPPINFO;
  }
  if (bInit) return 0;
  const int result = NimbraVoice_Init();
  if (result != 0) {
    GLog::Log("Init NimbraVoice failed!");
    return result;
  }
  bInit = true;
  return 0;
}

// Does the check itself and not through Forward, so that the log shows which mode was requested.
int NimbraVoiceEngine::SetMode(NimbraVoiceMode mode) {
  GLog::Log("NimbraVoice SetMode {0}", static_cast<int>(mode));
  if (!bInit) return NIMBRA_VOICE_NEED_INIT;
  return NimbraVoice_SetMode(static_cast<int>(mode));
}

int NimbraVoiceEngine::Pause() {
  return Forward("Pause", [] { return NimbraVoice_Pause(); });
}
int NimbraVoiceEngine::Resume() {
  return Forward("Resume", [] { return NimbraVoice_Resume(); });
}

// The return value is only the library's immediate answer. A join notice reaches subscribers
// later, when Poll reads it and raises OnJoinRoomComplete.
int NimbraVoiceEngine::JoinTeamRoom(Text roomName, int msTimeout) {
  return Forward("JoinTeamRoom", [&] { return NimbraVoice_JoinTeamRoom(C(roomName), msTimeout); });
}
int NimbraVoiceEngine::JoinRangeRoom(Text roomName, int msTimeout) {
  return Forward("JoinRangeRoom",
                 [&] { return NimbraVoice_JoinRangeRoom(C(roomName), msTimeout); });
}
int NimbraVoiceEngine::JoinNationalRoom(Text roomName, NimbraVoiceRole role, int msTimeout) {
  return Forward("JoinNationalRoom", [&] {
    return NimbraVoice_JoinNationalRoom(C(roomName), static_cast<int>(role), msTimeout);
  });
}
int NimbraVoiceEngine::ChangeRole(NimbraVoiceRole role, Text roomName) {
  return Forward("ChangeRole",
                 [&] { return NimbraVoice_ChangeRole(static_cast<int>(role), C(roomName)); });
}
int NimbraVoiceEngine::JoinFMRoom(Text /*roomID*/, int /*msTimeout*/) {
  return Forward("JoinFMRoom", [] { return 0; });
}
int NimbraVoiceEngine::QuitRoom(Text roomName, int msTimeout) {
  return Forward("QuitRoom", [&] { return NimbraVoice_QuitRoom(C(roomName), msTimeout); });
}
int NimbraVoiceEngine::OpenMic() {
  return Forward("OpenMic", [] { return NimbraVoice_OpenMic(); });
}
int NimbraVoiceEngine::CloseMic() {
  return Forward("CloseMic", [] { return NimbraVoice_CloseMic(); });
}
int NimbraVoiceEngine::OpenSpeaker() {
  return Forward("OpenSpeaker", [] { return NimbraVoice_OpenSpeaker(); });
}
int NimbraVoiceEngine::CloseSpeaker() {
  return Forward("CloseSpeaker", [] { return NimbraVoice_CloseSpeaker(); });
}
int NimbraVoiceEngine::EnableRoomMicrophone(Text roomName, bool enable) {
  return Forward("EnableRoomMicrophone",
                 [&] { return NimbraVoice_EnableRoomMicrophone(C(roomName), enable); });
}
int NimbraVoiceEngine::EnableRoomSpeaker(Text roomName, bool enable) {
  return Forward("EnableRoomSpeaker",
                 [&] { return NimbraVoice_EnableRoomSpeaker(C(roomName), enable); });
}
int NimbraVoiceEngine::EnableMultiRoom(bool enable) {
  return Forward("EnableMultiRoom", [&] { return NimbraVoice_EnableMultiRoom(enable); });
}
int NimbraVoiceEngine::UpdateCoordinate(Text roomName, std::int64_t x, std::int64_t y,
                                        std::int64_t z, std::int64_t r) {
  return Forward("UpdateCoordinate",
                 [&] { return NimbraVoice_UpdateCoordinate(C(roomName), x, y, z, r); });
}
int NimbraVoiceEngine::ApplyMessageKey(int msTimeout) {
  return Forward("ApplyMessageKey", [&] { return NimbraVoice_ApplyMessageKey(msTimeout); });
}
int NimbraVoiceEngine::SetMaxMessageLength(int msTime) {
  return Forward("SetMaxMessageLength", [&] { return NimbraVoice_SetMaxMessageLength(msTime); });
}
int NimbraVoiceEngine::StartRecording(Text filePath) {
  return Forward("StartRecording", [&] { return NimbraVoice_StartRecording(C(filePath), false); });
}
int NimbraVoiceEngine::StopRecording() {
  return Forward("StopRecording", [] { return NimbraVoice_StopRecording(); });
}
// The overloads without the flag pass false for bPermanent.
int NimbraVoiceEngine::UploadRecordedFile(Text filePath, int msTimeout) {
  return UploadRecordedFile(filePath, msTimeout, false);
}
int NimbraVoiceEngine::DownloadRecordedFile(Text fileID, Text downloadFilePath, int msTimeout) {
  return DownloadRecordedFile(fileID, downloadFilePath, msTimeout, false);
}
int NimbraVoiceEngine::UploadRecordedFile(Text filePath, int msTimeout, bool bPermanent) {
  return Forward("UploadRecordedFile", [&] {
    return NimbraVoice_UploadRecordedFile(C(filePath), msTimeout, bPermanent);
  });
}
int NimbraVoiceEngine::DownloadRecordedFile(Text fileID, Text downloadFilePath, int msTimeout,
                                            bool bPermanent) {
  return Forward("DownloadRecordedFile", [&] {
    return NimbraVoice_DownloadRecordedFile(C(fileID), C(downloadFilePath), msTimeout, bPermanent);
  });
}
int NimbraVoiceEngine::PlayRecordedFile(Text downloadFilePath) {
  return Forward("PlayRecordedFile",
                 [&] { return NimbraVoice_PlayRecordedFile(C(downloadFilePath)); });
}
int NimbraVoiceEngine::StopPlayFile() {
  return Forward("StopPlayFile", [] { return NimbraVoice_StopPlayFile(); });
}
int NimbraVoiceEngine::SpeechToText(Text fileID, int language, int msTimeout) {
  return Forward("SpeechToText",
                 [&] { return NimbraVoice_SpeechToText(C(fileID), language, msTimeout); });
}
int NimbraVoiceEngine::ForbidMemberVoice(int member, bool bEnable, Text roomName) {
  return Forward("ForbidMemberVoice",
                 [&] { return NimbraVoice_ForbidMemberVoice(member, bEnable, C(roomName)); });
}
int NimbraVoiceEngine::EnableLog(bool enable) {
  return Forward("EnableLog", [&] { return NimbraVoice_EnableLog(enable); });
}
// Without an argument, fade-out is on.
int NimbraVoiceEngine::GetMicLevel() { return GetMicLevel(true); }
// Answers 0 before initialisation, where most operations return NIMBRA_VOICE_NEED_INIT, and writes
// no log.
int NimbraVoiceEngine::IsSpeaking() { return bInit ? NimbraVoice_IsSpeaking() : 0; }
int NimbraVoiceEngine::GetMicLevel(bool bFadeOut) {
  return Forward("GetMicLevel", [&] { return NimbraVoice_GetMicLevel(bFadeOut); });
}
int NimbraVoiceEngine::GetSpeakerLevel() {
  return Forward("GetSpeakerLevel", [] { return NimbraVoice_GetSpeakerLevel(); });
}
int NimbraVoiceEngine::SetSpeakerVolume(int vol) {
  return Forward("SetSpeakerVolume", [&] { return NimbraVoice_SetSpeakerVolume(vol); });
}
int NimbraVoiceEngine::TestMic() {
  return Forward("TestMic", [] { return NimbraVoice_TestMic(); });
}
// The results go into the caller's two one-element spans. Before initialisation the library is not
// called and both keep their old values, so callers should set them beforehand.
int NimbraVoiceEngine::GetFileParam(Text filepath, std::span<int, 1> bytes,
                                    std::span<float, 1> seconds) {
  return Forward("GetFileParam", [&] {
    return NimbraVoice_GetFileParam(C(filepath), bytes.data(), seconds.data());
  });
}
int NimbraVoiceEngine::invoke(unsigned nCmd, int nParam1, int nParam2, unsigned* pOutput) {
  return Forward("invoke", [&] { return NimbraVoice_invoke(nCmd, nParam1, nParam2, pOutput); });
}
// Hands out the library's own instance pointer with no initialisation check.
void* NimbraVoiceEngine::GetExtensionPluginContext() { return NimbraVoice_GetInstance(); }
// The token overloads log the same name as the plain ones, so the log alone does not tell which
// was called.
int NimbraVoiceEngine::JoinTeamRoom(Text roomName, Text token, int timestamp, int msTimeout) {
  return Forward("JoinTeamRoom", [&] {
    return NimbraVoice_JoinTeamRoom_Token(C(roomName), C(token), timestamp, msTimeout);
  });
}
int NimbraVoiceEngine::JoinNationalRoom(Text roomName, Text token, int timestamp,
                                        NimbraVoiceRole role, int msTimeout) {
  return Forward("JoinNationalRoom", [&] {
    // The library takes the role before the token, unlike this method.
    return NimbraVoice_JoinNationalRoom_Token(C(roomName), static_cast<int>(role), C(token),
                                              timestamp, msTimeout);
  });
}
int NimbraVoiceEngine::ApplyMessageKey(Text token, int timestamp, int msTimeout) {
  return Forward("ApplyMessageKey",
                 [&] { return NimbraVoice_ApplyMessageKey_Token(C(token), timestamp, msTimeout); });
}
int NimbraVoiceEngine::SpeechToText(Text fileID, Text token, int timestamp, int language,
                                    int msTimeout) {
  return Forward("SpeechToText", [&] {
    // Timeout and language change places here: the library wants the timeout first. Both are int,
    // so the compiler would not notice a mix-up.
    return NimbraVoice_SpeechToText_Token(C(fileID), C(token), timestamp, msTimeout, language);
  });
}
int NimbraVoiceEngine::EnableSpeakerOn(bool bEnable) {
  return Forward("EnableSpeakerOn", [&] { return NimbraVoice_EnableSpeakerOn(bEnable); });
}
int NimbraVoiceEngine::SetMicVolume(int vol) {
  return Forward("SetMicVolume", [&] { return NimbraVoice_SetMicVol(vol); });
}
int NimbraVoiceEngine::SetVoiceEffects(SoundEffects effects) {
  return Forward("SetVoiceEffects",
                 [&] { return NimbraVoice_SetVoiceEffects(static_cast<int>(effects)); });
}
int NimbraVoiceEngine::EnableReverb(bool bEnable) {
  return Forward("EnableReverb", [&] { return NimbraVoice_EnableReverb(bEnable); });
}
int NimbraVoiceEngine::SetReverbMode(int mode) {
  return Forward("SetReverbMode", [&] { return NimbraVoice_SetReverbMode(mode); });
}
int NimbraVoiceEngine::GetVoiceIdentify() {
  return Forward("GetVoiceIdentify", [] { return NimbraVoice_GetVoiceIdentify(); });
}
int NimbraVoiceEngine::SetBGMPath(Text path) {
  return Forward("SetBGMPath", [&] { return NimbraVoice_SetBGMPath(C(path)); });
}
int NimbraVoiceEngine::StartBGMPlay() {
  return Forward("StartBGMPlay", [] { return NimbraVoice_StartBGMPlay(); });
}
int NimbraVoiceEngine::StopBGMPlay() {
  return Forward("StopBGMPlay", [] { return NimbraVoice_StopBGMPlay(); });
}
int NimbraVoiceEngine::PauseBGMPlay() {
  return Forward("PauseBGMPlay", [] { return NimbraVoice_PauseBGMPlay(); });
}
int NimbraVoiceEngine::ResumeBGMPlay() {
  return Forward("ResumeBGMPlay", [] { return NimbraVoice_ResumeBGMPlay(); });
}
int NimbraVoiceEngine::SetBGMVol(int vol) {
  return Forward("SetBGMVol", [&] { return NimbraVoice_SetBGMVol(vol); });
}
// Checks bInit directly, so reading the state leaves no log lines. GetHwState does the same.
int NimbraVoiceEngine::GetBGMPlayState() {
  return bInit ? NimbraVoice_GetBGMPlayState() : NIMBRA_VOICE_NEED_INIT;
}
int NimbraVoiceEngine::EnableNativeBGMPlay(bool bEnable) {
  return Forward("EnableNativeBGMPlay", [&] { return NimbraVoice_EnableNativeBGMPlay(bEnable); });
}
int NimbraVoiceEngine::SetBitRate(int bitrate) {
  return Forward("SetBitRate", [&] { return NimbraVoice_SetBitRate(bitrate); });
}
int NimbraVoiceEngine::GetHwState() {
  return bInit ? NimbraVoice_GetHwState() : NIMBRA_VOICE_NEED_INIT;
}
int NimbraVoiceEngine::SetDataFree(bool enable) {
  return Forward("SetDataFree", [&] { return NimbraVoice_SetDataFree(enable); });
}
// Unconnected, rather than a refusal, before the engine is initialised.
int NimbraVoiceEngine::getAudioDeviceConnectionState() {
  // Has to come before Forward, which would answer NIMBRA_VOICE_NEED_INIT instead of 0.
  if (!bInit) {
    GLog::Log("NimbraVoice getAudioDeviceConnectionState");
    return 0;
  }
  return Forward("getAudioDeviceConnectionState",
                 [] { return NimbraVoice_GetAudioDeviceConnectionState(); });
}

}  // namespace nimbra_voice
