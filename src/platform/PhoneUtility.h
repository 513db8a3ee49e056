#pragma once

#include <optional>
#include <string>

#include "velto/core/Callback.h"

// Small services of the device. Off Android each gives a fixed value or does nothing.
class PhoneUtility {
 public:
  using Text = std::optional<std::string>;  // a missing one is the Android side's null
  using Action = velto::Callback<void()>;

  static void Describe(velto::Class<PhoneUtility>& c);

  // Both are "editor" off Android.
  static std::string DeviceUDID(std::string channel = "orvi");
  static Text MUID();

  static void CopyToSystem(Text text);
  // The chosen action runs on the main thread.
  static void AlertDialog(Text title, Text message, Text yesname, Text noname, Action yes,
                          Action no);
  static bool FixAndroidOCrash(bool showLog);

  // These belong to the other mobile platform.
  static void NSLog(Text /*text*/) {}
  static void GoComment() {}
  static void ThreeDSystemSound() {}
  static bool IsVersionNewerThanTen() { return true; }
  static bool IsARKitWorldTrackingSessionSupported() { return false; }
  static bool IsARKitSessionSupported() { return false; }
};
