#pragma once

#include <string>

#include "velto/core/Shared.h"

// How the root object boots the platform services, and how the scripts hand the signed-in player
// to voice chat. Every instance reaches the same services.
class SdkManager final : public velto::Shared {
 public:
  static void Describe(velto::Class<SdkManager>& c);

  // Never empty.
  static SdkManager& Instance();

  // Makes the facade's object if need be and boots the services.
  void Init();
  // Only the open id signs in; the others are passed along unused.
  static void DoLogin(const std::string& userName, const std::string& pid,
                      const std::string& open_id);
  static void DoShowUserCenter() {}
};
