/*
 * Drives a measurement in a Java class by method name and adds the frame rates gathered meanwhile.
 * Init comes first, since it looks up the class, and until that succeeds CallJava drops each call
 * silently. Start creates the scene object that receives the answers; FluxoStartCallback parses
 * the configuration there and starts a recorder through StartFps, and End finishes that recorder
 * and sends its summary. The recorder stays readable after End, until StartFps replaces it.
 */
#include "platform/telemetry/Fluxo.h"

#include <vector>

#include "standins/FluxoPlatform.h"
#include "velto/core/Log.h"
#include "velto/core/Text.h"
#include "velto/device/SystemInfo.h"
#include "velto/scene/SceneObject.h"

using namespace velto;

namespace com::corvane::fluxo {
namespace {

// Status, message and five numbers; the indexes 0 to 6 in FluxoStartCallback rely on this count.
constexpr std::size_t kStartFields = 7;

}  // namespace

void FluxoUtils::Logger(std::string_view text) {
  if (isDebug) Log::Write(LogLevel::Info, "FluxoTag " + std::string(text));
}

// Our Java bridge leaves no exception pending, so there is nothing to clear before a call.
void Fluxo::CallJava(std::string_view method, const std::vector<JavaValue>& arguments) {
  if (!hasClass_) return;
  FluxoPlatform::Get().Call(method, arguments);
}

void Fluxo::Init(std::string_view appid, bool debug, int env, int reportPlatform) {
  FluxoUtils::isDebug = debug;
  FluxoPlatform::Get();
  hasClass_ = JavaClass::Exists(kPlatformClass);
  const JavaValue activity = JavaClass(JavaClass::kPlayer).GetStatic("currentActivity");
  if (!hasClass_ || std::holds_alternative<std::monostate>(activity)) return;
  CallJava("FluxoInit", {activity, std::string(appid), debug, env, reportPlatform});
}

void Fluxo::SetUserName(int plat, std::string_view openid) {
  CallJava("FluxoSetUserName", {plat, std::string(openid)});
}

void Fluxo::Start(std::string_view zoneid, std::string_view tag, std::string_view roomip) {
  // Must exist before FluxoStart goes out, as the answer is delivered to it. It is kept across
  // scene loads, so a late answer still finds it.
  if (!sCallbackObject) {
    SceneObject& object = SceneObject::Create(std::string(kCallbackObjectName));
    object.AddComponent<FluxoCallBackComponent>();
    object.KeepAcrossLoads();
    sCallbackObject = &object;
  }
  CallJava("FluxoStart", {std::string(zoneid), std::string(tag), std::string(roomip)});
}

void Fluxo::End() {
  std::optional<FpsInfo> info;
  if (sFpsRecorder) {
    sFpsRecorder->Finish();
    // Empty if the recorder never got a sample, which leads to the same -1 summary as having no
    // recorder.
    info = sFpsRecorder->GetLastInfo();
  }
  CallJava("FluxoSaveGpuInfo", {SystemInfo::GetGraphicsDeviceName()});
  if (info) {
    // Arguments go by position, and not in FpsInfo's order: cusTimes comes before the three
    // threshold counts.
    CallJava("FluxoSaveFps", {info->avg, info->max, info->min, info->totalTimes, info->heavyTimes,
                              info->lightTimes, info->cusTimes, info->lightTimes1,
                              info->lightTimes2, info->lightTimes3, info->fpsdots});
  } else {
    constexpr int kNone = -1;
    CallJava("FluxoSaveFps", {-1.0f, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,
                              std::string("-1")});
  }
  CallJava("FluxoEnd", {});
}

void Fluxo::SetEvent(int tag, bool status, std::string_view msg, bool authorize, bool finish) {
  CallJava("FluxoSetEvent", {tag, status, std::string(msg), authorize, finish});
}

void Fluxo::StartFps(int cusTs, int lTs1, int lTs2, int lTs3, int dotFreq) {
  if (sFpsRecorder) sFpsRecorder->Clear();
  sFpsRecorder = std::make_unique<FpsRecorder>(sFpsInterval, cusTs, lTs1, lTs2, lTs3, dotFreq);
  sFpsRecorder->Start();
}

void FluxoCallBackComponent::Describe(Class<FluxoCallBackComponent>& c) {
  c.Base<ScriptBehaviour>()
      .Message("FluxoStartCallback(text)", &FluxoCallBackComponent::FluxoStartCallback)
      .Message("FluxoQualityCallback(text)", &FluxoCallBackComponent::FluxoQualityCallback);
}

void FluxoCallBackComponent::FluxoStartCallback(const std::optional<std::string>& text) {
  const std::string config = text.value_or("");
  FluxoUtils::Logger("config: " + config);
  const std::vector<std::string> fields = Split(config, '|');
  if (fields.size() != kStartFields) return;
  const std::optional<int> status = ParseInt(fields[0]);
  std::vector<int> values;
  if (status) {
    // Stops at the first field that is no number, leaving values short, so the size check below
    // rejects the whole configuration.
    for (std::size_t field : {2, 3, 4, 5, 6}) {
      const std::optional<int> value = ParseInt(fields[field]);
      if (!value) break;
      values.push_back(*value);
    }
  }
  // Tested before the size check, so the message is logged even if the numbers behind it are
  // unreadable.
  if (status && *status != 0) return Log::Write(LogLevel::Info, fields[1]);
  if (!status || values.size() != kStartFields - 2) return;
  const int customDrop = values[0], dotPeriod = values[4];
  if (customDrop >= 1 && dotPeriod >= 1) {
    // The drop arrives positive but the recorder compares signed changes, hence the minus:
    // "0|ok|8|20|30|40|5000" gives StartFps(-8, 20, 30, 40, 5000), and a fall from 60 to 52 counts
    // as a custom drop.
    Fluxo::StartFps(-customDrop, values[1], values[2], values[3], dotPeriod);
  }
}

void FluxoCallBackComponent::FluxoQualityCallback(const std::optional<std::string>& text) {
  FluxoUtils::Logger("qualityString: " + text.value_or(""));
}

}  // namespace com::corvane::fluxo
