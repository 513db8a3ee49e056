/*
 * Gives scripts one class through which to drive recording and one component on which the
 * service's answers land. Commands and questions run from Vidora through getVidoraAPI to the
 * VidoraInterface object; answers run back from VidoraVeltoNotify to the static On functions of
 * Vidora and on to the event table. Static and instance methods share the same interface object,
 * since it is held in a static field and not in the singleton.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/recording/VidoraAndroid.h"
#include "velto/scene/Component.h"

// The recording service's door for the script facade: each operation goes to the interface in
// use, and the service's notifications go out on the event table.
class Vidora : public VidoraAPI::Singleton<Vidora> {
 public:
  // CreateInstance calls this once the singleton exists. Code that uses just the static functions
  // reaches the service without it, because getVidoraAPI does its own setup.
  void Init() override;

  // Builds the interface on the first call. Nothing in this class empties the pointer afterwards,
  // so the reference stays good while the program runs.
  static VidoraInterface& getVidoraAPI();

  static void CheckSDKFeature() { getVidoraAPI().CheckSDKFeature(); }
  static void CheckSDKPermission() { getVidoraAPI().CheckSDKPermission(); }
  // Gives 0 when the service's Java class is not found, so 0 is no usable time.
  static std::int64_t getSystemCurrentTimeMillis() {
    return getVidoraAPI().getSystemCurrentTimeMillis();
  }
  static void ConfigSDK(int configBit);
  static void RefreshOSKITTicket(const std::string& appId, const std::string& openId, int platform,
                                 const std::string& accessToken) {
    getVidoraAPI().RefreshOSKITTicket(appId, openId, platform, accessToken);
  }
  static void CloseGenerateMomentsVideoDialog() {
    getVidoraAPI().CloseGenerateMomentsVideoDialog();
  }

  // The rest, on the instance.
  bool isShowed() { return getVidoraAPI().isShowed(); }
  bool isRecording() { return getVidoraAPI().isRecording(); }
  void StartRecorder() { getVidoraAPI().StartRecorder(); }
  void StopRecorder() { getVidoraAPI().StopRecorder(); }
  // The y passed here counts upwards from the bottom and is handed on unchanged; the flip to the
  // service's direction belongs to the implementation, so callers must not flip it as well.
  void SetCurrentRecorderPosition(float x, float y) {
    getVidoraAPI().SetCurrentRecorderPosition(x, y);
  }
  std::pair<float, float> currentRecorderPosition() {
    return getVidoraAPI().currentRecorderPosition();
  }
  void LockRecorderPosition() { getVidoraAPI().LockRecorderPosition(); }
  void UnLockRecorderPosition() { getVidoraAPI().UnLockRecorderPosition(); }
  void ShowVideoListDialog() { getVidoraAPI().ShowVideoListDialog(); }
  void CloseVideoListDialog() { getVidoraAPI().CloseVideoListDialog(); }
  void SetVideoQuality(int quality) { getVidoraAPI().SetVideoQuality(quality); }
  // A y from 0 to 1 is flipped like the recorder's; any other y reaches the service as it is.
  void SetDefaultUploadShareDialogPosition(float x, float y) {
    getVidoraAPI().SetDefaultUploadShareDialogPosition(x, y);
  }
  void StartMomentsRecording() { getVidoraAPI().StartMomentsRecording(); }
  void EndMomentsRecording() { getVidoraAPI().EndMomentsRecording(); }
  // Both pointers may be null, and an empty list counts as no list. For extraInfo the two differ:
  // null is sent as null, an empty map as an empty text.
  void GenerateMomentsVideo(const TimeStampList* list, const std::string& title,
                            const ExtraInfo* extraInfo) {
    getVidoraAPI().GenerateMomentsVideo(list, title, extraInfo);
  }
  void GenerateMomentsVideo(const TimeStampList* shorts, const TimeStampList* larges,
                            const std::string& title, const ExtraInfo* extraInfo) {
    getVidoraAPI().GenerateMomentsVideo(shorts, larges, title, extraInfo);
  }
  bool isRecordingMoments() { return getVidoraAPI().isRecordingMoments(); }
  void StartJudgementRecording() { getVidoraAPI().StartJudgementRecording(); }
  void StopJudgementRecording(const std::string& userName, const ExtraInfo* extraInfo) {
    getVidoraAPI().StopJudgementRecording(userName, extraInfo);
  }
  bool isJudgementRecording() { return getVidoraAPI().isJudgementRecording(); }

  // What the service reports, as events.
  static void OnCheckSDKFeature(int sdkFeature);
  // Static, like the other reports, so the notify component can pass its answers on without
  // creating the Vidora singleton.
  static void OnFinishCheckSDKPremission(bool bResult);
  static void OnStartMomentsRecording(int status);
  static void OnStopMomentsRecording(std::int64_t duration);
  static void OnStartJudgementRecording(int status);
  static void OnClosedJudgementRecording(const std::string& jsonstr);
  static void OnShowVideoPlayer(int status);
  static void OnVideoShareNotify(int channel);

 private:
  // Separate from the slot in Singleton: DestroyInstance leaves it filled, and a Vidora created
  // later goes on with the same interface.
  static inline std::unique_ptr<VidoraInterface> vidoraAPI;
};

// Where the service's Java side reports, by method name, with one text each.
class VidoraVeltoNotify : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<VidoraVeltoNotify>& c);

  // Not a 32-bit decimal integer, or absent: the default.
  static int changeStrToInt(const std::optional<std::string>& text, int defaultValue);

  // In these methods an unreadable number becomes 0, except in OnShowVideoPlayer, where it becomes
  // -1, and in StopMomentRecordingDuration, which refuses it.
  void OnCheckSupportedSDKFeatureCompletion(const std::optional<std::string>& text);
  void OnFinishCheckSDKPremission(const std::optional<std::string>& text);
  void onStartMomentRecordingStatus(const std::optional<std::string>& text);
  void StopMomentRecordingDuration(const std::optional<std::string>& text);
  void onStartJudgementRecordingStatus(const std::optional<std::string>& text);
  void ClosedJudgementRecording(const std::optional<std::string>& text);
  void OnShowVideoPlayer(const std::optional<std::string>& text);
  void OnVideoShareNotify(const std::optional<std::string>& text);
};
