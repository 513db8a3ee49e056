#pragma once

#include <optional>
#include <string>

#include "velto/core/Callback.h"
#include "velto/scene/Component.h"

// The social sign-in agent that scripts may ask for. This build has no such service: its requests
// do nothing and its queries give fixed answers. Lives on a scene object that survives scene loads.
class FbAgent : public velto::ScriptBehaviour {
 public:
  using Text = std::optional<std::string>;

  static constexpr const char* kObjectName = "FBAgent";

  static void Describe(velto::Class<FbAgent>& c);

  // Looks the scene object up every time, and makes it with its component when there is none.
  static FbAgent& instance();

  velto::Callback<void(Text, Text)> FbLuaCallback;

  void Init() {}
  void Login() {}
  void LoginWithLoginInfo() {}
  void LogOut() {}
  // The callback is never called.
  void APIGet(const Text& /*url*/, velto::Callback<void(Text)> /*callback*/) {}
  // To FbLuaCallback when it is set; nothing is kept.
  void CallLuaFunc(const Text& funcName, const Text& paramStr);
  bool IsInitComplete() const { return true; }
  bool IsLoggedIn() const { return false; }
};
