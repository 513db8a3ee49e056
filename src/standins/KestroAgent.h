#pragma once

#include "velto/device/JavaClass.h"

// Stands in for the performance monitor's Android class, journal "kestro". Frame reports are only
// counted: each mark and tag line carries "frames", the count since the line before.
class KestroAgent {
 public:
  static constexpr std::string_view kName = "com.corvane.kestro.bridge.KestroAgent";

  static velto::JavaClass Get();
};
