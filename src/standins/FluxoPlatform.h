#pragma once

#include "velto/device/JavaClass.h"

// Stands in for the network-quality service's Android class, journal "fluxo". A measurement's
// start is answered in a later frame with its frame-rate configuration, then a quality text.
class FluxoPlatform {
 public:
  static constexpr std::string_view kName = "com.corvane.fluxo.api.FluxoPlatform";
  static constexpr std::string_view kStartAnswer = "0|ok|5|20|25|30|2000";

  static velto::JavaClass Get();
};
