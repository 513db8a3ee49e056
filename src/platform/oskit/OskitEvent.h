// Where the platform services' results are published inside the process, one event per kind.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/oskit/ResultRecords.h"
#include "velto/core/Bytes.h"

namespace Oskit {

// Who subscribed: removal takes out the last registration of the same id.
struct HandlerId {
  // Used as an identity only: the address is compared and never followed here.
  const void* owner = nullptr;
  // A view, not a copy, so the characters must live as long as the registration does; a string
  // literal meets this.
  std::string_view name;

  // Both parts must match, so one owner can register several functions under different names and
  // remove each by itself.
  bool operator==(const HandlerId& other) const {
    return owner == other.owner && name == other.name;
  }
};

// A list of subscribers, replaced whole at every change, so that a raise in progress walks the
// list it began with, on whichever thread.
template <class Signature>
class Event;

// Splits a signature into result and arguments: for void(const LoginRet&), R is void and A is
// const LoginRet&. A published list is never altered; Add, Remove and RemoveAll copy it, change
// the copy and swap the pointer under the mutex.
template <class R, class... A>
class Event<R(A...)> {
 public:
  using Function = std::function<R(A...)>;

  // Does not look for duplicates: an id added twice is called twice in each raise and needs two
  // calls of Remove, or one of RemoveAll. A raise that is already running does not call the
  // newcomer.
  void Add(HandlerId id, Function function) {
    const std::lock_guard lock(mutex_);
    // There is no list before the first Add, so there may be nothing to copy.
    auto list = list_ ? std::make_shared<List>(*list_) : std::make_shared<List>();
    list->push_back({id, std::move(function)});
    list_ = std::move(list);
  }

  // Does nothing for an id that is not registered. A raise that has already taken its list may
  // still call the removed function after this returns, so whatever the function uses must last
  // until such a raise is over.
  void Remove(HandlerId id) {
    const std::lock_guard lock(mutex_);
    if (!list_) return;
    // Searched from the back, so that of several registrations with one id the newest goes first.
    for (auto entry = list_->rbegin(); entry != list_->rend(); ++entry) {
      if (!(entry->id == id)) continue;
      auto list = std::make_shared<List>(*list_);
      // Turns the reverse position into a forward index. With four entries and a match at index 2,
      // rend() - entry is 3, and 3 - 1 gives 2. The index is needed because the iterator belongs
      // to the old list and cannot be used on the copy.
      list->erase(list->begin() + (list_->rend() - entry - 1));
      list_ = std::move(list);
      // The loop must end here: its iterator points into the old list, which may have been freed
      // by the assignment above.
      return;
    }
  }

  // Every registration of the id, for a subscriber that goes.
  void RemoveAll(HandlerId id) {
    const std::lock_guard lock(mutex_);
    if (!list_) return;
    auto list = std::make_shared<List>(*list_);
    // The order of the remaining entries is kept, and with it the order of the calls.
    std::erase_if(*list, [&](const Entry& entry) { return entry.id == id; });
    // Can publish a list with no entries; Raise treats that the same as having no list.
    list_ = std::move(list);
  }

  std::size_t GetCount() const { return Snapshot() ? Snapshot()->size() : 0; }

  // Calls the subscribers in order. A failure is logged and ends this raise. Gives the last
  // one's result, or nothing.
  std::optional<std::conditional_t<std::is_void_v<R>, bool, R>> Raise(A... arguments) const {
    // The mutex is released again before any subscriber runs. A subscriber can therefore add or
    // remove registrations on this same event without blocking itself, and the change counts from
    // the next raise on.
    const auto list = Snapshot();
    // The empty result tells the caller that nobody was asked, which the crash requests turn into
    // their own default.
    if (!list || list->empty()) return {};
    try {
      // An optional of void does not exist, so for events without a result a bool stands in, and
      // true means that every subscriber returned normally.
      if constexpr (std::is_void_v<R>) {
        // The arguments are passed on as they are and not moved, because the next subscriber needs
        // them too.
        for (const Entry& entry : *list) entry.function(arguments...);
        return true;
      } else {
        std::optional<R> result;
        // Each result replaces the one before: if the first subscriber gives "a" and the second
        // "b", the raise gives "b".
        for (const Entry& entry : *list) result = entry.function(arguments...);
        return result;
      }
    } catch (const std::exception& failure) {
      // With three subscribers of which the second throws, the first has run, the third is not
      // called, and a result that the first gave is discarded.
      LogFailure(failure);
      return {};
    }
  }

 private:
  // One registration: the id serves removal, the function serves the raise.
  struct Entry {
    HandlerId id;
    Function function;
  };
  using List = std::vector<Entry>;

