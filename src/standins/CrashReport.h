#pragma once

#include "velto/device/JavaClass.h"

// Stands in for the crash reporter's Android class: what it is told goes to the journal
// "crashreport".
class CrashReport {
 public:
  static constexpr std::string_view kName = "com.corvane.gritto.oskit.crashreport.CrashReport";

  // The class of that name; this stand-in unless the program has defined another.
  static velto::JavaClass Get();
};
