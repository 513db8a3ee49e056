#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/telemetry/FpsRecorder.h"
#include "velto/device/JavaClass.h"
#include "velto/scene/Component.h"

namespace com::corvane::fluxo {

class FluxoUtils {
 public:
  static inline bool isDebug = true;

  // Only while debugging: "FluxoTag " and the text.
  static void Logger(std::string_view text);
};

// The network-quality service: a measurement from Start to End, with its frame-rate summary.
class Fluxo {
 public:
  static constexpr std::string_view kPlatformClass = "com.corvane.fluxo.api.FluxoPlatform";
  static constexpr std::string_view kCallbackObjectName = "FluxoCallBackGameObejct";
  static constexpr float sFpsInterval = 0.2f;

  static void Init(std::string_view appid, bool debug, int env, int reportPlatform);
  static void SetUserName(int plat, std::string_view openid);
  static void Start(std::string_view zoneid, std::string_view tag, std::string_view roomip);
  // Sends the measurement's summary and ends it; without a summary, -1 everywhere.
  static void End();
  static void SetEvent(int tag, bool status, std::string_view msg, bool authorize, bool finish);

  // The start answer's configuration: a new recorder replaces the old one.
  static void StartFps(int cusTs, int lTs1, int lTs2, int lTs3, int dotFreq);

  static FpsRecorder* GetRecorder() { return sFpsRecorder.get(); }

 private:
  static void CallJava(std::string_view method, const std::vector<velto::JavaValue>& arguments);

  static inline bool hasClass_ = false;
  static inline std::unique_ptr<FpsRecorder> sFpsRecorder;
  static inline velto::Handle<velto::SceneObject> sCallbackObject;
};

// Where the service's Java side answers, by method name.
class FluxoCallBackComponent : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<FluxoCallBackComponent>& c);

  // "status|message|custom drop|threshold 1|threshold 2|threshold 3|dot period in ms".
  void FluxoStartCallback(const std::optional<std::string>& text);
  void FluxoQualityCallback(const std::optional<std::string>& text);
};

}  // namespace com::corvane::fluxo
