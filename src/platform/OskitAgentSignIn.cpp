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
  PlatformLayer().HBLoginOpt(PlatformOf(platform), kLoginTimeoutSeconds);
}

// Platform 0 is the locally stored account.
void OskitAgent::LoginWithLocalInfo() { PlatformLayer().HBLogin(ePlatform::ePlatform_None); }

void OskitAgent::QrCodeLogin(int platform) { PlatformLayer().HBQrCodeLogin(PlatformOf(platform)); }

void OskitAgent::Logout() { PlatformLayer().HBLogout(); }

// Only for the log, without its secrets; the scripts get nothing.
void OskitAgent::GetLoginRecord() {
  GLog::Log("GetLoginRecord {0}", PlatformLayer().HBGetLoginRecord().ToPublicString());
}

bool OskitAgent::SwitchUser(bool flag) { return PlatformLayer().HBSwitchUser(flag); }
void OskitAgent::HBRefreshKJToken() { PlatformLayer().HBRefreshKJToken(); }
bool OskitAgent::QueryTalkoMyInfo() { return PlatformLayer().HBQueryTalkoMyInfo(); }
bool OskitAgent::QueryTalkoGameFriendsInfo() {
  return PlatformLayer().HBQueryTalkoGameFriendsInfo();
}
bool OskitAgent::QueryKJMyInfo() { return PlatformLayer().HBQueryKJMyInfo(); }
bool OskitAgent::QueryKJGameFriendsInfo() { return PlatformLayer().HBQueryKJGameFriendsInfo(); }
Text OskitAgent::GetVersion() { return PlatformLayer().HBGetVersion(); }
Text OskitAgent::GetChannelId() { return PlatformLayer().HBGetChannelId(); }
Text OskitAgent::GetRegisterChannelId() { return PlatformLayer().HBGetRegisterChannelId(); }
bool OskitAgent::IsPlatformInstalled(int platform) {
  return PlatformLayer().HBIsPlatformInstalled(PlatformOf(platform));
}
Text OskitAgent::GetPf() { return PlatformLayer().HBGetPf(); }
Text OskitAgent::GetPfKey() { return PlatformLayer().HBGetPfKey(); }

std::string OskitAgent::GetGuestID() { return std::string(kNoGuestId); }

void OskitAgent::ResetGuestID() { GLog::Log("Android not support ResetGuestID "); }

// The other mobile platform's: here the platform layer refuses it.
void OskitAgent::OpenOSKITLog(bool enabled) { PlatformLayer().HBOpenOSKITLog(enabled); }

void OskitAgent::GetLocationInfo() { PlatformLayer().HBGetLocationInfo(); }

void OskitAgent::GetNearbyInfo() {
  AwaitNearbyAnswer("NearbyCallback", [] { PlatformLayer().HBGetNearbyPersonInfo(); });
}

void OskitAgent::CleanLocation() {
  AwaitNearbyAnswer("CleanLocationCallback", [] { PlatformLayer().HBCleanLocation(); });
}

// The subscription, named as the result it relays, waits for the next nearby answer; a request
// that fails takes it back. Each waiting request takes one subscription of its kind away, so one
// answer ends them all, also those of a component that is gone, which would otherwise wait for
// ever, and outlive the engine.
void OskitAgent::AwaitNearbyAnswer(const char* name, const std::function<void()>& request) {
  auto& event = OskitEvent::Instance().NearbyEvent;
  const HandlerId id{this, name};
  event.Add(id, [self = Handle<OskitAgent>(this), id](const RelationRet& ret) {
    OskitEvent::Instance().NearbyEvent.Remove(id);
    if (OskitAgent* agent = self.Get()) agent->CallLuaFunc(std::string(id.name), WholeRecord(ret));
  });
  try {
    request();
  } catch (...) {
    event.Remove(id);
    throw;
  }
}
