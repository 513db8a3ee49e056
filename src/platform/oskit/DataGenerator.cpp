#include "platform/oskit/DataGenerator.h"

#include <filesystem>

#include "platform/oskit/Codes.h"
#include "platform/oskit/JsonMapping.h"
#include "velto/core/Files.h"
#include "velto/core/Log.h"

namespace Oskit {
namespace {

constexpr int kInvalidIdCard = 101;
constexpr int kGroupFailure = 2002;

PersonInfo CannedPerson(std::string nickName, std::string openId, int distance) {
  PersonInfo person;
  person.nickName = std::move(nickName);
  person.openId = std::move(openId);
  person.gender = "1";
  person.pictureSmall = "http://127.0.0.1/head/" + *person.openId + "/40";
  person.pictureMiddle = "http://127.0.0.1/head/" + *person.openId + "/100";
  person.pictureLarge = "http://127.0.0.1/head/" + *person.openId + "/640";
  person.distance = distance;
  return person;
}

}  // namespace

std::string CallbackStates::filePath() {
  return (std::filesystem::current_path() / "Assets/Oskit/Editor/Resources/CallbackSettings.txt")
      .string();
}

std::optional<CallbackStates> CallbackStates::Load() {
  try {
    const auto text = velto::ReadTextFile(filePath());
    velto::Require(text.has_value(), "Can't read {0}", filePath());
    CallbackStates states;
    json::ReadRecord(json::Json::parse(*text), states);
    return states;
  } catch (const std::exception& failure) {
    velto::Log::Write(velto::LogLevel::Info, failure.what());
    return {};
  }
}

bool CallbackStates::Update() const {
  try {
    velto::WriteFileAtomically(filePath(), json::WriteRecord(*this, false));
    return true;
  } catch (const std::exception& failure) {
    velto::Log::Write(velto::LogLevel::Error, failure.what());
    return false;
  }
}

DataGenerator& DataGenerator::Instance() {
  static DataGenerator generator;
  return generator;
}

DataGenerator::DataGenerator() : callback(CallbackStates::Load().value_or(CallbackStates())) {
  loginSucc = LoginRet();
  loginSucc.flag = eFlag::eFlag_Succ;
  loginSucc.platform = 2;
  loginSucc.open_id = "C0FFEE00C0FFEE00C0FFEE00C0FFEE00";
  loginSucc.user_id = "1000001";
  loginSucc.pf = "corvane_m_2-2001-android";
  loginSucc.pf_key = "0123456789abcdef0123456789abcdef";
  loginSucc.token = {{1, "CANNEDACCESSTOKEN0000000000000001", 4102444800000},
                     {2, "CANNEDPAYTOKEN00000000000000000002", 4102444800000}};
  loginFail.desc = "Login fail";

  authSucc.flag = eFlag::eFlag_Succ;
  authFail.flag = eFlag::eFlag_Error;
  authFail.errorCode = kInvalidIdCard;
  shareSucc.flag = eFlag::eFlag_Succ;
  shareFail.desc = "Share fail";

  relationSucc.flag = eFlag::eFlag_Succ;
  relationSucc.persons = {CannedPerson("Lanfeng", "A1B2C3D4A1B2C3D4", 0)};
  relationFail.desc = "Query relation fail";

  wakeupRet.platform = 1;
  wakeupRet.open_id = "C0FFEE00C0FFEE00C0FFEE00C0FFEE00";
  wakeupRet.media_tag_name = "MSG_INVITE";
  wakeupRet.messageExt = "room=1024";
  wakeupRet.lang = "zh_CN";
  wakeupRet.country = "CN";
  wakeupRet.extInfo = {{"_kjapi_command_type", "4"},
                       {"_kjapi_basereq_openid", "openid"},
                       {"_kjapi_basereq_transaction", "1"},
                       {"_kjapi_showmessage_ext", "room=1024"},
                       {"_kjapi_sdkVer", "1"},
                       {"_kjapi_basereq_lang", "zh_CN"},
                       {"_kjapi_basereq_country", "CN"},
                       {"_kjapi_launch_mode", "1"},
                       {"_kjapi_source", "chat"}};

  groupSucc.flag = eFlag::eFlag_Succ;
  groupSucc.mTalkoGroupInfoV2.relation = 3;
  groupSucc.mTalkoGroupInfoV2.guildId = "1";
  groupSucc.mTalkoGroupInfoV2.guildName = "name";
  groupSucc.mTalkoGroupInfoV2.talkoGroups = {{"groupId0", "_groupName0"},
                                             {"groupId1", "_groupName1"}};
  groupFail.flag = eFlag::eFlag_Error;
  groupFail.errorCode = kGroupFailure;
  groupUnbind.flag = eFlag::eFlag_Succ;

  cardSucc.flag = eFlag::eFlag_Succ;
  cardSucc.extInfo = {{"card_list", R"([{"card_id":"pCard0001","is_succ":1}])"}};
  cardFail.desc = "Bind card fail";

  locationSucc.flag = eFlag::eFlag_Succ;
  locationSucc.desc = "location success";
  locationSucc.longitude = 114.0579;
  locationSucc.latitude = 22.5431;
  locationFail.desc = "location service is closed!";

  nearbySucc.flag = eFlag::eFlag_Succ;
  nearbySucc.persons = {CannedPerson("Xiaoyu", "B2C3D4E5B2C3D4E5", 120),
                        CannedPerson("Baishi", "C3D4E5F6C3D4E5F6", 860)};
  nearbyFail.desc = "location service is closed!";
  relationCleanLoc.flag = eFlag::eFlag_Succ;

  webviewRet.flag = eFlag::eFlag_Webview_page_event;
  webviewRet.msgData = R"({"open":0,"close":6001})";
}

int DataGenerator::ParseConfig(const Text& value) {
  if (!value || value->empty() || !value->starts_with("eFlag")) return 0;
  if (const auto flag = eFlag::Find(*value)) return *flag;
  velto::Log::Write(velto::LogLevel::Warning, "There is no eFlag constant " + *value);
  return 0;
}

template <class R>
const R& DataGenerator::Pick(const Text& state, const R& success, R& failure) {
  const int code = ParseConfig(state);
  if (code == 0) return success;
  failure.flag = code;
  return failure;
}

const LoginRet& DataGenerator::LoginData() {
  return Pick(callback.loginState, loginSucc, loginFail);
}

const RealNameAuthRet& DataGenerator::AuthData() {
  const int platform = LoginData().platform;
  const RealNameAuthRet& picked = Pick(callback.authState, authSucc, authFail);
  const_cast<RealNameAuthRet&>(picked).platform = platform;
  return picked;
}

const ShareRet& DataGenerator::ShareData() {
  return Pick(callback.shareState, shareSucc, shareFail);
}
const RelationRet& DataGenerator::RelationData() {
  return Pick(callback.relationState, relationSucc, relationFail);
}
const GroupRet& DataGenerator::GroupData() {
  return Pick(callback.groupState, groupSucc, groupFail);
}
const CardRet& DataGenerator::CardData() { return Pick(callback.cardState, cardSucc, cardFail); }
const LocationRet& DataGenerator::LocationData() {
  return Pick(callback.locationState, locationSucc, locationFail);
}
const RelationRet& DataGenerator::nearbyData() {
  return Pick(callback.nearbyState, nearbySucc, nearbyFail);
}

const WakeupRet* DataGenerator::WakeupData() {
  const Text& state = callback.wakeupState;
  if (!state || !state->starts_with("eFlag")) return nullptr;
  wakeupRet.flag = ParseConfig(state);
  return &wakeupRet;
}

}  // namespace Oskit
