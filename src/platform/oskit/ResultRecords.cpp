/*
 * Builds the result records from JSON text, writes them back as JSON and prints them as lines of
 * label and value. Parsing runs through one template that gives the JSON reader the list of known
 * names and falls back to a default record when an exception is caught. Printing runs through
 * Lines, and the records derived from CallbackRet put its lines before their own. The list of
 * names is the only state kept between calls, and it does not change once built.
 */
#include "platform/oskit/ResultRecords.h"

#include <charconv>

#include "platform/oskit/JsonMapping.h"

namespace Oskit {
namespace {

using json::Json;

// Indexed by token type less one: type 1 is eToken_Talko_Access and type 6 is eToken_Guest_Access.
// The order must follow the type numbers, and a type must be checked to be within 1 to 6 before it
// is used here.
constexpr const char* kTokenTypeNames[] = {"eToken_Talko_Access", "eToken_Talko_Pay",
                                           "eToken_KJ_Access",    "eToken_KJ_Code",
                                           "eToken_KJ_Refresh",   "eToken_Guest_Access"};

// One line of a text form: the label, the value and a line break.
class Lines {
 public:
  // An absent text prints as an empty one, so the two cannot be told apart in this form.
  Lines& operator()(std::string_view label, const Text& value) {
    return Add(label, value ? std::string_view(*value) : std::string_view());
  }
  Lines& operator()(std::string_view label, const std::string& value) { return Add(label, value); }
  // Needed for plain character pointers: without it they would convert to bool sooner than to a
  // string, and "PORTRAIT" would print as true.
  Lines& operator()(std::string_view label, const char* value) { return Add(label, value); }
  template <class N>
    requires std::is_arithmetic_v<N>
  Lines& operator()(std::string_view label, N value) {
    // Enough for the types used here: a 64-bit integer takes at most 20 characters with its sign,
    // and the shortest exact form of a double at most 24. The result does not depend on the
    // locale.
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return Add(label, std::string_view(digits, end - digits));
  }
  // bool is arithmetic too, but a plain function wins over an equally good template, so flags
  // print as words rather than digits.
  Lines& operator()(std::string_view label, bool value) {
    return Add(label, value ? "true" : "false");
  }
  // A nested block, ended by one more line break.
  Lines& Block(std::string_view text) {
    // The block's text already ends its last line, so the extra break shows as a blank line after
    // it.
    text_.append(text).append("\n");
    return *this;
  }
  // Moves the text out, so it is the last call on a Lines. It returns by value, which lets a chain
  // built on a temporary end with it.
  std::string Take() { return std::move(text_); }

 private:
  Lines& Add(std::string_view label, std::string_view value) {
    text_.append(label).append(value).append("\n");
    return *this;
  }

