#pragma once

#include <deque>
#include <map>
#include <string>

#include "audio/voice/INimbraVoice.h"
#include "audio/voice/VoiceObject.h"
#include "velto/core/Callback.h"
#include "velto/scene/Component.h"

// Recorded voice messages: records one, sends it to the voice service with its speech to text, and
// downloads and plays those of others. Its state is the process's, so the static operations work
// without the component; the component polls the engine every frame, which drives the rest.
class ParloAgent final : public velto::ScriptBehaviour {
 public:
  using UploadCallback = velto::Callback<void(velto::Ref<VoiceObject>)>;
  using PlayCallback = velto::Callback<void(bool)>;

  static void Describe(velto::Class<ParloAgent>& c);

  static void Login(const std::string& open_id);
  static int Record();
  static void RecordOver(UploadCallback callback);
  static void RecordCancel();
  static void PlayUrl(const std::string& fileId, PlayCallback callback);
  static void StopPlayUrl();
  static void ReInit();

  void OnFirstFrame() override;
  void OnEveryFrame() override;

 private:
  static void Subscribe();
  static void OnUploaded(nimbra_voice::INimbraVoice::Code code, const std::string& path,
                         const std::string& fileId);
  static void OnDownloaded(nimbra_voice::INimbraVoice::Code code, const std::string& path,
                           const std::string& fileId);
  static void OnPlayed(nimbra_voice::INimbraVoice::Code code, const std::string& path);
  static void OnSpeechToText(nimbra_voice::INimbraVoice::Code code, const std::string& fileId,
                             const std::string& result);
  static void CallUpload(velto::Ref<VoiceObject> voice);
  static void CallPlay(bool played);

  static inline nimbra_voice::INimbraVoice* m_voiceengine = nullptr;
  static inline std::string m_recordpath;
  static inline std::string m_downloadpath;
  static inline bool bIsStart = false;
  static inline bool bIsRecording = false;
  static inline UploadCallback upload_callback;
  static inline PlayCallback play_callback;
  static inline bool stop_flag = true;
  // Each recording's length, taken when it ends, waits with its upload, in the order of sending,
  // and is then kept by the file id that the upload gave, so that a later recording cannot change
  // what an earlier one reports.
  static inline std::deque<float> uploadingSeconds;
  static inline std::map<std::string, float> secondsByFileId;
};
