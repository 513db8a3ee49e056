#pragma once

#include <string_view>

#include "velto/scene/Component.h"

// The framework's door to the publisher's services, on a scene object that survives scene loads.
class OskitAgent : public velto::ScriptBehaviour {
 public:
  static constexpr const char* kObjectName = "OSKITAgent";

  // Made at the first use.
  static OskitAgent& instance();

  // Starts the publisher's services.
  void Init();

  // Both reach the crash reporter on Android only.
  static void SetCrashFilter(std::string_view filter);
  static void CloseCrashReporter();

  // A milestone of the launch, by its code.
  bool ReportEvent(std::string_view eventName);
  // How a stage of the launch has ended, for the network-quality service.
  void GSetEvent(int tag, bool status, std::string_view msg, bool authorize, bool finish);
};
