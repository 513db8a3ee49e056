// The platform services' operations, as the script facade calls them. Most hand their values
// straight to the library entry of the same purpose; the others first turn records, maps, lists
// and enumerations into the texts and numbers that the entries take. Main thread only; results
// come back later through the callback queue.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/oskit/Codes.h"
#include "platform/oskit/RequestRecords.h"
#include "platform/oskit/ResultRecords.h"
#include "velto/core/Bytes.h"

namespace Oskit {

// The numbers are what the library receives: a scene is cast to int on the way, so
// TalkoScene_Session arrives as 2. Changing a number changes the request without any compile
// error.
enum class eTalkoScene { TalkoScene_None = 0, TalkoScene_Zemora = 1, TalkoScene_Session = 2 };
// Also sent as its number. HBSendToChattoWithVideo logs it by name through SceneName, so a new
// constant needs a case there, or the log shows only its number.
enum class eChattoScene { ChattoScene_Session = 0, ChattoScene_Timeline = 1 };
// Starts at 1, so a zero-initialized value matches no constant. HBShowAD and HBCloseAD send it as
// its number.
enum class eADType { Type_Pause = 1, Type_Stop = 2 };
// HBCheckApiSupport hands the number on and returns the library's answer. Nothing in the code ties
// a constant to the operation it is named after, so renaming an operation leaves its constant as
// it was.
enum class eApiName {
  eApiName_HBSendToTalkoWithPhoto = 0,
  eApiName_HBJoinTalkoGroup = 1,
  eApiName_HBAddGameFriendToTalko = 2,
  eApiName_HBBindTalkoGroup = 3
};
// The opType of HBQueryKJGroupStatus, which sends 0 for ISCREATED and 1 for ISJOINED.
enum class eStatusType { ISCREATED = 0, ISJOINED = 1 };
// HBGrittoLog passes the level on as its number and filters nothing itself, so a line of any level
// reaches the library entry. The version line at the start is sent with eGrittoLogLevel_D, which
// is 4.
enum class eGrittoLogLevel {
  eGrittoLogLevel_S = 0,
  eGrittoLogLevel_E = 1,
  eGrittoLogLevel_W = 2,
  eGrittoLogLevel_I = 3,
  eGrittoLogLevel_D = 4,
  eGrittoLogLevel_V = 5
};
// Starts at 4, so 0 to 3 have no name here; HBReportException would still send such a number if
// one were cast into the enum.
enum class eExceptionType { eException_Game = 4, eException_JS = 5, eException_Lua = 6 };

// The operations that pass their values through: result, name, library entry, parameters and
// what the entry is given.
#define OSKIT_PASSED_OPERATIONS(X)                                                                 \
  X(Void, HBLogin, Login, (ePlatform platform), (N(platform)))                                     \
  X(Int, HBLoginOpt, LoginOpt, (ePlatform platform, Int overtime), (N(platform), overtime))        \
  X(Void, HBQrCodeLogin, QrCodeLogin, (ePlatform platform), (N(platform)))                         \
  X(Bool, HBLogout, Logout, (), ())                                                                \
  X(Void, HBLoginWithLocalInfo, LoginWithLocalInfo, (), ())                                        \
  X(Bool, HBSwitchUser, SwitchUser, (Bool switchToLaunchUser), (switchToLaunchUser))               \
  X(Void, HBSetPermission, SetPermission, (Int permissions), (permissions))                        \
  X(Int, HBGetPaytokenValidTime, GetPaytokenValidTime, (), ())                                     \
  X(Void, HBRefreshKJToken, RefreshKJToken, (), ())                                                \
  X(Bool, HBQueryTalkoMyInfo, QueryTalkoMyInfo, (), ())                                            \
  X(Bool, HBQueryTalkoGameFriendsInfo, QueryTalkoGameFriendsInfo, (), ())                          \
  X(Bool, HBQueryKJMyInfo, QueryKJMyInfo, (), ())                                                  \
  X(Bool, HBQueryKJGameFriendsInfo, QueryKJGameFriendsInfo, (), ())                                \
  X(Void, HBGetNearbyPersonInfo, GetNearbyPersonInfo, (), ())                                      \
  X(Bool, HBGetLocationInfo, GetLocationInfo, (), ())                                              \
  X(Bool, HBCleanLocation, CleanLocation, (), ())                                                  \
  X(Void, HBAddGameFriendToTalko, AddGameFriendToTalko, (Str fopenid, Str desc, Str message),      \
    (fopenid, desc, message))                                                                      \
  X(Void, HBSendToTalko, SendToTalko,                                                              \
    (eTalkoScene scene, Str title, Str desc, Str url, Str imgUrl, Int imgUrlLen),                  \
    (N(scene), title, desc, url, imgUrl, imgUrlLen))                                               \
  X(Void, HBSendToTalkoWithMusic, SendToTalkoWithMusic,                                            \
    (eTalkoScene scene, Str title, Str desc, Str musicUrl, Str musicDataUrl, Str imgUrl),          \
    (N(scene), title, desc, musicUrl, musicDataUrl, imgUrl))                                       \
  X(Bool, HBSendToTalkoGameFriend, SendToTalkoGameFriend,                                          \
    (Int act, Str fopenid, Str title, Str summary, Str targetUrl, Str imgUrl, Str previewText,     \
     Str gameTag, Str oskitExtInfo),                                                               \
    (act, fopenid, title, summary, targetUrl, imgUrl, previewText, gameTag, oskitExtInfo))         \
  X(Void, HBSendToTalkoWithPhoto, SendToTalkoWithPhoto, (eTalkoScene scene, Str imgFilePath),      \
    (N(scene), imgFilePath))                                                                       \
  X(Void, HBSendToTalkoWithVideo, SendToTalkoWithVideo, (Str summary, Str videoPath),              \
    (summary, videoPath))                                                                          \
  X(Void, HBSendToTalkoWithCard, SendToTalkoWithCard,                                              \
    (eTalkoScene scene, Str title, Str desc, Str url, Str imgUrl, Str jsonString),                 \
    (N(scene), title, desc, url, imgUrl, jsonString))                                              \
  X(Void, HBSendToChatto, SendToChatto,                                                            \
    (Str title, Str desc, Str mediaTagName, Bytes imgData, Int imgDataLen, Str messageExt),        \
    (title, desc, mediaTagName, imgData, imgDataLen, messageExt))                                  \
  X(Void, HBSendToChattoWithUrl, SendToChattoWithUrl,                                              \
    (eChattoScene scene, Str title, Str desc, Str url, Str mediaTagName, Bytes imgData,            \
     Int imgDataLen, Str messageExt),                                                              \
    (N(scene), title, desc, url, mediaTagName, imgData, imgDataLen, messageExt))                   \
  X(Void, HBSendToChattoWithPhoto, SendToChattoWithPhoto,                                          \
    (eChattoScene scene, Str mediaTagName, Bytes imgData, Int imgDataLen, Str messageExt,          \
     Str messageAction),                                                                           \
    (N(scene), mediaTagName, imgData, imgDataLen, messageExt, messageAction))                      \
  X(Void, HBSendToChattoWithPhotoPath, SendToChattoWithPhotoPath,                                  \
    (eChattoScene scene, Str mediaTagName, Str imgPath, Str messageExt, Str messageAction),        \
    (N(scene), mediaTagName, imgPath, messageExt, messageAction))                                  \
  X(Void, HBSendToChattoWithMusic, SendToChattoWithMusic,                                          \
    (eChattoScene scene, Str title, Str desc, Str musicUrl, Str musicDataUrl, Str mediaTagName,    \
     Bytes imgData, Int imgDataLen, Str messageExt, Str messageAction),                            \
    (N(scene), title, desc, musicUrl, musicDataUrl, mediaTagName, imgData, imgDataLen, messageExt, \
     messageAction))                                                                               \
  X(Void, HBSendToKJWithMiniApp, SendToKJWithMiniApp,                                              \
    (eChattoScene scene, Str title, Str desc, Bytes thumbImgData, Int thumbImgDataLen,             \
     Str webpageUrl, Str userName, Str path, Bool withShareTicket, Str messageExt,                 \
     Str messageAction),                                                                           \
    (N(scene), title, desc, thumbImgData, thumbImgDataLen, webpageUrl, userName, path,             \
     withShareTicket, messageExt, messageAction))                                                  \
  X(Bool, HBSendToKJGameFriend, SendToKJGameFriend,                                                \
    (Str fOpenId, Str title, Str description, Str mediaId, Str messageExt, Str mediaTagName,       \
     Str oskitExtInfo),                                                                            \
    (fOpenId, title, description, mediaId, messageExt, mediaTagName, oskitExtInfo))                \
  X(Void, HBOpenChattoDeeplink, OpenChattoDeeplink, (Str link), (link))                            \
  X(Void, HBAddCardToKJCardPackage, AddCardToKJCardPackage, (Str cardId, Str timestamp, Str sign), \
    (cardId, timestamp, sign))                                                                     \
  X(Void, HBBindTalkoGroup, BindTalkoGroup,                                                        \
    (Str unionid, Str union_name, Str zoneid, Str signature),                                      \
    (unionid, union_name, zoneid, signature))                                                      \
  X(Void, HBJoinTalkoGroup, JoinTalkoGroup, (Str talkoGroupKey), (talkoGroupKey))                  \
  X(Void, HBQueryTalkoGroupInfo, QueryTalkoGroupInfo, (Str unionId, Str zoneId),                   \
    (unionId, zoneId))                                                                             \
  X(Void, HBUnbindTalkoGroup, UnbindTalkoGroup, (Str groupOpenid, Str unionId),                    \
    (groupOpenid, unionId))                                                                        \
  X(Void, HBQueryTalkoGroupKey, QueryTalkoGroupKey, (Str groupOpenid), (groupOpenid))              \
  X(Void, HBQueryTalkoGroupInfoV2, QueryTalkoGroupInfoV2, (Str groupId), (groupId))                \
  X(Void, HBQueryBindGuildV2, QueryBindGuildV2, (Str groupId, Int type), (groupId, type))          \
  X(Void, HBGetTalkoGroupListV2, GetTalkoGroupListV2, (), ())                                      \
  X(Void, HBCreateKJGroup, CreateKJGroup, (Str unionId, Str chatRoomName, Str chatRoomNickName),   \
    (unionId, chatRoomName, chatRoomNickName))                                                     \
  X(Void, HBJoinKJGroup, JoinKJGroup, (Str unionId, Str chatRoomNickName),                         \
    (unionId, chatRoomNickName))                                                                   \
  X(Void, HBQueryKJGroupInfo, QueryKJGroupInfo, (Str unionId, Str openIdList),                     \
    (unionId, openIdList))                                                                         \
  X(Void, HBQueryKJGroupStatus, QueryKJGroupStatus, (Str unionid, eStatusType opType),             \
    (unionid, N(opType)))                                                                          \
  X(Void, HBUnbindChattoGroup, UnbindChattoGroup, (Str unionid), (unionid))                        \
  X(Void, HBSendToKJGroup, SendToKJGroup,                                                          \
    (Int msgType, Int subType, Str unionId, Str title, Str description, Str messageExt,            \
     Str mediaTagName, Str imgUrl, Str oskitExtInfo),                                              \
    (msgType, subType, unionId, title, description, messageExt, mediaTagName, imgUrl,              \
     oskitExtInfo))                                                                                \
  X(Void, HBShowNotice, ShowNotice, (Str scene), (scene))                                          \
  X(Void, HBHideScrollNotice, HideScrollNotice, (), ())                                            \
  X(Void, HBOpenUrl, OpenUrl, (Str openUrl), (openUrl))                                            \
  X(Void, HBOpenUrl, OpenUrlWithScreenDir, (Str openUrl, eOSKIT_SCREENDIR screendir),              \
    (openUrl, N(screendir)))                                                                       \
  X(StrOut, HBGetEncodeUrl, GetEncodeUrl, (Str openUrl), (openUrl))                                \
  X(Void, HBOpenFullScreenWebViewWithJson, OpenFullScreenWebViewWithJson, (Str jsonStr),           \
    (jsonStr))                                                                                     \
  X(Bool, HBOpenFezaCenter, OpenFezaCenter, (Str parameters), (parameters))                        \
  X(Void, HBFeedback, FeedbackWithBody, (Str body), (body))                                        \
  X(Void, HBEnableCrashReport, EnableCrashReport, (Bool crash, Bool analytics),                    \
    (crash, analytics))                                                                            \
  X(Void, HBGrittoLog, GrittoLog, (eGrittoLogLevel level, Str log), (N(level), log))               \
  X(Void, HBReportVestra, ReportVestra, (Str serialNumber), (serialNumber))                        \
  X(Void, HBStartGameStatus, StartGameStatus, (Str status), (status))                              \
  X(Void, HBEndGameStatus, EndGameStatus, (Str status, Int succ, Int errorCode),                   \
    (status, succ, errorCode))                                                                     \
  X(StrOut, HBGetVersion, GetVersion, (), ())                                                      \
  X(StrOut, HBGetChannelId, GetChannelId, (), ())                                                  \
  X(StrOut, HBGetRegisterChannelId, GetRegisterChannelId, (), ())                                  \
  X(StrOut, HBGetPf, GetPf, (), ())                                                                \
  X(StrOut, HBGetPfKey, GetPfKey, (), ())                                                          \
  X(StrOut, HBGetPlatformAPPVersion, GetPlatformAPPVersion, (ePlatform platform), (N(platform)))   \
  X(Bool, HBIsPlatformInstalled, IsPlatformInstalled, (ePlatform platform), (N(platform)))         \
  X(Bool, HBCheckApiSupport, CheckApiSupport, (eApiName apiName), (N(apiName)))                    \
  X(Int, HBCheckApstorInstalled, CheckApstorInstalled, (), ())                                     \
  X(Void, HBCheckNeedUpdate, CheckNeedUpdate, (), ())                                              \
  X(Void, HBStartSaveUpdate, StartSaveUpdate, (Bool isUseApstor), (isUseApstor))                   \
  X(Void, HBClearLocalNotifications, ClearLocalNotifications, (), ())                              \
  X(Void, HBSetPushTag, SetPushTag, (Str tag), (tag))                                              \
  X(Void, HBDeletePushTag, DeletePushTag, (Str tag), (tag))

// The kinds in the list above.
struct OskitKinds {
  using Void = void;
  using Int = int;
  using Bool = bool;
  using Str = const Text&;
  using StrOut = Text;
  using Bytes = const velto::Bytes*;
};

// What the facade calls. The one implementation in this build is HBPlatformAndroid.
class IOskit : public OskitKinds {
 public:
  // Lets an implementation be destroyed through this interface, the only type that
  // HBPlatform::Instance hands out.
  virtual ~IOskit() = default;

