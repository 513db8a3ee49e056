/*
 * Carries out the recording operations as static calls on the service's Java class, translating
 * lists, maps and screen positions on the way. Operations that need the running activity go
 * through CallWithActivity, which puts it first among the arguments and drops the call when there
 * is none. The others go straight to VidoraAndroidProxy::CallStatic, where both routes meet and
 * where the class is looked up. Questions are answered by the return value; other outcomes come in
 * later as messages to the VidoraVeltoNotify component, which InitVidora creates.
 */
#include "platform/recording/VidoraAndroid.h"

#include "platform/recording/Vidora.h"
#include "standins/VidoraAssistant.h"
#include "velto/core/Log.h"
#include "velto/core/Text.h"
#include "velto/core/Version.h"

using namespace velto;
using namespace VidoraAPI;

namespace {

// Four arrays in list order; none at all for an absent or empty list.
struct TimeStampWrapper {
  // Left at their default, these are null values, so the Java side receives null instead of empty
  // arrays.
  JavaValue titles, priorities, startTimes, endTimes;

  // Index i speaks of the same stamp in all four arrays. Stamps (10, 20) and (30, 45, Level_2,
  // "ace") give titles {absent, "ace"}, priorities {0, 2}, starts {10, 30} and ends {20, 45}. A
  // missing title keeps its place, as skipping it would shift the titles after it.
  static TimeStampWrapper splitList(const TimeStampList* list) {
    if (!list || list->empty()) return {};
    JavaTextArray titles;
    JavaIntArray priorities;
    JavaLongArray startTimes, endTimes;
    for (const TimeStamp& stamp : *list) {
      titles.push_back(stamp.title);
      priorities.push_back(static_cast<int>(stamp.priority));
      startTimes.push_back(stamp.startTime);
      endTimes.push_back(stamp.endTime);
    }
    return {titles, priorities, startTimes, endTimes};
  }
};

// Keeps absent and empty apart: no text becomes a null value, while "" is still sent as a text.
JavaValue TextOrNull(const std::optional<std::string>& text) {
  return text ? JavaValue(*text) : JavaValue();
}

float RequireFloat(std::string_view text) {
  const std::optional<float> value = ParseFloat(text);
  // Has to come before the dereference below, which is undefined for an empty optional.
  Require(value.has_value(), "{0} is not a number", text);
  return *value;
}

}  // namespace

// Remembers a success but not a failure: once found, the activity is returned without another
// lookup, while a null answer leads to a fresh attempt on the next call.
JavaValue VidoraAndroidProxy::getActivityContext() {
  if (!std::holds_alternative<std::monostate>(playerActivityContext_))
    return playerActivityContext_;
  // Asked before the class is used, so that a missing player class ends in a logged null that
  // callers can test for.
  if (!JavaClass::Exists(JavaClass::kPlayer)) {
    Log("Get VeltoPlayer Class failed");
    return {};
  }
  const JavaValue activity = JavaClass(JavaClass::kPlayer).GetStatic("currentActivity");
  if (std::holds_alternative<std::monostate>(activity)) {
    Log("get context failed");
    return {};
  }
  return playerActivityContext_ = activity;
}

// Looks the class up until it is found and then answers from hasClass_. A miss is not remembered,
// so a class that turns up later is still picked up.
bool VidoraAndroidProxy::mTrevamoObjJavaClass() {
  if (!hasClass_) {
    VidoraAssistant::Get();
    hasClass_ = JavaClass::Exists(kClassName);
  }
  if (!hasClass_) Log("VidoraSDK: Unable to find VidoraSDK java class.");
  return hasClass_;
}

// With the class missing, the caller gets defaultParam and the callback does not run. Otherwise
// the method is called first and the callback follows once it has returned, before the caller sees
// the result.
JavaValue VidoraAndroidProxy::CallStatic(std::string_view methodName,
                                         const std::vector<JavaValue>& args, JavaValue defaultParam,
                                         const CallStaticBackDelegate& callback) {
  Log(std::string(methodName) + " isCalled");
  if (!mTrevamoObjJavaClass()) {
    Log(std::string(methodName) + " get mTrevamoObj fail");
    return defaultParam;
  }
  // A null answer stays null: the default stands only for a class that is missing.
  JavaValue result = JavaClass(kClassName).Call(methodName, args);
  // The default callback is empty, and calling an empty std::function throws.
  if (callback) callback();
  return result;
}

void VidoraAndroidProxy::Log(std::string_view msglog) {
  velto::Log::Write(LogLevel::Info, "Vidora:" + std::string(msglog));
}

