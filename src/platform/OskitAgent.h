#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/oskit/HBPlatformOperations.h"
#include "platform/oskit/OskitEvent.h"
#include "platform/oskit/RequestRecords.h"
#include "velto/core/Callback.h"
#include "velto/core/Vector.h"
#include "velto/lua/Table.h"
#include "velto/scene/Component.h"

namespace velto {
class Texture2D;
}

namespace Oskit {
class IOskit;
}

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
  // Every subscription of that name: a second start subscribed twice.
  template <class R>
  void Unsubscribe(Oskit::Event<void(const R&)>& event, std::string_view name) {
    event.RemoveAll({this, name});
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

  using ShareAction = std::function<void(const velto::Bytes& png)>;

  // The share folder: the external storage on Android, else the persistent data folder.
  std::string GetFullPath(const Text& fileName);
  static std::string androidGetSDCard();

  // Shares that take a screenshot send it when it is written, at the end of the frame.
  void SendToTalko(int scene, const Text& title, const Text& desc, const Text& url,
                   const Text& imgFileName);
  void SendToTalkoEX(int scene, const Text& title, const Text& desc, const Text& url,
                     const Text& imgFilePath, velto::Texture2D* picture);
  void SendTalkoWithPhoto(int scene, const Text& imgFileName);
  void SendTalkoWithPhotoEX(int scene, const Text& imgFilePath, velto::Texture2D* picture);
  void SendTalkoWithCard(int scene, const Text& title, const Text& desc, const Text& url,
                         const Text& imgFileName, const Text& jsonString);
  void AddTalkoFriend(const Text& openID, const Text& desc, const Text& msg);
  bool SendTalkoGameFriend(int act, const Text& openid, const Text& title, const Text& desc,
                           const Text& previewText, const Text& imgNetUrl, const Text& targetUrl,
                           const Text& gameTag, const Text& extInfo);
  void OpenChattoDeeplink(const Text& link);
  void SendToChatto(const Text& title, const Text& desc, const Text& mediaTagName,
                    const Text& imgFileName, const Text& messageExt);
  void SendToChattoEX(const Text& title, const Text& desc, const Text& mediaTagName,
                      velto::Texture2D* picture, const Text& messageExt);
  void SendToChattoWithPhoto(int scene, const Text& mediaTagName, const Text& imgFileName,
                             const Text& messageExt, const Text& messageAction);
  void SendToChattoWithPhotoEX(int scene, const Text& mediaTagName, const Text& imgFilePath,
                               const Text& messageExt, const Text& messageAction,
                               velto::Texture2D* picture);
  bool SendKJGameFriend(const Text& openid, const Text& title, const Text& desc,
                        const Text& mediaId, const Text& messageExt, const Text& mediaTagName,
                        const Text& extInfo);
  // A full screenshot in the share folder, reported as "CaptureScreenshotCallback". Messages reach
  // it; scripts do not.
  void CaptureScreenshot(const Text& fileName);
  // The picture as PNG, written to the path unless it is empty, then handed to the action.
  void ScreenshotEX(const Text& path, velto::Texture2D* picture, const ShareAction& action);

  void CreateTalkoGroup(const Text& guildId, const Text& guildName, const Text& zoneId,
                        const Text& roleId, const Text& partition, const Text& areaId);
  void QueryTalkoGroupInfo(const Text& groupId);
  void JoinTalkoGroup(const Text& guildId, const Text& zoneId, const Text& roleId,
                      const Text& partition, const Text& areaId, const Text& groupId);
  void UnbindTalkoGroup(const Text& guildId, const Text& guildName, const Text& zoneId,
                        const Text& areaId);
  void BindExistTalkoGroup(const Text& guildId, const Text& playerName, const Text& zoneId,
                           const Text& areaId, const Text& groupId, const Text& groupName);
  void GetGroupCode(const Text& guildId, const Text& zoneId);
  void QueryBindGuild(const Text& groupId, int type);
  void GetTalkoGroupList();
  void RemindGuildLeader(const Text& guildId, const Text& roleId, const Text& roleName,
                         const Text& zoneId, const Text& leaderOpenId, const Text& leaderZoneId);
  void QueryKJGroupInfo(const Text& unionId, const Text& openIdList);
  void CreateKJGroup(const Text& unionId, const Text& chatRoomName, const Text& chatRoomNickName);
  void JoinKJGroup(const Text& unionId, const Text& chatRoomNickName);
  void QueryKJGroupStatus(const Text& unionId, int statusType);

  void ShowNotice(const Text& scene);
  void OpenUrl(const Text& url, int screendir);
  bool OpenFezaCenter(const Text& param);
  // Only date_android ("date hour min"), title and body count on this platform.
  void AddLocalNotification(const Text& date_ios, const Text& date_android, const Text& title,
                            const Text& body, const Text& action, int badge);
  void ClearLocalNotifications();
  // Any public operation of the platform layer, by name. An unknown name or a wrong count of
  // values is logged and calls nothing.
  void CallPlatformMethod(std::string_view methodName,
                          std::span<const Oskit::OperationValue> values);
  std::string CallPlatformMethodWithReturn(std::string_view methodName,
                                           std::span<const Oskit::OperationValue> values);
  void GSetUserName(int plat, std::string_view openid);
  void GStart(std::string_view zoneId, std::string_view tag, std::string_view roomIp);
  void GEnd();
  static void ApmMarkLoadlevel(std::string_view levelName);
  static void ApmMarkLoadlevelCompleted();
  static void ApmMarkLevelFin();
  static void ApmBeginTag(std::string_view tagName);
  static void ApmEndTag();
  static void ApmSetVersionIden(std::string_view version);
  static void ApmUpdateNetLatency(int latency);

  // Recording: each static entry runs the instance's member of the same name with a leading
  // underscore.
  static void AndroidCheckRecordSDKFeature(const velto::Callback<void(bool)>& callback);
  static void IOSCheckRecordSDKFeature(const velto::Callback<void(bool, bool)>& callback);
  static void CheckRecordSDK();
  static void RefreshRecordOSKITTicket(const std::string& appid, const std::string& openid,
                                       int platform, const std::string& token);
  static void StartRecorder();
  static void StopRecorder();
  static void SetCurrentRecorderPosition(velto::Vector2 position);
  static bool IsRecording();
  static void ShowVideoListDialog();
  static void CloseVideoListDialog();
  static void SetVideoQuality(int type);
  static void SetVideoShareCallback(const velto::Callback<void(int)>& callback);

  void _AndroidCheckRecordSDKFeature(const velto::Callback<void(bool)>& callback);
  void _IOSCheckRecordSDKFeature(const velto::Callback<void(bool, bool)>& callback);
  void _CheckRecordSDK();
  void _RefreshRecordOSKITTicket(const std::string& appid, const std::string& openid, int platform,
                                 const std::string& token);
  void _StartRecorder();
  void _StopRecorder();
  void _SetCurrentRecorderPosition(velto::Vector2 position);
  bool _IsRecording();
  void _ShowVideoListDialog();
  void _CloseVideoListDialog();
  void _SetVideoQuality(int type);
  void _SetVideoShareCallback(const velto::Callback<void(int)>& callback);

  static void DescribeShares(velto::Class<OskitAgent>& c);
  static void DescribeGroups(velto::Class<OskitAgent>& c);
  static void DescribeNotices(velto::Class<OskitAgent>& c);
  static void DescribeRecording(velto::Class<OskitAgent>& c);

  // ---- end of the block ----

  void OnDestroyed() override;

 private:
  // Each is the registration of one family of members, called by Describe.
  static void DescribeCore(velto::Class<OskitAgent>& c);
  static void DescribeSignIn(velto::Class<OskitAgent>& c);

  // The platform operations that the members' requests go to.
  static Oskit::IOskit& PlatformLayer();

  void RegisterGroupEvents();
  void UnRegisterGroupEvents();

  void LoginCallBack(const Oskit::LoginRet& ret);
  void WakeupCallBack(const Oskit::WakeupRet* ret);
  void ShareCallback(const Oskit::ShareRet& ret);
  void RelationCallback(const Oskit::RelationRet& ret);
  void RealNameAuthCallback(const Oskit::RealNameAuthRet& ret);
  void LocateCallback(const Oskit::LocationRet& ret);
  // The nearby answers: NearbyCallback and CleanLocationCallback, one per waiting request.
  void AwaitNearbyAnswer(const char* name, const std::function<void()>& request);

  bool replaying_ = false;
};
