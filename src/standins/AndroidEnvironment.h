#pragma once

#include "velto/device/JavaClass.h"

// Stands in for the Android system's storage class: its external storage directory is the folder
// "sdcard" of the data folder, made when its path is asked for.
class AndroidEnvironment {
 public:
  static constexpr std::string_view kName = "android.os.Environment";
  // What the directory is an instance of.
  static constexpr std::string_view kFileClass = "java.io.File";

  // The class of that name; this stand-in unless the program has defined another.
  static velto::JavaClass Get();
};
