#include "platform/telemetry/PrismApmAgent.h"

#include "standins/KestroAgent.h"
#include "velto/core/Log.h"
#include "velto/device/SystemInfo.h"
#include "velto/scene/SceneObject.h"
#include "velto/scene/Task.h"

using namespace velto;

namespace {

std::string OrNA(std::string text) { return text.empty() ? "NA" : text; }

}  // namespace

JavaObject PrismApmAgent::KestroBridge() {
  static JavaObject bridge = KestroAgent::Get().New();
  return bridge;
}

void PrismApmAgent::Call(std::string_view method, const std::vector<JavaValue>& arguments,
                         std::string_view failurePrefix) {
  try {
    KestroBridge();
    KestroAgent::Get().Call(method, arguments);
  } catch (const std::exception& failure) {
    KestroLogError(std::string(failurePrefix) + failure.what());
  }
}

int PrismApmAgent::InitContext(std::string_view appId) {
  if (appId.empty()) return -1;
  if (frameProcessor_) {
    KestroLogError("_initContext function cannot be invoked more than once");
    return -1;
  }
  KestroLogMsg("current version is: " + std::string(sKestroVersion));
  try {
    KestroBridge();
    const int flag = KestroAgent::Get().CallFor<int>(
        "kestroInitForVelto",
        {std::string(appId), OrNA(SystemInfo::GetGraphicsDeviceVendor()),
         OrNA(SystemInfo::GetGraphicsDeviceName()), OrNA(SystemInfo::GetGraphicsDeviceVersion())});
    KestroLogMsg("end metrano init flag : " + std::to_string(flag));
  } catch (const std::exception& failure) {
    KestroLogError(std::string("invoke initContext failed : ") + failure.what());
  }
  // Only with the context, or every frame would be reported once per call. Kept across loads from
  // the start, as a scene load in this frame would otherwise take it before its first frame.
  SceneObject& object =
      SceneObject::Create(std::string(Metrano::MetranoFrameProcessor::kObjectName));
  object.KeepAcrossLoads();
  frameProcessor_ = &object.AddComponent<Metrano::MetranoFrameProcessor>();
  return 0;
}

void PrismApmAgent::SetUserId(std::string_view userId) {
  if (!userId.empty()) Call("setUserId", {std::string(userId)}, "invoke setUserId failed : ");
}

void PrismApmAgent::MarkLoadlevel(std::string_view scene_name, int quality) {
  Call("markLevelLoad", {std::string(scene_name), quality}, "invoke markLevelLoad failed : ");
}

void PrismApmAgent::MarkLoadlevelCompleted() {
  Call("markLevelLoadCompleted", {}, "invoke markLevelLoadCompleted failed : ");
}

void PrismApmAgent::MarkLevelFin() { Call("markLevelFin", {}, "invoke markLevelFin failed : "); }

void PrismApmAgent::BeginTag(std::string_view tagName) {
  if (!tagName.empty()) Call("beginTag", {std::string(tagName)}, "invoke beginTag failed : ");
}

void PrismApmAgent::EndTag() { Call("endTag", {}, "invoke endTag failed : "); }

// The second value, a server address, is always 0.
void PrismApmAgent::UpdateNetLatency(int latency) {
  Call("postNTL", {latency, 0}, "invoke postNTL failed : ");
}

void PrismApmAgent::SetVersionIden(std::string_view version) {
  Call("setVersionIden", {std::string(version)}, "invoke SetVersionIden failed : ");
}

void PrismApmAgent::PostFrame() { Call("postFrame", {0.0f}, "invoke PostFrame failed : "); }

void PrismApmAgent::KestroLogMsg(std::string_view msg) {
  Log::Write(LogLevel::Info, Format("[{0}]:{1}", sLogTag, msg));
}

void PrismApmAgent::KestroLogError(std::string_view msg) {
  Log::Write(LogLevel::Error, Format("[{0}]:{1}", sLogTag, msg));
}

namespace Metrano {

void MetranoFrameProcessor::OnFirstFrame() {
  GetSceneObject().KeepAcrossLoads();
  StartTask(ReportFrames());
}

Task MetranoFrameProcessor::ReportFrames() {
  for (;;) {
    co_await EndOfFrame();
    PrismApmAgent::PostFrame();
  }
}

}  // namespace Metrano
