/*
 * Turns the events of the platform layer into JSON texts for the scripts. Init subscribes one
 * handler per event; most handlers build a JSON object and pass it to CallLuaFunc, which calls the
 * scripts' function or, while none is set, appends the result to cacheEvents. New scripts set
 * OskitAgentFunc first and then call CheckCache, which replays what has waited. Group results take
 * a separate road through kGroupRoutes and HandlerGroupExec to GroupFunc and are never cached.
 * OnDestroyed has to undo each subscription that Init made, under the same handler name.
 */
#include "platform/OskitAgent.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/PersistentObject.h"
#include "platform/oskit/HBPlatform.h"
#include "platform/recording/VidoraTypes.h"
#include "platform/telemetry/Fluxo.h"
#include "platform/telemetry/PrismApmAgent.h"
#include "scripting/core/GLog.h"
#include "scripting/core/GameConfig.h"
#include "standins/CrashReport.h"
#include "velto/scene/Application.h"

using namespace velto;
using namespace Oskit;
using com::corvane::fluxo::Fluxo;

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kApmAppId = "APM_ORVI";
constexpr int kFluxoEnvironment = 1;
constexpr int kFluxoReportPlatform = 1;
constexpr int kSucceeded = 0;

// An indent of -1 puts everything on one line. The replace handler turns invalid UTF-8 into the
// replacement character, where the default handler would throw and the result would be lost.
std::string Compact(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Keeps a missing text apart from an empty one: no value becomes null, while "" stays "".
Json Nullable(const Text& text) { return text ? Json(*text) : Json(nullptr); }

bool IsEmpty(const Text& text) { return !text || text->empty(); }

// The version joins constants only: safe on the library's thread.
std::string CrashExtra(std::string_view what) {
  return "Report extra " + std::string(what) +
         " when crash happened. OSKIT version : " + HBPlatform::Version();
}

// The platform arrives as a plain integer, so the cast may yield a value that the enum does not
// name; the default case gives such a platform an empty token.
std::string PayToken(const LoginRet& ret) {
  switch (static_cast<ePlatform>(ret.platform)) {
    case ePlatform::ePlatform_Chatto:
      return ret.GetAccessToken();
    case ePlatform::ePlatform_Talko:
      return ret.GetTokenByType(eTokenType::eToken_Talko_Pay);
    case ePlatform::ePlatform_Guest:
      return "openkey";
    default:
      return "";
  }
}

// A token is never written anywhere but to the scripts.
std::string LoginText(const LoginRet& ret) {
  // A failed sign-in carries the flag alone, so a flag of 5 gives {"flag":5}. Scripts must check
  // the flag before they read any other member.
  Json json = {{"flag", ret.flag}};
  if (ret.flag != kSucceeded) return Compact(json);
  json["platform"] = ret.platform;
  json["open_id"] = Nullable(ret.open_id);
  json["pf"] = Nullable(ret.pf);
  json["pf_key"] = Nullable(ret.pf_key);
  json["access_token"] = ret.GetAccessToken();
  json["refresh_token"] = ret.GetTokenByType(eTokenType::eToken_KJ_Refresh);
  json["pay_token"] = PayToken(ret);
  return Compact(json);
}

// Keyed by place from "1". The keys are new by construction, so each is appended without the
// search for a twin that would make a long friends list take quadratic time.
Json PersonsOf(const RelationRet& ret) {
  Json persons = Json::object();
  // An ordered object is a vector of key and value pairs underneath, which is why it offers
  // reserve and push_back here.
  auto& members = persons.get_ref<Json::object_t&>();
  members.reserve(ret.persons.size());
  for (const PersonInfo& person : ret.persons) {
    // The size is read before the push, so the first person gets the key "1" and the third "3".
    // Without persons the result is {}.
    members.push_back({std::to_string(members.size() + 1),
                       {{"nickName", Nullable(person.nickName)},
                        {"openId", Nullable(person.openId)},
                        {"pictureSmall", Nullable(person.pictureSmall)},
                        {"pictureMiddle", Nullable(person.pictureMiddle)},
                        {"pictureLarge", Nullable(person.pictureLarge)}}});
  }
  return persons;
}

// Returns a text, not a JSON value. WakeupCallBack puts it into its own object as a string, so
// scripts must decode extInfo a second time. No pairs give "[]".
std::string PairsText(const std::vector<KVPair>& pairs) {
  Json list = Json::array();
  for (const KVPair& pair : pairs) {
    list.push_back({{"key", Nullable(pair.key)},
                    {"value", Nullable(pair.value)},
                    {"_key", Nullable(pair.key)},
                    {"_value", Nullable(pair.value)}});
  }
  return Compact(list);
}

// The cache entry's member as a text; anything else counts as empty.
std::string MemberText(const Json& entry, const char* name) {
  // CallLuaFunc caches a missing paramStr as null. That is no string, so it comes out empty here
  // and CheckCache skips the entry.
  const auto found = entry.find(name);
  return found != entry.end() && found->is_string() ? found->get<std::string>() : "";
}

}  // namespace

