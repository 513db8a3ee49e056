// How the stand-in answers: sign-in per device and platform, relations among the state's
// accounts, locations, shares, groups and the smaller services.
#include <chrono>
#include <cmath>
#include <map>
#include <random>
#include <set>

#include "Adapter.h"

namespace adapter {
namespace {

using Handler = Answer (*)(const Call&, State&);

constexpr int kSucceeded = 0;
constexpr int kError = -1;
constexpr int kNoLocalRecord = -2;
constexpr int kBadContent = 1011;
constexpr int kNoSuchGroup = 2013;
constexpr int kNeedLogin = 3001;
constexpr int kKJRefreshed = 2005;
constexpr int kPageOpened = 0;
constexpr int kPageClosed = 6001;

constexpr int kChatto = 1;
constexpr int kTalko = 2;
constexpr int kGuest = 5;

constexpr std::int64_t kTokenLifeMs = 7LL * 24 * 3600 * 1000;
constexpr std::int64_t kNearbyWindowMs = 10LL * 60 * 1000;
constexpr double kHomeLatitude = 22.5431;
constexpr double kHomeLongitude = 114.0579;
constexpr double kEarthRadiusM = 6371000.0;
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
constexpr int kPauseAdvert = 1;
constexpr int kStopAdvert = 2;
constexpr int kWebNotice = 2;
constexpr std::string_view kNoticePage = "http://127.0.0.1/notice/";
constexpr std::string_view kActivityPage = "http://127.0.0.1/activity?";

std::int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string RandomHex(int digits) {
  static std::mt19937_64 random(std::random_device{}());
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (int i = 0; i < digits; ++i) text += kDigits[random() % 16];
  return text;
}

Json Result(std::string_view method, int platform, int flag = kSucceeded, std::string desc = "") {
  return Json{
      {"OskitMethod", method}, {"flag", flag}, {"desc", std::move(desc)}, {"platform", platform}};
}

// The framework's texts need not be UTF-8; what goes back is.
std::string Dump(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Answer Reply(Json result, const Json& callback) { return {std::move(result), {Dump(callback)}}; }
Answer Reply(const Json& callback) { return Reply(nullptr, callback); }

// A player of the platform on the device, with fresh ids.
Json NewAccount(int platform, Json deviceId, const char* name, const char* gender) {
  return Json{{"platform", platform},    {"deviceId", std::move(deviceId)},
              {"openId", RandomHex(32)}, {"userId", RandomHex(16)},
              {"nickName", name},        {"gender", gender},
              {"province", "Guangdong"}, {"city", "Shenzhen"},
              {"lang", "zh_CN"},         {"country", "CN"}};
}

// The state, made on first use: this device and a few other players around it.
Json& Accounts(State& state) {
  Json& root = state.Get();
  if (!root.contains("deviceId")) root["deviceId"] = RandomHex(32);
  if (!root.contains("accounts")) {
    const auto other = [](int platform, const char* name, const char* gender) {
      return NewAccount(platform, RandomHex(32), name, gender);
    };
    root["accounts"] = Json::array({other(kTalko, "Lanfeng", "1"), other(kTalko, "Xiaoyu", "2"),
                                    other(kChatto, "Baishi", "1")});
    Json locations = Json::array();
    double step = 0.004;
    for (const Json& account : root["accounts"]) {
      locations.push_back({{"openId", account["openId"]},
                           {"latitude", kHomeLatitude + step},
                           {"longitude", kHomeLongitude - step},
                           {"time", NowMs()}});
      step *= 2;
    }
    root["locations"] = std::move(locations);
    root["groups"] = Json::array();
    state.Save();
  }
  return root["accounts"];
}

Json* FindOwnAccount(State& state, int platform) {
  const std::string device = (Accounts(state), state.Get()["deviceId"].get<std::string>());
  for (Json& account : state.Get()["accounts"]) {
    if (account.value("platform", 0) == platform && account.value("deviceId", "") == device)
      return &account;
  }
  return nullptr;
}

Json& OwnAccount(State& state, int platform) {
  if (Json* found = FindOwnAccount(state, platform)) return *found;
  Json& accounts = Accounts(state);
  accounts.push_back(
      NewAccount(platform, state.Get()["deviceId"], platform == kGuest ? "Guest" : "Player", "1"));
  state.Save();
  return accounts.back();
}

Json Tokens(int platform) {
  const std::int64_t expires = NowMs() + kTokenLifeMs;
  Json tokens = Json::array();
  const auto add = [&](int type) {
    tokens.push_back({{"type", type}, {"value", RandomHex(40)}, {"expiration", expires}});
  };
  if (platform == kTalko) add(1), add(2);
  if (platform == kChatto) add(3), add(5);
  if (platform == kGuest) add(6);
  return tokens;
}

// The session of this run: who signed in.
std::optional<Json>& SignedIn() {
  static std::optional<Json> record;
  return record;
}

Json LoginRecord(const Json& account, int platform, int flag = kSucceeded) {
  Json record = Result("OnLoginNotify", platform, flag);
  record["open_id"] = account["openId"];
  record["user_id"] = account["userId"];
  record["pf"] = "corvane_m_" + std::to_string(platform) + "-2001-android";
  record["pf_key"] = RandomHex(32);
  record["token"] = Tokens(platform);
  return record;
}

Answer SignIn(int platform, State& state, Json result = nullptr) {
  if (platform != kChatto && platform != kTalko && platform != kGuest) {
    return Reply(std::move(result),
                 Result("OnLoginNotify", platform, kError, "The platform cannot sign in"));
  }
  Json record = LoginRecord(OwnAccount(state, platform), platform);
  SignedIn() = record;
  state.Get()["login"] = record;
  state.Save();
  return Reply(std::move(result), record);
}

Answer SignInStored(State& state) {
  Accounts(state);
  if (!state.Get().contains("login")) {
    return Reply(Result("OnLoginNotify", 0, kNoLocalRecord, "There is no stored account"));
  }
  SignedIn() = state.Get()["login"];
  return Reply(*SignedIn());
}

Answer Login(const Call& call, State& state) {
  return call.Int(0) == 0 ? SignInStored(state) : SignIn(call.Int(0), state);
}

Answer LoginOpt(const Call& call, State& state) {
  if (call.Int(0) == 0) return SignInStored(state);
  return SignIn(call.Int(0), state, 0);
}

Answer LoginWithLocalInfo(const Call&, State& state) { return SignInStored(state); }

Answer GetLoginRecord(const Call&, State&) {
  if (!SignedIn()) return {};
  Json record = *SignedIn();
  record.erase("OskitMethod");
  return {Dump(record), {}};
}

Answer Logout(const Call&, State& state) {
  SignedIn().reset();
  state.Get().erase("login");
  state.Save();
  return {true, {}};
}

Answer RefreshKJToken(const Call&, State& state) {
  if (!SignedIn() || (*SignedIn())["platform"] != kChatto) {
    return Reply(Result("OnLoginNotify", kChatto, kNeedLogin, "Sign in first"));
  }
  Json record = LoginRecord(OwnAccount(state, kChatto), kChatto, kKJRefreshed);
  SignedIn() = record;
  return Reply(record);
}

// Nobody else launched the game here, so the launching account is the one signed in, whichever
// way the game decides. The flag says whether the game asked to switch.
Answer SwitchUser(const Call& call, State&) {
  const bool switching = call.Int(0) != 0;
  if (!SignedIn()) return Reply(switching, Result("OnLoginNotify", 0, kNeedLogin, "Sign in first"));
  return Reply(switching, *SignedIn());
}

int SignedInPlatform() { return SignedIn() ? (*SignedIn())["platform"].get<int>() : 0; }

Answer SignedInText(const char* member) {
  if (!SignedIn()) return {"", {}};
  return {(*SignedIn())[member], {}};
}

Answer PayTokenTime(const Call&, State&) {
  if (!SignedIn()) return {0, {}};
  for (const Json& token : (*SignedIn())["token"]) {
    if (token["type"] == 2) return {(token["expiration"].get<std::int64_t>() - NowMs()) / 1000, {}};
  }
  return {0, {}};
}

Json Person(const Json& account, bool isFriend) {
  const std::string picture = "http://127.0.0.1/head/" + account.value("openId", "");
  return {{"nickName", account.value("nickName", "")},
          {"openId", account.value("openId", "")},
          {"gender", account.value("gender", "")},
          {"pictureSmall", picture + "/40"},
          {"pictureMiddle", picture + "/100"},
          {"pictureLarge", picture + "/640"},
          {"province", account.value("province", "")},
          {"city", account.value("city", "")},
          {"gpsCity", account.value("city", "")},
          {"distance", 0},
          {"isFriend", isFriend},
          {"timestamp", NowMs()},
          {"lang", account.value("lang", "")},
          {"country", account.value("country", "")}};
}

Answer Relations(int platform, bool friends, State& state) {
  if (!SignedIn() || (*SignedIn())["platform"] != platform) {
    return Reply(true, Result("OnRelationNotify", platform, kNeedLogin, "Sign in first"));
  }
  const std::string self = (*SignedIn())["open_id"];
  Json persons = Json::array();
  for (const Json& account : Accounts(state)) {
    if (account.value("platform", 0) != platform) continue;
    if ((account.value("openId", "") == self) != friends)
      persons.push_back(Person(account, friends));
  }
  Json result = Result("OnRelationNotify", platform);
  result["persons"] = std::move(persons);
  result["type"] = friends ? 1 : 0;
  return Reply(true, result);
}

Answer TalkoMine(const Call&, State& state) { return Relations(kTalko, false, state); }
Answer TalkoFriends(const Call&, State& state) { return Relations(kTalko, true, state); }
Answer KJMine(const Call&, State& state) { return Relations(kChatto, false, state); }
Answer KJFriends(const Call&, State& state) { return Relations(kChatto, true, state); }

// A friend request goes out as a message on Talko, so it answers as a share.
Answer AddTalkoFriend(const Call& call, State& state) {
  const auto answer = [](int flag, std::string desc) {
    Json result = Result("OnShareNotify", kTalko, flag, std::move(desc));
    result["extInfo"] = "";
    return Reply(result);
  };
  if (SignedInPlatform() != kTalko) return answer(kNeedLogin, "Sign in first");
  const std::string self = (*SignedIn())["open_id"];
  for (const Json& account : Accounts(state)) {
    const std::string openId = account.value("openId", "");
    if (account.value("platform", 0) == kTalko && openId == call.Text(0) && openId != self)
      return answer(kSucceeded, "");
  }
  return answer(kError, "There is no such player");
}

Json& OwnLocation(State& state, const std::string& openId) {
  Json& locations = state.Get()["locations"];
  for (Json& location : locations) {
    if (location["openId"] == openId) return location;
  }
  locations.push_back({{"openId", openId},
                       {"latitude", kHomeLatitude},
                       {"longitude", kHomeLongitude},
                       {"time", 0}});
  return locations.back();
}

int DistanceM(const Json& a, const Json& b) {
  const double lat1 = a["latitude"].get<double>() * kRadiansPerDegree;
  const double lat2 = b["latitude"].get<double>() * kRadiansPerDegree;
  const double dLat = lat2 - lat1;
  const double dLon =
      (b["longitude"].get<double>() - a["longitude"].get<double>()) * kRadiansPerDegree;
  const double h = std::pow(std::sin(dLat / 2), 2) +
                   std::cos(lat1) * std::cos(lat2) * std::pow(std::sin(dLon / 2), 2);
  return static_cast<int>(2 * kEarthRadiusM * std::asin(std::sqrt(h)));
}

Answer Locate(const Call&, State& state) {
  if (!SignedIn())
    return Reply(true, Result("OnLocationGotNotify", 0, kNeedLogin, "Sign in first"));
  Accounts(state);
  Json& own = OwnLocation(state, (*SignedIn())["open_id"]);
  own["time"] = NowMs();
  state.Save();
  Json result = Result("OnLocationGotNotify", (*SignedIn())["platform"]);
  result["longitude"] = own["longitude"];
  result["latitude"] = own["latitude"];
  return Reply(true, result);
}

Answer Nearby(const Call&, State& state) {
  if (!SignedIn()) return Reply(Result("OnLocationNotify", 0, kNeedLogin, "Sign in first"));
  Accounts(state);
  const std::string self = (*SignedIn())["open_id"];
  Json& own = OwnLocation(state, self);
  own["time"] = NowMs();
  const Json ownCopy = own;
  state.Save();
  Json persons = Json::array();
  for (const Json& location : state.Get()["locations"]) {
    if (location["openId"] == self || NowMs() - location.value("time", 0LL) > kNearbyWindowMs)
      continue;
    for (const Json& account : state.Get()["accounts"]) {
      if (account["openId"] != location["openId"]) continue;
      Json person = Person(account, false);
      person["distance"] = DistanceM(ownCopy, location);
      persons.push_back(std::move(person));
    }
  }
  Json result = Result("OnLocationNotify", (*SignedIn())["platform"]);
  result["persons"] = std::move(persons);
  return Reply(result);
}

Answer CleanLocation(const Call&, State& state) {
  if (!SignedIn()) return Reply(true, Result("OnLocationNotify", 0, kNeedLogin, "Sign in first"));
  Accounts(state);
  const std::string self = (*SignedIn())["open_id"];
  Json& locations = state.Get()["locations"];
  for (auto location = locations.begin(); location != locations.end();) {
    location = (*location)["openId"] == self ? locations.erase(location) : location + 1;
  }
  state.Save();
  Json result = Result("OnLocationNotify", (*SignedIn())["platform"]);
  result["persons"] = Json::array();
  return Reply(true, result);
}

// Shares. A picture must be a readable PNG.
constexpr unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

bool IsPng(const unsigned char* data, std::size_t size) {
  return data && size >= sizeof kPngSignature &&
         std::equal(std::begin(kPngSignature), std::end(kPngSignature), data);
}

bool IsPngFile(const std::string& path) {
  const std::optional<std::string> file = ReadFile(path);
  return file && IsPng(reinterpret_cast<const unsigned char*>(file->data()), file->size());
}

struct Share {
  int platform;
  int echo;         // the argument sent back as extInfo, or -1
  int picture;      // the argument holding a picture, or -1
  bool isFile;      // a path, else bytes
  bool isRequired;  // a missing picture is refused too
};

const std::map<std::string, Share, std::less<>>& Shares() {
  static const std::map<std::string, Share, std::less<>> shares = {
      {"SendToTalko", {kTalko, -1, -1, false, false}},
      {"SendToTalkoWithMusic", {kTalko, -1, -1, false, false}},
      {"SendToTalkoGameFriend", {kTalko, 8, -1, false, false}},
      {"SendToTalkoWithPhoto", {kTalko, -1, 1, true, true}},
      {"SendToTalkoWithPhotoWithParams", {kTalko, 3, 1, true, true}},
      {"SendToTalkoWithRichPhoto", {kTalko, -1, 1, true, true}},
      {"SendToTalkoWithVideo", {kTalko, -1, -1, false, false}},
      {"SendToTalkoWithCard", {kTalko, -1, -1, false, false}},
      {"SendToChatto", {kChatto, 5, 3, false, false}},
      {"SendToChattoWithUrl", {kChatto, 7, 5, false, false}},
      {"SendToChattoWithPhoto", {kChatto, 4, 2, false, true}},
      {"SendToChattoWithPhotoPath", {kChatto, 3, 2, true, true}},
      {"SendToChattoWithMusic", {kChatto, 8, 6, false, false}},
      {"SendToChattoWithVideo", {kChatto, 8, -1, false, false}},
      {"SendToKJWithMiniApp", {kChatto, 9, 3, false, false}},
      {"SendToKJGameFriend", {kChatto, 6, -1, false, false}},
      {"SendMessageToChattoGameCenter", {kChatto, 5, -1, false, false}},
      {"ShareToKJFeed", {kChatto, 2, 0, false, true}},
      {"SendToKJGroup", {kChatto, 8, -1, false, false}},
  };
  return shares;
}

bool HasPictures(const Call& call, const Share& share) {
  if (share.picture < 0) return true;
  if (!share.isFile) {
    const Blob& blob = call.Bytes(share.picture);
    if (!blob.data || blob.count <= 0) return !share.isRequired;
    return IsPng(blob.data, static_cast<std::size_t>(blob.count));
  }
  if (call.entry != "SendToTalkoWithRichPhoto") return IsPngFile(call.Text(share.picture));
  const Json paths = Json::parse(call.Text(share.picture), nullptr, false);
  if (!paths.is_array() || paths.empty()) return false;
  for (const Json& path : paths) {
    if (!path.is_string() || !IsPngFile(path.get<std::string>())) return false;
  }
  return true;
}

Answer SendShare(const Call& call, const Share& share) {
  Json result = HasPictures(call, share) ? Result("OnShareNotify", share.platform)
                                         : Result("OnShareNotify", share.platform, kBadContent,
                                                  "The picture is no readable PNG");
  result["extInfo"] = share.echo < 0 ? "" : call.Text(share.echo);
  return Reply(true, result);
}

// Groups: the state keeps them by id.
Json& Groups(State& state) {
  Accounts(state);
  return state.Get()["groups"];
}

Json* FindGroup(State& state, std::string_view member, const std::string& value) {
  for (Json& group : Groups(state)) {
    if (group.value(std::string(member), "") == value) return &group;
  }
  return nullptr;
}

Json GroupResult(std::string_view method, int platform, const Json* group) {
  Json result = Result(method, platform);
  result["errorCode"] = 0;
  if (!group) return result;
  const Json& g = *group;
  Json members = g.value("members", Json::array());
  if (g["kind"] == "kj") {
    std::string list;
    for (const Json& member : members)
      list += (list.empty() ? "" : ",") + member.get<std::string>();
    result["mKJGroupInfo"] = {{"openIdList", list},
                              {"memberNum", std::to_string(members.size())},
                              {"chatRoomURL", "http://127.0.0.1/room/" + g.value("id", "")},
                              {"status", 1}};
  } else if (g["kind"] == "talko") {
    result["mTalkoGroupInfo"] = {{"groupName", g.value("name", "")},
                                 {"fingerMemo", ""},
                                 {"memberNum", std::to_string(members.size())},
                                 {"maxNum", "500"},
                                 {"ownerOpenid", g.value("owner", "")},
                                 {"unionid", g.value("id", "")},
                                 {"zoneid", g.value("zoneId", "")},
                                 {"adminOpenids", ""},
                                 {"groupOpenid", g.value("openId", "")},
                                 {"groupKey", g.value("key", "")},
                                 {"relation", "1"}};
  } else {
    result["mTalkoGroupInfoV2"] = {
        {"relation", 1},
        {"guildId", g.value("guildId", "")},
        {"guildName", g.value("guildName", "")},
        {"talkoGroups",
         Json::array({{{"groupId", g.value("id", "")}, {"groupName", g.value("name", "")}}})}};
  }
  return result;
}

Answer NoGroup(std::string_view method, int platform) {
  Json result = Result(method, platform, kError, "There is no such group");
  result["errorCode"] = kNoSuchGroup;
  return Reply(result);
}

std::string Self() { return SignedIn() ? (*SignedIn())["open_id"].get<std::string>() : ""; }

Answer GroupAnswer(State& state, std::string_view method, int platform, Json* group,
                   bool join = false) {
  if (!group) return NoGroup(method, platform);
  if (join) {
    Json& members = (*group)["members"];
    if (std::find(members.begin(), members.end(), Self()) == members.end())
      members.push_back(Self());
  }
  state.Save();
  return Reply(GroupResult(method, platform, group));
}

Json& MakeGroup(State& state, Json group) {
  group["members"] = Json::array({Self()});
  group["owner"] = Self();
  Groups(state).push_back(std::move(group));
  state.Save();
  return Groups(state).back();
}

Answer EraseGroup(State& state, std::string_view method, int platform, Json* group) {
  if (!group) return NoGroup(method, platform);
  Json result = GroupResult(method, platform, group);
  Json& groups = Groups(state);
  groups.erase(groups.begin() + (group - &groups[0]));
  state.Save();
  return Reply(true, result);
}

Answer BindTalkoGroup(const Call& call, State& state) {
  Json* group = FindGroup(state, "id", call.Text(0));
  if (!group) {
    group = &MakeGroup(state, {{"kind", "talko"},
                               {"id", call.Text(0)},
                               {"name", call.Text(1)},
                               {"zoneId", call.Text(2)},
                               {"openId", RandomHex(16)},
                               {"key", RandomHex(12)}});
  }
  return GroupAnswer(state, "OnBindGroupNotify", kTalko, group);
}

Answer CreateTalkoGroupV2(const Call& call, State& state) {
  Json* group = FindGroup(state, "guildId", call.Text(0));
  if (!group) {
    group = &MakeGroup(state, {{"kind", "v2"},
                               {"id", RandomHex(12)},
                               {"name", call.Text(1)},
                               {"guildId", call.Text(0)},
                               {"guildName", call.Text(1)},
                               {"zoneId", call.Text(2)}});
  }
  return GroupAnswer(state, "OnCreateGroupV2Notify", kTalko, group);
}

Answer BindExistTalkoGroupV2(const Call& call, State& state) {
  Json* group = FindGroup(state, "id", call.Text(0));
  if (group) (*group)["guildId"] = call.Text(2);
  return GroupAnswer(state, "OnBindExistGroupV2Notify", kTalko, group);
}

Answer GetTalkoGroupListV2(const Call&, State& state) {
  Json result = Result("OnGetGroupListV2Notify", kTalko);
  result["errorCode"] = 0;
  Json groups = Json::array();
  for (const Json& group : Groups(state)) {
    if (group["kind"] == "v2")
      groups.push_back({{"groupId", group["id"]}, {"groupName", group["name"]}});
  }
  result["mTalkoGroupInfoV2"] = {{"relation", -1}, {"talkoGroups", std::move(groups)}};
  return Reply(result);
}

Answer CreateKJGroup(const Call& call, State& state) {
  Json* group = FindGroup(state, "id", call.Text(0));
  if (!group)
    group = &MakeGroup(state, {{"kind", "kj"}, {"id", call.Text(0)}, {"name", call.Text(1)}});
  return GroupAnswer(state, "OnCreateKJGroupNotify", kChatto, group);
}

// Asks whether the group was made (0) or joined (1): a missing group is an answer, not an error.
Answer QueryKJGroupStatus(const Call& call, State& state) {
  const Json* group = FindGroup(state, "id", call.Text(0));
  Json result = GroupResult("OnQueryKJGroupStatusNotify", kChatto, group);
  const bool holds = group && (call.Int(1) == 0 ||
                               std::find((*group)["members"].begin(), (*group)["members"].end(),
                                         Self()) != (*group)["members"].end());
  result["mKJGroupInfo"]["status"] = holds ? 1 : 0;
  return Reply(true, result);
}

// The group requests that only look a group up, by one of its members, and answer with it.
enum class GroupWork { Answer, Join, Erase };

struct GroupLookup {
  const char* method;
  int platform;
  const char* member;  // what the argument names
  int argument;
  GroupWork work = GroupWork::Answer;
};

const std::map<std::string, GroupLookup, std::less<>>& GroupLookups() {
  using enum GroupWork;
  static const std::map<std::string, GroupLookup, std::less<>> lookups = {
      {"JoinTalkoGroup", {"OnJoinTalkoGroupNotify", kTalko, "key", 0, Join}},
      {"UnbindTalkoGroup", {"OnUnbindGroupNotify", kTalko, "openId", 0, Erase}},
      {"QueryTalkoGroupInfo", {"OnQueryGroupInfoNotify", kTalko, "id", 0}},
      {"QueryTalkoGroupKey", {"OnQueryGroupKeyNotify", kTalko, "openId", 0}},
      {"JoinTalkoGroupV2", {"OnJoinGroupV2Notify", kTalko, "id", 2, Join}},
      {"UnbindTalkoGroupV2", {"OnUnbindGroupV2Notify", kTalko, "guildId", 0, Erase}},
      {"QueryTalkoGroupInfoV2", {"OnQueryGroupInfoV2Notify", kTalko, "id", 0}},
      {"GetTalkoGroupCodeV2", {"OnGetGroupCodeV2Notify", kTalko, "guildId", 0}},
      {"QueryBindGuildV2", {"OnQueryBindGuildV2Notify", kTalko, "id", 0}},
      {"RemindGuildLeaderV2", {"OnRemindGuildLeaderV2Notify", kTalko, "guildId", 0}},
      {"JoinKJGroup", {"OnJoinKJGroupNotify", kChatto, "id", 0, Join}},
      {"QueryKJGroupInfo", {"OnQueryGroupInfoNotify", kChatto, "id", 0}},
      {"UnbindChattoGroup", {"OnUnbindGroupNotify", kChatto, "id", 0, Erase}},
  };
  return lookups;
}

Answer LookUpGroup(const Call& call, const GroupLookup& lookup, State& state) {
  Json* group = FindGroup(state, lookup.member, call.Text(lookup.argument));
  if (lookup.work == GroupWork::Erase)
    return EraseGroup(state, lookup.method, lookup.platform, group);
  return GroupAnswer(state, lookup.method, lookup.platform, group, lookup.work == GroupWork::Join);
}

// The smaller services.
Answer RealNameAuth(const Call& call, State&) {
  const Json info = Json::parse(call.Text(0), nullptr, false);
  const bool valid = info.is_object() && info.value("identityNum", Json()).is_string() &&
                     info["identityNum"].get<std::string>().size() == 18;
  Json result = valid ? Result("OnRealNameAuthNotify", 0)
                      : Result("OnRealNameAuthNotify", 0, kError, "The identity card is invalid");
  result["errorCode"] = valid ? 0 : 101;
  return Reply(result);
}

Answer Feedback(const Call&, State&) { return Reply(Result("OnFeedbackNotify", 0)); }

// The advert pages on show in this run.
std::set<int>& ShownAdverts() {
  static std::set<int> shown;
  return shown;
}

Answer Advert(std::string_view method, int scene, int flag = kSucceeded, std::string desc = "") {
  Json result = Result(method, SignedInPlatform(), flag, std::move(desc));
  result["viewTag"] = "ad_" + std::to_string(scene);
  result["scene"] = scene;
  return Reply(result);
}

Answer ShowAD(const Call& call, State&) {
  const int scene = call.Int(0);
  if (scene != kPauseAdvert && scene != kStopAdvert)
    return Advert("OnADNotify", scene, kError, "There is no such advert");
  ShownAdverts().insert(scene);
  return Advert("OnADNotify", scene);
}

// Closing a page answers as its leaving does.
Answer CloseAD(const Call& call, State&) {
  const int scene = call.Int(0);
  if (ShownAdverts().erase(scene) == 0)
    return Advert("OnADBackPressedNotify", scene, kError, "The advert is not shown");
  return Advert("OnADBackPressedNotify", scene);
}

// Nobody looks at a page here: it opens and closes at once, and its one event says both.
Answer WebPage(const std::string& url) {
  if (url.empty())
    return Reply(Result("OnWebviewNotify", SignedInPlatform(), kError, "There is no address"));
  Json result = Result("OnWebviewNotify", SignedInPlatform());
  result["msgData"] = Dump(Json{{"url", url}, {"open", kPageOpened}, {"close", kPageClosed}});
  return Reply(result);
}

Answer OpenUrl(const Call& call, State&) { return WebPage(call.Text(0)); }

Answer OpenFullScreenWebView(const Call& call, State&) {
  const Json page = Json::parse(call.Text(0), nullptr, false);
  const bool hasUrl = page.is_object() && page.contains("url") && page["url"].is_string();
  return WebPage(hasUrl ? page["url"].get<std::string>() : "");
}

Answer OpenActivityCentre(const Call& call, State&) {
  Answer answer = WebPage(std::string(kActivityPage) + call.Text(0));
  answer.result = true;
  return answer;
}

Json NoticesOf(State& state, const std::string& scene) {
  Accounts(state);
  Json list = Json::array();
  const Json notices = state.Get().value("notices", Json::array());
  for (const Json& notice : notices.is_array() ? notices : Json::array()) {
    if (notice.is_object() && notice.value("msg_scene", Json()) == scene) list.push_back(notice);
  }
  return list;
}

// The notice board is a page of the scene's notices; a web notice shows its own address.
Answer ShowNotice(const Call& call, State& state) {
  const Json notices = NoticesOf(state, call.Text(0));
  if (notices.empty()) {
    return Reply(
        Result("OnWebviewNotify", SignedInPlatform(), kError, "There is no notice for the scene"));
  }
  for (const Json& notice : notices) {
    const Json url = notice.value("content_url", Json());
    if (notice.value("content_type", Json()) == kWebNotice && url.is_string() &&
        !url.get<std::string>().empty())
      return WebPage(url.get<std::string>());
  }
  return WebPage(std::string(kNoticePage) + call.Text(0));
}

Answer CheckNeedUpdate(const Call&, State&) {
  return Reply(Json{{"OskitMethod", "OnCheckNeedUpdateInfo"},
                    {"newApkSize", 0LL},
                    {"newFeature", ""},
                    {"patchSize", 0LL},
                    {"status", 0},
                    {"updateDownloadUrl", ""},
                    {"updateMethod", 0}});
}

// There is never an update to fetch here.
Answer StartSaveUpdate(const Call& call, State&) {
  if (call.Int(0)) {
    return Reply(Json{{"OskitMethod", "OnDownloadApstorStateChanged"},
                      {"url", ""},
                      {"state", 5},
                      {"errorCode", 731},
                      {"errorMsg", "There is no update"}});
  }
  return Reply(Json{{"OskitMethod", "OnDownloadAppStateChanged"},
                    {"state", 2},
                    {"errorCode", 731},
                    {"errorMsg", "There is no update"}});
}

Answer AddCard(const Call& call, State&) {
  Json result = Result("OnAddKJCardNotify", kChatto);
  result["open_id"] = Self();
  result["kj_card_list"] = Dump(Json::array({{{"card_id", call.Text(0)}, {"is_succ", 1}}}));
  result["extInfo"] = Json::array();
  return Reply(result);
}

Answer ReportException(const Call&, State&) {
  return {nullptr,
          {Dump(Json{{"OskitMethod", "OnCrashExtMessageNotify"}}),
           Dump(Json{{"OskitMethod", "OnCrashExtDataNotify"}})}};
}

Answer GetNoticeData(const Call& call, State& state) {
  return {Dump(Json{{"_notice_list", NoticesOf(state, call.Text(0))}}), {}};
}

Answer GetEncodeUrl(const Call& call, State&) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const unsigned char c : call.Text(0)) {
    if (std::isalnum(c) ||
        std::string_view("-_.~").find(static_cast<char>(c)) != std::string_view::npos) {
      encoded += static_cast<char>(c);
    } else {
      encoded += '%';
      encoded += kHex[c >> 4];
      encoded += kHex[c & 15];
    }
  }
  return {encoded, {}};
}

Answer AddLocalNotification(const Call&, State&) {
  static std::int64_t count = 0;
  return {NowMs() * 1000 + ++count, {}};
}

Answer IsPlatformInstalled(const Call& call, State&) {
  return {call.Int(0) == kChatto || call.Int(0) == kTalko, {}};
}

Answer GetPlatformAPPVersion(const Call& call, State&) {
  if (call.Int(0) == kChatto) return {"8.0.49", {}};
  if (call.Int(0) == kTalko) return {"9.0.30", {}};
  return {};
}

Answer Fixed(Json result) { return {std::move(result), {}}; }

const std::map<std::string, Handler, std::less<>>& Handlers() {
  static const std::map<std::string, Handler, std::less<>> handlers = {
      {"Login", Login},
      {"LoginOpt", LoginOpt},
      {"QrCodeLogin", Login},
      {"LoginWithLocalInfo", LoginWithLocalInfo},
      {"GetLoginRecord", GetLoginRecord},
      {"Logout", Logout},
      {"SwitchUser", SwitchUser},
      {"GetPaytokenValidTime", PayTokenTime},
      {"RefreshKJToken", RefreshKJToken},
      {"RealNameAuth", RealNameAuth},
      {"QueryTalkoMyInfo", TalkoMine},
      {"QueryTalkoGameFriendsInfo", TalkoFriends},
      {"QueryKJMyInfo", KJMine},
      {"QueryKJGameFriendsInfo", KJFriends},
      {"AddGameFriendToTalko", AddTalkoFriend},
      {"GetNearbyPersonInfo", Nearby},
      {"GetLocationInfo", Locate},
      {"CleanLocation", CleanLocation},
      {"BindTalkoGroup", BindTalkoGroup},
      {"CreateTalkoGroupV2", CreateTalkoGroupV2},
      {"BindExistTalkoGroupV2", BindExistTalkoGroupV2},
      {"GetTalkoGroupListV2", GetTalkoGroupListV2},
      {"CreateKJGroup", CreateKJGroup},
      {"QueryKJGroupStatus", QueryKJGroupStatus},
      {"FeedbackWithBody", Feedback},
      {"ShowAD", ShowAD},
      {"CloseAD", CloseAD},
      {"ShowNotice", ShowNotice},
      {"OpenUrl", OpenUrl},
      {"OpenUrlWithScreenDir", OpenUrl},
      {"OpenFullScreenWebViewWithJson", OpenFullScreenWebView},
      {"CheckNeedUpdate", CheckNeedUpdate},
      {"StartSaveUpdate", StartSaveUpdate},
      {"AddCardToKJCardPackage", AddCard},
      {"ReportException", ReportException},
      {"GetNoticeData", GetNoticeData},
      {"GetEncodeUrl", GetEncodeUrl},
      {"AddLocalNotification", AddLocalNotification},
      {"IsPlatformInstalled", IsPlatformInstalled},
      {"GetPlatformAPPVersion", GetPlatformAPPVersion},
      {"CheckApiSupport", [](const Call&, State&) { return Fixed(true); }},
      {"OpenFezaCenter", OpenActivityCentre},
      {"GetVersion", [](const Call&, State&) { return Fixed("5.16.000.2614"); }},
      {"GetChannelId", [](const Call&, State&) { return Fixed("10000144"); }},
      {"GetRegisterChannelId", [](const Call&, State&) { return Fixed("10000144"); }},
      {"GetPf", [](const Call&, State&) { return SignedInText("pf"); }},
      {"GetPfKey", [](const Call&, State&) { return SignedInText("pf_key"); }},
      {"CheckApstorInstalled", [](const Call&, State&) { return Fixed(1); }},
  };
  return handlers;
}

}  // namespace

void SignOut() {
  SignedIn().reset();
  ShownAdverts().clear();
}

Answer Serve(const Call& call, State& state) {
  if (const auto share = Shares().find(call.entry); share != Shares().end()) {
    return SendShare(call, share->second);
  }
  if (const auto lookup = GroupLookups().find(call.entry); lookup != GroupLookups().end()) {
    return LookUpGroup(call, lookup->second, state);
  }
  const auto handler = Handlers().find(call.entry);
  return handler == Handlers().end() ? Answer{} : handler->second(call, state);
}

}  // namespace adapter
