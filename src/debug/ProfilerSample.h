#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "velto/core/Class.h"

// Brackets a section for a profiler. None is attached, so the pair measures nothing.
class ProfilerSample final : public velto::Shared {
 public:
  static void Describe(velto::Class<ProfilerSample>& c) {
    c.Doc("Brackets a section for a profiler. None is attached, so the pair measures nothing.")
        .Constructor<>()
        .StaticMethod("BeginSample(name)",
                      [](std::optional<std::string> name) { BeginSample(name.value_or("")); })
        .StaticMethod("EndSample", &EndSample);
  }

  static void BeginSample(std::string_view /*name*/) {}
  static void EndSample() {}
};
