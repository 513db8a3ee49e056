// Sign-in, account and location requests. Each starts its work in the platform layer; the answer
// comes back later through the relays.
#include "platform/OskitAgent.h"
#include "platform/oskit/HBPlatform.h"
#include "scripting/core/GLog.h"

using namespace velto;
using namespace Oskit;

namespace {

constexpr int kLoginTimeoutSeconds = 20;
constexpr std::string_view kNoGuestId = "android no guest id";

IOskit& Platform() { return HBPlatform::Instance(); }

ePlatform PlatformOf(int platform) { return static_cast<ePlatform>(platform); }

}  // namespace

void OskitAgent::DescribeSignIn(Class<OskitAgent>& c) {
  c.Method("Login(platform)", &OskitAgent::Login)
      .Doc("Signs in; the answer comes as LoginCallBack.")
      .Method("LoginWithLocalInfo", &OskitAgent::LoginWithLocalInfo)
      .Method("QrCodeLogin(platform)", &OskitAgent::QrCodeLogin)
      .Method("Logout", &OskitAgent::Logout)
      .Method("GetLoginRecord", &OskitAgent::GetLoginRecord)
      .Method("SwitchUser(flag)", &OskitAgent::SwitchUser)
      .Method("HBRefreshKJToken", &OskitAgent::HBRefreshKJToken)
      .Method("QueryTalkoMyInfo", &OskitAgent::QueryTalkoMyInfo)
      .Doc("The answer comes as RelationCallback, as for the three below.")
      .Method("QueryTalkoGameFriendsInfo", &OskitAgent::QueryTalkoGameFriendsInfo)
      .Method("QueryKJMyInfo", &OskitAgent::QueryKJMyInfo)
      .Method("QueryKJGameFriendsInfo", &OskitAgent::QueryKJGameFriendsInfo)
      .Method("GetVersion", &OskitAgent::GetVersion)
      .Method("GetChannelId", &OskitAgent::GetChannelId)
      .Method("GetRegisterChannelId", &OskitAgent::GetRegisterChannelId)
      .Method("IsPlatformInstalled(platform)", &OskitAgent::IsPlatformInstalled)
      .Method("GetPf", &OskitAgent::GetPf)
      .Method("GetPfKey", &OskitAgent::GetPfKey)
      .Method("GetGuestID", &OskitAgent::GetGuestID)
      .Method("ResetGuestID", &OskitAgent::ResetGuestID)
      .Method("OpenOSKITLog(enabled)", &OskitAgent::OpenOSKITLog)
      .Method("GetLocationInfo", &OskitAgent::GetLocationInfo)
      .Doc("The answer comes as LocateCallback.")
      .Method("GetNearbyInfo", &OskitAgent::GetNearbyInfo)
      .Doc("The next nearby answer comes as NearbyCallback, once for each call waiting.")
      .Method("CleanLocation", &OskitAgent::CleanLocation)
      .Doc("The next nearby answer comes as CleanLocationCallback, once for each call waiting.")
      .StaticMethod("Test", &OskitAgent::Test)
      .Message("LoginCallBack",
               [](OskitAgent& agent, const Text& message) { agent.LoginCallBack(message); });
}

void OskitAgent::Login(int platform) {
  GLog::Log("login with platform = {0}", platform);
  Platform().HBLoginOpt(PlatformOf(platform), kLoginTimeoutSeconds);
}

// Platform 0 is the locally stored account.
void OskitAgent::LoginWithLocalInfo() { Platform().HBLogin(ePlatform::ePlatform_None); }

void OskitAgent::QrCodeLogin(int platform) { Platform().HBQrCodeLogin(PlatformOf(platform)); }

void OskitAgent::Logout() { Platform().HBLogout(); }

// Only for the log, without its secrets; the scripts get nothing.
void OskitAgent::GetLoginRecord() {
  GLog::Log("GetLoginRecord {0}", Platform().HBGetLoginRecord().ToPublicString());
}

bool OskitAgent::SwitchUser(bool flag) { return Platform().HBSwitchUser(flag); }
void OskitAgent::HBRefreshKJToken() { Platform().HBRefreshKJToken(); }
bool OskitAgent::QueryTalkoMyInfo() { return Platform().HBQueryTalkoMyInfo(); }
bool OskitAgent::QueryTalkoGameFriendsInfo() { return Platform().HBQueryTalkoGameFriendsInfo(); }
bool OskitAgent::QueryKJMyInfo() { return Platform().HBQueryKJMyInfo(); }
bool OskitAgent::QueryKJGameFriendsInfo() { return Platform().HBQueryKJGameFriendsInfo(); }
Text OskitAgent::GetVersion() { return Platform().HBGetVersion(); }
Text OskitAgent::GetChannelId() { return Platform().HBGetChannelId(); }
Text OskitAgent::GetRegisterChannelId() { return Platform().HBGetRegisterChannelId(); }
bool OskitAgent::IsPlatformInstalled(int platform) {
  return Platform().HBIsPlatformInstalled(PlatformOf(platform));
}
Text OskitAgent::GetPf() { return Platform().HBGetPf(); }
Text OskitAgent::GetPfKey() { return Platform().HBGetPfKey(); }

std::string OskitAgent::GetGuestID() { return std::string(kNoGuestId); }

void OskitAgent::ResetGuestID() { GLog::Log("Android not support ResetGuestID "); }

// The other mobile platform's: here the platform layer refuses it.
void OskitAgent::OpenOSKITLog(bool enabled) { Platform().HBOpenOSKITLog(enabled); }

void OskitAgent::GetLocationInfo() { Platform().HBGetLocationInfo(); }

void OskitAgent::GetNearbyInfo() {
  AwaitNearbyAnswer("NearbyCallback", [] { Platform().HBGetNearbyPersonInfo(); });
}

void OskitAgent::CleanLocation() {
  AwaitNearbyAnswer("CleanLocationCallback", [] { Platform().HBCleanLocation(); });
}

// The subscription, named as the result it relays, waits for the next nearby answer; a request
// that fails takes it back.
void OskitAgent::AwaitNearbyAnswer(const char* name, const std::function<void()>& request) {
  auto& event = OskitEvent::Instance().NearbyEvent;
  event.Add({this, name}, [self = Handle<OskitAgent>(this), name](const RelationRet& ret) {
    if (OskitAgent* agent = self.Get()) agent->RelayNearbyAnswer(name, ret);
  });
  try {
    request();
  } catch (...) {
    event.Remove({this, name});
    throw;
  }
}

// Each waiting request takes one subscription of its kind away, so one answer ends them all.
void OskitAgent::RelayNearbyAnswer(const char* name, const RelationRet& ret) {
  OskitEvent::Instance().NearbyEvent.Remove({this, name});
  CallLuaFunc(name, WholeRecord(ret));
}
