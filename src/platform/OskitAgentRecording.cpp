// The facade's recording entries. The recording service's answers come through its event router,
// where each registration adds one more handler; a script restart removes them all.
#include "platform/OskitAgent.h"
#include "platform/recording/Vidora.h"

using namespace velto;
using namespace VidoraAPI;

namespace {

EventRouter& Router() { return EventRouter::instance(); }

bool HasManualRecording(SDKFeature features) {
  return (static_cast<int>(features) & static_cast<int>(SDKFeature::Manual)) != 0;
}

// A handler reads the agent's function when it runs, so a later registration's function is the one
// called, and holds it for the call, which may replace it.
template <class F, class... A>
void CallHeld(const Handle<OskitAgent>& agent, Callback<F> OskitAgent::* slot, A... arguments) {
  if (!agent) return;
  const Callback<F> callback = (*agent).*slot;
  callback(arguments...);
}

LoginPlatform RecordingPlatform(int platform) {
  switch (platform) {
    case 1:
      return LoginPlatform::Talko;
    case 2:
      return LoginPlatform::Chatto;
    default:
      return LoginPlatform::None;
  }
}

}  // namespace

void OskitAgent::DescribeRecording(Class<OskitAgent>& c) {
  using A = OskitAgent;
  c.StaticMethod("AndroidCheckRecordSDKFeature(callback)", &A::AndroidCheckRecordSDKFeature)
      .StaticMethod("IOSCheckRecordSDKFeature(callback)", &A::IOSCheckRecordSDKFeature)
      .StaticMethod("CheckRecordSDK", &A::CheckRecordSDK)
      .StaticMethod("RefreshRecordOSKITTicket(appid, openid, platform, token)",
                    &A::RefreshRecordOSKITTicket)
      .StaticMethod("StartRecorder", &A::StartRecorder)
      .StaticMethod("StopRecorder", &A::StopRecorder)
      .StaticMethod("SetCurrentRecorderPosition(position)", &A::SetCurrentRecorderPosition)
      .StaticMethod("IsRecording", &A::IsRecording)
      .StaticMethod("ShowVideoListDialog", &A::ShowVideoListDialog)
      .StaticMethod("CloseVideoListDialog", &A::CloseVideoListDialog)
      .StaticMethod("SetVideoQuality(type)", &A::SetVideoQuality)
      .Doc("1 is the high quality; any other number the low one.")
      .StaticMethod("SetVideoShareCallback(callback)", &A::SetVideoShareCallback);
}

void OskitAgent::AndroidCheckRecordSDKFeature(const Callback<void(bool)>& callback) {
  instance()._AndroidCheckRecordSDKFeature(callback);
}

void OskitAgent::IOSCheckRecordSDKFeature(const Callback<void(bool, bool)>& callback) {
  instance()._IOSCheckRecordSDKFeature(callback);
}

void OskitAgent::SetVideoShareCallback(const Callback<void(int)>& callback) {
  instance()._SetVideoShareCallback(callback);
}

void OskitAgent::CheckRecordSDK() { instance()._CheckRecordSDK(); }

void OskitAgent::RefreshRecordOSKITTicket(const std::string& appid, const std::string& openid,
                                          int platform, const std::string& token) {
  instance()._RefreshRecordOSKITTicket(appid, openid, platform, token);
}

void OskitAgent::StartRecorder() { instance()._StartRecorder(); }

void OskitAgent::StopRecorder() { instance()._StopRecorder(); }

void OskitAgent::SetCurrentRecorderPosition(Vector2 position) {
  instance()._SetCurrentRecorderPosition(position);
}

bool OskitAgent::IsRecording() { return instance()._IsRecording(); }

void OskitAgent::ShowVideoListDialog() { instance()._ShowVideoListDialog(); }

void OskitAgent::CloseVideoListDialog() { instance()._CloseVideoListDialog(); }

void OskitAgent::SetVideoQuality(int type) { instance()._SetVideoQuality(type); }

void OskitAgent::_CheckRecordSDK() { Vidora::CheckSDKFeature(); }

void OskitAgent::_RefreshRecordOSKITTicket(const std::string& appid, const std::string& openid,
                                           int platform, const std::string& token) {
  Vidora::RefreshOSKITTicket(appid, openid, static_cast<int>(RecordingPlatform(platform)), token);
}

void OskitAgent::_StartRecorder() { Vidora::instance().StartRecorder(); }

void OskitAgent::_StopRecorder() { Vidora::instance().StopRecorder(); }

void OskitAgent::_SetCurrentRecorderPosition(Vector2 position) {
  Vidora::instance().SetCurrentRecorderPosition(position.x, position.y);
}

bool OskitAgent::_IsRecording() { return Vidora::instance().isRecording(); }

void OskitAgent::_ShowVideoListDialog() { Vidora::instance().ShowVideoListDialog(); }

void OskitAgent::_CloseVideoListDialog() { Vidora::instance().CloseVideoListDialog(); }

void OskitAgent::_SetVideoQuality(int type) {
  const VideoQuality quality = type == 1 ? VideoQuality::High : VideoQuality::Low;
  Vidora::instance().SetVideoQuality(static_cast<int>(quality));
}

void OskitAgent::_AndroidCheckRecordSDKFeature(const Callback<void(bool)>& callback) {
  androidRecordCallback = callback;
  Router().AddEventHandler<SDKFeature>(
      EventID::VIDORA_SDK_FEATURE_CHECK_RESULT, {this, "AndroidFeatureCheck"},
      [agent = Handle<OskitAgent>(this)](SDKFeature features) {
        CallHeld(agent, &OskitAgent::androidRecordCallback, HasManualRecording(features));
      });
}

// Manual recording needs the permission too, and only its answer reaches the script. A facade that
// went during this answer, before this handler's turn, asks for nothing.
void OskitAgent::_IOSCheckRecordSDKFeature(const Callback<void(bool, bool)>& callback) {
  iosRecordCallback = callback;
  const Handle<OskitAgent> agent(this);
  Router().AddEventHandler<SDKFeature>(EventID::VIDORA_SDK_FEATURE_CHECK_RESULT,
                                       {this, "FeatureCheck"}, [agent](SDKFeature features) {
                                         if (!agent) return;
                                         if (HasManualRecording(features))
                                           return Vidora::CheckSDKPermission();
                                         CallHeld(agent, &OskitAgent::iosRecordCallback, false,
                                                  false);
                                       });
  Router().AddEventHandler<bool>(
      EventID::VIDORA_SDK_PERMISSION_CHECK_RESULT, {this, "PermissionCheck"},
      [agent](bool granted) { CallHeld(agent, &OskitAgent::iosRecordCallback, true, granted); });
}

void OskitAgent::_SetVideoShareCallback(const Callback<void(int)>& callback) {
  shareRecordCallback = callback;
  Router().AddEventHandler<VideoShareType>(
      EventID::VIDORA_VIDEO_SHARE_NOTIFICATION, {this, "VideoShare"},
      [agent = Handle<OskitAgent>(this)](VideoShareType target) {
        CallHeld(agent, &OskitAgent::shareRecordCallback, static_cast<int>(target));
      });
}