void OskitAgent::Describe(Class<OskitAgent>& c) {
  c.Base<ScriptBehaviour>().Doc(
      "The publisher's services. Results reach OskitAgentFunc(name, json), or wait in the cache "
      "until CheckCache.");
  DescribeCore(c);
  DescribeSignIn(c);
  // The other request families add their Describe calls here, one line each.
  DescribeShares(c);
  DescribeGroups(c);
  DescribeNotices(c);
  DescribeRecording(c);
}

void OskitAgent::DescribeCore(Class<OskitAgent>& c) {
  c.StaticProperty("instance", [] { return &instance(); })
      .StaticProperty("obj_name", [] { return std::string(obj_name); })
      .Property("TalkoAppId", [](OskitAgent&) { return GameConfig::talkoAppId; })
      .Property("KjAppId", [](OskitAgent&) { return GameConfig::kjAppId; })
      .Field("OskitAgentFunc", &OskitAgent::OskitAgentFunc, Script)
      .Doc("Gets every result but the groups' as (result name, JSON text).")
      .Field("GroupFunc", &OskitAgent::GroupFunc, Script)
      .Doc("Gets group results as (name, true, json) or (name, false, text, error code).")
      .Field("androidRecordCallback", &OskitAgent::androidRecordCallback, Script)
      .Field("iosRecordCallback", &OskitAgent::iosRecordCallback, Script)
      .Field("shareRecordCallback", &OskitAgent::shareRecordCallback, Script)
      .Method("Init", &OskitAgent::Init)
      .Method("ReInit", &OskitAgent::ReInit)
      .Method("CallLuaFunc(funcName, paramStr)", &OskitAgent::CallLuaFunc)
      .Method("DoDataCache(data)", &OskitAgent::DoDataCache)
      .Method("CheckCache", &OskitAgent::CheckCache)
      .Doc("Replays the results that came before OskitAgentFunc was set.")
      .Method("ReportEvent(eventName)", &OskitAgent::ReportEvent)
      .Method("ReportEventWithDic(eventName, eventParams)",
              [](OskitAgent& agent, const std::string& name, const lua::Table& params) {
                // The table is converted before the agent is called, so an unsuitable key or value
                // raises the Error and nothing is reported.
                return agent.ReportEventWithDic(name, TextMapOf(params));
              })
      .Method("GSetEvent(tag, status, msg, authorize, finish)", &OskitAgent::GSetEvent);
}

OskitAgent& OskitAgent::instance() { return FindOrMakePersistent<OskitAgent>(obj_name); }

IOskit& OskitAgent::PlatformLayer() { return HBPlatform::Instance(); }

