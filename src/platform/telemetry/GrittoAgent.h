#pragma once

#include <atomic>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "velto/core/Format.h"
#include "velto/core/Log.h"
#include "velto/device/JavaClass.h"

// How severe a log line is, for crash reports.
enum class LogSeverity { Log, LogDebug, LogInfo, LogWarning, LogAssert, LogError, LogException };

// Turns the log's errors and exceptions, and exceptions that nothing caught, into crash reports
// for the publisher's crash service: a name, a reason and a stack text with script frames apart.
class GrittoAgent {
 public:
  static constexpr std::string_view GAME_AGENT_CLASS = "com.corvane.gritto.agent.GameAgent";
  static constexpr std::string_view kPluginVersion = "1.5.1";

  static void ConfigCrashReporter(int type, int logLevel);
  static void ConfigDebugMode(bool enable);
  static void ConfigAutoReportLogLevel(LogSeverity level);
  // Starts listening to the log and to unhandled exceptions, once.
  static void EnableExceptionHandler();
  static bool IsInitialized();

  template <class... Args>
  static void PrintLog(LogSeverity level, std::string_view format, const Args&... args) {
    if (!format.empty()) Record(level, velto::Format(format, args...));
  }
  template <class... Args>
  static void DebugLog(std::string_view tag, std::string_view format, const Args&... args) {
    if (debugMode_ && !format.empty()) PrintDebug(tag, velto::Format(format, args...));
  }

  // The main-thread log's lines, and a thrown object that nothing caught.
  static void OnLogLine(std::string_view condition, std::string_view stackTrace,
                        velto::LogLevel type);
  static void OnUncaughtException(std::exception_ptr thrown);

  // One frame of an exception's stack, for the stack text of an exception object.
  struct Frame {
    std::string declaringType;
    std::string method;
    std::vector<std::pair<std::string, std::string>> parameters;  // type and name
    std::string fileName;
    int line = 0;
  };
  static std::string FormatFrames(const std::vector<Frame>& frames);

  // A report as it goes to the service.
  struct Report {
    std::string name, reason, stackTrace;
  };
  // What a log line at this severity reports: its name, reason and the stack with script frames
  // split out, before the rewrite.
  static Report ReadLogLine(LogSeverity severity, std::string name, std::string message,
                            std::string stackTrace);
  // The stack text as sent: rewritten, or the current one, or "Empty".
  static std::string FinishStack(std::string stackTrace);
  // A stack text as the service wants it: one trimmed line each, points for colons, file
  // positions from the asset folder on.
  static std::string RewriteStack(std::string_view stackTrace);

 private:
  static void HandleException(LogSeverity severity, std::string name, std::string message,
                              std::string stackTrace, bool uncaught);
  static void ReportException(bool uncaught, const std::string& name, const std::string& reason,
                              std::string stackTrace);
  static void Record(LogSeverity level, const std::string& text);
  static void PrintDebug(std::string_view tag, const std::string& text);
  static void SendPackageNameOnce();
  // The service's class; the first use tells it the game's type.
  static velto::JavaClass GetAgent();
  static void CallJava(std::string_view method, const std::vector<velto::JavaValue>& arguments);

  static inline bool hasSetGameType_ = false;
  static inline int crashReporterType_ = 1;
  static inline std::string crashReporterPackage_ = "com.corvane.gritto";
  static inline bool configCrashReporterPackage_ = false;
  static inline bool isInitialized_ = false;
  static inline LogSeverity autoReportLogLevel_ = LogSeverity::LogError;
  static inline bool debugMode_ = false;
  static inline bool autoQuitApplicationAfterReport_ = false;
  // A report may come from the thread that failed while the main thread reports a log line.
  static inline std::atomic<bool> uncaughtAutoReportOnce_ = false;
};
