#pragma once

#include <string>

// Small services of the device.
class PhoneUtility {
 public:
  // "editor" on every platform but Android.
  static std::string DeviceUDID(std::string channel = "orvi");
};
