#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "velto/device/JavaClass.h"

// Stands in for the publisher's native voice library: sign-in at the voice service, recorded voice
// messages with their upload, download, speech to text and playback, and team rooms whose members
// hear each other through the service's relay. It speaks to the service that SetServerInfo names,
// by default the one at the version service's origin.
//
// Notices wait under a lock and leave one a poll. The work of the main thread (microphone, mix,
// ended playbacks) runs in the first poll of a frame; transfers run on the web thread, datagrams on
// a thread of the library's own. Main thread only, like the real one.
extern "C" {
int NimbraVoice_CreateInstance();
void* NimbraVoice_GetInstance();
int NimbraVoice_SetAppInfo(const char* appID, const char* appKey, const char* openID);
int NimbraVoice_SetServerInfo(const char* url);
int NimbraVoice_Init();
int NimbraVoice_SetMode(int mode);
int NimbraVoice_Poll(char* buffer, int length);
int NimbraVoice_Pause();
int NimbraVoice_Resume();
int NimbraVoice_JoinTeamRoom(const char* roomName, int msTimeout);
int NimbraVoice_JoinRangeRoom(const char* roomName, int msTimeout);
int NimbraVoice_JoinNationalRoom(const char* roomName, int role, int msTimeout);
int NimbraVoice_ChangeRole(int role, const char* roomName);
int NimbraVoice_QuitRoom(const char* roomName, int msTimeout);
int NimbraVoice_QueryRoomName(char* buffer, int length, int roomIndex);
int NimbraVoice_OpenMic();
int NimbraVoice_CloseMic();
int NimbraVoice_OpenSpeaker();
int NimbraVoice_CloseSpeaker();
int NimbraVoice_EnableRoomMicrophone(const char* roomName, int enable);
int NimbraVoice_EnableRoomSpeaker(const char* roomName, int enable);
int NimbraVoice_EnableMultiRoom(int enable);
int NimbraVoice_UpdateCoordinate(const char* roomName, std::int64_t x, std::int64_t y,
                                 std::int64_t z, std::int64_t r);
int NimbraVoice_ApplyMessageKey(int msTimeout);
int NimbraVoice_SetMaxMessageLength(int msTime);
int NimbraVoice_StartRecording(const char* filePath, int bOptimized);
int NimbraVoice_StopRecording();
int NimbraVoice_UploadRecordedFile(const char* filePath, int msTimeout, int bPermanent);
int NimbraVoice_DownloadRecordedFile(const char* fileID, const char* downloadFilePath,
                                     int msTimeout, int bPermanent);
int NimbraVoice_PlayRecordedFile(const char* downloadFilePath);
int NimbraVoice_StopPlayFile();
int NimbraVoice_SpeechToText(const char* fileID, int language, int msTimeout);
int NimbraVoice_ForbidMemberVoice(int member, int bEnable, const char* roomName);
int NimbraVoice_EnableLog(int enable);
int NimbraVoice_GetMicLevel(int bFadeout);
int NimbraVoice_IsSpeaking();
int NimbraVoice_GetSpeakerLevel();
int NimbraVoice_SetSpeakerVolume(int vol);
int NimbraVoice_TestMic();
int NimbraVoice_GetFileParam(const char* filePath, int* bytes, float* seconds);
int NimbraVoice_invoke(unsigned nCmd, int nParam1, int nParam2, unsigned* pOutput);
int NimbraVoice_JoinTeamRoom_Token(const char* roomName, const char* token, int timestamp,
                                   int msTimeout);
int NimbraVoice_JoinNationalRoom_Token(const char* roomName, int role, const char* token,
                                       int timestamp, int msTimeout);
int NimbraVoice_ApplyMessageKey_Token(const char* token, int timestamp, int msTimeout);
int NimbraVoice_SpeechToText_Token(const char* fileID, const char* token, int timestamp,
                                   int msTimeout, int language);
int NimbraVoice_EnableSpeakerOn(int bEnable);
int NimbraVoice_SetMicVol(int vol);
int NimbraVoice_SetVoiceEffects(int effects);
int NimbraVoice_EnableReverb(int bEnable);
int NimbraVoice_SetReverbMode(int mode);
int NimbraVoice_GetVoiceIdentify();
int NimbraVoice_SetBGMPath(const char* path);
int NimbraVoice_StartBGMPlay();
int NimbraVoice_StopBGMPlay();
int NimbraVoice_PauseBGMPlay();
int NimbraVoice_ResumeBGMPlay();
int NimbraVoice_SetBGMVol(int vol);
int NimbraVoice_GetBGMPlayState();
int NimbraVoice_EnableNativeBGMPlay(int bEnable);
int NimbraVoice_SetBitRate(int bitrate);
int NimbraVoice_GetHwState();
int NimbraVoice_SetDataFree(int enable);
int NimbraVoice_GetAudioDeviceConnectionState();
}

// What tests may look at and change of the stand-in.
namespace nimbra_voice_standin {

// Forgets everything, as a new process would.
void Reset();
// Throws away the datagrams that came from the relay and wait for the next frame; says how many.
std::size_t TakeArrivals();
// Hands out this record as it is at the next poll, as a library that writes what it likes would.
void PostVerbatim(std::string record);
// The library's Java side. The journal "nimbra" notes its start as "init", the rooms joined, the
// service's moves, and the outcome of each request for a message key as "ApplyMessageKey".
velto::JavaClass GetJavaEngine();

}  // namespace nimbra_voice_standin
