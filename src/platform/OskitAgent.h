#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/oskit/OskitEvent.h"
#include "platform/oskit/RequestRecords.h"
#include "velto/core/Callback.h"
#include "velto/lua/Table.h"
#include "velto/scene/Component.h"

// The scripts' one door to the publisher's services, on a scene object that survives scene loads.
// Requests go straight to the platform operations; their results come back as events, and each
// reaches the scripts as one compact JSON text through OskitAgentFunc. Results that come before the
// scripts have set it wait in the cache until they call CheckCache. Main thread only, except the
// two crash extras.
class OskitAgent : public velto::ScriptBehaviour {
 public:
  using Text = Oskit::Text;
  using ResultFunction = velto::Callback<void(std::string, std::string)>;
  // (name, true, record as JSON) or (name, false, record's text form, error code as text)
  using GroupFunction = velto::Callback<void(std::string, bool, std::string, Text)>;

  static constexpr const char* obj_name = "OSKITAgent";
  // The product's ids at the two sign-in services: settings of the build, never logged.
  static constexpr std::string_view kTalkoAppId = "1106273945";
  static constexpr std::string_view kKjAppId = "kj4f8a2c6e19b7d305";

  static void Describe(velto::Class<OskitAgent>& c);

  // Looks the scene object up every time, and makes it with its component when there is none.
  static OskitAgent& instance();

  ResultFunction OskitAgentFunc;
  GroupFunction GroupFunc;
  velto::Callback<void(bool)> androidRecordCallback;
  velto::Callback<void(bool, bool)> iosRecordCallback;
  velto::Callback<void(int)> shareRecordCallback;
  std::vector<std::string> cacheEvents;

  // Starts the services and subscribes to their results. A second call subscribes again.
  void Init();
  // For the next scripts: forgets every Lua function, keeps the cache.
  void ReInit();

  // To the scripts, or into the cache while they have no function for it.
  void CallLuaFunc(const std::string& funcName, const Text& paramStr);
  void DoDataCache(std::string data);
  // Replays the cache to OskitAgentFunc and empties it.
  void CheckCache();

  // Crash reporter, on Android only.
  static void SetCrashFilter(std::string_view filter);
  static void CloseCrashReporter();
  // Asked on the library's thread: they touch nothing but constants.
  static std::string CrashReportMessageCallback();
  static velto::Bytes CrashReportDataCallback();

  // Milestones of the launch by their code, and stages for the network-quality service.
  bool ReportEvent(std::string_view eventName);
  bool ReportEventWithDic(std::string_view eventName, const Oskit::TextMap& eventParams);
  void GSetEvent(int tag, bool status, std::string_view msg, bool authorize, bool finish);

  // Sign-in, account and location requests.
  void Login(int platform);
  void LoginWithLocalInfo();
  void QrCodeLogin(int platform);
  void Logout();
  void GetLoginRecord();
  bool SwitchUser(bool flag);
  void HBRefreshKJToken();
  bool QueryTalkoMyInfo();
  bool QueryTalkoGameFriendsInfo();
  bool QueryKJMyInfo();
  bool QueryKJGameFriendsInfo();
  Text GetVersion();
  Text GetChannelId();
  Text GetRegisterChannelId();
  bool IsPlatformInstalled(int platform);
  Text GetPf();
  Text GetPfKey();
  std::string GetGuestID();
  void ResetGuestID();
  void OpenOSKITLog(bool enabled);
  void GetLocationInfo();
  void GetNearbyInfo();
  void CleanLocation();
  static void Test() {}
  // Reached by message send only; does nothing.
  void LoginCallBack(const Text& /*message*/) {}

  // ---- What the request families in the other OskitAgent*.cpp files build on. ----

  // Subscribes a handler of this component to a result event, under the handler's name. The
  // subscription holds the component by handle, so it never outlives it.
  template <class R>
  void Subscribe(Oskit::Event<void(const R&)>& event, std::string_view name,
                 void (OskitAgent::*handler)(const R&)) {
    event.Add({this, name}, [self = velto::Handle<OskitAgent>(this), handler](const R& ret) {
      if (OskitAgent* agent = self.Get()) (agent->*handler)(ret);
    });
  }
  template <class R>
  void Unsubscribe(Oskit::Event<void(const R&)>& event, std::string_view name) {
    event.Remove({this, name});
  }
  // A group or guild result, to GroupFunc; never cached.
  void HandlerGroupExec(const std::string& name, const Oskit::GroupRet& ret);
  // The compact JSON of a whole record, every value under both its names.
  template <class R>
  static std::string WholeRecord(const R& record) {
    return Oskit::ToJson(record);
  }
  // A Lua table of texts, keys sorted. Anything but text keys and values is an Error.
  static Oskit::TextMap TextMapOf(const velto::lua::Table& table);

  // ---- Sharing, screenshots, groups, notices, notifications, by-name calls, telemetry and
  // recording: declared in the block below, defined and described in their own files. ----

  // ---- end of the block ----

  void OnDestroyed() override;

 private:
  // Each is the registration of one family of members, called by Describe.
  static void DescribeCore(velto::Class<OskitAgent>& c);
  static void DescribeSignIn(velto::Class<OskitAgent>& c);

  void RegisterGroupEvents();
  void UnRegisterGroupEvents();

  void LoginCallBack(const Oskit::LoginRet& ret);
  void WakeupCallBack(const Oskit::WakeupRet* ret);
  void ShareCallback(const Oskit::ShareRet& ret);
  void RelationCallback(const Oskit::RelationRet& ret);
  void RealNameAuthCallback(const Oskit::RealNameAuthRet& ret);
  void LocateCallback(const Oskit::LocationRet& ret);
  void NearbyCallback(const Oskit::RelationRet& ret);
  void CleanLocationCallback(const Oskit::RelationRet& ret);

  bool replaying_ = false;
};
