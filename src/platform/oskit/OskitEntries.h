// The entries of the platform-services library, once for both sides of the boundary. Whoever
// includes this defines the kinds first: Int, Bool, Str and Bytes for arguments (a Bytes argument
// is always followed by its count), and Void, Int, Bool, StrOut and Int64 for results.
#pragma once

// Calls X(result, name, (parameters), (arguments)) once for each entry. The inner parentheses keep
// a list's commas inside one macro argument. With an X that writes "result name parameters;",
// LoginOpt becomes "Int LoginOpt (Int platform, Int overtime);", and "name arguments" gives the
// forwarding call "LoginOpt (platform, overtime)". The last list must repeat the parameter names
// in the same order, as nothing else ties the two together. A line comment cannot stand inside the
// list: the backslash would join the following lines to it.
#define OSKIT_ENTRIES(X)                                                                          \
  X(Void, Login, (Int platform), (platform))                                                      \
  X(Int, LoginOpt, (Int platform, Int overtime), (platform, overtime))                            \
  X(Void, QrCodeLogin, (Int platform), (platform))                                                \
  X(StrOut, GetLoginRecord, (), ())                                                               \
  X(Void, LoginWithLocalInfo, (), ())                                                             \
  X(Bool, Logout, (), ())                                                                         \
  X(Bool, SwitchUser, (Bool isSwitch), (isSwitch))                                                \
  X(Void, SetPermission, (Int permissions), (permissions))                                        \
  X(Int, GetPaytokenValidTime, (), ())                                                            \
  X(Void, RefreshKJToken, (), ())                                                                 \
  X(Void, RealNameAuth, (Str authInfo), (authInfo))                                               \
  X(Bool, QueryTalkoMyInfo, (), ())                                                               \
  X(Bool, QueryTalkoGameFriendsInfo, (), ())                                                      \
  X(Bool, QueryKJMyInfo, (), ())                                                                  \
  X(Bool, QueryKJGameFriendsInfo, (), ())                                                         \
  X(Void, AddGameFriendToTalko, (Str fopenid, Str desc, Str message), (fopenid, desc, message))   \
  X(Void, GetNearbyPersonInfo, (), ())                                                            \
  X(Bool, GetLocationInfo, (), ())                                                                \
  X(Bool, CleanLocation, (), ())                                                                  \
  X(Bool, SendToTalko, (Int scene, Str title, Str desc, Str url, Str imgurl, Int imgUrlLen),      \
    (scene, title, desc, url, imgurl, imgUrlLen))                                                 \
  X(Void, SendToTalkoWithMusic,                                                                   \
    (Int scene, Str title, Str desc, Str musicUrl, Str musicDataUrl, Str imgUrl),                 \
    (scene, title, desc, musicUrl, musicDataUrl, imgUrl))                                         \
  X(Bool, SendToTalkoGameFriend,                                                                  \
    (Int act, Str fopenid, Str title, Str summary, Str targetUrl, Str imgUrl, Str previewText,    \
     Str gameTag, Str oskitExtInfo),                                                              \
    (act, fopenid, title, summary, targetUrl, imgUrl, previewText, gameTag, oskitExtInfo))        \
  X(Void, SendToTalkoWithPhoto, (Int scene, Str imgPath), (scene, imgPath))                       \
  X(Void, SendToTalkoWithPhotoWithParams,                                                         \
    (Int scene, Str imgPath, Str extraScene, Str messageExt),                                     \
    (scene, imgPath, extraScene, messageExt))                                                     \
  X(Void, SendToTalkoWithRichPhoto, (Str summary, Str imgPaths), (summary, imgPaths))             \
  X(Void, SendToTalkoWithVideo, (Str summary, Str videoPath), (summary, videoPath))               \
  X(Void, SendToTalkoWithCard,                                                                    \
    (Int scene, Str title, Str desc, Str url, Str imgUrl, Str jsonString),                        \
    (scene, title, desc, url, imgUrl, jsonString))                                                \
  X(Void, SendToChatto,                                                                           \
    (Str title, Str desc, Str mediaTagName, Bytes imgData, Int imgDataLen, Str messageExt),       \
    (title, desc, mediaTagName, imgData, imgDataLen, messageExt))                                 \
  X(Void, SendToChattoWithUrl,                                                                    \
    (Int scene, Str title, Str desc, Str url, Str mediaTagName, Bytes imgData, Int imgDataLen,    \
     Str messageExt),                                                                             \
    (scene, title, desc, url, mediaTagName, imgData, imgDataLen, messageExt))                     \
  X(Void, SendToChattoWithPhoto,                                                                  \
    (Int scene, Str mediaTagName, Bytes imgData, Int imgDataLen, Str messageExt,                  \
     Str messageAction),                                                                          \
    (scene, mediaTagName, imgData, imgDataLen, messageExt, messageAction))                        \
  X(Void, SendToChattoWithPhotoPath,                                                              \
    (Int scene, Str mediaTagName, Str imgPath, Str messageExt, Str messageAction),                \
    (scene, mediaTagName, imgPath, messageExt, messageAction))                                    \
  X(Void, SendToChattoWithMusic,                                                                  \
    (Int scene, Str title, Str desc, Str musicUrl, Str musicDataUrl, Str mediaTagName,            \
     Bytes imgData, Int imgDataLen, Str messageExt, Str messageAction),                           \
    (scene, title, desc, musicUrl, musicDataUrl, mediaTagName, imgData, imgDataLen, messageExt,   \
     messageAction))                                                                              \
  X(Void, SendToChattoWithVideo,                                                                  \
    (Int scene, Str title, Str desc, Str thumbUrl, Str videoUrl, Str videoPath, Str mediaTagName, \
     Str messageAction, Str messageExt),                                                          \
    (scene, title, desc, thumbUrl, videoUrl, videoPath, mediaTagName, messageAction, messageExt)) \
  X(Void, SendToKJWithMiniApp,                                                                    \
    (Int scene, Str title, Str desc, Bytes thumbImgData, Int thumbImgDataLen, Str webpageUrl,     \
     Str userName, Str path, Bool withShareTicket, Str messageExt, Str messageAction),            \
    (scene, title, desc, thumbImgData, thumbImgDataLen, webpageUrl, userName, path,               \
     withShareTicket, messageExt, messageAction))                                                 \
  X(Bool, SendToKJGameFriend,                                                                     \
    (Str fOpenId, Str title, Str desc, Str mediaId, Str messageExt, Str mediaTagName,             \
     Str oskitExtInfo),                                                                           \
    (fOpenId, title, desc, mediaId, messageExt, mediaTagName, oskitExtInfo))                      \
  X(Bool, SendMessageToChattoGameCenter,                                                          \
    (Str fOpenid, Str title, Str content, Str pTypeInfo, Str pButtonInfo, Str oskitExtInfo),      \
    (fOpenid, title, content, pTypeInfo, pButtonInfo, oskitExtInfo))                              \
  X(Void, ShareToKJFeed, (Bytes data, Int lens, Str gameExtra), (data, lens, gameExtra))          \
  X(Void, OpenChattoDeeplink, (Str link), (link))                                                 \
  X(Void, AddCardToKJCardPackage, (Str cardId, Str timestamp, Str sign),                          \
    (cardId, timestamp, sign))                                                                    \
  X(Void, BindTalkoGroup, (Str unionid, Str union_name, Str zoneid, Str signature),               \
    (unionid, union_name, zoneid, signature))                                                     \
  X(Void, JoinTalkoGroup, (Str talkoGroupKey), (talkoGroupKey))                                   \
  X(Void, UnbindTalkoGroup, (Str groupOpenId, Str unionId), (groupOpenId, unionId))               \
  X(Void, QueryTalkoGroupInfo, (Str unionId, Str zoneId), (unionId, zoneId))                      \
  X(Void, QueryTalkoGroupKey, (Str groupOpenId), (groupOpenId))                                   \
  X(Void, CreateTalkoGroupV2,                                                                     \
    (Str guildId, Str guildName, Str zoneId, Str roleId, Str partition, Str areaId),              \
    (guildId, guildName, zoneId, roleId, partition, areaId))                                      \
  X(Void, JoinTalkoGroupV2,                                                                       \
    (Str guildId, Str zoneId, Str groupId, Str roleId, Str partition, Str areaID),                \
    (guildId, zoneId, groupId, roleId, partition, areaID))                                        \
  X(Void, UnbindTalkoGroupV2, (Str guildId, Str guildName, Str zoneId, Str areaId),               \
    (guildId, guildName, zoneId, areaId))                                                         \
  X(Void, QueryTalkoGroupInfoV2, (Str groupId), (groupId))                                        \
  X(Void, BindExistTalkoGroupV2,                                                                  \
    (Str groupId, Str groupName, Str guildId, Str zoneId, Str roleId, Str areaId),                \
    (groupId, groupName, guildId, zoneId, roleId, areaId))                                        \
  X(Void, GetTalkoGroupCodeV2, (Str guildId, Str zoneId), (guildId, zoneId))                      \
  X(Void, QueryBindGuildV2, (Str groupId, Int type), (groupId, type))                             \
  X(Void, GetTalkoGroupListV2, (), ())                                                            \
  X(Void, RemindGuildLeaderV2,                                                                    \
    (Str guildId, Str zoneId, Str roleId, Str roleName, Str partition, Str userZoneId, Str type,  \
     Str leaderOpenId, Str leaderRoleId, Str leaderZoneId, Str areaId),                           \
    (guildId, zoneId, roleId, roleName, partition, userZoneId, type, leaderOpenId, leaderRoleId,  \
     leaderZoneId, areaId))                                                                       \
  X(Void, CreateKJGroup, (Str unionid, Str chatRoomName, Str chatRoomNickName),                   \
    (unionid, chatRoomName, chatRoomNickName))                                                    \
  X(Void, JoinKJGroup, (Str unionid, Str chatRoomNickName), (unionid, chatRoomNickName))          \
  X(Void, QueryKJGroupInfo, (Str unionid, Str openIdList), (unionid, openIdList))                 \
  X(Bool, QueryKJGroupStatus, (Str unionid, Int type), (unionid, type))                           \
  X(Bool, UnbindChattoGroup, (Str unionid), (unionid))                                            \
  X(Void, SendToKJGroup,                                                                          \
    (Int msgType, Int subType, Str unionid, Str title, Str description, Str messageExt,           \
     Str mediaTagName, Str imgUrl, Str oskitExtInfo),                                             \
    (msgType, subType, unionid, title, description, messageExt, mediaTagName, imgUrl,             \
     oskitExtInfo))                                                                               \
  X(Void, HBUnbindChattoGroup, (Str guildId, Str guildName, Str zoneId),                          \
    (guildId, guildName, zoneId))                                                                 \
  X(Void, ShowNotice, (Str scene), (scene))                                                       \
  X(Void, HideScrollNotice, (), ())                                                               \
  X(StrOut, GetNoticeData, (Str scene), (scene))                                                  \
  X(Void, OpenUrl, (Str openUrl), (openUrl))                                                      \
  X(Void, OpenUrlWithScreenDir, (Str openUrl, Int screenDir), (openUrl, screenDir))               \
  X(StrOut, GetEncodeUrl, (Str openUrl), (openUrl))                                               \
  X(Void, OpenFullScreenWebViewWithJson, (Str jsonStr), (jsonStr))                                \
  X(Bool, OpenFezaCenter, (Str parameters), (parameters))                                         \
  X(Void, ReportEvent, (Str name, Str eventList, Bool isRealTime), (name, eventList, isRealTime)) \
  X(Void, ReportVeltoData, (Str name, Str jsonData), (name, jsonData))                            \
  X(Void, ReportException,                                                                        \
    (Int exception_type, Str exception_name, Str exception_msg, Str exception_stack,              \
     Str ext_info),                                                                               \
    (exception_type, exception_name, exception_msg, exception_stack, ext_info))                   \
  X(Void, GrittoLog, (Int level, Str log), (level, log))                                          \
  X(Void, EnableCrashReport, (Bool crash, Bool analytics), (crash, analytics))                    \
  X(Void, ReportVestra, (Str serialNumber), (serialNumber))                                       \
  X(Void, StartGameStatus, (Str status), (status))                                                \
  X(Void, EndGameStatus, (Str status, Int succ, Int errorCode), (status, succ, errorCode))        \
  X(Void, FeedbackWithBody, (Str body), (body))                                                   \
  X(Bool, IsPlatformInstalled, (Int platform), (platform))                                        \
  X(StrOut, GetPlatformAPPVersion, (Int platform), (platform))                                    \
  X(Bool, CheckApiSupport, (Int api), (api))                                                      \
  X(StrOut, GetVersion, (), ())                                                                   \
  X(StrOut, GetChannelId, (), ())                                                                 \
  X(StrOut, GetRegisterChannelId, (), ())                                                         \
  X(StrOut, GetPf, (), ())                                                                        \
  X(StrOut, GetPfKey, (), ())                                                                     \
  X(Int, CheckApstorInstalled, (), ())                                                            \
  X(Void, CheckNeedUpdate, (), ())                                                                \
  X(Void, StartSaveUpdate, (Bool isUseApstor), (isUseApstor))                                     \
  X(Void, ShowAD, (Int scene), (scene))                                                           \
  X(Void, CloseAD, (Int scene), (scene))                                                          \
  X(Int64, AddLocalNotification, (Str localMsgJsonStr), (localMsgJsonStr))                        \
  X(Void, ClearLocalNotifications, (), ())                                                        \
  X(Void, SetPushTag, (Str tag), (tag))                                                           \
  X(Void, DeletePushTag, (Str tag), (tag))
