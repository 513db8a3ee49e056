/*
 * Records voice messages, uploads them, has them turned into text and hands the finished message
 * to a callback; it also downloads and plays messages by file id. Each step only starts work in
 * the voice engine, and the next step runs in a handler when the per-frame Poll delivers the
 * completion. A recording goes from RecordOver through OnUploaded to OnSpeechToText, and a
 * playback from PlayUrl through OnDownloaded to OnPlayed. The handlers are static, so the
 * callbacks, the stop flag and the remembered durations are shared state. Login has to come before
 * recording or playing.
 */
#include "audio/voice/ParloAgent.h"

#include <cmath>

#include "audio/voice/NimbraVoiceEngine.h"
#include "scripting/core/GLog.h"
#include "scripting/core/GameConfig.h"
#include "velto/core/Files.h"
#include "velto/scene/Application.h"

using namespace velto;
using nimbra_voice::INimbraVoice;

namespace {

constexpr int kKeyTimeoutMs = 15'000;
constexpr int kTransferTimeoutMs = 60'000;
constexpr int kSpeechTimeoutMs = 6'000;
constexpr int kSpeechLanguage = 0;

INimbraVoice& Engine() { return *nimbra_voice::NimbraVoice::GetEngine(); }

}  // namespace

void ParloAgent::Describe(Class<ParloAgent>& c) { c.Base<ScriptBehaviour>(); }

void ParloAgent::OnFirstFrame() {
  Subscribe();
  m_recordpath = JoinPath(Application::GetPersistentDataPath(), "recording.dat");
  m_downloadpath = JoinPath(Application::GetPersistentDataPath(), "download.dat");
  GLog::Log("ParloAgent record path:{0} download path:{1}", m_recordpath, m_downloadpath);
}

// Takes one notice per frame, so three waiting notices need three frames.
void ParloAgent::OnEveryFrame() { Engine().Poll(); }

void ParloAgent::Subscribe() {
  // A second subscription would add every handler again, and each completion would then be handled
  // twice.
  if (bIsStart) return;
  bIsStart = true;
  m_voiceengine = &Engine();
  m_voiceengine->OnJoinRoomComplete.Add(
      [](INimbraVoice::Code code, const std::string& room, int member) {
        GLog::Log("ParloAgent OnJoinRoomComplete code:{0} room:{1} member:{2}",
                  static_cast<int>(code), room, member);
      });
  m_voiceengine->OnQuitRoomComplete.Add(
      [](INimbraVoice::Code code, const std::string& room, int member) {
        GLog::Log("ParloAgent OnQuitRoomComplete code:{0} room:{1} member:{2}",
                  static_cast<int>(code), room, member);
      });
  // Member voice is ignored here, yet the event gets a subscriber: it is raised without the
  // IsEmpty check that the other events have.
  m_voiceengine->OnMemberVoice.Add([](std::span<const int>, int) {});
  m_voiceengine->OnApplyMessageKeyComplete.Add([](INimbraVoice::Code code) {
    if (code == INimbraVoice::PL_ON_MESSAGE_KEY_APPLIED_SUCC) {
      GLog::Log("ParloAgent message key applied");
    } else {
      GLog::Log("ParloAgent message key refused, code:{0}", static_cast<int>(code));
    }
  });
  m_voiceengine->OnUploadReccordFileComplete.Add(&OnUploaded);
  m_voiceengine->OnDownloadRecordFileComplete.Add(&OnDownloaded);
  m_voiceengine->OnPlayRecordFilComplete.Add(&OnPlayed);
  m_voiceengine->OnSpeechToText.Add(&OnSpeechToText);
}

void ParloAgent::Login(const std::string& open_id) {
  INimbraVoice& engine = Engine();
  // The order is fixed: Init refuses without the app info, and the two calls after it are refused
  // until Init has succeeded. The key's outcome arrives later through OnApplyMessageKeyComplete.
  engine.SetAppInfo(GameConfig::voiceAppId, GameConfig::voiceAppKey, open_id);
  engine.Init();
  engine.SetMode(nimbra_voice::NimbraVoiceMode::Translation);
  engine.ApplyMessageKey(kKeyTimeoutMs);
}

int ParloAgent::Record() {
  // Removes the previous recording first, so an old file cannot be taken for the new one.
  if (!m_recordpath.empty()) RemoveFile(m_recordpath);
  bIsRecording = true;
  return Engine().StartRecording(m_recordpath);
}

void ParloAgent::RecordOver(UploadCallback callback) {
  // Without a running recording, for instance after RecordCancel, the callback is neither stored
  // nor called.
  if (!bIsRecording) return;
  bIsRecording = false;
  upload_callback = callback;
  INimbraVoice& engine = Engine();
  engine.StopRecording();
  int bytes = 0;
  float seconds = 0;
  // Measured after the recording has stopped and before the upload, because the upload notice
  // brings no duration.
  engine.GetFileParam(m_recordpath, std::span<int, 1>(&bytes, 1), std::span<float, 1>(&seconds, 1));
  GLog::Log("ParloAgent recorded {0} seconds", seconds);
  const int result = engine.UploadRecordedFile(m_recordpath, kTransferTimeoutMs);
  GLog::Log("ParloAgent UploadRecordedFile result:{0}", result);
  // Only accepted uploads are queued, since only they are expected to complete. OnUploaded takes
  // durations from the front, so this relies on completions arriving in the order the uploads
  // started: with 2.4 and 5.1 queued, the first completion gets 2.4.
  if (result == nimbra_voice::NIMBRA_VOICE_SUCC) uploadingSeconds.push_back(seconds);
  // An immediate upload error is reported as a newly made VoiceObject with no fields filled in.
  if (result == nimbra_voice::NIMBRA_VOICE_UPLOAD_ERR) CallUpload(Make<VoiceObject>());
}