  // Belongs before the operations whose results come back later: the implementation registers the
  // library's callback function here, and without it such a result has no registered way back.
  virtual void Init() = 0;
// Uses three of a row's five parts; the entry and its arguments matter only to the definitions in
// the source file. The row of HBLogout becomes a pure virtual Bool HBLogout(). The parameter list
// keeps its own parentheses in the row, so that its commas do not split the macro's arguments.
#define OSKIT_DECLARE_PASSED(result, name, entry, parameters, arguments) \
  virtual result name parameters = 0;
  // The kinds Void, Int, Str and so on resolve through the base OskitKinds. A row added to the
  // list appears here, in HBPlatformAndroid and in the source file at once, so it also needs an
  // AndroidConnector entry that accepts its arguments. An enum parameter must be wrapped in N
  // there, as the scoped enums do not turn into int alone.
  OSKIT_PASSED_OPERATIONS(OSKIT_DECLARE_PASSED)
#undef OSKIT_DECLARE_PASSED

  virtual LoginRet HBGetLoginRecord() = 0;
  // The info may be null; the library then receives the text "null", which is valid JSON, instead
  // of a record.
  virtual void HBRealNameAuth(const RealNameAuthInfo* info) = 0;
  // An overload of the listed operation that takes the key alone. Both end in the same library
  // entry, so for the same key they make the same request.
  virtual void HBJoinTalkoGroup(Str groupNum, Str groupKey) = 0;
  // The parameters must not be null: velto::Require refuses that before the library is called. The
  // overload in the list takes a file path as a text instead.
  virtual void HBSendToTalkoWithPhoto(eTalkoScene scene, const ImageParams* imageParams,
                                      Str extraScene, Str messageExt) = 0;
  // A null list is refused, but an empty one is allowed and sent as []. An entry without a text is
  // sent as null rather than dropped, so the other pictures keep their positions: "a", none, "b"
  // gives ["a",null,"b"].
  virtual void HBSendToTalkoWithRichPhoto(Str summary, const std::vector<Text>* imgs) = 0;
  // The guild must not be null, here and in the other operations that take one; the error names
  // the operation that was called. The fields themselves are not checked, so a missing value goes
  // on to the library entry.
  virtual void HBCreateTalkoGroupV2(const GameGuild* gameGuild) = 0;
  // The group's id comes from the caller and not from the guild, which supplies the guild, zone,
  // role, partition and area values.
  virtual void HBJoinTalkoGroupV2(const GameGuild* gameGuild, Str groupId) = 0;
  // Reads guildId, guildName, zoneId and areaId; the role and the partition play no part here,
  // unlike in HBCreateTalkoGroupV2.
  virtual void HBUnbindTalkoGroupV2(const GameGuild* gameGuild) = 0;
  // The id and the name of the group are both texts, so swapping them compiles and sends the wrong
  // pair. The guild's own name is not sent.
  virtual void HBBindExistTalkoGroupV2(const GameGuild* gameGuild, Str groupId, Str groupName) = 0;
  // Reads just guildId and zoneId from the guild.
  virtual void HBGetTalkoGroupCodeV2(const GameGuild* gameGuild) = 0;
  // Reads eleven fields of the guild, among them leaderOpenId, leaderRoleId and leaderZoneId,
  // which the other guild operations leave alone. A caller that reuses a guild from one of those
  // has to fill them first if the library is to get them.
  virtual void HBRemindGuildLeaderV2(const GameGuild* gameGuild) = 0;
  // Both records may be null, each on its own, and are then sent as the text "null". The returned
  // bool is the library entry's own answer.
  virtual bool HBSendMessageToChattoGameCenter(Str fOpenid, Str title, Str content,
                                               const KJMessageTypeInfo* pInfo,
                                               const KJMessageButton* pButton,
                                               Str oskitExtInfo) = 0;
  // The length comes from the data itself, and null data counts as 0 bytes. The listed operations
  // with an imgDataLen differ: they pass the caller's length on unchecked.
  virtual void HBShareToKJFeed(const velto::Bytes* data, Str gameExtra) = 0;
  // The video's parameters must not be null, even when a videoUrl is given. From them just
  // android_videoPath is read, and it goes to the library beside the address.
  virtual void HBSendToChattoWithVideo(eChattoScene scene, Str title, Str desc, Str thumbUrl,
                                       Str videoUrl, const VideoParams* videoParams,
                                       Str mediaTagName, Str messageAction, Str messageExt) = 0;
  // The map must not be null. An event without details needs an empty map, which is sent as an
  // empty text and not as {}.
  virtual void HBReportEvent(Str name, const TextMap* eventList, bool isRealTime) = 0;
  // Follows the same rule for ext_info as HBReportEvent does for its map: null is refused, and
  // empty is sent as an empty text. The four other values are passed on without a check.
  virtual void HBReportException(eExceptionType exception_type, Str exception_name,
                                 Str exception_msg, Str exception_stack,
                                 const TextMap* ext_info) = 0;
  // Answers at once, unlike the operations that report through the callback queue. The list
  // belongs to the caller and is empty when the library returns no text.
  virtual std::vector<NoticeInfo> HBGetNoticeData(Str scene) = 0;
  // Shares its name with an overload for the iOS record, so a bare nullptr is ambiguous and does
  // not compile; a null needs the type const LocalMessageAndroid*. Such a null is sent as the text
  // "null". The returned number is the library's.
  virtual std::int64_t HBAddLocalNotification(const LocalMessageAndroid* msg) = 0;

