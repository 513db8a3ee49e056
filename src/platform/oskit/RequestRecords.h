// The records that requests carry to the platform library. Unlike the results, each value travels
// once, under its own name.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/oskit/ResultRecords.h"

namespace Oskit {

// A map of text to text in the order its keys were added; a value may be absent.
using TextMap = std::vector<std::pair<std::string, Text>>;

// A local notification.
struct LocalMessageAndroid {
  // These defaults, -1 included, are handed to the visitor like set values; nothing here marks a
  // field as untouched.
  int type = 1;
  int action_type = -1;
  Text title = "", content = "", custom_content = "";
  int icon_type = -1, lights = -1, ring = -1, vibrate = -1, style_id = -1;
  std::int64_t builderId = -1;
  Text activity = "", packageDownloadUrl = "", packageName = "", icon_res = "";
  Text date = "", hour = "", min = "";
  Text intent = "", url = "", ring_raw = "", small_icon = "";

  // The visitor gets each JSON key with a reference to its member, in the order written. A new
  // member must be added here as well, or it never reaches the JSON.
  template <class V>
  void Visit(V& v) {
    v("type", type), v("action_type", action_type), v("title", title), v("content", content);
    v("custom_content", custom_content), v("icon_type", icon_type), v("lights", lights);
    v("ring", ring), v("vibrate", vibrate), v("style_id", style_id), v("builderId", builderId);
    v("activity", activity), v("packageDownloadUrl", packageDownloadUrl);
    v("packageName", packageName), v("icon_res", icon_res), v("date", date), v("hour", hour);
    v("min", min), v("intent", intent), v("url", url), v("ring_raw", ring_raw);
    v("small_icon", small_icon);
  }
};

// The other mobile platform's notification, which this build only refuses.
struct LocalMessageIOS {
  // There is no Visit here, so this record cannot be written as the Android one is. The first two
  // texts start empty, while the three after badge start absent.
  Text fireDate = "", alertBody = "";
  int badge = 0;
  Text alertAction, userInfoKey, userInfoValue;
  std::vector<KVPair> userInfo;
};

// The guild and role that group requests carry; every value is a text.
struct GameGuild {
  // Numbers are held as texts too, hence the quoted defaults of type and areaId.
  Text guildId = "", guildName = "", leaderOpenId = "", leaderRoleId = "", leaderZoneId = "",
       zoneId = "", partition = "", roleId = "", roleName = "", userZoneId = "", userLabel = "",
       nickName = "", type = "0", areaId = "1";
};

// The path starts absent, which differs from an empty text.
struct ImageParams {
  Text android_imagePath;
};

struct VideoParams {
  Text android_videoPath;
};

// The values are spelled out so that adding or moving a name does not renumber the others.
enum class eIDType {
  eIDType_IDCards = 0,
  eIDType_HKMacaoPass = 1,
  eIDType_HKMacaoTaiwanID = 2,
  eIDType_Passport = 3,
  eIDType_PoliceCertificate = 4
};

// The name, number and city start absent, but identityType starts as eIDType_IDCards and
// provinceID as 0, so those two look the same whether left alone or set to these values.
struct RealNameAuthInfo {
  Text name;
  eIDType identityType = eIDType::eIDType_IDCards;
  Text identityNum;
  int provinceID = 0;
  Text city;

  template <class V>
  void Visit(V& v) {
    v("name", name), v("identityType", identityType), v("identityNum", identityNum);
    v("provinceID", provinceID), v("city", city);
  }
  std::string ToJson() const;
};

// The content of a message to the chat service's game centre; `type` names the kind.
struct KJMessageTypeInfo {
  Text type = "";

  // Virtual, so that a message of a derived kind may be deleted through a pointer to this base.
  virtual ~KJMessageTypeInfo() = default;
  // Virtual, so that a message held by base reference or pointer writes its own fields. Copying it
  // into a base value cuts those fields off and leaves only the type text.
  virtual std::string ToJson() const;
  // A member template cannot be virtual, so each kind with fields of its own hides this one and
  // overrides ToJson to reach its own Visit.
  template <class V>
  void Visit(V& v) {
    v("type", type);
  }

