/*
 * Hands script calls to the one recording interface, which is built on first use, and turns the
 * service's reports into typed events. A report arrives as a text message on VidoraVeltoNotify,
 * which parses it, logs it and calls the Vidora function that broadcasts it through EventRouter.
 * The exact type of the broadcast argument decides which subscribers are called, so the casts to
 * enumerations here are part of the contract with them. Apart from the stop duration, a number
 * that cannot be read becomes a default, and the event still goes out.
 */
#include "platform/recording/Vidora.h"

#include "velto/core/Error.h"
#include "velto/core/Log.h"
#include "velto/core/Text.h"

using namespace velto;
using namespace VidoraAPI;

namespace {

constexpr std::string_view kCalled = " is called \xEF\xBC\x9A";  // a full-width colon

void Console(const std::string& line) { Log::Write(LogLevel::Info, line); }

EventRouter& Router() { return EventRouter::instance(); }

// Serves the log line alone. A value without a name shows as its digits, so 1 logs as
// "EnableKJMiniAppShare(1)" and 5 as "5(5)".
std::string ConfigName(int config) {
  switch (config) {
    case 0:
      return "None";
    case 1:
      return "EnableKJMiniAppShare";
    default:
      return std::to_string(config);
  }
}

}  // namespace

// On first use InitVidora runs twice, once inside getVidoraAPI and once here, so it has to
// tolerate being repeated.
void Vidora::Init() { getVidoraAPI().InitVidora(); }

VidoraInterface& Vidora::getVidoraAPI() {
  if (!vidoraAPI) {
    // The pointer is set before InitVidora runs, so a nested call finds the interface instead of
    // building a second one. If the constructor throws, the pointer stays empty and the next call
    // tries again.
    vidoraAPI = std::make_unique<VidoraAndroid>();
    vidoraAPI->InitVidora();
  }
  return *vidoraAPI;
}

void Vidora::ConfigSDK(int configBit) {
  Console("Vidora:ConfigSDK \xEF\xBC\x9A" + ConfigName(configBit) + "(" +
          std::to_string(configBit) + ")");
  getVidoraAPI().ConfigSDK(configBit);
}

// The value may combine several SDKFeature bits: 5 goes out as Moment with InGameAudio, though no
// enumerator is 5. Handlers must be added for SDKFeature; one added for int is not called.
void Vidora::OnCheckSDKFeature(int sdkFeature) {
  Console("OnCheckSDKFeature: " + std::to_string(sdkFeature));
  Router().BroadCastEvent(EventID::VIDORA_SDK_FEATURE_CHECK_RESULT,
                          static_cast<SDKFeature>(sdkFeature));
}

void Vidora::OnFinishCheckSDKPremission(bool bResult) {
  Console(std::string("OnFinishCheckSDKPremission: ") + (bResult ? "YES" : "NO"));
  Router().BroadCastEvent(EventID::VIDORA_SDK_PERMISSION_CHECK_RESULT, bResult);
}

void Vidora::OnStartMomentsRecording(int status) {
  Router().BroadCastEvent(EventID::VIDORA_STARTRECORDING_RESULT,
                          static_cast<RecordingStartStatus>(status));
}

// Handlers must take std::int64_t, as the router compares types exactly. A duration of -1 means
// that the message carried no text.
void Vidora::OnStopMomentsRecording(std::int64_t duration) {
  Router().BroadCastEvent(EventID::VIDORA_STOPRECORDING_RESULT, duration);
}

void Vidora::OnStartJudgementRecording(int status) {
  Router().BroadCastEvent(EventID::VIDORA_START_JUDGEMENT_RECORDING_RESULT,
                          static_cast<RecordingStartStatus>(status));
}

// The router deduces std::string by value here, so a handler added for const std::string& has
// another type and is not called.
void Vidora::OnClosedJudgementRecording(const std::string& jsonstr) {
  Console("Vidora:OnClosedJudgementRecording" + std::string(kCalled) + jsonstr);
  Router().BroadCastEvent(EventID::VIDORA_SDK_CLOSED_JUDGEMENT_NOTIFICATION, jsonstr);
}

void Vidora::OnShowVideoPlayer(int status) {
  Console("OnShowVideoPlayer: " + std::to_string(status));
  Router().BroadCastEvent(EventID::VIDORA_SHOW_VIDEO_PLAYER_NOTIFICATION, status);
}

void Vidora::OnVideoShareNotify(int channel) {
  Console("Vidora:OnVideoShareNotify" + std::string(kCalled) + std::to_string(channel));
  Router().BroadCastEvent(EventID::VIDORA_VIDEO_SHARE_NOTIFICATION,
                          static_cast<VideoShareType>(channel));
}