  // The other mobile platform's operations: here they log and fail.
  virtual void HBSendToTalko(eTalkoScene scene, Str title, Str desc, Str url,
                             const velto::Bytes* imgData, int imgDataLen) = 0;
  // Picked by its picture bytes and length. The overloads that take a file path or ImageParams are
  // the ones that work here.
  virtual void HBSendToTalkoWithPhoto(eTalkoScene scene, const velto::Bytes* imgData,
                                      int imgDataLen) = 0;
  // Declares a number but never gives one, as the call ends in an error. The type of the pointer
  // alone decides between this overload and the working one.
  virtual std::int64_t HBAddLocalNotification(const LocalMessageIOS* msg) = 0;
  // Has no Android overload under this name, so each call of it fails in this build.
  virtual std::int64_t HBAddLocalNotificationAtFront(const LocalMessageIOS* msg) = 0;
  // One letter apart from HBClearLocalNotifications in the list above, which takes no message and
  // does reach the Android library.
  virtual void HBClearLocalNotification(const LocalMessageIOS* msg) = 0;
  // Fails for false as well as for true, so shared code cannot call it just to switch the log off.
  virtual void HBOpenOSKITLog(bool enabled) = 0;
  // Ends in an error and not in an empty Text, so a caller that tests the result for a value never
  // gets that far.
  virtual Text HBGetGuestID() = 0;
  virtual void HBResetGuestID() = 0;
};

// The one instance, the plugin's version and the debug switch.
class HBPlatform {
 public:
  // The single source of the version: the log line at the start and the report to the library both
  // read it through Version, so a change here reaches both.
  static constexpr std::string_view oskitVeltoVersion = "3.2.18u";

