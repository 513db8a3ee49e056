#include "standins/PlayerActivity.h"

#include <random>

#include "standins/HexIds.h"
#include "standins/Journals.h"
#include "velto/core/Files.h"
#include "velto/core/Format.h"
#include "velto/core/Log.h"
#include "velto/device/PlatformMessages.h"
#include "velto/scene/Application.h"

using namespace velto;

namespace {

constexpr std::string_view kJournal = "activity";
constexpr std::size_t kTokenLength = 64;
constexpr std::string_view kMark = "standsIn";

// The same for as long as the data folder keeps it. A damaged file gets a new token; one that
// cannot be kept still answers, as a push service would.
std::string PushToken() {
  const std::string path =
      JoinPath(Application::GetPersistentDataPath(), PlayerActivity::kTokenFile);
  std::string token = ReadTextFile(path).value_or("");
  if (IsHexId(token, kTokenLength)) return token;
  std::random_device random;
  token.clear();
  while (token.size() < kTokenLength) token += Format("{0:x8}", random());
  try {
    MakeFolders(ParentFolder(path));
    WriteFileAtomically(path, token);
  } catch (const FileError& failure) {
    Log::Warning("The push token is not kept: {0}", failure.what());
  }
  return token;
}

JavaClass::Method Answering(std::string_view method, std::string_view receiver,
                            std::string (*answer)()) {
  return Journals::Noting(kJournal, method, [receiver, answer](const JavaArguments&) {
    PlatformMessages::Post(PlayerActivity::kReceiver, receiver, answer());
    return JavaValue();
  });
}

std::string SignInAnswer() { return R"({"flag":0,"desc":""})"; }

}  // namespace

JavaClass PlayerActivity::Get() {
  const JavaClass activity(JavaClass::kActivity);
  // A class defined anew loses its methods, not its fields: the mark says whose they are.
  if (!std::holds_alternative<bool>(activity.GetStatic(kMark))) {
    JavaClass::Define(JavaClass::kActivity,
                      {{"getApplicationContext",
                        [](const JavaArguments&) -> JavaValue {
                          return JavaObject{"android.app.Application", 1};
                        }},
                       {"KJlogin", Answering("KJlogin", "KJCallBack", SignInAnswer)},
                       {"Talkologin", Answering("Talkologin", "TalkoCallBack", SignInAnswer)},
                       {"AskZumiToken", Answering("AskZumiToken", "ZumiCallBack", PushToken)},
                       {"RegZumiNotify", Journals::Noting(kJournal, "RegZumiNotify")}});
    activity.SetStatic(kMark, true);
  }
  return activity;
}
