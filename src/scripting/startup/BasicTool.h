#pragma once

#include <string>
#include <string_view>

#include "velto/core/Callback.h"

// The scripts' facade over the application.
class BasicTool {
 public:
  static void Describe(velto::Class<BasicTool>& c);

  static std::string GetVersion();
  static int GetVersionCode();
  static std::string GetVersionIdentifier();

  // The one handler of the Escape key, which is a phone's back key.
  static void RegisterEscapeHandler(velto::Callback<void()> handler);
  static void HandleEscape();

  // Does nothing off Android and iPhone.
  static void KillApplication();
  // Moves the boot screen's bar, if there is one.
  static void BootProgress(float fraction, std::string_view info);
};
