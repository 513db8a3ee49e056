#pragma once

#include <string_view>

#include "velto/core/Handle.h"
#include "velto/device/JavaClass.h"
#include "velto/scene/Component.h"

namespace Metrano {
class MetranoFrameProcessor;
}

// The engine side of the publisher's performance monitor: its context, the user, level-load marks,
// named tags, the network latency and the end of every frame, each as one Java call whose failure
// is logged and goes no further.
class PrismApmAgent {
 public:
  static constexpr std::string_view sKestroVersion = "3.9.6";
  static constexpr std::string_view sLogTag = "perfmon";
  static constexpr std::string_view CLASS_VELTOAGENT = "com.corvane.kestro.bridge.KestroAgent";
  static constexpr int TBD_QUALITY = 0, LOW_QUALITY = 2, MEDIUM_QUALITY = 4, HIGH_QUALITY = 8,
                       SUPER_HIGH_QUALITY = 16;

  // 0, or -1 for an empty id or a context that exists already. The context lasts as long as its
  // frame processor, so an engine that starts after another one ended begins without one.
  static int InitContext(std::string_view appId);
  static void SetUserId(std::string_view userId);
  static void MarkLoadlevel(std::string_view scene_name, int quality);
  static void MarkLoadlevelCompleted();
  static void MarkLevelFin();
  static void BeginTag(std::string_view tagName);
  static void EndTag();
  static void UpdateNetLatency(int latency);
  static void SetVersionIden(std::string_view version);
  static void PostFrame();

  static void KestroLogMsg(std::string_view msg);
  static void KestroLogError(std::string_view msg);

 private:
  static velto::JavaObject KestroBridge();
  static void Call(std::string_view method, const std::vector<velto::JavaValue>& arguments,
                   std::string_view failurePrefix);

  static inline velto::Handle<Metrano::MetranoFrameProcessor> frameProcessor_;
};

namespace Metrano {

// Reports the end of every frame to the performance monitor, from its first frame on.
class MetranoFrameProcessor : public velto::ScriptBehaviour {
 public:
  static constexpr std::string_view kObjectName = "MetranoGameObject";

  void OnFirstFrame() override;

 private:
  velto::Task ReportFrames();
};

}  // namespace Metrano
