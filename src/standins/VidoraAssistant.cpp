/*
 * Builds a Java class whose methods act on one process-wide state record. A table pairs method
 * names with their work, and each pair is wrapped for the journal when the class is defined. Some
 * calls return their result directly, while others post a text message to a fixed receiver. Start
 * calls set a flag that the matching stop call clears, and a stop without a start changes nothing.
 */
#include "standins/VidoraAssistant.h"

#include <chrono>

#include "standins/Journals.h"
#include "velto/device/PlatformMessages.h"
#include "velto/scene/Application.h"

using namespace velto;

namespace {

constexpr std::string_view kReceiver = "VidoraVeltoNotify";
constexpr int kRecording = 2;
constexpr int kShareToTalko = 1;

// The manual, moments and judgement recordings have separate flags and may overlap. The count
// covers finished manual recordings, and momentsStart has meaning only while moments is set.
struct Service {
  bool recording = false, moments = false, judgement = false, listShown = false;
  std::optional<std::string> position;
  int recordings = 0;
  std::chrono::steady_clock::time_point momentsStart;
};

// Another data folder is another application's run, which starts with a service of its own.
Service& GetService() {
  static Service service;
  static std::string folder;
  if (const std::string& current = Application::GetPersistentDataPath(); current != folder) {
    // The reset happens at the first access after the folder changes. It assigns in place, so
    // references handed out earlier stay valid but see the cleared state.
    service = {};
    folder = current;
  }
  return service;
}

void Answer(std::string_view method, std::string text) {
  PlatformMessages::Post(kReceiver, method, std::move(text));
}

// Gives the one-line lambdas JavaValue as their return type, which they would otherwise deduce as
// bool.
JavaValue Flag(bool value) { return value; }

// Joins both numbers as JSON writes them, so 0.5 and 0.25 give "0.5,0.25".
std::string PositionText(float x, float y) {
  return Journals::ToJson(x).dump() + "," + Journals::ToJson(y).dump();
}

using Work = std::function<JavaValue(const JavaArguments&)>;

// A method with an empty Work has no effect on the state here, but it is still defined, so calls
// to it find a method.
const std::vector<std::pair<const char*, Work>>& GetWork() {
  static const std::vector<std::pair<const char*, Work>> work = {
      {"initialized", {}},
      {"checkSDKFeature",
       [](const JavaArguments&) -> JavaValue {
         Answer("OnCheckSupportedSDKFeatureCompletion", std::to_string(VidoraAssistant::kFeatures));
         return {};
       }},
      {"getSystemCurrentTimeMillis",
       [](const JavaArguments&) -> JavaValue {
         using namespace std::chrono;
         // Wall-clock time since the epoch. The cast settles which integer type the JavaValue
         // holds, whatever count() returns.
         return std::int64_t(
             duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
       }},
      {"checkSDKPermission",
       [](const JavaArguments&) -> JavaValue {
         Answer("OnFinishCheckSDKPremission", "true");
         return {};
       }},
      {"isShowed", [](const JavaArguments&) { return Flag(GetService().listShown); }},
      {"isRecording", [](const JavaArguments&) { return Flag(GetService().recording); }},
      {"startRecorder",
       [](const JavaArguments&) -> JavaValue {
         GetService().recording = true;
         return {};
       }},
      {"stopRecorder",
       [](const JavaArguments&) -> JavaValue {
         // Only a stop that ends a running recording counts: start, stop, stop leaves one
         // recording, not two.
         if (std::exchange(GetService().recording, false)) ++GetService().recordings;
         return {};
       }},
      {"setCurrentRecorderPosition",
       [](const JavaArguments& arguments) -> JavaValue {
         GetService().position = PositionText(arguments.Get<float>(0), arguments.Get<float>(1));
         return {};
       }},
      {"currentRecorderPositionStr",
       [](const JavaArguments&) -> JavaValue {
         const auto& position = GetService().position;
         // Before a position has been set, the caller gets an empty JavaValue rather than an empty
         // string.
         return position ? JavaValue(*position) : JavaValue();
       }},
      {"lockRecorderPosition", {}},
      {"unLockRecorderPosition", {}},
      // The player shares what the list shows.
      {"showVideoListDialog",
       [](const JavaArguments&) -> JavaValue {
         GetService().listShown = true;
         // Opening the list posts the share notice once a manual recording has been finished. The
         // count is not lowered, so each later opening posts it again.
         if (GetService().recordings > 0)
           Answer("OnVideoShareNotify", std::to_string(kShareToTalko));
         return {};
       }},
      {"closeVideoListDialog",
       [](const JavaArguments&) -> JavaValue {
         GetService().listShown = false;
         return {};
       }},
      {"setVideoQuality", {}},
      {"setDefaultUploadShareDialogPosition", {}},
      {"startMomentsRecording",
       [](const JavaArguments&) -> JavaValue {
         GetService().moments = true;
         // A second start moves this time forward, so the duration reported at the end runs from
         // the latest start.
         GetService().momentsStart = std::chrono::steady_clock::now();
         Answer("onStartMomentRecordingStatus", std::to_string(kRecording));
         return {};
       }},
      {"endMomentsRecording",
       [](const JavaArguments&) -> JavaValue {
         if (!std::exchange(GetService().moments, false)) return {};
         using namespace std::chrono;
         // The steady clock keeps changes of the system time out of the duration. It goes out as
         // whole milliseconds: 1.5 seconds gives "1500".
         Answer("StopMomentRecordingDuration",
                std::to_string(
                    duration_cast<milliseconds>(steady_clock::now() - GetService().momentsStart)
                        .count()));
         return {};
       }},
      {"generateMomentsVideo", {}},
      {"isRecordingMoments", [](const JavaArguments&) { return Flag(GetService().moments); }},
      {"startJudgementRecording",
       [](const JavaArguments&) -> JavaValue {
         GetService().judgement = true;
         Answer("onStartJudgementRecordingStatus", std::to_string(kRecording));
         return {};
       }},
      {"stopJudgementRecording",
       [](const JavaArguments& arguments) -> JavaValue {
         if (!std::exchange(GetService().judgement, false)) return {};
         // The user name comes from the caller and may not be valid UTF-8. The replace handler
         // substitutes such bytes, where the default one would throw. The arguments before it ask
         // for compact output with non-ASCII text left as it is.
         Answer("ClosedJudgementRecording",
                Journal::Json{{"userName", arguments.Get<std::string>(0)}, {"uploaded", true}}.dump(
                    -1, ' ', false, Journal::Json::error_handler_t::replace));
         return {};
       }},
      {"isRecordingJudgement", [](const JavaArguments&) { return Flag(GetService().judgement); }},
      {"configSDK", {}},
      {"closeGenerateMomentsVideoDialog", {}},
  };
  return work;
}

// The ticket's token never reaches the journal.
JavaValue RefreshTicket(const JavaArguments& arguments) {
  Journal::Json args = Journals::ToJson(arguments);
  // The token is the fifth argument and must be masked before WriteCall. The size check matters
  // because indexing past the end of a JSON array would lengthen it.
  if (args.size() > 4) args[4] = Journal::kHidden;
  Journals::Get("vidora").WriteCall("refreshOSKITTicket", std::move(args));
  return {};
}

}  // namespace

JavaClass VidoraAssistant::Get() {
  if (!JavaClass::Exists(kName)) {
    // This method stands outside the table because it writes its own journal entry with the masked
    // argument.
    JavaClass::Methods methods = {{"refreshOSKITTicket", RefreshTicket}};
    for (const auto& [method, work] : GetWork())
      methods[method] = Journals::Noting("vidora", method, work);
    JavaClass::Define(kName, std::move(methods));
  }
  return JavaClass(kName);
}