void OskitAgent::Init() {
  // The sign-in, wakeup and crash handlers are subscribed before the platform layer's own Init
  // runs, so a result raised during that call already finds them. The share, relation, real-name,
  // location and group handlers follow after it.
  OskitEvent& events = OskitEvent::Instance();
  HBPlatform::SetPCDebug(true);
  Subscribe<LoginRet>(events.LoginEvent, "LoginCallBack", &OskitAgent::LoginCallBack);
  // This event passes a pointer, so Subscribe, which takes references, does not fit. The lambda
  // checks both the component and the pointer; WakeupCallBack reads through the pointer unchecked
  // and relies on that.
  events.WakeupEvent.Add({this, "WakeupCallBack"},
                         [self = Handle<OskitAgent>(this)](const WakeupRet* ret) {
                           if (self && ret) self->WakeupCallBack(ret);
                         });
  // Both crash handlers are static and hold no handle to the component, so they can answer on
  // another thread without touching the scene. The component serves only as the key for removal.
  events.CrashReportMessageEvent.Add({this, "CrashReportMessageCallback"},
                                     &OskitAgent::CrashReportMessageCallback);
  events.CrashReportDataEvent.Add({this, "CrashReportDataCallback"},
                                  [] { return std::optional(CrashReportDataCallback()); });
  PlatformLayer().HBGrittoLog(eGrittoLogLevel::eGrittoLogLevel_D, "Awake " + HBPlatform::Version());
  PlatformLayer().Init();
  Subscribe<ShareRet>(events.ShareEvent, "ShareCallback", &OskitAgent::ShareCallback);
  Subscribe<RelationRet>(events.RelationEvent, "RelationCallback", &OskitAgent::RelationCallback);
  Subscribe<RealNameAuthRet>(events.RealNameAuthEvent, "RealNameAuthCallback",
                             &OskitAgent::RealNameAuthCallback);
  Subscribe<LocationRet>(events.LocateEvent, "LocateCallback", &OskitAgent::LocateCallback);
  RegisterGroupEvents();
  GLog::Info("[OSKIT] version = {0}", PlatformLayer().HBGetVersion().value_or(""));
  Fluxo::Init(GameConfig::talkoAppId, false, kFluxoEnvironment, kFluxoReportPlatform);
  PrismApmAgent::InitContext(kApmAppId);
}

// The event subscriptions stay. From here until the next scripts set their functions, ordinary
// results go to the cache, while group results are dropped.
void OskitAgent::ReInit() {
  shareRecordCallback = nullptr;
  OskitAgentFunc = nullptr;
  GroupFunc = nullptr;
  androidRecordCallback = nullptr;
  iosRecordCallback = nullptr;
  VidoraAPI::EventRouter::GetInstance().ClearAllEvents();
}

void OskitAgent::OnDestroyed() {
  OskitEvent& events = OskitEvent::Instance();
  // A subscription is found by this component and the handler's name together. A name spelled
  // differently from the one in Init would leave its subscription behind.
  Unsubscribe(events.LoginEvent, "LoginCallBack");
  events.WakeupEvent.RemoveAll({this, "WakeupCallBack"});
  Unsubscribe(events.ShareEvent, "ShareCallback");
  Unsubscribe(events.RelationEvent, "RelationCallback");
  Unsubscribe(events.RealNameAuthEvent, "RealNameAuthCallback");
  // These two have no handle check that would silence them, so without the removal they would
  // still be called after the component is gone.
  events.CrashReportMessageEvent.RemoveAll({this, "CrashReportMessageCallback"});
  events.CrashReportDataEvent.RemoveAll({this, "CrashReportDataCallback"});
  Unsubscribe(events.LocateEvent, "LocateCallback");
  UnRegisterGroupEvents();
  // Or one of them would still ask the service for the permission.
  VidoraAPI::EventRouter::GetInstance().RemoveHandlersOf(this);
}

// ---- The road to the scripts ----