void VidoraVeltoNotify::Describe(Class<VidoraVeltoNotify>& c) {
  using V = VidoraVeltoNotify;
  // The quoted names are what the sender addresses. A C++ method can be renamed freely, but its
  // quoted name must keep its spelling, mixed letter case included.
  c.Base<ScriptBehaviour>()
      .Message("OnCheckSupportedSDKFeatureCompletion(text)",
               &V::OnCheckSupportedSDKFeatureCompletion)
      .Message("OnFinishCheckSDKPremission(text)", &V::OnFinishCheckSDKPremission)
      .Message("onStartMomentRecordingStatus(text)", &V::onStartMomentRecordingStatus)
      .Message("StopMomentRecordingDuration(text)", &V::StopMomentRecordingDuration)
      .Message("onStartJudgementRecordingStatus(text)", &V::onStartJudgementRecordingStatus)
      .Message("ClosedJudgementRecording(text)", &V::ClosedJudgementRecording)
      .Message("OnShowVideoPlayer(text)", &V::OnShowVideoPlayer)
      .Message("OnVideoShareNotify(text)", &V::OnVideoShareNotify);
}

int VidoraVeltoNotify::changeStrToInt(const std::optional<std::string>& text, int defaultValue) {
  return text ? ParseInt(*text).value_or(defaultValue) : defaultValue;
}

void VidoraVeltoNotify::OnCheckSupportedSDKFeatureCompletion(
    const std::optional<std::string>& text) {
  // 0 is SDKFeature::None, so an unreadable answer reads as no features, the same value that
  // CheckSDKFeature reports after an exception.
  const int features = changeStrToInt(text, 0);
  Console("VidoraVeltoNotify:OnCheckSupportedSDKFeatureCompletion: " + text.value_or(""));
  Vidora::OnCheckSDKFeature(features);
}

void VidoraVeltoNotify::OnFinishCheckSDKPremission(const std::optional<std::string>& text) {
  // Just the exact text "true" grants: "True", "1" and an absent text give false.
  const bool granted = text == "true";
  Console("VidoraVeltoNotify:OnFinishCheckSDKPremission: " + text.value_or(""));
  Vidora::OnFinishCheckSDKPremission(granted);
}

void VidoraVeltoNotify::onStartMomentRecordingStatus(const std::optional<std::string>& text) {
  // 0 is RecordingStartStatus::Fail, so an unreadable status counts as a failed start.
  const int status = changeStrToInt(text, 0);
  Console("VidoraVeltoNotify:onStartMomentRecordingStatus: " + text.value_or(""));
  Vidora::OnStartMomentsRecording(status);
}

// A text that is no number is the sender's fault, and the message's delivery logs it.
void VidoraVeltoNotify::StopMomentRecordingDuration(const std::optional<std::string>& text) {
  // Goes out when the text is absent, which keeps that case apart from a recording of length 0. A
  // text of "1500" goes out as 1500.
  std::int64_t duration = -1;
  if (text) {
    const std::optional<std::int64_t> parsed = ParseInt64(*text);
    Require(parsed.has_value(), "The recording's duration {0} is no number", *text);
    duration = *parsed;
  }
  Console("VidoraVeltoNotify:StopMomentRecordingDuration: " + text.value_or(""));
  Vidora::OnStopMomentsRecording(duration);
}

void VidoraVeltoNotify::onStartJudgementRecordingStatus(const std::optional<std::string>& text) {
  const int status = changeStrToInt(text, 0);
  Console("VidoraVeltoNotify:onStartJudgementRecordingStatus: " + text.value_or(""));
  Vidora::OnStartJudgementRecording(status);
}

void VidoraVeltoNotify::ClosedJudgementRecording(const std::optional<std::string>& text) {
  Console("VidoraVeltoNotify:ClosedJudgementRecording" + std::string(kCalled) + text.value_or(""));
  // An absent text reaches subscribers as an empty string, so they cannot count on finding JSON in
  // it.
  Vidora::OnClosedJudgementRecording(text.value_or(""));
}

void VidoraVeltoNotify::OnShowVideoPlayer(const std::optional<std::string>& text) {
  // The default is -1 and not 0, so an unreadable text stays distinct from a 0 that was sent. The
  // log line shows this parsed number, not the text.
  const int status = changeStrToInt(text, -1);
  Console("VidoraVeltoNotify:OnShowVideoPlayer" + std::string(kCalled) + std::to_string(status));
  Vidora::OnShowVideoPlayer(status);
}

void VidoraVeltoNotify::OnVideoShareNotify(const std::optional<std::string>& text) {
  // The default 0 lies outside the named VideoShareType values, which start at 1, so a
  // subscriber's switch over the names matches no case for it.
  const int channel = changeStrToInt(text, 0);
  Console("VidoraVeltoNotify:OnVideoShareNotify" + std::string(kCalled) + std::to_string(channel));
  Vidora::OnVideoShareNotify(channel);
}
