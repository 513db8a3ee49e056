// The recording service's shared types: its enumerations, highlights, event names and the typed
// event table through which its outcomes reach their subscribers.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace VidoraAPI {

// The values are separate bits, so one number can carry several features: 9 is Moment with
// Maintaining. An enum class has no & operator, so a subscriber converts to int before testing a
// bit.
enum class SDKFeature {
  None = 0,
  Moment = 1,
  Manual = 2,
  InGameAudio = 4,
  Maintaining = 8,
  Report = 16
};
enum class LoginPlatform { None = 0, Chatto = 1, Talko = 2 };
enum class VideoQuality { High = 0, Low = 1 };
// Fail is 0 on purpose for readers of the notify component: its default for an unreadable status
// is 0 and so means a failure.
enum class RecordingStartStatus { Fail = 0, Starting = 1, Recording = 2, Success = 3 };
// Numbering starts at 1, which leaves 0 without a name.
enum class VideoShareType {
  TALKO = 1,
  ZEMORA = 2,
  KJFRIEND = 3,
  KJCIRCLE = 4,
  KJG = 5,
  TALKOGC = 6,
  COPY_LINK = 7
};
// ConfigName in Vidora.cpp spells these names out by hand for the log, so a new value needs a case
// there to be logged by name.
enum class SDKConfig { None = 0, EnableKJMiniAppShare = 1 };
// Sent to the service as its number, so the values must not be rearranged.
enum class TimeStampPriority {
  None = 0,
  Level_1 = 1,
  Level_2 = 2,
  Level_3 = 3,
  Level_4 = 4,
  Level_5 = 5
};

// One highlight of a recording.
struct TimeStamp {
  // Absent after the two-argument constructor, which is not the same as an empty title.
  std::optional<std::string> title;
  TimeStampPriority priority = TimeStampPriority::None;
  std::int64_t startTime = 0;
  std::int64_t endTime = 0;

  TimeStamp(std::int64_t startTime, std::int64_t endTime)
      : startTime(startTime), endTime(endTime) {}
  TimeStamp(std::int64_t startTime, std::int64_t endTime, TimeStampPriority priority,
            std::string title)
      : title(std::move(title)), priority(priority), startTime(startTime), endTime(endTime) {}
};

// Each name goes with one argument type, set by the Vidora function that broadcasts it:
// VIDORA_STOPRECORDING_RESULT carries std::int64_t, for instance. A handler added for another type
// is not called.
struct EventID {
  static constexpr std::string_view VIDORA_SDK_FEATURE_CHECK_RESULT = "VidoraSDKFeatureCheckResult";
  static constexpr std::string_view VIDORA_STARTRECORDING_RESULT = "VidoraStartRecordingResult";
  static constexpr std::string_view VIDORA_STOPRECORDING_RESULT = "VidoraStopRecordingResult";
  static constexpr std::string_view VIDORA_START_JUDGEMENT_RECORDING_RESULT =
      "VidoraStartJudgementRecordingResult";
  static constexpr std::string_view VIDORA_SDK_PERMISSION_CHECK_RESULT =
      "VidoraSDKPermissionCheckResult";
  static constexpr std::string_view VIDORA_SDK_CLOSED_JUDGEMENT_NOTIFICATION =
      "VidoraSDKClosedJudgementNotification";
  static constexpr std::string_view VIDORA_SDK_FORCESTOP_JUDGEMENT_NOTIFICATION =
      "VidoraSDKForceStopJudgementNotification";
  static constexpr std::string_view VIDORA_SHOW_VIDEO_PLAYER_NOTIFICATION =
      "VidoraShowVideoPlayerNotification";
  static constexpr std::string_view VIDORA_VIDEO_SHARE_NOTIFICATION =
      "VidoraVideoShareNotification";
};

// One slot per derived type, filled on first use and never emptied in this system.
template <class T>
class Singleton {
 public:
  virtual ~Singleton() = default;

  static void CreateInstance() {
    if (s_instance) return;
    // The slot is filled before Init runs, so an Init that asks for instance() gets this object
    // instead of starting a second creation.
    s_instance = std::make_unique<T>();
    s_instance->Init();
  }
  // UnInit still finds the instance in its slot; the object goes after that. References taken
  // earlier then dangle, and the next instance() call builds a new object.
  static void DestroyInstance() {
    if (!s_instance) return;
    s_instance->UnInit();
    s_instance.reset();
  }
  static T& instance() { return GetInstance(); }
  static T& GetInstance() {
    CreateInstance();
    return *s_instance;
  }
  // Asks without creating, unlike instance().
  static bool HasInstance() { return s_instance != nullptr; }