void OskitAgent::CallLuaFunc(const std::string& funcName, const Text& paramStr) {
  if (OskitAgentFunc.IsGone()) {
    // The result's JSON is stored as a string inside the entry and so gets escaped: a share result
    // may wait as {"funcName":"ShareCallback","paramStr":"{\"flag\":0}"}. CheckCache undoes this
    // one layer and passes on the inner text unchanged.
    DoDataCache(Compact({{"funcName", funcName}, {"paramStr", Nullable(paramStr)}}));
    return;
  }
  // A null or empty text never reaches the function on either road: it ends here when a function
  // is set, and CheckCache skips it when it comes from the cache.
  if (IsEmpty(paramStr)) return;
  const ResultFunction function = OskitAgentFunc;  // the call may replace it
  function(funcName, *paramStr);
}

// Takes the text unchecked. Scripts can call this too, so a malformed entry shows only when
// CheckCache parses it.
void OskitAgent::DoDataCache(std::string data) { cacheEvents.push_back(std::move(data)); }

// Entries appended while it runs are replayed too. One that finds OskitAgentFunc emptied by an
// earlier call stays for the next CheckCache; a malformed one is dropped with those before it.
void OskitAgent::CheckCache() {
  // A replayed function may itself call CheckCache. Without the flag, the inner run would start
  // again at the first entry and erase entries that the outer loop is still counting through.
  if (OskitAgentFunc.IsGone() || replaying_) return;
  replaying_ = true;
  std::vector<std::string> kept;
  // Counts the entries that are dealt with. It is declared outside the try block because finish
  // needs it after an exception too.
  std::size_t next = 0;
  // Removes the handled entries in one go and puts the kept ones back in front, so the order of
  // arrival holds. With A, B and C cached and A's function clearing OskitAgentFunc, B and C are
  // kept, next ends at 3, all three are erased, and B and C return ahead of later arrivals. If a
  // function throws, next still points at its entry, which therefore stays and is replayed next
  // time.
  const auto finish = [&] {
    cacheEvents.erase(cacheEvents.begin(), cacheEvents.begin() + static_cast<long>(next));
    cacheEvents.insert(cacheEvents.begin(), kept.begin(), kept.end());
    replaying_ = false;
  };
  try {
    // The loop goes by index and asks for the size each time, because a called function may append
    // to cacheEvents and make the vector move its storage.
    for (; next < cacheEvents.size(); ++next) {
      // With exceptions turned off, a text that cannot be parsed gives a discarded value, which is
      // not an object and so fails the next check.
      const Json entry = Json::parse(cacheEvents[next], nullptr, false);
      if (!entry.is_object()) {
        // Counts the bad entry as handled before Fail leaves the loop, so finish erases it.
        // Otherwise each later CheckCache would stop at the same entry.
        ++next;
        Fail("A cached result is not a JSON object; it has been dropped");
      }
      const std::string funcName = MemberText(entry, "funcName");
      const std::string paramStr = MemberText(entry, "paramStr");
      // Such an entry is neither called nor kept, so finish drops it.
      if (funcName.empty() || paramStr.empty()) continue;
      if (OskitAgentFunc.IsGone()) {
        kept.push_back(cacheEvents[next]);
        continue;
      }
      // Fetched anew for each entry, since the previous call may have set another function. The
      // copy stays whole if this call replaces the member.
      const ResultFunction function = OskitAgentFunc;
      function(funcName, paramStr);
    }
  } catch (...) {
    finish();
    throw;
  }
  finish();
}

// ---- Result relays ----

void OskitAgent::LoginCallBack(const LoginRet& ret) {
  GLog::Info("LoginCallBack {0}", ret.ToPublicString());
  const std::string text = LoginText(ret);
  // Only a successful sign-in sets the user id, and it does so before the scripts hear of the
  // result. A missing open id is passed as an empty text.
  if (ret.flag == kSucceeded) PrismApmAgent::SetUserId(ret.open_id.value_or(""));
  CallLuaFunc("LoginCallBack", text);
}

void OskitAgent::WakeupCallBack(const WakeupRet* ret) {
  const Json json = {{"flag", ret->flag},
                     {"desc", Nullable(ret->desc)},
                     {"open_id", Nullable(ret->open_id)},
                     {"media_tag_name", Nullable(ret->media_tag_name)},
                     {"platform", ret->platform},
                     {"messageExt", Nullable(ret->messageExt)},
                     {"extInfo", PairsText(ret->extInfo)}};
  CallLuaFunc("WakeupCallBack", Compact(json));
}

