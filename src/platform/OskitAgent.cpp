#include "platform/OskitAgent.h"

#include "scripting/core/GLog.h"
#include "standins/CrashReport.h"
#include "standins/Telemetry.h"
#include "velto/scene/Application.h"
#include "velto/scene/SceneObject.h"

using namespace velto;

OskitAgent& OskitAgent::instance() {
  SceneObject* object = SceneObject::Find(kObjectName);
  if (!object) {
    object = &SceneObject::Create(kObjectName);
    object->KeepAcrossLoads();
  }
  return object->GetOrAddComponent<OskitAgent>();
}

void OskitAgent::Init() { Telemetry::Record("services started"); }

void OskitAgent::SetCrashFilter(std::string_view filter) {
  if (Application::GetPlatform() != RuntimePlatform::Android) return;
  CrashReport::Get().Call("setCrashRegularFilter", {std::string(filter)});
  GLog::Log("OskitAgent.SetCrashFilter: {0}", filter);
}

void OskitAgent::CloseCrashReporter() {
  if (Application::GetPlatform() != RuntimePlatform::Android) return;
  CrashReport::Get().Call("closeCrashReport");
}

bool OskitAgent::ReportEvent(std::string_view eventName) {
  GLog::Log("PharoxReportEvent:{0}", eventName);
  Telemetry::Record(std::string(eventName));
  return true;
}

void OskitAgent::GSetEvent(int tag, bool status, std::string_view msg, bool authorize,
                           bool finish) {
  Telemetry::Record(Format("stage {0} {1} {2} {3} {4}", tag, status, msg, authorize, finish));
}
