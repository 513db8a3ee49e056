#pragma once

#include "velto/device/JavaClass.h"

// Stands in for the developer's own Android utility class.
class NativeExtension {
 public:
  static constexpr std::string_view kName = "com.brisvale.orvi.NativeExtension";

  // The class of that name; this stand-in unless the program has defined another.
  static velto::JavaClass Get();
};