  // Gives the same object on each call and creates it on the first. It does not run Init, which
  // stays the caller's task.
  static IOskit& Instance();
  // Builds a std::string, because the text is joined to others with +, which std::string does not
  // generally offer for a string_view.
  static std::string Version() { return std::string(oskitVeltoVersion); }
  // Stores the switch and does nothing else; Instance creates the same implementation whatever it
  // says.
  static void SetPCDebug(bool open) { pcDebug_ = open; }
  static bool GetPCDebug() { return pcDebug_; }

 private:
  // Being inline, the one variable can be defined in the header and is shared by each source file
  // that includes it. It is a plain bool without a lock, which suits the rule that calls stay on
  // the main thread.
  static inline bool pcDebug_ = false;
};

// The start common to every platform.
class HBPlatformVelto {
 public:
  // Neither virtual nor part of IOskit. HBPlatformAndroid::Init calls it as its first step, and it
  // in turn reaches the operations through HBPlatform::Instance, so the instance must be able to
  // take calls before its own Init has finished.
  void Init();
};

// Both bases have an Init. The one of HBPlatformVelto does not fulfil the interface's, since the
// two classes are unrelated, so this class must override it and combine them.
class HBPlatformAndroid final : public IOskit, public HBPlatformVelto {
 public:
  // Has to name HBPlatformVelto::Init in full when it runs the common start; a plain Init() would
  // call itself without end. The callback function is registered after that start, and the version
  // report goes out last.
  void Init() override;
  // Sends the plugin's version to the library.
  void reportData();

// The word override makes the compiler compare each expanded row with the interface, so the two
// expansions cannot drift apart unnoticed.
#define OSKIT_DECLARE_PASSED(result, name, entry, parameters, arguments) \
  result name parameters override;
  OSKIT_PASSED_OPERATIONS(OSKIT_DECLARE_PASSED)
#undef OSKIT_DECLARE_PASSED
  void HBShowAD(eADType adType);
  // Like HBShowAD, this is not an operation of IOskit and carries no override. The reference from
  // HBPlatform::Instance does not offer it; a caller needs the type HBPlatformAndroid.
  void HBCloseAD(eADType adType);

