/*
 * Receives result texts on the library's thread and turns them into typed events on the frame
 * thread. MessageConsumer splits a text cheaply, just to learn its method, and stores the text
 * whole; OnEveryFrame takes out one text and Dispatch parses it in full, looks the method up in
 * the handler table and raises the matching OskitEvent. The two threads share one queue under one
 * lock, and each stored text carries the engine's run mark, so that stale ones can be dropped.
 * Crash extras skip the queue, because the library needs their answer as the return value of the
 * same call.
 */
#include "platform/oskit/MessageCenter.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/oskit/DataGenerator.h"
#include "platform/oskit/JsonMapping.h"
#include "platform/oskit/OskitEvent.h"
#include "platform/oskit/OskitUtil.h"
#include "standins/OskitLogger.h"
#include "velto/core/Log.h"
#include "velto/core/Text.h"
#include "velto/scene/FrameLoop.h"
#include "velto/scene/SceneObject.h"

namespace Oskit {
namespace {

using Json = json::Json;
// Each handler reads the text that the step has parsed already.
using Handler = std::function<void(const Json& text)>;

// Read twice for a queued text: by the flat split in Consume and again by the full parse in
// Dispatch.
constexpr std::string_view kMethodKey = "OskitMethod";
// The two crash kinds are named once here because Consume compares against them and the handler
// table lists them too.
constexpr std::string_view kCrashMessage = "OnCrashExtMessageNotify";
constexpr std::string_view kCrashData = "OnCrashExtDataNotify";

// A text and the run of the engine in which it came.
struct Queued {
  // The value of GetRunMark at the moment of queueing, not at the moment of dispatch.
  std::uint32_t run = 0;
  std::string text;
};

// Never destroyed: the library's thread may call during exit.
struct ResultQueue {
  // Guards resultQueue, and is also held while crash subscribers run, since MessageConsumer keeps
  // it for its whole call.
  std::mutex queueLock;
  // Oldest text at the front; Queue appends at the back, so the texts of one run are dispatched in
  // the order in which they came.
  std::deque<Queued> resultQueue;
};

// The library keeps calling the bridge after an engine's end, with answers that the next engine
// never asked for: what came in another run is dropped. Those texts stand first. Under the lock.
void DropOtherRuns(ResultQueue& queue) {
  // Popping stops at the first text of the current run. With marks 3, 3, 4 in the queue and a
  // current mark of 4, the first two go and the third stays.
  const std::uint32_t run = velto::FrameLoop::GetRunMark();
  while (!queue.resultQueue.empty() && queue.resultQueue.front().run != run) {
    queue.resultQueue.pop_front();
  }
}

// Either thread may be the first to call this; the initialization of a function's static runs once
// even when two threads arrive together.
ResultQueue& GetQueue() {
  static auto* queue = new ResultQueue;
  return *queue;
}

velto::Handle<MessageCenter>& GetInstance() {
  static velto::Handle<MessageCenter> instance;
  return instance;
}

// R is deduced from the parameter of the raising method, so a table entry names just the method
// and the record type follows. Methods that take something other than one const reference need a
// handler of their own.
template <class R>
Handler Record(void (OskitEvent::*raise)(const R&)) {
  return
      [raise](const Json& text) { (OskitEvent::Instance().*raise)(json::ReadOrDefaults<R>(text)); };
}

// The handlers that read single members end at the first one that is missing or of the wrong kind.
template <class F>
Handler Members(F read) {
  // The reader is captured by value, because the handler stays in the static table long after
  // Members has returned.
  return [read](const Json& text) {
    try {
      read(text);
    } catch (const std::exception& failure) {
      velto::Log::Write(velto::LogLevel::Error, failure.what());
    }
  };
}

// A null member gives an empty Text, while a missing key or a value of another kind throws and so
// ends the handler that asked.
Text TextAt(const Json& json, const char* key) {
  const Json& value = json.at(key);
  if (value.is_null()) return {};
  return value.get<std::string>();
}

// The check comes before the conversion because get<int> would also accept a fraction or a
// boolean: 1.5 would quietly become 1. Here such a value throws instead.
int IntAt(const Json& json, const char* key) {
  const Json& value = json.at(key);
  velto::Require(value.is_number_integer(), "{0} is not an integer", key);
  return value.get<int>();
}

// For byte counts, which can pass the range of int: 3000000000 fits here but lies above the int
// limit of 2147483647.
std::int64_t LongAt(const Json& json, const char* key) {
  const Json& value = json.at(key);
  velto::Require(value.is_number_integer(), "{0} is not an integer", key);
  return value.get<std::int64_t>();
}

// What the step keeps of a text: the records' members and those that the single-member handlers
// read.
const json::Names& GetNames() {
  // A handler that reads a member by a new name needs that name in this set. Otherwise the parse
  // leaves the member out, at() throws, and the event is not raised even though the library sent
  // the value. The set is built once and then shared by every Dispatch.
  static const json::Names names = [] {
    json::Names names = json::ResultNames();
    names.insert({"newApkSize", "newFeature", "patchSize", "updateDownloadUrl", "updateMethod",
                  "receiveDataLen", "totalDataLen", "state", "errorMsg", "url"});
    return names;
  }();
  return names;
}

// Maps a method name to the code that reads its text and raises its event. The crash kinds have
// handlers that do nothing, since Consume answers them before anything is queued. std::less<>
// allows a lookup by string view or literal without building a std::string. A new kind needs an
// entry here, or Dispatch logs its text as having no handler.
const std::map<std::string, Handler, std::less<>>& GetHandlers() {
  using E = OskitEvent;
  static const std::map<std::string, Handler, std::less<>> handlers = {
      {"OnLoginNotify", Record(&E::HandleLoginNotify)},
      {"OnWakeupNotify",
       [](const Json& text) {
         // Record cannot serve this kind, because its raising method takes a pointer. The record
         // is a local, so the pointer that subscribers receive is valid only during the raise.
         const WakeupRet ret = json::ReadOrDefaults<WakeupRet>(text);
         E::Instance().HandleWakeupNofify(&ret);
       }},
      {"OnShareNotify", Record(&E::HandleShareNofify)},
      {"OnRelationNotify", Record(&E::HandleRelationNofify)},
      {"OnLocationNotify", Record(&E::HandleLocationNotify)},
      {"OnLocationGotNotify", Record(&E::HandleLocationGotNotify)},
      {"OnFeedbackNotify", Members([](const Json& json) {
         // Both members are read before the call is made, so a missing or unsuitable one means
         // that no subscriber is called, rather than that one gets half of the data.
         E::Instance().HandleFeedbackNotify(IntAt(json, "flag"), TextAt(json, "desc"));
       })},
      {std::string(kCrashMessage), [](const Json&) {}},
      {std::string(kCrashData), [](const Json&) {}},
      {"OnADNotify", Record(&E::HandleShowADNotify)},
      {"OnQueryGroupInfoNotify", Record(&E::HandleQueryGroupInfoNotify)},
      {"OnJoinKJGroupNotify", Record(&E::HandleJoinKJGroupNotify)},
      {"OnCreateKJGroupNotify", Record(&E::HandleCreateKJGroupNotify)},
      {"OnRealNameAuthNotify", Record(&E::HandleRealNameAuthNotify)},
      {"OnJoinTalkoGroupNotify", Record(&E::HandleJoinTalkoGroupNotify)},
      {"OnQueryKJGroupStatusNotify", Record(&E::HandleQueryKJGroupStatusNotify)},
      {"OnWebviewNotify", Record(&E::HandleWebviewNotify)},
      {"OnQueryGroupKeyNotify", Record(&E::HandleQueryGroupKeyNotify)},
      {"OnBindGroupNotify", Record(&E::HandleBindGroupNotify)},
      {"OnUnbindGroupNotify", Record(&E::HandleUnbindGroupNotify)},
      {"OnCreateGroupV2Notify",
       [](const Json& text) {
         // Kept in a local because it is used twice: written to the log first, then handed to the
         // subscribers.
         const GroupRet ret = json::ReadOrDefaults<GroupRet>(text);
         velto::Log::Write(velto::LogLevel::Info, "groupret is :" + ret.ToString());
         E::Instance().HandleCreateGroupV2Notify(ret);
       }},
      {"OnJoinGroupV2Notify", Record(&E::HandleJoinGroupV2Notify)},
      {"OnQueryGroupInfoV2Notify", Record(&E::HandleQueryGroupInfoV2Notify)},
      {"OnUnbindGroupV2Notify", Record(&E::HandleUnbindGroupV2Notify)},
      {"OnGetGroupCodeV2Notify", Record(&E::HandleGetGroupCodeV2Notify)},
      {"OnQueryBindGuildV2Notify", Record(&E::HandleQueryBindGuildV2Notify)},
      {"OnBindExistGroupV2Notify", Record(&E::HandleBindExistGroupV2Notify)},
      {"OnGetGroupListV2Notify", Record(&E::HandleGetGroupListV2Notify)},
      {"OnRemindGuildLeaderV2Notify", Record(&E::HandleRemindGuildLeaderV2Notify)},
      {"OnADBackPressedNotify", Record(&E::HandleADBackPressedNotify)},
      {"OnAddKJCardNotify", Record(&E::HandleAddKJCardNotify)},
      {"OnCheckNeedUpdateInfo", Members([](const Json& json) {
         // The sizes are read as 64-bit values and the two codes as int, matching the parameters
         // of CheckUpdateEvent. One missing member is enough to keep the whole event from being
         // raised.
         E::Instance().HandleCheckNeedUpdateInfo(
             LongAt(json, "newApkSize"), TextAt(json, "newFeature"), LongAt(json, "patchSize"),
             IntAt(json, "status"), TextAt(json, "updateDownloadUrl"), IntAt(json, "updateMethod"));
       })},
      {"OnDownloadAppProgressChanged", Members([](const Json& json) {
         E::Instance().HandleDownloadAppProgressChanged(LongAt(json, "receiveDataLen"),
                                                        LongAt(json, "totalDataLen"));
       })},
      {"OnDownloadAppStateChanged", Members([](const Json& json) {
         E::Instance().HandleDownloadAppStateChanged(IntAt(json, "state"), IntAt(json, "errorCode"),
                                                     TextAt(json, "errorMsg"));
       })},
      {"OnDownloadApstorProgressChanged", Members([](const Json& json) {
         E::Instance().HandleDownloadApstorProgressChanged(
             TextAt(json, "url"), LongAt(json, "receiveDataLen"), LongAt(json, "totalDataLen"));
       })},
      {"OnDownloadApstorStateChanged", Members([](const Json& json) {
         E::Instance().HandleDownloadApstorStateChanged(TextAt(json, "url"), IntAt(json, "state"),
                                                        IntAt(json, "errorCode"),
                                                        TextAt(json, "errorMsg"));
       })},
  };
  // Built at the first Dispatch and not changed afterwards.
  return handlers;
}

// The answer travels as text, so the bytes pass only if they form valid UTF-8: 0x41 0x42 gives
// "AB", while a lone 0xFF gives "". A missing result gives "" as well, so the library cannot tell
// these cases apart.
std::string AnswerCrashData() {
  const std::optional<velto::Bytes> bytes = OskitEvent::Instance().HandleCrashDataNotify();
  if (!bytes) return "";
  const std::string_view text = velto::AsText(*bytes);
  // The view points into the local bytes, so the text has to be copied out before they go.
  return velto::IsValidUtf8(text) ? std::string(text) : "";
}

// The caller must hold queueLock. Old runs are dropped before the append, which keeps the front of
// the queue the only place where a stale text can stand, and keeps texts of an ended run from
// piling up while no frame takes them.
void Queue(std::string text, ResultQueue& queue) {
  DropOtherRuns(queue);
  queue.resultQueue.push_back({velto::FrameLoop::GetRunMark(), std::move(text)});
}

// Runs under queueLock on the library's thread. A text without a method, or with an empty one, is
// ignored; a crash kind is answered at once; anything else is queued unparsed and answered with
// "".
Text Consume(const std::string& text, ResultQueue& queue) {
  try {
    // The flat split is enough to find the method. Its result is not kept, since Dispatch parses
    // the original text again with nested values included.
    const FlatMembers members = MessageCenter::simpleParseJson(text);
    const std::optional<std::string_view> method = members.Find(kMethodKey);
    if (!method || method->empty()) return "";
    if (*method == kCrashMessage) return OskitEvent::Instance().HandleCrashMessageNotify();
    if (*method == kCrashData) return AnswerCrashData();
    Queue(text, queue);
  } catch (const std::exception& failure) {
    // A failure is queued as a text of its own instead of being logged here, which moves the
    // logging to the main thread. It carries no method, so Dispatch ends in its failure branch and
    // logs it without raising an event.
    Queue("{'MessageComsumerExpInfo':'" + std::string(failure.what()) + "'}", queue);
  }
  return "";
}

}  // namespace

// The handle is kept between calls, so the search by name runs only while it is unset. An object
// that already bears the bridge's name is reused, and the component is added to it.
MessageCenter& MessageCenter::Instance() {
  velto::Handle<MessageCenter>& instance = GetInstance();
  if (instance) return *instance;
  velto::SceneObject* object = velto::SceneObject::Find(kBridgeObjectName);
  if (!object) {
    object = &velto::SceneObject::Create(std::string(kBridgeObjectName));
    // Without this a scene load would remove the object, and with it the frame step that empties
    // the queue.
    object->KeepAcrossLoads();
  }
  instance = &object->AddComponent<MessageCenter>();
  return *instance;
}

void MessageCenter::Init() {
  OskitLogger::Get();
  OskitUtil::Log("Init OSKITCallbackBridge");
}

Text MessageCenter::MessageConsumer(const Text& jsonStr) {
  ResultQueue& queue = GetQueue();
  // Held until the answer is ready, including the time a crash subscriber takes, during which
  // OnEveryFrame waits. A crash subscriber must not call MessageConsumer or GetQueueLength,
  // because std::mutex cannot be locked again by the thread that holds it.
  const std::lock_guard lock(queue.queueLock);
  if (!jsonStr || jsonStr->empty()) return "";
  return Consume(*jsonStr, queue);
}

FlatMembers MessageCenter::simpleParseJson(std::string_view json) { return FlatMembers(json); }

// Raises the event directly on the calling thread: nothing is queued or parsed, so subscribers
// have run by the time this returns.
void MessageCenter::NotifyLogin() {
  OskitEvent::Instance().HandleLoginNotify(DataGenerator::Instance().LoginData());
}

void MessageCenter::NotifyWakeup() {
  OskitEvent::Instance().HandleWakeupNofify(DataGenerator::Instance().WakeupData());
}

std::size_t MessageCenter::GetQueueLength() {
  ResultQueue& queue = GetQueue();
  const std::lock_guard lock(queue.queueLock);
  // Asking for the length also cleans the queue. With three texts of which two came in an earlier
  // run, the two are removed and the answer is 1.
  DropOtherRuns(queue);
  return queue.resultQueue.size();
}

// Takes at most one text a frame, so five waiting texts need five frames and their events never
// share a frame.
void MessageCenter::OnEveryFrame() {
  std::string text;
  {
    // This block ends the lock before Dispatch starts. Subscribers may then call GetQueueLength,
    // and the library's thread can queue new texts while a slow subscriber runs.
    ResultQueue& queue = GetQueue();
    const std::lock_guard lock(queue.queueLock);
    DropOtherRuns(queue);
    if (queue.resultQueue.empty()) return;
    text = std::move(queue.resultQueue.front().text);
    queue.resultQueue.pop_front();
  }
  if (!text.empty()) Dispatch(text);
}

// Every step stands inside one try, so a text that cannot be parsed, has no method or has no
// handler is logged and lost, and the next frame goes on with the next text. The text itself is
// logged only after WithoutSecrets has processed it.
void MessageCenter::Dispatch(const std::string& text) {
  try {
    const Json parsed = json::Parse(text, GetNames());
    const std::string method = parsed.at(kMethodKey).get<std::string>();
    // Consume queues no text whose flat split shows an empty method, so this branch is for a full
    // parse that reads the method differently.
    if (method.empty()) {
      OskitUtil::Log("Process message error! OskitMethod is null.");
      OskitUtil::Log(OskitUtil::WithoutSecrets(text));
      return;
    }
    OskitUtil::Log("MessageCenter receive : " + OskitUtil::WithoutSecrets(text));
    const auto handler = GetHandlers().find(method);
    // Has to stand before the call below, since the end iterator must not be dereferenced.
    velto::Require(handler != GetHandlers().end(), "There is no handler for {0}", method);
    handler->second(parsed);
  } catch (const std::exception& failure) {
    OskitUtil::Log("update json parse exception");
    OskitUtil::Log(OskitUtil::WithoutSecrets(text));
    OskitUtil::Log(failure.what());
  }
}

// Leaves the queue alone, because it does not belong to the component. Waiting texts stay there
// until a later frame step takes them or a change of run drops them.
void MessageCenter::OnDestroyed() {
  OskitUtil::Log(std::string(kBridgeObjectName) + " is destroyed");
}

}  // namespace Oskit