void OskitAgent::ShareCallback(const ShareRet& ret) {
  GLog::Log("ShareCallback {0}", ret.ToString());
  const Json json = {
      {"flag", ret.flag}, {"desc", Nullable(ret.desc)}, {"extInfo", Nullable(ret.extInfo)}};
  CallLuaFunc("ShareCallback", Compact(json));
}

void OskitAgent::RelationCallback(const RelationRet& ret) {
  GLog::Log("RelationCallback {0}", ret.ToString());
  // Here persons is a nested object, unlike the text in the wakeup's extInfo, so scripts get it
  // with a single decode.
  const Json json = {{"flag", ret.flag}, {"desc", Nullable(ret.desc)}, {"persons", PersonsOf(ret)}};
  CallLuaFunc("RelationCallback", Compact(json));
}

void OskitAgent::RealNameAuthCallback(const RealNameAuthRet& ret) {
  GLog::Log("RealNameAuthCallback {0}", ret.ToString());
  const Json json = {
      {"flag", ret.flag}, {"desc", Nullable(ret.desc)}, {"errorCode", ret.errorCode}};
  CallLuaFunc("RealNameAuthCallback", Compact(json));
}

void OskitAgent::LocateCallback(const LocationRet& ret) {
  CallLuaFunc("LocateCallback", WholeRecord(ret));
}

// ---- Groups ----

void OskitAgent::HandlerGroupExec(const std::string& name, const GroupRet& ret) {
  // Without a function the result is lost, so scripts must have set GroupFunc by the time the
  // answer arrives.
  if (GroupFunc.IsGone()) return;
  const GroupFunction function = GroupFunc;
  if (ret.flag != kSucceeded) {
    // A failure passes four arguments, with the error code as text: a code of 7 arrives as "7".
    return function(name, false, ret.ToString(), std::to_string(ret.errorCode));
  }
  // A success has three arguments, not a nil fourth one: a script may count them. A function of
  // the engine side takes the four that it was made for.
  using Succeeded = Callback<void(std::string, bool, std::string)>;
  // Asks the callable whether it takes the three-argument form. If so, it is wrapped again under
  // that shorter type; if not, an empty fourth argument fills the place.
  if (function.GetCallable()->Accepts(detail::kSignature<void, std::string, bool, std::string>)) {
    Succeeded::FromCallable(function.GetCallable())(name, true, WholeRecord(ret));
  } else {
    function(name, true, WholeRecord(ret), std::nullopt);
  }
}

namespace {

using GroupEvent = Event<void(const GroupRet&)>;

// The group events in the order of their subscription, with their result names.
struct GroupRoute {
  GroupEvent OskitEvent::* event;
  // The key of the subscription, used alike for adding and for removing it.
  std::string_view handler;
  // What the scripts receive as the first argument. It points to a string literal, so the copy
  // captured by each subscription stays valid.
  const char* name;
};

// Registration and removal both walk this table, so a new row serves both. A result of
// QueryGroupEvent, for example, reaches GroupFunc under the name "QueryGroup".
constexpr GroupRoute kGroupRoutes[] = {
    {&OskitEvent::OnCreateGroupV2Event, "OnCreateGroupCallback", "OnCreateGroup"},
    {&OskitEvent::QueryGroupEvent, "QueryGroupCallback", "QueryGroup"},
    {&OskitEvent::QueryGroupInfoV2Event, "QueryGroupInfoCallback", "QueryGroupInfo"},
    {&OskitEvent::OnJoinGroupV2Event, "OnJoinGroupCallback", "OnJoinGroup"},
    {&OskitEvent::UnbindGroupV2Event, "UnbindGroupCallback", "UnbindGroup"},
    {&OskitEvent::BindExistGroupV2Event, "BindExistGroupCallback", "BindExistGroup"},
    {&OskitEvent::GetGroupCodeV2Event, "GetGroupCodeCallback", "GetGroupCode"},
    {&OskitEvent::QueryBindGuildV2Event, "QueryBindGuildCallback", "QueryBindGuild"},
    {&OskitEvent::GetGroupListV2Event, "GetGroupListCallback", "GetGroupList"},
    {&OskitEvent::RemindGuildLeaderV2Event, "RemindGuildLeaderCallback", "RemindGuildLeader"},
    {&OskitEvent::CreateKJGroupEvent, "CreateKJGroupCallback", "CreateKJGroup"},
    {&OskitEvent::JoinKJGroupEvent, "JoinKJGroupCallback", "JoinKJGroup"},
    {&OskitEvent::QueryKJGroupStatusEvent, "QueryKJGroupStatusCallback", "QueryKJGroupStatus"},
};

}  // namespace