  // Parses the text that the library returns at once. When there is none, the caller gets a
  // default LoginRet and no error, so an absent record has to be told from the record's own
  // fields.
  LoginRet HBGetLoginRecord() override;
  void HBRealNameAuth(const RealNameAuthInfo* info) override;
  void HBJoinTalkoGroup(Str groupNum, Str groupKey) override;
  // Of the record, just android_imagePath is used; the scene goes as its number, and the two texts
  // go as they are.
  void HBSendToTalkoWithPhoto(eTalkoScene scene, const ImageParams* imageParams, Str extraScene,
                              Str messageExt) override;
  void HBSendToTalkoWithRichPhoto(Str summary, const std::vector<Text>* imgs) override;
  void HBCreateTalkoGroupV2(const GameGuild* gameGuild) override;
  void HBJoinTalkoGroupV2(const GameGuild* gameGuild, Str groupId) override;
  void HBUnbindTalkoGroupV2(const GameGuild* gameGuild) override;
  void HBBindExistTalkoGroupV2(const GameGuild* gameGuild, Str groupId, Str groupName) override;
  void HBGetTalkoGroupCodeV2(const GameGuild* gameGuild) override;
  void HBRemindGuildLeaderV2(const GameGuild* gameGuild) override;
  // Each record is turned into JSON by its own ToJson before the one call to the library, so the
  // entry sees texts and no pointers to records.
  bool HBSendMessageToChattoGameCenter(Str fOpenid, Str title, Str content,
                                       const KJMessageTypeInfo* pInfo,
                                       const KJMessageButton* pButton, Str oskitExtInfo) override;
  void HBShareToKJFeed(const velto::Bytes* data, Str gameExtra) override;
  // Writes the scene and its texts to the log at Info level before it calls the library, so the
  // line is there even if the call fails. The null check comes earlier still, so a refused call
  // leaves no line.
  void HBSendToChattoWithVideo(eChattoScene scene, Str title, Str desc, Str thumbUrl, Str videoUrl,
                               const VideoParams* videoParams, Str mediaTagName, Str messageAction,
                               Str messageExt) override;
  // A detail without a text is sent as null and keeps its key: k without a value gives {"k":null}.
  void HBReportEvent(Str name, const TextMap* eventList, bool isRealTime) override;
  void HBReportException(eExceptionType exception_type, Str exception_name, Str exception_msg,
                         Str exception_stack, const TextMap* ext_info) override;
  std::vector<NoticeInfo> HBGetNoticeData(Str scene) override;
  // The record is turned into its request text by ToRequestJson, and the number that the library
  // returns is passed back unchanged.
  std::int64_t HBAddLocalNotification(const LocalMessageAndroid* msg) override;

  void HBSendToTalko(eTalkoScene scene, Str title, Str desc, Str url, const velto::Bytes* imgData,
                     int imgDataLen) override;
  void HBSendToTalkoWithPhoto(eTalkoScene scene, const velto::Bytes* imgData,
                              int imgDataLen) override;
  // The three operations on LocalMessageIOS do not look at the record, so a null pointer gives the
  // same error as a filled one.
  std::int64_t HBAddLocalNotification(const LocalMessageIOS* msg) override;
  std::int64_t HBAddLocalNotificationAtFront(const LocalMessageIOS* msg) override;
  void HBClearLocalNotification(const LocalMessageIOS* msg) override;
  void HBOpenOSKITLog(bool enabled) override;
  Text HBGetGuestID() override;
  void HBResetGuestID() override;
};

}  // namespace Oskit
