#pragma once

// Boots the platform services.
class SdkManager {
 public:
  static SdkManager& Instance();

  void Init();
};