  std::string text_;
};

using json::LogParseFailure;

// A standard exception is logged and not passed on; the caller gets a default record instead. For
// the records derived from CallbackRet that means flag 1.
template <class R>
R Parse(std::string_view text) {
  try {
    return json::ReadOrDefaults<R>(json::Parse(text, json::ResultNames()));
  } catch (const std::exception& failure) {
    LogParseFailure(failure);
    return R();
  }
}

// One line for each pair, with no heading and no blank line: a=1 and b=2 give "a:1" and "b:2". An
// empty list adds nothing.
std::string PairLines(const std::vector<KVPair>& pairs) {
  std::string text;
  for (const KVPair& pair : pairs) text.append(pair.ToString()).append("\n");
  return text;
}

}  // namespace

// The body is visible only in this file, so a record type can be used elsewhere only if it is
// instantiated below.
template <class R>
std::string ToJson(const R& record) {
  return json::WriteRecord(record, true);
}

const json::Names& json::ResultNames() {
  // Built on the first call, which the language makes safe between threads, and shared from then
  // on. A new kind of result must be added to the collector calls for its names to be in the list
  // that parsing uses.
  static const Names names = [] {
    Names names = {"OskitMethod"};
    NameCollector collector{names};
    collector.Into<LoginRet>(), collector.Into<WakeupRet>(), collector.Into<ShareRet>();
    collector.Into<RelationRet>(), collector.Into<LocationRet>(), collector.Into<GroupRet>();
    collector.Into<RealNameAuthRet>(), collector.Into<WebviewRet>(), collector.Into<CardRet>();
    collector.Into<ADRet>(), collector.Into<NoticeInfoList>();
    return names;
  }();
  return names;
}

// These make the template's code available to other files; calling ToJson there with a type not
// listed compiles but fails to link.
template std::string ToJson(const LoginRet&);
template std::string ToJson(const WakeupRet&);
template std::string ToJson(const ShareRet&);
template std::string ToJson(const RelationRet&);
template std::string ToJson(const LocationRet&);
template std::string ToJson(const GroupRet&);
template std::string ToJson(const RealNameAuthRet&);
template std::string ToJson(const WebviewRet&);
template std::string ToJson(const CardRet&);
template std::string ToJson(const ADRet&);
template std::string ToJson(const CallbackRet&);

// An absent key or value becomes empty, so the colon is there in any case.
std::string KVPair::ToString() const { return key.value_or("") + ":" + value.value_or(""); }

std::string PersonInfo::ToString() const {
  return Lines()("nickName:", nickName)("openId:", openId)("gender:", gender)(
             "pictureSmall:", pictureSmall)("pictureMiddle:", pictureMiddle)(
             "pictureLarge:", pictureLarge)("province:", province)("city:", city)(
             "gpsCity:", gpsCity)("distance:", distance)("isFriend:", isFriend)(
             "timestamp:", timestamp)("lang:", lang)("country:", country)
      .Take();
}

std::string TalkoGroupInfo::ToString() const {
  return Lines()("groupName:", groupName)("fingerMemo:", fingerMemo)("memberNum:", memberNum)(
             "maxNum:", maxNum)("ownerOpenid:", ownerOpenid)("unionid:", unionid)(
             "zoneid:", zoneid)("adminOpenids:", adminOpenids)("groupOpenid:", groupOpenid)(
             "groupKey:", groupKey)("relation:", relation)
      .Take();
}

std::string KJGroupInfo::ToString() const {
  return Lines()("openIdList:", openIdList)("memberNum:", memberNum)("chatRoomURL:", chatRoomURL)(
             "status:", status)
      .Take();
}

std::string TalkoGroup::ToString() const {
  return Lines()("groupId:", groupId)("groupName:", groupName).Take();
}

std::string TalkoGroupInfoV2::ToString() const {
  Lines lines;
  lines("relation:", relation)("guildId:", guildId)("guildName:", guildName);
  // Each group becomes a block of two lines and a blank one, after the guild's own lines; with no
  // groups the text ends at guildName.
  for (const TalkoGroup& group : talkoGroups) lines.Block(group.ToString());
  return lines.Take();
}

std::string PicInfo::ToString() const {
  // 2 is landscape and 1 is portrait; any other number, the default 0 included, prints as SENSOR.
  const char* direction = screenDir == 2 ? "LANDSCAPE" : screenDir == 1 ? "PORTRAIT" : "SENSOR";
  return Lines()("picPath:", picPath)("hashValue:", hashValue)("screenDir:", direction).Take();
}

std::string NoticeInfo::ToString() const {
  Lines lines;
  lines("msg_id:", msg_id)("open_id:", open_id)("msg_url:", msg_url)("msg_type:", msg_type)(
      "msg_scene:", msg_scene)("start_time:", start_time)("end_time:", end_time)(
      "update_time:", update_time)("content_type:", content_type)("msg_order:", msg_order)(
      "msg_title:", msg_title)("msg_content:", msg_content)("content_url:", content_url)(
      "msg_custom:", msg_custom);
  for (const PicInfo& picture : picArray) lines.Block(picture.ToString());
  return lines.Take();
}

std::vector<NoticeInfo> NoticeInfoList::ParseJson(std::string_view text) {
  try {
    const Json parsed = json::Parse(text, json::ResultNames());
    // The tests run from left to right, so the key is looked up only in an object that has it. A
    // text that has the list only under "list" gives no notices.
    if (!parsed.is_object() || !parsed.contains("_notice_list") ||
        !parsed["_notice_list"].is_array())
      return {};
    NoticeInfoList notices;
    json::ReadRecord(parsed, notices);
    // The move is needed to avoid a copy, because a member of a local is not moved from by itself
    // on return.
    return std::move(notices.list);
  } catch (const std::exception& failure) {
    LogParseFailure(failure);
    return {};
  }
}

// The derived records hide this with their own ToString, so they call it by its qualified name to
// get these lines.
std::string CallbackRet::ToString() const {
  return Lines()("flag:", flag)("desc:", desc)("platform:", platform).Take();
}

LoginRet LoginRet::ParseJson(std::string_view json) { return Parse<LoginRet>(json); }
// Holds pf_key and the token values in full; ToPublicString is the form meant for the log.
std::string LoginRet::ToString() const { return Describe(true); }
std::string LoginRet::ToPublicString() const { return Describe(false); }

std::string LoginRet::Describe(bool withSecrets) const {
  // A withheld value becomes empty while its label stays, so both forms have the same lines.
  const auto secret = [withSecrets](const Text& value) {
    return withSecrets ? value.value_or("") : std::string();
  };
  Lines lines;
  lines("open_id:", open_id)("pf:", pf)("pf_key:", secret(pf_key))("user_id:", user_id);
  for (const TokenRet& each : token) {
    // Guards the table index: types such as 0 or 7 print under "errorType".
    const bool isKnown = each.type >= 1 && each.type <= 6;
    lines(std::string(isKnown ? kTokenTypeNames[each.type - 1] : "errorType") + ":",
          secret(each.value))("expiration:", each.expiration);
  }
  return CallbackRet::ToString() + lines.Take();
}

// The first token of the type wins and later ones are ignored. An empty result can mean no such
// token, or one whose value is absent or empty.
std::string LoginRet::GetTokenByType(int type) const {
  for (const TokenRet& each : token) {
    if (each.type == type) return each.value.value_or("");
  }
  return "";
}

// Picks the same token as GetTokenByType. 0 stands for no such token, but is also the expiration
// of a token that was never given one.
std::int64_t LoginRet::GetTokenExpireByType(int type) const {
  for (const TokenRet& each : token) {
    if (each.type == type) return each.expiration;
  }
  return 0;
}

// Maps the platform to a token type: 1 takes type 3, eToken_KJ_Access; 2 and 4 take type 1,
// eToken_Talko_Access; 5 takes type 6, eToken_Guest_Access.
std::string LoginRet::GetAccessToken() const {
  switch (platform) {
    case 1:
      return GetTokenByType(3);
    case 2:
    case 4:
      return GetTokenByType(1);
    case 5:
      return GetTokenByType(6);
    default:
      return "";
  }
}

WakeupRet WakeupRet::ParseJson(std::string_view json) { return Parse<WakeupRet>(json); }
std::string WakeupRet::ToString() const {
  return CallbackRet::ToString() +
         Lines()("openid:", open_id)("mediaTagName:", media_tag_name)("messageExt:", messageExt)(
             "lang:", lang)("country:", country)
             .Take() +
         PairLines(extInfo);
}

ShareRet ShareRet::ParseJson(std::string_view json) { return Parse<ShareRet>(json); }
std::string ShareRet::ToString() const {
  return CallbackRet::ToString() + Lines()("extInfo:", extInfo).Take();
}

RelationRet RelationRet::ParseJson(std::string_view json) { return Parse<RelationRet>(json); }
std::string RelationRet::ToString() const {
  Lines lines;
  // The people come before the type, each closed by a blank line.
  for (const PersonInfo& person : persons) lines.Block(person.ToString());
  lines("type:", type);
  return CallbackRet::ToString() + lines.Take();
}

LocationRet LocationRet::ParseJson(std::string_view json) { return Parse<LocationRet>(json); }
std::string LocationRet::ToString() const {
  return CallbackRet::ToString() + Lines()("longitude:", longitude)("latitude:", latitude).Take();
}

GroupRet GroupRet::ParseJson(std::string_view json) { return Parse<GroupRet>(json); }
std::string GroupRet::ToString() const {
  // All three group parts are printed under their headings, even those the result did not fill.
  return CallbackRet::ToString() + Lines()("errorCode:", errorCode).Take() +
         "mTalkoGroupInfoV2:\n" + mTalkoGroupInfoV2.ToString() + "mTalkoGroupInfo:\n" +
         mTalkoGroupInfo.ToString() + "mKJGroupInfo:\n" + mKJGroupInfo.ToString();
}

RealNameAuthRet RealNameAuthRet::ParseJson(std::string_view json) {
  return Parse<RealNameAuthRet>(json);
}
std::string RealNameAuthRet::ToString() const {
  return CallbackRet::ToString() + Lines()("errorCode:", errorCode).Take();
}

WebviewRet WebviewRet::ParseJson(std::string_view json) { return Parse<WebviewRet>(json); }
std::string WebviewRet::ToString() const {
  return CallbackRet::ToString() + Lines()("msgData:", msgData).Take();
}

CardRet CardRet::ParseJson(std::string_view json) { return Parse<CardRet>(json); }
std::string CardRet::ToString() const {
  return CallbackRet::ToString() + Lines()("openid:", open_id)("kjCardList:", kj_card_list).Take() +
         PairLines(extInfo);
}

ADRet ADRet::ParseJson(std::string_view json) { return Parse<ADRet>(json); }
// No flag, desc or platform lines here, since ADRet does not derive from CallbackRet.
std::string ADRet::ToString() const { return Lines()("viewTag:", viewTag)("scene:", scene).Take(); }

}  // namespace Oskit
