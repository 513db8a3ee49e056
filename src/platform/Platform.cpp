#include "platform/Platform.h"

#include "audio/voice/ParloAgent.h"
#include "audio/voice/ParloRealtimeAgent.h"
#include "platform/OskitAgent.h"
#include "standins/PlayerActivity.h"
#include "velto/device/Handheld.h"
#include "velto/scene/Application.h"
#include "velto/scene/SceneObject.h"

using namespace velto;

namespace {

bool IsAndroid() { return Application::GetPlatform() == RuntimePlatform::Android; }

// An instance call on the running activity; its result is not wanted. The bridge's errors reach
// the caller.
void CallActivity(std::string_view method, const std::vector<JavaValue>& arguments = {}) {
  PlayerActivity::Get();
  const JavaValue activity = JavaClass(JavaClass::kPlayer).GetStatic("currentActivity");
  Require(std::holds_alternative<JavaObject>(activity), "{0}: there is no running activity",
          method);
  JavaClass(std::get<JavaObject>(activity).className).Call(method, arguments);
}

JavaValue ToJava(const Platform::Text& text) { return text ? JavaValue(*text) : JavaValue(); }

}  // namespace

void Platform::Describe(Class<Platform>& c) {
  c.Base<ScriptBehaviour>()
      .Doc("Sign-in and push-token requests to the application's activity, on Android.")
      .StaticProperty("Instance", []() -> Platform* { return nullptr; })
      .Doc("Always empty.")
      .StaticField("talko_call_back", &talko_call_back)
      .StaticField("kj_call_back", &kj_call_back)
      .StaticField("zumi_call_back", &zumi_call_back)
      .StaticMethod("ReInit", &ReInit)
      .StaticMethod("KJLogin(callback)", &KJLogin)
      .StaticMethod("AndroidAskForKJToken", &AndroidAskForKJToken)
      .StaticMethod("TalkoLogin(callback)", &TalkoLogin)
      .StaticMethod("AndroidAskForTalkoToken", &AndroidAskForTalkoToken)
      .StaticMethod("AskForZumiToken(callback)", &AskForZumiToken)
      .Doc("The callback gets the push token in a later frame.")
      .StaticMethod("RegZumiNotify(str_params)", &RegZumiNotify)
      .StaticMethod("CallAndroid(funcName, strParam)", &CallAndroid)
      .StaticMethod("GoComment", &GoComment)
      .StaticMethod("ThreeDSystemSound", &ThreeDSystemSound)
      .Message("TalkoCallBack", &Platform::TalkoCallBack)
      .Message("KJCallBack", &Platform::KJCallBack)
      .Message("ZumiCallBack", &Platform::ZumiCallBack);
}

void Platform::ReInit() {
  talko_call_back = nullptr;
  kj_call_back = nullptr;
  zumi_call_back = nullptr;
  OskitAgent::instance().ReInit();
  ParloRealtimeAgent::ReInit();
}

void Platform::KJLogin(TextCallback callback) {
  kj_call_back = std::move(callback);
  AndroidAskForKJToken();
}

void Platform::AndroidAskForKJToken() {
  if (IsAndroid()) CallActivity("KJlogin");
}

void Platform::TalkoLogin(TextCallback callback) {
  talko_call_back = std::move(callback);
  AndroidAskForTalkoToken();
}

void Platform::AndroidAskForTalkoToken() {
  if (IsAndroid()) CallActivity("Talkologin");
}

void Platform::AskForZumiToken(TextCallback callback) {
  if (!IsAndroid()) return;
  zumi_call_back = std::move(callback);
  CallActivity("AskZumiToken");
}

void Platform::RegZumiNotify(const Text& str_params) {
  if (IsAndroid()) CallActivity("RegZumiNotify", {ToJava(str_params)});
}

void Platform::CallAndroid(const std::string& funcName, const Text& strParam) {
  if (IsAndroid()) CallActivity(funcName, {ToJava(strParam)});
}

void Platform::ThreeDSystemSound() { Handheld::Vibrate(); }

void Platform::ZumiCallBack(const Text& param) {
  // The answer may outlive the scripts that asked: then it goes nowhere, quietly.
  const TextCallback callback = zumi_call_back;  // it may replace itself
  if (!callback.IsGone()) callback(param);
}

void Platform::OnFirstFrame() {
  GetSceneObject().AddComponent<ParloAgent>();
  GetSceneObject().AddComponent<ParloRealtimeAgent>();
}