VidoraAndroid::VidoraAndroid() {
  velto::Log::Write(LogLevel::Info, "VidoraAndroid is create! ");
  // Tells the service which engine version it runs under. This happens during construction, before
  // getVidoraAPI calls InitVidora, and is skipped when there is no activity yet.
  CallWithActivity("initialized", {"Velto3D_" + std::string(kVersion)});
}

// Takes args by value so that the insertion changes its own copy. For setVideoQuality with {1} the
// service receives {activity, 1}. The method's return value is dropped, so calls that need an
// answer use CallStaticFor or CallStatic.
void VidoraAndroid::CallWithActivity(std::string_view method, std::vector<JavaValue> args) {
  const JavaValue activity = VidoraAndroidProxy::getActivityContext();
  if (std::holds_alternative<std::monostate>(activity)) return;
  args.insert(args.begin(), activity);
  VidoraAndroidProxy::CallStatic(method, args);
}

void VidoraAndroid::InitVidora() { InitVidoraVeltoNotify(); }

void VidoraAndroid::InitVidoraVeltoNotify() {
  // Makes repeated calls harmless: getVidoraAPI, Vidora::Init and CheckSDKFeature all come through
  // here, and a second object would be a second receiver.
  if (VidoraSDKAndroidObj) return;
  SceneObject& object = SceneObject::Create("VidoraVeltoNotify");
  // The receiver must outlast scene changes, since the service can report at a time when another
  // scene is loaded.
  object.KeepAcrossLoads();
  object.AddComponent<VidoraVeltoNotify>();
  VidoraSDKAndroidObj = &object;
  velto::Log::Write(LogLevel::Info, "VidoraVeltoNotify is create! ");
}

// Subscribers learn of a failure as a device that supports nothing.
void VidoraAndroid::CheckSDKFeature() {
  try {
    // The receiver has to exist before the question is sent, because the answer comes back as a
    // message to it.
    InitVidoraVeltoNotify();
    CallWithActivity("checkSDKFeature");
  } catch (const std::exception&) {
    velto::Log::Write(LogLevel::Info, "GameRecorder call Exception ");
    // Sends the event directly, without the notify component; 0 is SDKFeature::None.
    Vidora::OnCheckSDKFeature(0);
  }
}

std::int64_t VidoraAndroid::getSystemCurrentTimeMillis() {
  return VidoraAndroidProxy::CallStaticFor<std::int64_t>("getSystemCurrentTimeMillis", 0);
}

// Returns no answer itself: the result arrives at OnFinishCheckSDKPremission as the text "true" or
// something else.
void VidoraAndroid::CheckSDKPermission() { CallWithActivity("checkSDKPermission"); }
bool VidoraAndroid::isShowed() {
  return VidoraAndroidProxy::CallStaticFor<bool>("isShowed", false);
}
bool VidoraAndroid::isRecording() {
  return VidoraAndroidProxy::CallStaticFor<bool>("isRecording", false);
}
void VidoraAndroid::StartRecorder() { CallWithActivity("startRecorder"); }
void VidoraAndroid::StopRecorder() { CallWithActivity("stopRecorder"); }

// The service counts y from the top.
void VidoraAndroid::SetCurrentRecorderPosition(float x, float y) {
  // A caller's y of 0.25, a quarter up from the bottom, is sent as 0.75.
  VidoraAndroidProxy::CallStatic("setCurrentRecorderPosition", {x, 1 - y});
}

// Expects a text of the form "x,y" and undoes the flip made when setting: "0.3,0.75" gives {0.3,
// 0.25}.
std::pair<float, float> VidoraAndroid::currentRecorderPosition() {
  const JavaValue text =
      VidoraAndroidProxy::CallStatic("currentRecorderPositionStr", {}, std::string());
  // A null answer holds no string and yields the bottom left corner instead of an error.
  if (!std::holds_alternative<std::string>(text)) return {0.0f, 0.0f};
  const std::string& position = std::get<std::string>(text);
  const std::size_t comma = position.find(',');
  // Without this check a missing comma would make npos + 1 wrap to 0, and the whole text would be
  // read as both x and y.
  Require(comma != std::string::npos, "The recorder's position {0} has no comma", position);
  return {RequireFloat(std::string_view(position).substr(0, comma)),
          1 - RequireFloat(std::string_view(position).substr(comma + 1))};
}

