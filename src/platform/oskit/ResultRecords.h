// The records of the platform services' results. Each member is named as its JSON key; the JSON
// reader also takes the key with a leading underscore, and the writer gives every value under both.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Oskit {

// A text that may be absent, as JSON null.
using Text = std::optional<std::string>;

// One token of a sign-in. LoginRet finds it by type; the default type 0 has no name in the text
// form.
struct TokenRet {
  int type = 0;  // eTokenType
  Text value = "";
  std::int64_t expiration = 0;

  TokenRet() = default;
  // The parameters share the members' names: in each initialiser the outer name is the member and
  // the inner one the parameter. The value is taken by copy and then moved in.
  TokenRet(int type, std::string value, std::int64_t expiration)
      : type(type), value(std::move(value)), expiration(expiration) {}

  // Gives the visitor each key with a reference to its member, so a visitor can fill the record as
  // well as read it. The keys belong to the JSON format, so renaming a member must not change its
  // key.
  template <class V>
  void Visit(V& v) {
    v("type", type), v("value", value), v("expiration", expiration);
  }
};

// Both constructors leave the two texts present; they become absent only when set so later.
struct KVPair {
  Text key = "";
  Text value = "";

  KVPair() = default;
  KVPair(std::string key, std::string value) : key(std::move(key)), value(std::move(value)) {}

  template <class V>
  void Visit(V& v) {
    v("key", key), v("value", value);
  }
  std::string ToString() const;
};

struct PersonInfo {
  Text nickName = "", openId = "", gender = "", pictureSmall = "", pictureMiddle = "",
       pictureLarge = "", province = "", city = "", gpsCity = "";
  int distance = 0;
  bool isFriend = false;
  std::int64_t timestamp = 0;
  Text lang = "", country = "";

  template <class V>
  void Visit(V& v) {
    v("nickName", nickName), v("openId", openId), v("gender", gender);
    v("pictureSmall", pictureSmall), v("pictureMiddle", pictureMiddle);
    // The third argument gives the second key where it is not simply the first with an underscore.
    // The spelling "_provice" is part of the format and must stay as it is.
    v("pictureLarge", pictureLarge), v("province", province, "_provice"), v("city", city);
    v("gpsCity", gpsCity), v("distance", distance), v("isFriend", isFriend);
    v("timestamp", timestamp), v("lang", lang), v("country", country);
  }
  std::string ToString() const;
};

// The counts and the relation are texts here, whereas TalkoGroupInfoV2 holds its relation as a
// number.
struct TalkoGroupInfo {
  Text groupName = "", fingerMemo = "", memberNum = "", maxNum = "", ownerOpenid = "", unionid = "",
       zoneid = "", adminOpenids = "", groupOpenid = "", groupKey = "", relation = "";

  template <class V>
  void Visit(V& v) {
    v("groupName", groupName), v("fingerMemo", fingerMemo), v("memberNum", memberNum);
    v("maxNum", maxNum), v("ownerOpenid", ownerOpenid), v("unionid", unionid);
    v("zoneid", zoneid), v("adminOpenids", adminOpenids), v("groupOpenid", groupOpenid);
    v("groupKey", groupKey), v("relation", relation);
  }
  std::string ToString() const;
};

struct KJGroupInfo {
  Text openIdList = "", memberNum = "", chatRoomURL = "";
  int status = 0;

  template <class V>
  void Visit(V& v) {
    v("openIdList", openIdList), v("memberNum", memberNum), v("chatRoomURL", chatRoomURL);
    v("status", status);
  }
  std::string ToString() const;
};

// Both texts start absent, unlike those of the group records above.
struct TalkoGroup {
  Text groupId, groupName;

  template <class V>
  void Visit(V& v) {
    v("groupId", groupId), v("groupName", groupName);
  }
  std::string ToString() const;
};

struct TalkoGroupInfoV2 {
  // Starts at -1, so a record that was never filled differs from one whose relation is 0.
  int relation = -1;
  Text guildId = "", guildName = "";
  std::vector<TalkoGroup> talkoGroups;

