#pragma once

#include "velto/device/JavaClass.h"

// Stands in for the application's own activity: the sign-in and push-token requests that the
// platform component makes of it, beside the application context that the engine's activity gives.
// Every call stands in the journal "activity". The push token is kept in the data folder, and the
// answer comes in a later frame by message send to the root object.
class PlayerActivity {
 public:
  static constexpr std::string_view kReceiver = "Darozoro";
  static constexpr std::string_view kTokenFile = "standins/zumi-token";

  // The running activity's class, with these methods.
  static velto::JavaClass Get();
};
