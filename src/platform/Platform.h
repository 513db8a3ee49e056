#pragma once

#include <optional>
#include <string>

#include "velto/core/Callback.h"
#include "velto/scene/Component.h"

// The root object's component for the platform services: it adds the voice agents, passes the
// scripts' sign-in and push-token requests to the application's activity on Android, hands the
// push token back, and at a restart forgets the scripts' functions here and in the services.
class Platform : public velto::ScriptBehaviour {
 public:
  using Text = std::optional<std::string>;
  using TextCallback = velto::Callback<void(Text)>;

  static void Describe(velto::Class<Platform>& c);

  // Kept for the scripts and never called: the activity's answers to these go nowhere.
  static inline TextCallback talko_call_back;
  static inline TextCallback kj_call_back;
  // Gets the push token.
  static inline TextCallback zumi_call_back;

  static void ReInit();

  // Android only, as each call to the activity below.
  static void KJLogin(TextCallback callback);
  static void AndroidAskForKJToken();
  static void TalkoLogin(TextCallback callback);
  static void AndroidAskForTalkoToken();
  // Elsewhere not even the callback is kept.
  static void AskForZumiToken(TextCallback callback);
  static void RegZumiNotify(const Text& str_params);
  static void CallAndroid(const std::string& funcName, const Text& strParam);

  static void GoComment() {}
  // One short vibration of the handset, as a force touch asks for.
  static void ThreeDSystemSound();

  // The activity's answers, by message send.
  void TalkoCallBack(const Text& /*sJsonRes*/) {}
  void KJCallBack(const Text& /*sJsonRes*/) {}
  void ZumiCallBack(const Text& param);

  void OnFirstFrame() override;
};