  template <class V>
  void Visit(V& v) {
    v("relation", relation), v("guildId", guildId), v("guildName", guildName);
    v("talkoGroups", talkoGroups);
  }
  std::string ToString() const;
};

struct PicInfo {
  Text picPath;
  // 1 and 2 have names of their own in the text form; the default 0 prints as SENSOR.
  int screenDir = 0;  // eOSKIT_SCREENDIR
  Text hashValue;

  template <class V>
  void Visit(V& v) {
    v("picPath", picPath), v("screenDir", screenDir), v("hashValue", hashValue);
  }
  std::string ToString() const;
};

struct NoticeInfo {
  // The texts of a notice start absent rather than empty; ToString prints both alike.
  Text msg_id, open_id, msg_url;
  int msg_type = 0;  // eMSG_NOTICETYPE
  Text msg_scene, start_time, end_time, update_time;
  int content_type = 0;  // eMSG_CONTENTTYPE
  int msg_order = 0;
  Text msg_title, msg_content, content_url, msg_custom;
  std::vector<PicInfo> picArray;

  template <class V>
  void Visit(V& v) {
    v("msg_id", msg_id), v("open_id", open_id), v("msg_url", msg_url), v("msg_type", msg_type);
    v("msg_scene", msg_scene), v("start_time", start_time), v("end_time", end_time);
    v("update_time", update_time), v("content_type", content_type), v("msg_order", msg_order);
    v("msg_title", msg_title), v("msg_content", msg_content), v("content_url", content_url);
    v("msg_custom", msg_custom), v("picArray", picArray);
  }
  std::string ToString() const;
};

// Wraps the array so that it can be read as a record. ParseJson hands back the bare vector, so
// callers need not hold this type.
struct NoticeInfoList {
  std::vector<NoticeInfo> list;

  template <class V>
  void Visit(V& v) {
    // The second key is given in full, because the underscore form of "list" would be "_list".
    v("list", list, "_notice_list");
  }
  // The notices of a text whose "_notice_list" is an array; otherwise none.
  static std::vector<NoticeInfo> ParseJson(std::string_view json);
};

// The common head of most results. Nothing here is virtual: through a CallbackRet reference,
// ToString and Visit cover just these three members, and a derived record must not be deleted
// through a pointer to this type.
struct CallbackRet {
  int flag = 1;  // eFlag; 1 is no code, so an unfilled record never reads as success
  Text desc = "";
  int platform = 0;  // ePlatform

  CallbackRet() = default;
  // Platform comes before flag, unlike the order of the members. Both are int, so swapped
  // arguments would still compile.
  CallbackRet(int platform, int flag, std::string desc)
      : flag(flag), desc(std::move(desc)), platform(platform) {}

  template <class V>
  void Visit(V& v) {
    v("flag", flag), v("desc", desc), v("platform", platform);
  }
  std::string ToString() const;
};

struct LoginRet : CallbackRet {
  Text open_id = "", user_id = "", pf = "", pf_key = "";
  std::vector<TokenRet> token;

  template <class V>
  void Visit(V& v) {
    // The base is visited first, so flag, desc and platform come ahead of the record's own values.
    // Leaving the call out would drop all three.
    CallbackRet::Visit(v);
    v("open_id", open_id), v("user_id", user_id), v("pf", pf), v("pf_key", pf_key);
    v("token", token);
  }
  // A text that fails to parse gives a default record, with flag 1 and no tokens, rather than an
  // exception.
  static LoginRet ParseJson(std::string_view json);
  std::string ToString() const;
  // The same without the pf_key and token values, for the log.
  std::string ToPublicString() const;

  std::string GetTokenByType(int type) const;
  std::int64_t GetTokenExpireByType(int type) const;
  // The access token of the record's platform; "" for a platform without one.
  std::string GetAccessToken() const;

 private:
  // Both text forms come from this one method, so a field added here appears in each. A new secret
  // must go through its filter, as pf_key does.
  std::string Describe(bool withSecrets) const;
};

