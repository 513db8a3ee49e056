#pragma once

#include "velto/device/JavaClass.h"

// Stands in for the platform library's Java logger, which the game only holds.
class OskitLogger {
 public:
  static constexpr std::string_view kName = "com.corvane.oskit.tools.Logger";

  static velto::JavaClass Get();
};
