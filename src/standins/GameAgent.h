#pragma once

#include "velto/device/JavaClass.h"

// Stands in for the crash service's Android class: what it is told goes to the journal "gritto".
class GameAgent {
 public:
  static constexpr std::string_view kName = "com.corvane.gritto.agent.GameAgent";

  static velto::JavaClass Get();
};
