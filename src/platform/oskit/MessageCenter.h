#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/oskit/FlatMembers.h"
#include "platform/oskit/ResultRecords.h"
#include "velto/scene/Component.h"

namespace Oskit {

// Brings the platform library's results to the main thread. The library's thread hands each text
// to MessageConsumer, which queues it (or answers a crash-extra request at once); every frame, the
// component turns one queued text into its result record and raises that kind's event.
class MessageCenter : public velto::ScriptBehaviour {
 public:
  static constexpr std::string_view kBridgeObjectName = "OSKITCallbackBridge";

  // The component, made with its persistent object at the first use.
  static MessageCenter& Instance();
  void Init();

  // The library's thread. Gives the answer: the crash extras' texts, else "". A text queued before
  // the component exists waits for it; one that came in an engine's run, or after it, never reaches
  // the next engine.
  static Text MessageConsumer(const Text& jsonStr);
  // The flat split that the library's thread uses: top-level members whose values hold no "," or
  // ":", the first of each key.
  static FlatMembers simpleParseJson(std::string_view json);

  // Raise the sign-in and wake-up events with the editor's canned results.
  static void NotifyLogin();
  static void NotifyWakeup();

  // How many texts wait.
  static std::size_t GetQueueLength();

  void OnEveryFrame() override;
  void OnDestroyed() override;

 private:
  static void Dispatch(const std::string& text);
};

}  // namespace Oskit