  virtual void Init() {}
  virtual void UnInit() {}

 private:
  static inline std::unique_ptr<T> s_instance;
};

// Who added a handler: removal takes out its last registration.
struct HandlerId {
  // Compared as an address and not dereferenced here, so it need not point to a live object.
  const void* owner = nullptr;
  // A view, not a copy: the text behind it must live as long as the registration, as a string
  // literal does.
  std::string_view name;

  bool operator==(const HandlerId& other) const {
    return owner == other.owner && name == other.name;
  }
};

// Event name to handlers of one type. A key stays once added, and a handler of another type
// than the key's is refused without a word.
class EventRouter : public Singleton<EventRouter> {
 public:
  // The type_identity_t keeps the handler out of deduction, so callers write the argument types,
  // as in AddEventHandler<SDKFeature>, and may then pass a lambda.
  template <class... A>
  void AddEventHandler(std::string_view eventType, HandlerId id,
                       std::type_identity_t<std::function<void(A...)>> handler) {
    Entry& entry = m_eventTable[std::string(eventType)];
    // The key's type binds just while it has handlers. After the last one is removed, the next
    // handler sets a new type.
    if (!entry.handlers.empty() && entry.type != typeid(void(A...))) return;
    entry.type = typeid(void(A...));
    // Stored as shared_ptr<void>, which still destroys the function correctly because the pointer
    // keeps its original deleter.
    entry.handlers.push_back({id, std::make_shared<std::function<void(A...)>>(std::move(handler))});
  }

  // The argument types must be those used when adding; with others nothing is removed.
  template <class... A>
  void RemoveEventHandler(std::string_view eventType, HandlerId id) {
    const auto found = m_eventTable.find(eventType);
    if (found == m_eventTable.end() || found->second.handlers.empty() ||
        found->second.type != typeid(void(A...)))
      return;
    auto& handlers = found->second.handlers;
    for (auto handler = handlers.rbegin(); handler != handlers.rend(); ++handler) {
      if (handler->id == id) {
        // A reverse iterator's base() lies one past its element, hence the step. For a match at
        // index 1, base() is index 2 and next(handler).base() is index 1. The erase invalidates
        // the iterators, so the loop must end here.
        handlers.erase(std::next(handler).base());
        return;
      }
    }
  }

  // Handlers added or removed meanwhile do not change this broadcast.
  template <class... A>
  void BroadCastEvent(std::string_view eventType, A... arguments) {
    // Looks up without adding a key. The types must match exactly: an int broadcast does not reach
    // handlers added for SDKFeature.
    const auto found = m_eventTable.find(eventType);
    if (found == m_eventTable.end() || found->second.handlers.empty() ||
        found->second.type != typeid(void(A...)))
      return;
    // The copy shares ownership of the functions, so a handler that removes itself stays alive
    // until its call has ended.
    const auto handlers = found->second.handlers;
    // The cast back is valid because the entry's type was compared above. Arguments are passed
    // without moving them, as the next handler needs them intact.
    for (const auto& handler : handlers) {
      (*std::static_pointer_cast<std::function<void(A...)>>(handler.function))(arguments...);
    }
  }

  // Every handler that the owner added, for an owner that goes.
  void RemoveHandlersOf(const void* owner) {
    // Goes through every event whatever its type, so an owner need not recall what it added.
    // Emptied keys remain.
    for (auto& [name, entry] : m_eventTable) {
      std::erase_if(entry.handlers,
                    [&](const Handler& handler) { return handler.id.owner == owner; });
    }
  }

  // Drops the keys too, so HasKey is false afterwards.
  void ClearAllEvents() { m_eventTable.clear(); }
  // True also for a key whose handlers have all been removed.
  bool HasKey(std::string_view eventType) const { return m_eventTable.contains(eventType); }

 private:
  struct Handler {
    HandlerId id;
    std::shared_ptr<void> function;
  };
  struct Entry {
    // A placeholder: type_index has no default constructor, and the map's operator[] must be able
    // to create an Entry.
    std::type_index type = typeid(void);
    std::vector<Handler> handlers;
  };

  // The std::less<> allows lookup by string_view without building a std::string.
  std::map<std::string, Entry, std::less<>> m_eventTable;
};

}  // namespace VidoraAPI
