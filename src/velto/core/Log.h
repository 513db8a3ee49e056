// The engine's log. Any thread may write to it; entries go to standard error and to the listeners.
#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include "velto/core/Format.h"

namespace velto {

enum class LogLevel { Info, Warning, Error, Exception };

class Log {
 public:
  template <class... Args>
  static void Info(std::string_view format, const Args&... args) {
    Write(LogLevel::Info, Format(format, args...));
  }

  template <class... Args>
  static void Warning(std::string_view format, const Args&... args) {
    Write(LogLevel::Warning, Format(format, args...));
  }

  template <class... Args>
  static void Error(std::string_view format, const Args&... args) {
    Write(LogLevel::Error, Format(format, args...));
  }

  static void Exception(const std::exception& exception);

  // Writes the text as it stands, so this is the one for text from outside. The stack text
  // follows it on standard error.
  static void Write(LogLevel level, std::string_view text, std::string_view stack = {});
  // The same, with the current stack text for the listeners only: standard error shows the text.
  static void WriteWithCurrentStack(LogLevel level, std::string_view text);

  // The running script call's traceback, else empty. Any thread; others than the main one get "".
  static std::string GetCurrentStack();
  // Who knows the current stack: the script machine. It is asked on the main thread only.
  static void SetStackSource(std::string (*source)());

  // The thread whose lines main-thread listeners hear: the one that runs the engine.
  static void SetMainThread();
  static bool IsMainThread();
};

// Hears every entry for as long as it lives, on the thread that wrote it and one entry at a time.
// What a listener itself logs reaches standard error only. A listener may destroy any listener,
// itself included, but must not wait for another thread that logs.
class LogListener {
 public:
  using Function =
      std::function<void(std::string_view text, std::string_view stack, LogLevel level)>;
  enum class Heard { EveryThread, MainThread };

  explicit LogListener(Function function, Heard heard = Heard::EveryThread);
  // Waits for a call that is running on another thread.
  ~LogListener();

  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;
};

// Runs `function` and logs an exception that escapes it. Returns whether none did.
template <class F>
bool Guarded(F&& function) {
  try {
    function();
    return true;
  } catch (const std::exception& exception) {
    Log::Exception(exception);
    return false;
  }
}

}  // namespace velto
