#include "platform/PhoneUtility.h"

#include <atomic>
#include <memory>

#include "scripting/core/Coroutines.h"
#include "standins/FixAndroidOCrash.h"
#include "standins/NativeExtension.h"
#include "velto/scene/Application.h"

using namespace velto;

namespace {

using Text = PhoneUtility::Text;
using Action = PhoneUtility::Action;

enum class Answer { None, Yes, No };
using SharedAnswer = std::shared_ptr<std::atomic<Answer>>;

bool IsAndroid() { return Application::GetPlatform() == RuntimePlatform::Android; }

JavaValue ToJava(const Text& text) { return text ? JavaValue(*text) : JavaValue(); }

Text AskForId(std::string_view method, const std::vector<JavaValue>& arguments) {
  if (!IsAndroid()) return "editor";
  const JavaValue id = NativeExtension::Get().Call(method, arguments);
  if (std::holds_alternative<std::monostate>(id)) return std::nullopt;
  return JavaArguments::As<std::string>(id);
}

// The Android side may answer on any thread, where Lua is refused.
Task ActOnAnswer(SharedAnswer answer, Action yes, Action no) {
  while (*answer == Answer::None) co_await NextFrame();
  (*answer == Answer::Yes ? yes : no)();
}

}  // namespace

void PhoneUtility::Describe(Class<PhoneUtility>& c) {
  c.Doc("Small services of the device. Off Android each gives a fixed value or does nothing.")
      .StaticMethod("DeviceUDID", [] { return DeviceUDID(); })
      .StaticMethod("DeviceUDID(channel)",
                    [](Text channel) { return AskForId("DeviceUDID", {ToJava(channel)}); })
      .StaticMethod("MUID", &MUID)
      .StaticMethod("CopyToSystem(text)", &CopyToSystem)
      .StaticMethod("AlertDialog(title, message, yesname, noname, yes, no)", &AlertDialog)
      .StaticMethod("FixAndroidOCrash(showLog)", &FixAndroidOCrash)
      .StaticMethod("NSLog(text)", &NSLog)
      .StaticMethod("GoComment", &GoComment)
      .StaticMethod("ThreeDSystemSound", &ThreeDSystemSound)
      .StaticMethod("IsVersionNewerThanTen", &IsVersionNewerThanTen)
      .StaticMethod("IsARKitWorldTrackingSessionSupported", &IsARKitWorldTrackingSessionSupported)
      .StaticMethod("IsARKitSessionSupported", &IsARKitSessionSupported);
}

std::string PhoneUtility::DeviceUDID(std::string channel) {
  return AskForId("DeviceUDID", {std::move(channel)}).value_or("");
}

Text PhoneUtility::MUID() { return AskForId("IMEI", {}); }

void PhoneUtility::CopyToSystem(Text text) {
  if (IsAndroid()) NativeExtension::Get().Call("CopyToSystem", {ToJava(text)});
}

void PhoneUtility::AlertDialog(Text title, Text message, Text yesname, Text noname, Action yes,
                               Action no) {
  if (!IsAndroid()) return;
  const auto answer = std::make_shared<std::atomic<Answer>>(Answer::None);
  const JavaRunnable sayYes = [answer] { *answer = Answer::Yes; };
  const JavaRunnable sayNo = [answer] { *answer = Answer::No; };
  NativeExtension::Get().Call("AlertDialog", {ToJava(title), ToJava(message), ToJava(yesname),
                                              ToJava(noname), sayYes, sayNo});
  Coroutines::Run(ActOnAnswer(answer, yes, no));
}

bool PhoneUtility::FixAndroidOCrash(bool showLog) {
  return IsAndroid() && ::FixAndroidOCrash::Get().CallFor<bool>("TryFix", {showLog});
}
