#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/oskit/ResultRecords.h"

namespace Oskit {

// Which simulated result each kind gives in the editor: "" or an eFlag constant's name.
struct CallbackStates {
  Text loginState = "", authState = "", shareState = "", relationState = "", wakeupState = "",
       groupState = "", cardState = "", locationState = "", nearbyState = "";

  template <class V>
  void Visit(V& v) {
    v("loginState", loginState), v("authState", authState), v("shareState", shareState);
    v("relationState", relationState), v("wakeupState", wakeupState);
    v("groupState", groupState), v("cardState", cardState);
    v("locationState", locationState), v("nearbyState", nearbyState);
  }

  static std::string filePath();
  // Nothing when the file cannot be read.
  static std::optional<CallbackStates> Load();
  bool Update() const;
};

// The editor's canned results, one success and one failure per kind, picked by the settings.
// The records are shared: a failure record keeps the last code written into it.
class DataGenerator {
 public:
  static DataGenerator& Instance();

  // "" and unknown texts give 0; a name that starts with "eFlag" but is none warns and gives 0.
  static int ParseConfig(const Text& value);

  const LoginRet& LoginData();
  const RealNameAuthRet& AuthData();
  const ShareRet& ShareData();
  const RelationRet& RelationData();
  const GroupRet& GroupData();
  const CardRet& CardData();
  const LocationRet& LocationData();
  const RelationRet& nearbyData();
  // None unless the wake-up state names an eFlag constant.
  const WakeupRet* WakeupData();
  const RelationRet& cleanLocationData() const { return relationCleanLoc; }
  const WebviewRet& openwebviewRet() const { return webviewRet; }

  LoginRet loginSucc, loginFail;
  RealNameAuthRet authSucc, authFail;
  ShareRet shareSucc, shareFail;
  RelationRet relationSucc, relationFail;
  WakeupRet wakeupRet;
  GroupRet groupSucc, groupFail, groupUnbind;
  CardRet cardSucc, cardFail;
  LocationRet locationSucc, locationFail;
  RelationRet nearbySucc, nearbyFail;
  RelationRet relationCleanLoc;
  WebviewRet webviewRet;
  // Empty when unreadable: every state then reads as "".
  CallbackStates callback;

 private:
  DataGenerator();

  template <class R>
  const R& Pick(const Text& state, const R& success, R& failure);
};

}  // namespace Oskit