  // Copies the pointer, not the list. The shared ownership keeps that list alive for its reader
  // even after a change has put another in its place.
  std::shared_ptr<const List> Snapshot() const {
    const std::lock_guard lock(mutex_);
    return list_;
  }
  static void LogFailure(const std::exception& failure);

  // Mutable because Raise and GetCount are const and still have to lock. It guards the pointer
  // list_, not the list behind it, which needs no lock as it does not change.
  mutable std::mutex mutex_;
  // Null until the first Add. Pointing to a const list keeps the writers from editing in place
  // what a running raise is walking.
  std::shared_ptr<const List> list_;
};

// An ordinary function, so that its body can stand in the source file and this header needs no
// logging include.
void LogSubscriberFailure(const std::exception& failure);

// Defined outside the class because the name LogSubscriberFailure does not depend on the
// template's parameters, so it has to be declared before the body that uses it.
template <class R, class... A>
void Event<R(A...)>::LogFailure(const std::exception& failure) {
  LogSubscriberFailure(failure);
}

// The events: name, subscriber type, what a subscriber receives, the raising operation.
#define OSKIT_EVENTS(X)                                                                            \
  X(LoginEvent, LoginDelegate, (const LoginRet& ret), (ret), HandleLoginNotify)                    \
  X(WakeupEvent, WakeupDelegate, (const WakeupRet* ret), (ret), HandleWakeupNofify)                \
  X(ShareEvent, ShareDelegate, (const ShareRet& ret), (ret), HandleShareNofify)                    \
  X(RelationEvent, RelationDelegate, (const RelationRet& ret), (ret), HandleRelationNofify)        \
  X(NearbyEvent, NearbyDelegate, (const RelationRet& ret), (ret), HandleLocationNotify)            \
  X(LocateEvent, LocateDelegate, (const LocationRet& ret), (ret), HandleLocationGotNotify)         \
  X(FeedbackEvent, FeedbackDelegate, (int flag, const Text& desc), (flag, desc),                   \
    HandleFeedbackNotify)                                                                          \
  X(ShowADEvent, ShowADDelegate, (const ADRet& ret), (ret), HandleShowADNotify)                    \
  X(QueryGroupEvent, QueryGroupDelegate, (const GroupRet& ret), (ret), HandleQueryGroupInfoNotify) \
  X(CreateKJGroupEvent, CreateKJGroupDelegate, (const GroupRet& ret), (ret),                       \
    HandleCreateKJGroupNotify)                                                                     \
  X(JoinKJGroupEvent, JoinKJGroupDelegate, (const GroupRet& ret), (ret), HandleJoinKJGroupNotify)  \
  X(RealNameAuthEvent, RealNameAuthDelegate, (const RealNameAuthRet& ret), (ret),                  \
    HandleRealNameAuthNotify)                                                                      \
  X(JoinTalkoGroupEvent, JoinTalkoGroupDelegate, (const GroupRet& ret), (ret),                     \
    HandleJoinTalkoGroupNotify)                                                                    \
  X(WebviewEvent, WebviewDelegate, (const WebviewRet& ret), (ret), HandleWebviewNotify)            \
  X(QueryKJGroupStatusEvent, QueryKJGroupStatusDelegate, (const GroupRet& ret), (ret),             \
    HandleQueryKJGroupStatusNotify)                                                                \
  X(AddKJCardEvent, AddKJCardDelegate, (const CardRet& ret), (ret), HandleAddKJCardNotify)         \
  X(ADBackPressedEvent, ADBackPressedDelegate, (const ADRet& ret), (ret),                          \
    HandleADBackPressedNotify)                                                                     \
  X(BindGroupEvent, BindGroupDelegate, (const GroupRet& ret), (ret), HandleBindGroupNotify)        \
  X(UnbindGroupEvent, UnbindGroupDelegate, (const GroupRet& ret), (ret), HandleUnbindGroupNotify)  \
  X(QueryTalkoGroupKeyEvent, QueryTalkoGroupKeyDelegate, (const GroupRet& ret), (ret),             \
    HandleQueryGroupKeyNotify)                                                                     \
  X(OnCreateGroupV2Event, OnCreateGroupV2Delegate, (const GroupRet& ret), (ret),                   \
    HandleCreateGroupV2Notify)                                                                     \
  X(OnJoinGroupV2Event, OnJoinGroupV2Delegate, (const GroupRet& ret), (ret),                       \
    HandleJoinGroupV2Notify)                                                                       \
  X(QueryGroupInfoV2Event, OnQueryGroupInfoV2Delegate, (const GroupRet& ret), (ret),               \
    HandleQueryGroupInfoV2Notify)                                                                  \
  X(UnbindGroupV2Event, OnUnbindGroupV2Delegate, (const GroupRet& ret), (ret),                     \
    HandleUnbindGroupV2Notify)                                                                     \
  X(GetGroupCodeV2Event, OnGetGroupCodeV2Delegate, (const GroupRet& ret), (ret),                   \
    HandleGetGroupCodeV2Notify)                                                                    \
  X(QueryBindGuildV2Event, OnQueryBindGuildV2Delegate, (const GroupRet& ret), (ret),               \
    HandleQueryBindGuildV2Notify)                                                                  \
  X(BindExistGroupV2Event, OnBindExistGroupV2Delegate, (const GroupRet& ret), (ret),               \
    HandleBindExistGroupV2Notify)                                                                  \
  X(GetGroupListV2Event, OnGetGroupListV2Delegate, (const GroupRet& ret), (ret),                   \
    HandleGetGroupListV2Notify)                                                                    \
  X(RemindGuildLeaderV2Event, OnRemindGuildLeaderV2Delegate, (const GroupRet& ret), (ret),         \
    HandleRemindGuildLeaderV2Notify)                                                               \
  X(CheckUpdateEvent, CheckUpdateDelegate,                                                         \
    (std::int64_t newApkSize, const Text& newFeature, std::int64_t patchSize, int status,          \
     const Text& updateDownloadUrl, int updateMethod),                                             \
    (newApkSize, newFeature, patchSize, status, updateDownloadUrl, updateMethod),                  \
    HandleCheckNeedUpdateInfo)                                                                     \
  X(DownloadAppProgressEvent, DownloadAppProgressDelegate,                                         \
    (std::int64_t receiveDataLen, std::int64_t totalDataLen), (receiveDataLen, totalDataLen),      \
    HandleDownloadAppProgressChanged)                                                              \
  X(DownloadAppStateEvent, DownloadAppStateDelegate,                                               \
    (int state, int errorCode, const Text& errorMsg), (state, errorCode, errorMsg),                \
    HandleDownloadAppStateChanged)                                                                 \
  X(DownloadApstorProgressEvent, DownloadApstorProgressDelegate,                                   \
    (const Text& url, std::int64_t receiveDataLen, std::int64_t totalDataLen),                     \
    (url, receiveDataLen, totalDataLen), HandleDownloadApstorProgressChanged)                      \
  X(DownloadApstorStateEvent, DownloadApstorStateDelegate,                                         \
    (const Text& url, int state, int errorCode, const Text& errorMsg),                             \
    (url, state, errorCode, errorMsg), HandleDownloadApstorStateChanged)

// The one publisher. Never destroyed: the library's thread may raise the crash extras during exit.
class OskitEvent {
 public:
  using CrashReportMessageDelegate = std::function<std::string()>;
  using CrashReportDataDelegate = std::function<std::optional<velto::Bytes>()>;

