#pragma once

#include <atomic>
#include <exception>
#include <string_view>

#include "velto/core/Log.h"

// The framework's way into the engine's log, for any thread. Formats are composite formats.
class GLog {
 public:
  // Gates Log alone. The root object switches it off.
  static inline std::atomic<bool> Enable = true;

  // Ordinary progress.
  template <class... Args>
  static void Log(std::string_view format, const Args&... args) {
    if (Enable.load(std::memory_order_relaxed)) velto::Log::Info(format, args...);
  }

  // Information that must always reach the log.
  template <class... Args>
  static void Info(std::string_view format, const Args&... args) {
    velto::Log::Info(format, args...);
  }

  template <class... Args>
  static void LogError(std::string_view format, const Args&... args) {
    velto::Log::Error(format, args...);
  }

  static void LogException(const std::exception& exception) { velto::Log::Exception(exception); }
};