void ParloAgent::RecordCancel() {
  bIsRecording = false;
  // Also keeps a download still under way from being played when it arrives.
  stop_flag = true;
  Engine().StopRecording();
  if (!m_recordpath.empty()) RemoveFile(m_recordpath);
}

void ParloAgent::PlayUrl(const std::string& fileId, PlayCallback callback) {
  // Lifts an earlier stop, otherwise OnDownloaded would drop this file. There is one callback
  // slot, so a new request replaces the previous callback.
  stop_flag = false;
  play_callback = callback;
  Engine().DownloadRecordedFile(fileId, m_downloadpath, kTransferTimeoutMs);
}

void ParloAgent::StopPlayUrl() {
  // The flag covers a file still downloading, and StopPlayFile one that is already playing.
  stop_flag = true;
  Engine().StopPlayFile();
}

void ParloAgent::ReInit() {
  upload_callback = {};
  play_callback = {};
}

void ParloAgent::OnUploaded(INimbraVoice::Code code, const std::string& path,
                            const std::string& fileId) {
  const float seconds = uploadingSeconds.empty() ? 0 : uploadingSeconds.front();
  // Removed before the code is checked, so a failed upload uses up its own duration and the next
  // completion still gets the right one.
  if (!uploadingSeconds.empty()) uploadingSeconds.pop_front();
  if (code != INimbraVoice::PL_ON_UPLOAD_RECORD_DONE) {
    GLog::LogError("ParloAgent upload of {0} failed, code:{1}", path, static_cast<int>(code));
    return;
  }
  GLog::Log("ParloAgent uploaded {0} as {1}", path, fileId);
  secondsByFileId[fileId] = seconds;
  const int result = Engine().SpeechToText(fileId, kSpeechLanguage, kSpeechTimeoutMs);
  // A refused request brings no result that would remove the entry, so it is removed here.
  if (result != nimbra_voice::NIMBRA_VOICE_SUCC) secondsByFileId.erase(fileId);
}

void ParloAgent::OnSpeechToText(INimbraVoice::Code code, const std::string& fileId,
                                const std::string& result) {
  // Takes the entry out before any return, so failures leave nothing behind. An unknown id gives
  // an empty node, and the duration then counts as 0.
  const auto seconds = secondsByFileId.extract(fileId);
  if (code != INimbraVoice::PL_ON_STT_SUCC) {
    GLog::Log("ParloAgent speech to text failed, code:{0}", static_cast<int>(code));
    return;
  }
  if (!upload_callback) return;
  const Ref<VoiceObject> voice = Make<VoiceObject>();
  voice->url = fileId;
  voice->content = result;
  // Whole seconds are kept and then converted to milliseconds: 3.7 becomes 3000, and 0.9 becomes
  // 0.
  voice->time = static_cast<std::uint32_t>(std::trunc(seconds ? seconds.mapped() : 0)) * 1000;
  GLog::Log("ParloAgent voice message {0}: {1} ms, \"{2}\"", voice->url, voice->time,
            voice->content);
  CallUpload(voice);
}

void ParloAgent::OnDownloaded(INimbraVoice::Code code, const std::string& path,
                              const std::string& fileId) {
  if (code != INimbraVoice::PL_ON_DOWNLOAD_RECORD_DONE) {
    GLog::Log("ParloAgent download of {0} failed, code:{1}", fileId, static_cast<int>(code));
    return CallPlay(false);
  }
  // A stopped playback ends silently here, without calling the callback; a failed download above
  // reports false even after a stop.
  if (stop_flag) return;
  const int result = Engine().PlayRecordedFile(path);
  GLog::Log("ParloAgent PlayRecordedFile {0} result:{1}", path, result);
  // A file that cannot be played ends the play as a failure, as the callback promises.
  if (result != nimbra_voice::NIMBRA_VOICE_SUCC) CallPlay(false);
}

void ParloAgent::OnPlayed(INimbraVoice::Code code, const std::string& /*path*/) {
  // Any code other than a finished playback is reported as false.
  CallPlay(code == INimbraVoice::PL_ON_PLAYFILE_DONE);
}

// The callbacks outlive a restart of the scripts; one of a machine that is gone is dropped.
void ParloAgent::CallUpload(Ref<VoiceObject> voice) {
  if (upload_callback.IsGone()) {
    upload_callback = {};
    return;
  }
  // A copy is called, because the callback may itself start a new recording or call ReInit and so
  // replace the stored one while it runs.
  const UploadCallback callback = upload_callback;
  callback(std::move(voice));
}

void ParloAgent::CallPlay(bool played) {
  if (play_callback.IsGone()) {
    play_callback = {};
    return;
  }
  // Copied for the same reason: the callback may call PlayUrl, which overwrites play_callback.
  const PlayCallback callback = play_callback;
  callback(played);
}
