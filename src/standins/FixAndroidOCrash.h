#pragma once

#include "velto/device/JavaClass.h"

// Stands in for the Android class that works round a crash of some system versions. There is no
// such crash here, so it never has anything to fix.
class FixAndroidOCrash {
 public:
  static constexpr std::string_view kName = "com.brisvale.orvi.FixAndroidOCrash";

  // The class of that name; this stand-in unless the program has defined another.
  static velto::JavaClass Get() {
    if (!velto::JavaClass::Exists(kName)) {
      velto::JavaClass::Define(kName,
                               {{"TryFix", [](const velto::JavaArguments&) { return false; }}});
    }
    return velto::JavaClass(kName);
  }
};