 protected:
  // Lets a derived kind put its name in type; protected, so other code cannot make a base message
  // with a chosen kind this way.
  explicit KJMessageTypeInfo(std::string kind) : type(std::move(kind)) {}

 public:
  // Has to be declared, since the constructor above suppresses the implicit one. It leaves type
  // empty.
  KJMessageTypeInfo() = default;
};

// With no fields of its own it uses the base's Visit and ToJson, so its JSON holds just the type,
// "TypeInfoText".
struct TypeInfoText : KJMessageTypeInfo {
  TypeInfoText() : KJMessageTypeInfo("TypeInfoText") {}
};

struct TypeInfoImage : KJMessageTypeInfo {
  Text pictureUrl = "";
  int height = 0, width = 0;

  TypeInfoImage() : KJMessageTypeInfo("TypeInfoImage") {}
  std::string ToJson() const override;
  template <class V>
  void Visit(V& v) {
    // The base goes first, so type comes ahead of the kind's own fields; without this call it
    // would be missing.
    KJMessageTypeInfo::Visit(v);
    v("pictureUrl", pictureUrl), v("height", height), v("width", width);
  }
};

struct TypeInfoVideo : KJMessageTypeInfo {
  Text pictureUrl = "";
  int height = 0, width = 0;
  Text mediaUrl = "";

  TypeInfoVideo() : KJMessageTypeInfo("TypeInfoVideo") {}
  std::string ToJson() const override;
  template <class V>
  void Visit(V& v) {
    KJMessageTypeInfo::Visit(v);
    v("pictureUrl", pictureUrl), v("height", height), v("width", width), v("mediaUrl", mediaUrl);
  }
};

struct TypeInfoLink : KJMessageTypeInfo {
  Text pictureUrl = "", targetUrl = "";

  TypeInfoLink() : KJMessageTypeInfo("TypeInfoLink") {}
  std::string ToJson() const override;
  template <class V>
  void Visit(V& v) {
    KJMessageTypeInfo::Visit(v);
    v("pictureUrl", pictureUrl), v("targetUrl", targetUrl);
  }
};

// The button of such a message; `type` names the kind.
struct KJMessageButton {
  // The derived constructors fill this in; a plain KJMessageButton leaves it empty.
  Text type = "";

  KJMessageButton() = default;
  virtual ~KJMessageButton() = default;
  // Chosen at run time, as for the messages, so a button can be passed on by base reference
  // without losing its fields.
  virtual std::string ToJson() const;
  template <class V>
  void Visit(V& v) {
    v("type", type);
  }

 protected:
  explicit KJMessageButton(std::string kind) : type(std::move(kind)) {}
};

struct ButtonApp : KJMessageButton {
  Text name = "", messageExt = "";

  ButtonApp() : KJMessageButton("ButtonApp") {}
  std::string ToJson() const override;
  template <class V>
  void Visit(V& v) {
    KJMessageButton::Visit(v);
    v("name", name), v("messageExt", messageExt);
  }
};

struct ButtonWebview : KJMessageButton {
  Text name = "", webViewUrl = "";

  ButtonWebview() : KJMessageButton("ButtonWebview") {}
  std::string ToJson() const override;
  template <class V>
  void Visit(V& v) {
    KJMessageButton::Visit(v);
    v("name", name), v("webViewUrl", webViewUrl);
  }
};

struct ButtonRankView : KJMessageButton {
  // Only rankViewButtonName starts absent; the other texts start empty.
  Text name = "", title = "", rankViewButtonName, messageExt = "";

  ButtonRankView() : KJMessageButton("ButtonRankView") {}
  std::string ToJson() const override;
  template <class V>
  void Visit(V& v) {
    KJMessageButton::Visit(v);
    v("name", name), v("title", title), v("rankViewButtonName", rankViewButtonName);
    v("messageExt", messageExt);
  }
};

// The JSON that the library is sent: each value once.
std::string ToRequestJson(const LocalMessageAndroid& message);

}  // namespace Oskit