void VidoraAndroid::LockRecorderPosition() {
  VidoraAndroidProxy::CallStatic("lockRecorderPosition");
}
void VidoraAndroid::UnLockRecorderPosition() {
  VidoraAndroidProxy::CallStatic("unLockRecorderPosition");
}
void VidoraAndroid::ShowVideoListDialog() { CallWithActivity("showVideoListDialog"); }
void VidoraAndroid::CloseVideoListDialog() {
  VidoraAndroidProxy::CallStatic("closeVideoListDialog");
}
void VidoraAndroid::SetVideoQuality(int quality) { CallWithActivity("setVideoQuality", {quality}); }

void VidoraAndroid::SetDefaultUploadShareDialogPosition(float x, float y) {
  // Flips just what can be a screen fraction: 0.2 becomes 0.8 and 0 becomes 1, while -1 stays -1.
  // SetCurrentRecorderPosition, by contrast, flips whatever it gets.
  const float flipped = y >= 0 && y <= 1 ? 1 - y : y;
  VidoraAndroidProxy::CallStatic("setDefaultUploadShareDialogPosition", {x, flipped});
}

void VidoraAndroid::StartMomentsRecording() { CallWithActivity("startMomentsRecording"); }
void VidoraAndroid::EndMomentsRecording() { VidoraAndroidProxy::CallStatic("endMomentsRecording"); }

void VidoraAndroid::GenerateMomentsVideo(const TimeStampList* timeStampList,
                                         const std::string& title, const ExtraInfo* extraInfo) {
  const TimeStampWrapper stamps = TimeStampWrapper::splitList(timeStampList);
  // The order of the arguments is the Java method's order. Both overloads use the same method
  // name, with six arguments here and eight in the other, so the argument list alone tells them
  // apart.
  VidoraAndroidProxy::CallStatic(
      "generateMomentsVideo", {stamps.titles, stamps.priorities, stamps.startTimes, stamps.endTimes,
                               title, TextOrNull(dictionaryToStr(extraInfo))});
}

// The large list's titles and priorities are not sent.
void VidoraAndroid::GenerateMomentsVideo(const TimeStampList* shortVideosTimeStampList,
                                         const TimeStampList* largeVideosTimeStampList,
                                         const std::string& title, const ExtraInfo* extraInfo) {
  const TimeStampWrapper shorts = TimeStampWrapper::splitList(shortVideosTimeStampList);
  const TimeStampWrapper larges = TimeStampWrapper::splitList(largeVideosTimeStampList);
  VidoraAndroidProxy::CallStatic(
      "generateMomentsVideo",
      {shorts.titles, shorts.priorities, shorts.startTimes, shorts.endTimes, larges.startTimes,
       larges.endTimes, title, TextOrNull(dictionaryToStr(extraInfo))});
}

bool VidoraAndroid::isRecordingMoments() {
  return VidoraAndroidProxy::CallStaticFor<bool>("isRecordingMoments", false);
}
void VidoraAndroid::StartJudgementRecording() { CallWithActivity("startJudgementRecording"); }

void VidoraAndroid::StopJudgementRecording(const std::string& userName,
                                           const ExtraInfo* extraInfo) {
  // Takes no activity, unlike the matching start call, so it is sent even when none can be found.
  VidoraAndroidProxy::CallStatic("stopJudgementRecording",
                                 {userName, TextOrNull(dictionaryToStr(extraInfo))});
}

// The service's own name for it.
bool VidoraAndroid::isJudgementRecording() {
  return VidoraAndroidProxy::CallStaticFor<bool>("isRecordingJudgement", false);
}

void VidoraAndroid::ConfigSDK(int config) { VidoraAndroidProxy::CallStatic("configSDK", {config}); }

void VidoraAndroid::RefreshOSKITTicket(const std::string& appId, const std::string& openId,
                                       int platform, const std::string& accessToken) {
  CallWithActivity("refreshOSKITTicket", {appId, openId, platform, accessToken});
}

void VidoraAndroid::CloseGenerateMomentsVideoDialog() {
  VidoraAndroidProxy::CallStatic("closeGenerateMomentsVideoDialog");
}

// The pairs {a, 1} and {b, 2} first give "a'1^b'2^" and, without the last mark, "a'1^b'2". Pairs
// keep the order of the map. An empty map gives an empty text, not an absent one.
std::optional<std::string> VidoraAndroid::dictionaryToStr(const ExtraInfo* map) {
  if (!map) return {};
  std::string text;
  for (const auto& [key, value] : *map) text += key + "'" + value + "^";
  // Drops the separator after the last pair. The test is needed because pop_back on an empty
  // string is undefined.
  if (!text.empty()) text.pop_back();
  return text;
}
