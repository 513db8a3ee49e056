/*
 * Declares the recording operations as an interface, their Android implementation, and the proxy
 * through which that implementation reaches Java. Vidora holds a VidoraAndroid by its
 * VidoraInterface base, and VidoraAndroid turns each operation into a proxy call. What is
 * remembered between calls, namely the found class, the activity and the notify object, sits in
 * static fields, so it is shared by all objects and outlives them.
 */
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/recording/VidoraTypes.h"
#include "velto/core/Handle.h"
#include "velto/device/JavaClass.h"
#include "velto/scene/SceneObject.h"

using TimeStampList = std::vector<VidoraAPI::TimeStamp>;
// A map of text to text in the order its keys were added.
using ExtraInfo = std::vector<std::pair<std::string, std::string>>;

// The recording operations. The service keeps every state: this side asks it each time.
class VidoraInterface {
 public:
  // Vidora owns the implementation through a pointer to this base, so deleting it needs a virtual
  // destructor.
  virtual ~VidoraInterface() = default;

  // Must be repeatable: getVidoraAPI calls it on creation and Vidora::Init may call it again.
  virtual void InitVidora() = 0;
  // Returns nothing; the outcome goes out as VIDORA_SDK_FEATURE_CHECK_RESULT.
  virtual void CheckSDKFeature() = 0;
  virtual std::int64_t getSystemCurrentTimeMillis() = 0;
  virtual void CheckSDKPermission() = 0;
  virtual bool isShowed() = 0;
  virtual bool isRecording() = 0;
  virtual void StartRecorder() = 0;
  virtual void StopRecorder() = 0;
  // Screen fractions from the bottom left.
  virtual void SetCurrentRecorderPosition(float x, float y) = 0;
  // Uses the same fractions as the setter, so a position read here can be passed back unchanged.
  virtual std::pair<float, float> currentRecorderPosition() = 0;
  virtual void LockRecorderPosition() = 0;
  virtual void UnLockRecorderPosition() = 0;
  virtual void ShowVideoListDialog() = 0;
  virtual void CloseVideoListDialog() = 0;
  virtual void SetVideoQuality(int quality) = 0;
  virtual void SetDefaultUploadShareDialogPosition(float x, float y) = 0;
  // Returning does not mean that recording has begun; the status comes separately through
  // VidoraVeltoNotify.
  virtual void StartMomentsRecording() = 0;
  virtual void EndMomentsRecording() = 0;
  // A null or empty list is passed on as null arrays, and a null extraInfo as a null text.
  virtual void GenerateMomentsVideo(const TimeStampList* timeStampList, const std::string& title,
                                    const ExtraInfo* extraInfo) = 0;
  virtual void GenerateMomentsVideo(const TimeStampList* shortVideosTimeStampList,
                                    const TimeStampList* largeVideosTimeStampList,
                                    const std::string& title, const ExtraInfo* extraInfo) = 0;
  virtual bool isRecordingMoments() = 0;
  virtual void StartJudgementRecording() = 0;
  virtual void StopJudgementRecording(const std::string& userName, const ExtraInfo* extraInfo) = 0;
  virtual bool isJudgementRecording() = 0;
  virtual void ConfigSDK(int config) = 0;
  virtual void RefreshOSKITTicket(const std::string& appId, const std::string& openId, int platform,
                                  const std::string& accessToken) = 0;
  virtual void CloseGenerateMomentsVideoDialog() = 0;
};

// Calls into the recording service's Java class, each logged.
class VidoraAndroidProxy {
 public:
  // Used both to test for the class and to call it, so the two cannot drift apart.
  static constexpr std::string_view kClassName = "com.corvane.trevamo.api.VidoraAssistant";
  using CallStaticBackDelegate = std::function<void()>;

  // The running activity; null after a logged failure.
  static velto::JavaValue getActivityContext();
  // True once the class has been found; each false is logged and looked up afresh next time.
  static bool mTrevamoObjJavaClass();

  // The result can be null even when a default is given, because the default covers just the
  // missing class. Callers that unpack the value have to allow for that.
  static velto::JavaValue CallStatic(std::string_view methodName,
                                     const std::vector<velto::JavaValue>& args = {},
                                     velto::JavaValue defaultParam = {},
                                     const CallStaticBackDelegate& callback = {});
  template <class T>
  static T CallStaticFor(std::string_view methodName, T defaultParam,
                         const std::vector<velto::JavaValue>& args = {}) {
    // The default travels as a JavaValue and is converted back to T, so T must be a type that
    // JavaValue can hold. With the class missing, CallStaticFor<bool>("isShowed", false) gives
    // false.
    return velto::JavaArguments::As<T>(CallStatic(methodName, args, defaultParam));
  }

  static void Log(std::string_view msglog);

 private:
  // Goes from false to true once and is not set back.
  static inline bool hasClass_ = false;
  // Null until getActivityContext first succeeds.
  static inline velto::JavaValue playerActivityContext_;
};

class VidoraAndroid final : public VidoraInterface {
 public:
  // Already calls into the service, so building an object is not free of effects.
  VidoraAndroid();

  void InitVidora() override;
  void CheckSDKFeature() override;
  std::int64_t getSystemCurrentTimeMillis() override;
  void CheckSDKPermission() override;
  bool isShowed() override;
  bool isRecording() override;
  void StartRecorder() override;
  void StopRecorder() override;
  void SetCurrentRecorderPosition(float x, float y) override;
  std::pair<float, float> currentRecorderPosition() override;
  void LockRecorderPosition() override;
  void UnLockRecorderPosition() override;
  void ShowVideoListDialog() override;
  void CloseVideoListDialog() override;
  void SetVideoQuality(int quality) override;
  void SetDefaultUploadShareDialogPosition(float x, float y) override;
  void StartMomentsRecording() override;
  void EndMomentsRecording() override;
  void GenerateMomentsVideo(const TimeStampList* timeStampList, const std::string& title,
                            const ExtraInfo* extraInfo) override;
  void GenerateMomentsVideo(const TimeStampList* shortVideosTimeStampList,
                            const TimeStampList* largeVideosTimeStampList, const std::string& title,
                            const ExtraInfo* extraInfo) override;
  bool isRecordingMoments() override;
  void StartJudgementRecording() override;
  void StopJudgementRecording(const std::string& userName, const ExtraInfo* extraInfo) override;
  bool isJudgementRecording() override;
  void ConfigSDK(int config) override;
  void RefreshOSKITTicket(const std::string& appId, const std::string& openId, int platform,
                          const std::string& accessToken) override;
  void CloseGenerateMomentsVideoDialog() override;

  // "key'value^key'value"; absent for no map.
  static std::optional<std::string> dictionaryToStr(const ExtraInfo* map);

 private:
  void InitVidoraVeltoNotify();
  // A call whose first argument is the activity; nothing without one.
  void CallWithActivity(std::string_view method, std::vector<velto::JavaValue> args = {});

  // Static, so a second VidoraAndroid finds the receiver that the first one made.
  static inline velto::Handle<velto::SceneObject> VidoraSDKAndroidObj;
};
