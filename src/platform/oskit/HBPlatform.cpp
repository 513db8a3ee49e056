/*
 * Turns the operations of IOskit into calls of AndroidConnector's entries. The plain operations
 * are expanded from the list in the header; the hand-written ones check their pointers, pick
 * fields from records and build JSON texts first. HBPlatformAndroid::Init runs the common start,
 * then gives the library its callback function and reports the version. The instance keeps no
 * state of its own: values go out in the call, and only what an entry returns at once comes back
 * from here. Operations that exist for iOS alone log a line and throw.
 */
#include "platform/oskit/HBPlatform.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "platform/oskit/AndroidConnector.h"
#include "platform/oskit/MessageCenter.h"
#include "platform/oskit/OskitUtil.h"
#include "platform/telemetry/GrittoAgent.h"
#include "velto/core/Log.h"

namespace Oskit {
namespace {

using Connector = AndroidConnector;
using Json = nlohmann::ordered_json;

constexpr std::string_view kOtherPlatformOnly = "Error : This interface is only use in iOS!";
constexpr int kCrashReporterType = 2;
constexpr int kCrashReporterLogLevel = 4;

// Scoped enums do not convert to int by themselves. There is no range check, so a number cast into
// an enum reaches the library unchanged.
template <class E>
int N(E value) {
  return static_cast<int>(value);
}

// One line without spaces, with non-ASCII characters left as they are. The replace handler puts
// U+FFFD for bytes that are not valid UTF-8, where the default handler would throw and lose the
// whole request.
std::string Compact(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// An empty map gives "", not "{}".
std::string MapToJson(const char* operation, const TextMap* map) {
  velto::Require(map, "{0} needs a map", operation);
  if (map->empty()) return "";
  Json json;
  // The first key turns the null value into an object, and an entry without a text stays as null:
  // a = "1" and b without one give {"a":"1","b":null}.
  for (const auto& [key, value] : *map) json[key] = value ? Json(*value) : Json(nullptr);
  return Compact(json);
}

// Hands back a reference, so that callers read the fields only after the check; the operation's
// name goes into the error.
const GameGuild& RequireGuild(const char* operation, const GameGuild* guild) {
  velto::Require(guild, "{0} needs a guild", operation);
  return *guild;
}

// Never returns, which is why the operations below that declare a result need no return statement.
// The log line comes first, so it is written even if a caller swallows the error.
[[noreturn]] void RefuseOtherPlatform(const char* operation) {
  OskitUtil::Log(kOtherPlatformOnly);
  throw velto::Error(
      velto::Format("{0} is an operation of iOS, which Android does not offer", operation));
}

// For the log only. A number outside the enum does not fail but is shown as digits: 7 gives "7".
std::string SceneName(eChattoScene scene) {
  switch (scene) {
    case eChattoScene::ChattoScene_Session:
      return "ChattoScene_Session";
    case eChattoScene::ChattoScene_Timeline:
      return "ChattoScene_Timeline";
  }
  return std::to_string(N(scene));
}

}  // namespace

// Created on the first call and never deleted here, so the reference stays valid even while static
// objects are destroyed at exit.
IOskit& HBPlatform::Instance() {
  static auto* instance = new HBPlatformAndroid;
  return *instance;
}

// Goes through HBPlatform::Instance for the log line and the permissions, because this base class
// has no operations itself. MessageCenter is started here, before HBPlatformAndroid::Init
// registers the callback function.
void HBPlatformVelto::Init() {
  const std::string version = "OSKIT Velto Version : " + HBPlatform::Version();
  OskitUtil::Log(version);
  HBPlatform::Instance().HBGrittoLog(eGrittoLogLevel::eGrittoLogLevel_D, version);
  MessageCenter::Instance().Init();
  HBPlatform::Instance().HBSetPermission(eOPEN_ALL);
  // The reporter's type, log level and debug mode are already set when the exception handler is
  // enabled as the last step.
  GrittoAgent::ConfigCrashReporter(kCrashReporterType, kCrashReporterLogLevel);
  GrittoAgent::ConfigDebugMode(false);
  GrittoAgent::ConfigAutoReportLogLevel(LogSeverity::LogError);
  GrittoAgent::EnableExceptionHandler();
}

void HBPlatformAndroid::Init() {
  HBPlatformVelto::Init();
  // A C function's address never moves, so the library may keep it for the whole process.
  Connector::setBridge(&Connector::ReceiveFromLibrary);
  reportData();
}

void HBPlatformAndroid::reportData() {
  // The double braces make an object with one member; a single pair would make an array of two
  // texts.
  const Json report = {{"oskitVeltoVersion", HBPlatform::Version()}};
  Connector::ReportVeltoData("velto_version_report", Compact(report));
}

// Writes one forwarding body per row of the list: HBLogout becomes a call of Connector::Logout
// whose value is cast to Bool and returned. The result needs its class name because it stands
// before the method's scope, while the parameters are already looked up inside it. For Void rows
// the cast drops whatever the entry returns.
#define OSKIT_DEFINE_PASSED(result, name, entry, parameters, arguments) \
  HBPlatformAndroid::result HBPlatformAndroid::name parameters {        \
    return static_cast<result>(Connector::entry arguments);             \
  }
OSKIT_PASSED_OPERATIONS(OSKIT_DEFINE_PASSED)
#undef OSKIT_DEFINE_PASSED

void HBPlatformAndroid::HBShowAD(eADType adType) { Connector::ShowAD(N(adType)); }
void HBPlatformAndroid::HBCloseAD(eADType adType) { Connector::CloseAD(N(adType)); }

LoginRet HBPlatformAndroid::HBGetLoginRecord() {
  const Text record = Connector::GetLoginRecord();
  return record ? LoginRet::ParseJson(*record) : LoginRet();
}

void HBPlatformAndroid::HBRealNameAuth(const RealNameAuthInfo* info) {
  Connector::RealNameAuth(info ? info->ToJson() : "null");
}

// The group number is not passed on.
void HBPlatformAndroid::HBJoinTalkoGroup(Str, Str groupKey) { Connector::JoinTalkoGroup(groupKey); }

void HBPlatformAndroid::HBSendToTalkoWithPhoto(eTalkoScene scene, const ImageParams* imageParams,
                                               Str extraScene, Str messageExt) {
  velto::Require(imageParams, "HBSendToTalkoWithPhoto needs its picture's parameters");
  Connector::SendToTalkoWithPhotoWithParams(N(scene), imageParams->android_imagePath, extraScene,
                                            messageExt);
}

void HBPlatformAndroid::HBSendToTalkoWithRichPhoto(Str summary, const std::vector<Text>* imgs) {
  velto::Require(imgs, "HBSendToTalkoWithRichPhoto needs a list of pictures");
  // Must start as an array: no pictures then give [], where a default Json would give null.
  Json paths = Json::array();
  for (const Text& path : *imgs) paths.push_back(path ? Json(*path) : Json(nullptr));
  Connector::SendToTalkoWithRichPhoto(summary, Compact(paths));
}

void HBPlatformAndroid::HBCreateTalkoGroupV2(const GameGuild* gameGuild) {
  const GameGuild& g = RequireGuild("HBCreateTalkoGroupV2", gameGuild);
  Connector::CreateTalkoGroupV2(g.guildId, g.guildName, g.zoneId, g.roleId, g.partition, g.areaId);
}

// The group's id goes third here, while HBBindExistTalkoGroupV2 passes it first; the entries take
// their values by position.
void HBPlatformAndroid::HBJoinTalkoGroupV2(const GameGuild* gameGuild, Str groupId) {
  const GameGuild& g = RequireGuild("HBJoinTalkoGroupV2", gameGuild);
  Connector::JoinTalkoGroupV2(g.guildId, g.zoneId, groupId, g.roleId, g.partition, g.areaId);
}

void HBPlatformAndroid::HBUnbindTalkoGroupV2(const GameGuild* gameGuild) {
  const GameGuild& g = RequireGuild("HBUnbindTalkoGroupV2", gameGuild);
  Connector::UnbindTalkoGroupV2(g.guildId, g.guildName, g.zoneId, g.areaId);
}

void HBPlatformAndroid::HBBindExistTalkoGroupV2(const GameGuild* gameGuild, Str groupId,
                                                Str groupName) {
  const GameGuild& g = RequireGuild("HBBindExistTalkoGroupV2", gameGuild);
  Connector::BindExistTalkoGroupV2(groupId, groupName, g.guildId, g.zoneId, g.roleId, g.areaId);
}

void HBPlatformAndroid::HBGetTalkoGroupCodeV2(const GameGuild* gameGuild) {
  const GameGuild& g = RequireGuild("HBGetTalkoGroupCodeV2", gameGuild);
  Connector::GetTalkoGroupCodeV2(g.guildId, g.zoneId);
}

void HBPlatformAndroid::HBRemindGuildLeaderV2(const GameGuild* gameGuild) {
  const GameGuild& g = RequireGuild("HBRemindGuildLeaderV2", gameGuild);
  Connector::RemindGuildLeaderV2(g.guildId, g.zoneId, g.roleId, g.roleName, g.partition,
                                 g.userZoneId, g.type, g.leaderOpenId, g.leaderRoleId,
                                 g.leaderZoneId, g.areaId);
}

bool HBPlatformAndroid::HBSendMessageToChattoGameCenter(Str fOpenid, Str title, Str content,
                                                        const KJMessageTypeInfo* pInfo,
                                                        const KJMessageButton* pButton,
                                                        Str oskitExtInfo) {
  return Connector::SendMessageToChattoGameCenter(
      fOpenid, title, content, pInfo ? pInfo->ToJson() : "null",
      pButton ? pButton->ToJson() : "null", oskitExtInfo);
}

void HBPlatformAndroid::HBShareToKJFeed(const velto::Bytes* data, Str gameExtra) {
  Connector::ShareToKJFeed(data, data ? static_cast<int>(data->size()) : 0, gameExtra);
}

void HBPlatformAndroid::HBSendToChattoWithVideo(eChattoScene scene, Str title, Str desc,
                                                Str thumbUrl, Str videoUrl,
                                                const VideoParams* videoParams, Str mediaTagName,
                                                Str messageAction, Str messageExt) {
  velto::Require(videoParams, "HBSendToChattoWithVideo needs its video's parameters");
  // For the log only: a missing text looks like an empty one there, but the library call below
  // gets the original values.
  const auto text = [](const Text& value) { return value.value_or(""); };
  velto::Log::Write(velto::LogLevel::Info,
                    "scene:" + SceneName(scene) + ",title:" + text(title) + ",desc:" + text(desc) +
                        ",thumbUrl:" + text(thumbUrl) + ",videoUrl:" + text(videoUrl) +
                        ",videoParams.android_videoPath:" + text(videoParams->android_videoPath) +
                        ",mediaTagName:" + text(mediaTagName) + ",messageAction:" +
                        text(messageAction) + ",messageExt:" + text(messageExt));
  Connector::SendToChattoWithVideo(N(scene), title, desc, thumbUrl, videoUrl,
                                   videoParams->android_videoPath, mediaTagName, messageAction,
                                   messageExt);
}

void HBPlatformAndroid::HBReportEvent(Str name, const TextMap* eventList, bool isRealTime) {
  Connector::ReportEvent(name, MapToJson("HBReportEvent", eventList), isRealTime);
}

void HBPlatformAndroid::HBReportException(eExceptionType exception_type, Str exception_name,
                                          Str exception_msg, Str exception_stack,
                                          const TextMap* ext_info) {
  // Converted before the call, so a null map is refused before anything is sent.
  const std::string extras = MapToJson("HBReportException", ext_info);
  Connector::ReportException(N(exception_type), exception_name, exception_msg, exception_stack,
                             extras);
}

std::vector<NoticeInfo> HBPlatformAndroid::HBGetNoticeData(Str scene) {
  const Text notices = Connector::GetNoticeData(scene);
  return notices ? NoticeInfoList::ParseJson(*notices) : std::vector<NoticeInfo>();
}

std::int64_t HBPlatformAndroid::HBAddLocalNotification(const LocalMessageAndroid* msg) {
  return Connector::AddLocalNotification(msg ? ToRequestJson(*msg) : "null");
}

// The parameters have no names because nothing reads them: the refusal does not depend on the
// input.
void HBPlatformAndroid::HBSendToTalko(eTalkoScene, Str, Str, Str, const velto::Bytes*, int) {
  RefuseOtherPlatform("HBSendToTalko");
}
void HBPlatformAndroid::HBSendToTalkoWithPhoto(eTalkoScene, const velto::Bytes*, int) {
  RefuseOtherPlatform("HBSendToTalkoWithPhoto");
}
std::int64_t HBPlatformAndroid::HBAddLocalNotification(const LocalMessageIOS*) {
  RefuseOtherPlatform("HBAddLocalNotification");
}
std::int64_t HBPlatformAndroid::HBAddLocalNotificationAtFront(const LocalMessageIOS*) {
  RefuseOtherPlatform("HBAddLocalNotificationAtFront");
}
void HBPlatformAndroid::HBClearLocalNotification(const LocalMessageIOS*) {
  RefuseOtherPlatform("HBClearLocalNotification");
}
void HBPlatformAndroid::HBOpenOSKITLog(bool) { RefuseOtherPlatform("HBOpenOSKITLog"); }
Text HBPlatformAndroid::HBGetGuestID() { RefuseOtherPlatform("HBGetGuestID"); }
void HBPlatformAndroid::HBResetGuestID() { RefuseOtherPlatform("HBResetGuestID"); }

}  // namespace Oskit