struct WakeupRet : CallbackRet {
  Text open_id = "", media_tag_name = "", messageExt = "", lang = "", country = "";
  // A list of pairs here and in CardRet; the key of the same name in ShareRet holds a single text.
  std::vector<KVPair> extInfo;

  template <class V>
  void Visit(V& v) {
    CallbackRet::Visit(v);
    v("open_id", open_id), v("media_tag_name", media_tag_name), v("messageExt", messageExt);
    v("lang", lang), v("country", country), v("extInfo", extInfo);
  }
  static WakeupRet ParseJson(std::string_view json);
  std::string ToString() const;
};

struct ShareRet : CallbackRet {
  Text extInfo = "";

  template <class V>
  void Visit(V& v) {
    CallbackRet::Visit(v);
    v("extInfo", extInfo);
  }
  static ShareRet ParseJson(std::string_view json);
  std::string ToString() const;
};

struct RelationRet : CallbackRet {
  // May be empty, in which case the text form goes straight from the common lines to the type.
  std::vector<PersonInfo> persons;
  int type = 0;

  template <class V>
  void Visit(V& v) {
    CallbackRet::Visit(v);
    v("persons", persons), v("type", type);
  }
  static RelationRet ParseJson(std::string_view json);
  std::string ToString() const;
};

struct LocationRet : CallbackRet {
  // Both start at 0, which is also a valid coordinate, so look at the flag before using them.
  double longitude = 0;
  double latitude = 0;

  template <class V>
  void Visit(V& v) {
    CallbackRet::Visit(v);
    v("longitude", longitude), v("latitude", latitude);
  }
  static LocationRet ParseJson(std::string_view json);
  std::string ToString() const;
};

// The three group records are held by value, so they are there in every result; those not filled
// keep their defaults.
struct GroupRet : CallbackRet {
  int errorCode = 0;
  TalkoGroupInfo mTalkoGroupInfo;
  KJGroupInfo mKJGroupInfo;
  TalkoGroupInfoV2 mTalkoGroupInfoV2;

  template <class V>
  void Visit(V& v) {
    CallbackRet::Visit(v);
    v("errorCode", errorCode), v("mTalkoGroupInfo", mTalkoGroupInfo);
    v("mKJGroupInfo", mKJGroupInfo), v("mTalkoGroupInfoV2", mTalkoGroupInfoV2);
  }
  static GroupRet ParseJson(std::string_view json);
  std::string ToString() const;
};

struct RealNameAuthRet : CallbackRet {
  // Stays 0 when the text could not be parsed, so it tells nothing by itself; the flag is then 1.
  int errorCode = 0;  // RealNameAuthErrCode

  template <class V>
  void Visit(V& v) {
    CallbackRet::Visit(v);
    v("errorCode", errorCode);
  }
  static RealNameAuthRet ParseJson(std::string_view json);
  std::string ToString() const;
};

struct WebviewRet : CallbackRet {
  // Absent until filled, so a result without data can be told from one with an empty text.
  Text msgData;

  template <class V>
  void Visit(V& v) {
    CallbackRet::Visit(v);
    v("msgData", msgData);
  }
  static WebviewRet ParseJson(std::string_view json);
  std::string ToString() const;
};

struct CardRet : CallbackRet {
  // The card list is kept as one text and is not taken apart here.
  Text open_id = "", kj_card_list = "";
  std::vector<KVPair> extInfo;

  template <class V>
  void Visit(V& v) {
    CallbackRet::Visit(v);
    v("open_id", open_id), v("kj_card_list", kj_card_list), v("extInfo", extInfo);
  }
  static CardRet ParseJson(std::string_view json);
  std::string ToString() const;
};

// Stands apart from CallbackRet and so has no flag: after a failed parse it has an empty viewTag
// and scene 0, with nothing else to show the failure.
struct ADRet {
  Text viewTag = "";
  int scene = 0;

  template <class V>
  void Visit(V& v) {
    v("viewTag", viewTag), v("scene", scene);
  }
  static ADRet ParseJson(std::string_view json);
  std::string ToString() const;
};

// The compact JSON that scripts get of a record: every value under both its names.
template <class R>
std::string ToJson(const R& record);

}  // namespace Oskit
