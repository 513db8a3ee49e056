#pragma once

#include <optional>
#include <string>

#include "velto/core/Class.h"

namespace velto {

// Facts about the machine that the game runs on.
class SystemInfo {
 public:
  static void Describe(Class<SystemInfo>& c);

  static std::string GetDeviceModel();
  static std::string GetDeviceName();
  // 32 hexadecimal digits that stay the same on one machine and tell nothing else about it.
  static std::string GetDeviceUniqueIdentifier();
  static std::string GetOperatingSystem();
  // The user's language as the locale names it, such as "zh_CN"; "en" when it names none.
  static std::string GetSystemLanguage();

  static std::string GetProcessorType();
  static int GetProcessorCount();
  // In megabytes.
  static int GetSystemMemorySize();
  // 0 to 1; -1 without a battery.
  static float GetBatteryLevel();

  // These make the drawing context; they are empty, or 0, when there can be none.
  static std::string GetGraphicsDeviceName();
  static std::string GetGraphicsDeviceVendor();
  static std::string GetGraphicsDeviceVersion();
  static int GetMaxTextureSize();

  static bool SupportsGyroscope() { return false; }
  // True wherever there can be a drawing context.
  static bool SupportsImageEffects();
  static bool SupportsRenderTextures();
  // `format` is a RenderTextureFormat's number.
  static bool SupportsRenderTextureFormat(int format);

  // For tests: what the answers above, and the memory size, are to be; nullopt is the truth.
  struct Overrides {
    std::optional<bool> supportsDrawing;
    std::optional<int> systemMemorySize;
  };
  static void SetOverrides(Overrides overrides);
};

}  // namespace velto