void OskitAgent::RegisterGroupEvents() {
  for (const GroupRoute& route : kGroupRoutes) {
    (OskitEvent::Instance().*route.event)
        .Add({this, route.handler},
             [self = Handle<OskitAgent>(this), name = route.name](const GroupRet& ret) {
               // The handle comes up empty once the component is gone, and the result is then
               // ignored.
               if (self) self->HandlerGroupExec(name, ret);
             });
  }
}

void OskitAgent::UnRegisterGroupEvents() {
  for (const GroupRoute& route : kGroupRoutes) {
    (OskitEvent::Instance().*route.event).RemoveAll({this, route.handler});
  }
}

// ---- Crash reporter and launch reports ----

void OskitAgent::SetCrashFilter(std::string_view filter) {
  // On other platforms nothing happens, and no log line is written either.
  if (Application::GetPlatform() != RuntimePlatform::Android) return;
  CrashReport::Get().Call("setCrashRegularFilter", {std::string(filter)});
  GLog::Log("OskitAgent.SetCrashFilter: {0}", filter);
}

void OskitAgent::CloseCrashReporter() {
  if (Application::GetPlatform() != RuntimePlatform::Android) return;
  CrashReport::Get().Call("closeCrashReport");
}

std::string OskitAgent::CrashReportMessageCallback() { return CrashExtra("message"); }

Bytes OskitAgent::CrashReportDataCallback() {
  const std::string text = CrashExtra("data");
  // The bytes are the characters alone, without a closing zero.
  return Bytes(text.begin(), text.end());
}

bool OskitAgent::ReportEvent(std::string_view eventName) {
  GLog::Log("PharoxReportEvent:{0}", eventName);
  const TextMap none;
  PlatformLayer().HBReportEvent(std::string(eventName), &none, true);
  // The return value is fixed: it tells that the event was handed over, not that it was delivered.
  return true;
}

bool OskitAgent::ReportEventWithDic(std::string_view eventName, const TextMap& eventParams) {
  GLog::Log("PharoxReportEvent:[{0}]", eventName);
  PlatformLayer().HBReportEvent(std::string(eventName), &eventParams, true);
  return true;
}

void OskitAgent::GSetEvent(int tag, bool status, std::string_view msg, bool authorize,
                           bool finish) {
  Fluxo::SetEvent(tag, status, msg, authorize, finish);
}

TextMap OskitAgent::TextMapOf(const lua::Table& table) {
  TextMap map;
  // A missing table counts as one without entries.
  if (!table) return map;
  for (const auto& [key, value] : table.GetPairs()) {
    Require(key.IsString() && value.IsString(), "A map of texts holds {0} = {1}", key.ToString(),
            value.ToString());
    map.emplace_back(*key.As<std::string>(), *value.As<std::string>());
  }
  // Lua gives no fixed order for the pairs of a table. Sorting makes equal tables give equal maps:
  // {b="2", a="1"} becomes a, then b. Keys of one table are unique, so comparing them alone
  // settles the order.
  std::sort(map.begin(), map.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return map;
}
