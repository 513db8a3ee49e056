// The numbers that travel in the platform services' results and requests.
#pragma once

#include <optional>
#include <string_view>

namespace Oskit {

// clang-format off
#define OSKIT_FLAGS(X) \
  X(eFlag_Succ, 0) \
  X(eFlag_Error, -1) \
  X(eFlag_Local_Invalid, -2) \
  X(eFlag_NotInWhiteList, -3) \
  X(eFlag_LbsNeedOpenLocationService, -4) \
  X(eFlag_LbsLocateFail, -5) \
  X(eFlag_Talko_NoAcessToken, 1000) \
  X(eFlag_Talko_UserCancel, 1001) \
  X(eFlag_Talko_LoginFail, 1002) \
  X(eFlag_Talko_NetworkErr, 1003) \
  X(eFlag_Talko_NotSupportApi, 1005) \
  X(eFlag_Talko_AccessTokenExpired, 1006) \
  X(eFlag_Talko_PayTokenExpired, 1007) \
  X(eFlag_Talko_MessageTypeErr, 1009) \
  X(eFlag_Talko_MessageContentEmpty, 1010) \
  X(eFlag_Talko_MessageContentErr, 1011) \
  X(eFlag_KJ_NotSupportApi, 2001) \
  X(eFlag_KJ_UserCancel, 2002) \
  X(eFlag_KJ_UserDeny, 2003) \
  X(eFlag_KJ_RefreshTokenSucc, 2005) \
  X(eFlag_KJ_RefreshTokenFail, 2006) \
  X(eFlag_KJ_AccessTokenExpired, 2007) \
  X(eFlag_KJ_Group_ParameterError, 2010) \
  X(eFlag_KJ_Group_HadExist, 2011) \
  X(eFlag_KJ_Group_AmountBeyond, 2012) \
  X(eFlag_KJ_Group_JoinAmountBeyond, 2015) \
  X(eFlag_NeedLogin, 3001) \
  X(eFlag_NeedSelectAccount, 3003) \
  X(eFlag_AccountRefresh, 3004) \
  X(eFlag_Need_Realname_Auth, 3005) \
  X(eFlag_Guest_AccessTokenInvalid, 4001) \
  X(eFlag_Guest_LoginFailed, 4002) \
  X(eFlag_Guest_RegisterFailed, 4003) \
  X(eFlag_Checking_Token, 5001) \
  X(eFlag_Webview_closed, 6001) \
  X(eFlag_Webview_page_event, 7000)
// clang-format on

// The result codes of every record's `flag`.
struct eFlag {
#define OSKIT_FLAG_CONSTANT(name, value) static constexpr int name = value;
  OSKIT_FLAGS(OSKIT_FLAG_CONSTANT)
#undef OSKIT_FLAG_CONSTANT

  // The constant of exactly this name.
  static std::optional<int> Find(std::string_view name);
};

enum class ePlatform {
  ePlatform_None = 0,
  ePlatform_Chatto = 1,
  ePlatform_Talko = 2,
  ePlatform_DovelLogin = 3,
  ePlatform_TalkoHall = 4,
  ePlatform_Guest = 5
};

struct eTokenType {
  static constexpr int eToken_Talko_Access = 1, eToken_Talko_Pay = 2, eToken_KJ_Access = 3,
                       eToken_KJ_Code = 4, eToken_KJ_Refresh = 5, eToken_Guest_Access = 6;
};

struct RealNameAuthErrCode {
  static constexpr int eErrCode_SystemError = 1, eErrCode_NoAuth = 2,
                       eErrCode_RequestFrequently = 3, eErrCode_NoRecord = 4,
                       eErrCode_AlreadyRegisted = 5, eErrCode_BindCountLimit = 6,
                       eErrCode_UserNoRegist = 7, eErrCode_InvalidParam = 100,
                       eErrCode_InvalidIDCard = 101, eErrCode_InvalidBirth = 102,
                       eErrCode_InvalidChineseName = 103, eErrCode_InvalidToken = 104;
};

enum class eOSKIT_SCREENDIR {
  eOSKIT_SCREENDIR_SENSOR = 0,
  eOSKIT_SCREENDIR_PORTRAIT = 1,
  eOSKIT_SCREENDIR_LANDSCAPE = 2
};

// Every sign-in permission, the low 24 bits.
constexpr int eOPEN_ALL = 0xffffff;

}  // namespace Oskit