  // The only way to reach the publisher; the object is made at the first call, from whichever
  // thread that comes.
  static OskitEvent& Instance();

// Makes three members from each row. The first row gives the type LoginDelegate, the member
// Event<void(const LoginRet& ret)> LoginEvent, and HandleLoginNotify(const LoginRet& ret), which
// calls LoginEvent.Raise(ret). The handler table refers to the raising methods by these names, so
// renaming one in a row means changing the table too. Subscribers run on the thread that calls the
// raising method, and the result of Raise is dropped.
#define OSKIT_DECLARE_EVENT(event, delegate, parameters, arguments, raise) \
  using delegate = std::function<void parameters>;                         \
  Event<void parameters> event;                                            \
  void raise parameters { event.Raise arguments; }
  // Expanded inside the class, so the events are public members on which subscribers call Add and
  // Remove directly.
  OSKIT_EVENTS(OSKIT_DECLARE_EVENT)
#undef OSKIT_DECLARE_EVENT

  // Asked on the library's thread, inside the callback queue's lock: subscribers may not touch
  // scripts, scenes or the log hook.
  Event<std::string()> CrashReportMessageEvent;
  // A subscriber may answer that it has no bytes, which is why its result is itself optional.
  Event<std::optional<velto::Bytes>()> CrashReportDataEvent;

  // The last subscriber's text; "" when there is none or it failed.
  std::string HandleCrashMessageNotify() const;
  // The last subscriber's bytes; none when there is none or it failed.
  std::optional<velto::Bytes> HandleCrashDataNotify() const;

 private:
  // Private, so that Instance stays the only maker. The mutex inside each event also rules out
  // copies.
  OskitEvent() = default;
};

}  // namespace Oskit
