/*
 * Turns log lines and uncaught exceptions into crash reports and posts them to a Java agent class.
 * EnableExceptionHandler registers both listeners; log lines pass through HandleException, which
 * filters by severity and has ReadLogLine split the text, while uncaught exceptions go directly to
 * ReportException. There the stack text is finished, echoed to the agent's log and posted.
 * CallJava and SendPackageNameOnce swallow standard exceptions from the agent, so a failing
 * service does not disturb the game. A report that asks to quit silences both listeners.
 */
#include "platform/telemetry/GrittoAgent.h"

#include <cctype>
#include <cstdio>
#include <typeinfo>

#include "standins/GameAgent.h"
#include "velto/core/Text.h"
#include "velto/core/UnhandledException.h"
#include "velto/core/Version.h"

using namespace velto;

namespace {

// Indexed by the value of LogSeverity, so the order must follow the enum.
constexpr const char* kSeverityNames[] = {"Log",       "LogDebug", "LogInfo",     "LogWarning",
                                          "LogAssert", "LogError", "LogException"};
constexpr std::string_view kOwnLines = "[GrittoAgent] <Log>";
constexpr std::string_view kUnhandled = "Unhandled Exception:";
constexpr std::string_view kTraceback = "stack traceback:";
constexpr std::string_view kFrameSeparator = " at ";
constexpr int kGameCrash = 4;
constexpr int kGameType = 2;
constexpr int kOskitEdition = 2;

const char* NameOf(LogSeverity severity) { return kSeverityNames[static_cast<int>(severity)]; }

// The cast is needed because std::isspace is undefined for negative values, which a plain char may
// hold for bytes beyond ASCII.
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// "Name: rest": the first run of non-blanks up to its last colon, then the rest after blanks.
// Written by hand, as a pattern matcher would recurse once per character of a long line.
bool SplitAtName(std::string_view text, std::string_view& name, std::string_view& rest) {
  std::size_t run = 0;
  while (run < text.size() && !IsBlank(text[run])) ++run;
  // "A::B: text" gives "A::B" and "text", whereas "Some text: more" fails, as its first run has no
  // colon. Both results are views into text and stay untouched on failure.
  const std::size_t colon = text.substr(0, run).rfind(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  name = text.substr(0, colon);
  rest = TrimStart(text.substr(colon + 1));
  return true;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// Expects a trimmed line, as the prefixes are tested at its very start; "..ctor" may stand
// anywhere.
bool IsDropped(std::string_view line) {
  return line.starts_with("System.Collections.Generic.") || line.starts_with("ShimEnumerator") ||
         line.starts_with("Gritto") || line.find("..ctor") != std::string_view::npos;
}

// Managed frames after " at ", one per line.
std::string ManagedFrames(std::string_view frames) {
  std::string lines = Replace(frames, kFrameSeparator, "\n");
  lines = Replace(lines, "in <filename unknown>:0", "");
  lines = Replace(lines, "[0x00000]", "");
  return std::string(Trim(lines));
}

}  // namespace

void GrittoAgent::ConfigCrashReporter(int type, int) {
  crashReporterType_ = type;
  // Has an effect only until SendPackageNameOnce has succeeded, since the name is not sent again
  // after that.
  if (type == kOskitEdition) crashReporterPackage_ = "com.corvane.gritto.oskit";
}

void GrittoAgent::ConfigDebugMode(bool enable) {
  debugMode_ = enable;
  SendPackageNameOnce();
  CallJava("setLogEnable", {enable});
  DebugLog("GrittoAgent", "{0} the log message print to console", enable ? "Enable" : "Disable");
}

void GrittoAgent::ConfigAutoReportLogLevel(LogSeverity level) { autoReportLogLevel_ = level; }

void GrittoAgent::EnableExceptionHandler() {
  if (isInitialized_) {
    DebugLog("GrittoAgent", "GrittoAgent has already been initialized.");
    return;
  }
  DebugLog("GrittoAgent",
           "Only enable the exception handler, please make sure you has initialized the sdk in "
           "the native code in associated Android or iOS project.");
  Guarded([] {
    // Allocated once and never deleted, so the listener lasts as long as the process.
    static auto* listener = new LogListener(&OnLogLine, LogListener::Heard::MainThread);
    (void)listener;
    UnhandledException::Listen(&OnUncaughtException);
  });
  // Set after the registrations; until then both handlers return at once, and HandleException
  // refuses to report.
  isInitialized_ = true;
  DebugLog("GrittoAgent", "Register the log callback in Velto {0}", kVersion);
  SendPackageNameOnce();
  CallJava("setSdkConfig", {std::string("VeltoVersion"), std::string(kVersion)});
}

bool GrittoAgent::IsInitialized() { return isInitialized_; }

void GrittoAgent::OnLogLine(std::string_view condition, std::string_view stackTrace,
                            LogLevel type) {
  // Lines that carry the agent's own marker are skipped, so that its output cannot trigger further
  // reports.
  if (!isInitialized_ || condition.find(kOwnLines) != std::string_view::npos) return;
  if (uncaughtAutoReportOnce_) return;
  LogSeverity severity = LogSeverity::LogDebug;
  // Info becomes LogDebug, not LogInfo. With the default threshold of LogError, warnings and
  // information are filtered out later and only errors and exceptions are reported.
  switch (type) {
    case LogLevel::Error:
      severity = LogSeverity::LogError;
      break;
    case LogLevel::Warning:
      severity = LogSeverity::LogWarning;
      break;
    case LogLevel::Exception:
      severity = LogSeverity::LogException;
      break;
    case LogLevel::Info:
      severity = LogSeverity::LogDebug;
      break;
  }
  HandleException(severity, "", std::string(condition), std::string(stackTrace), true);
}

void GrittoAgent::OnUncaughtException(std::exception_ptr thrown) {
  if (!thrown || !isInitialized_ || uncaughtAutoReportOnce_) return;
  try {
    // An exception_ptr can only be examined by throwing it again; the last handler ends whatever
    // is not a std::exception without a report.
    std::rethrow_exception(thrown);
  } catch (const std::exception& exception) {
    // Only the base type itself: its kinds have handlers of their own.
    if (typeid(exception) != typeid(std::exception)) return;
    std::string reason = exception.what();
    if (!reason.empty()) reason += "\n***";
    // No frames give an empty text, which makes FinishStack take the current stack instead.
    ReportException(true, "std::exception", reason, FormatFrames({}));
  } catch (...) {
  }
}

void GrittoAgent::HandleException(LogSeverity severity, std::string name, std::string message,
                                  std::string stackTrace, bool uncaught) {
  if (!isInitialized_) return DebugLog("GrittoAgent", "It has not been initialized.");
  if (severity == LogSeverity::Log) return;
  // The enum runs from least to most severe, so a plain comparison works. The threshold binds only
  // uncaught reports.
  if (uncaught && severity < autoReportLogLevel_) {
    return DebugLog("GrittoAgent", "Not report exception for level {0}", NameOf(severity));
  }
  Report report = ReadLogLine(severity, std::move(name), std::move(message), std::move(stackTrace));
  ReportException(uncaught, report.name, report.reason, std::move(report.stackTrace));
}

GrittoAgent::Report GrittoAgent::ReadLogLine(LogSeverity severity, std::string name,
                                             std::string message, std::string stackTrace) {
  std::string type, reason;
  const std::string_view text = message;
  std::string_view errorName, detail;
  // "KeyException: no such id" gives the name "KeyException" and the reason "no such id". A line
  // that does not split this way leaves both empty for the fallbacks at the end.
  if (severity == LogSeverity::LogException && text.find("Exception") != std::string_view::npos &&
      SplitAtName(text, errorName, detail)) {
    type = Trim(errorName);
    reason = Trim(detail);
  }
  // "Unhandled Exception: System.KeyException: Bad id at Shop.Buy () at Shop.Open ()" gives the
  // type "KeyException", the reason "Bad id" and two more stack lines, "Shop.Buy ()" and
  // "Shop.Open ()".
  if (severity == LogSeverity::LogError && text.starts_with(kUnhandled) &&
      SplitAtName(TrimStart(text.substr(kUnhandled.size())), errorName, detail)) {
    const std::string_view namePart = Trim(errorName);
    const std::string_view details = Trim(detail);
    const std::size_t dot = namePart.rfind('.');
    // Only the part after the last point is kept, so the namespace is lost here, unlike for
    // LogException lines.
    type = dot != std::string_view::npos && dot >= 1 ? namePart.substr(dot + 1) : namePart;
    const std::size_t at = details.find(kFrameSeparator);
    if (at != std::string_view::npos && at >= 1) {
      reason = details.substr(0, at);
      stackTrace += "\n" + ManagedFrames(details.substr(at + 3));
    } else {
      reason = details;
    }
    const std::size_t traceback = details.find(kTraceback);
    // Script errors carry their own traceback. The text before it replaces the reason chosen
    // above, and the text after it joins the stack, with a new line before each " [".
    if (type == "LuaScriptException" && details.find(".lua") != std::string_view::npos &&
        traceback != std::string_view::npos && traceback >= 1) {
      reason = details.substr(0, traceback);
      const std::string frames =
          Replace(details.substr(traceback + kTraceback.size()), " [", " \n[");
      stackTrace += "\n" + std::string(Trim(frames));
    }
  }
  // The views above point into message, so it may be overwritten only here, after their last use.
  // With no reason found, the whole line serves as the reason.
  if (!reason.empty()) message = reason;
  // The fallback, such as "VeltoLogError", keeps the name from being empty, as ReportException
  // drops reports without one.
  if (name.empty()) name = type.empty() ? Format("Velto{0}", NameOf(severity)) : type;
  return {std::move(name), std::move(message), std::move(stackTrace)};
}

// A method with one parameter gives "Shop.Buy (Int32 id)(at /Assets/Shop.cs:12)" and a line break
// for the file "C:\game\Assets\Shop.cs". The position is left out if the file is empty or
// "unknown" in any case.
std::string GrittoAgent::FormatFrames(const std::vector<Frame>& frames) {
  std::string text;
  for (const Frame& frame : frames) {
    text += Format("{0}.{1}", frame.declaringType, frame.method);
    if (frame.parameters.empty()) {
      text += " () ";
    } else {
      text += " (";
      for (std::size_t i = 0; i < frame.parameters.size(); ++i) {
        if (i > 0) text += ", ";
        text += Format("{0} {1}", frame.parameters[i].first, frame.parameters[i].second);
      }
      text += ")";
    }
    if (!frame.fileName.empty() && Lower(frame.fileName) != "unknown") {
      std::string file = Replace(frame.fileName, "\\", "/");
      // The lower-case copy serves only the search; the cut is made in file, which keeps its own
      // spelling.
      const std::string lower = Lower(file);
      std::size_t cut = lower.find("/assets/");
      if (cut == std::string::npos) cut = lower.find("assets/");
      if (cut != std::string::npos && cut >= 1) file = file.substr(cut);
      text += Format("(at {0}:{1})", file, frame.line);
    }
    text += "\n";
  }
  return text;
}

std::string GrittoAgent::RewriteStack(std::string_view stackTrace) {
  std::string result;
  result.reserve(stackTrace.size());
  // The bound includes the size, so text after the last line break is handled as well; begin then
  // passes the size and ends the loop.
  for (std::size_t begin = 0; begin <= stackTrace.size();) {
    std::size_t end = stackTrace.find('\n', begin);
    if (end == std::string_view::npos) end = stackTrace.size();
    const std::string_view line = Trim(stackTrace.substr(begin, end - begin));
    begin = end + 1;
    if (line.empty() || IsDropped(line)) continue;
    const std::string lower = Lower(line);
    const std::size_t at = lower.find("(at");
    const std::size_t assets = lower.find("/assets/");
    // "Shop:Buy(Int32) (at C:/game/Assets/Shop.cs:12)" becomes "Shop.Buy(Int32) (at
    // /Assets/Shop.cs:12)". Only the part before "(at" loses its colons, so the line number keeps
    // its own; in lines without both marks every colon becomes a point.
    if (at != std::string::npos && at >= 1 && assets != std::string::npos && assets >= 1) {
      result += Replace(line.substr(0, at), ":", ".") + "(at " + std::string(line.substr(assets));
    } else {
      result += Replace(line, ":", ".");
    }
    result += "\n";
  }
  return result;
}

void GrittoAgent::ReportException(bool uncaught, const std::string& name, const std::string& reason,
                                  std::string stackTrace) {
  if (name.empty()) return;
  stackTrace = FinishStack(std::move(stackTrace));
  PrintLog(LogSeverity::LogError, "ReportException: {0} {1}\n*********\n{2}\n*********", name,
           reason, stackTrace);
  const bool quit = uncaught && autoQuitApplicationAfterReport_;
  // Set before the post, so that log lines arriving during a report that quits are already
  // ignored.
  uncaughtAutoReportOnce_ = quit;
  CallJava("postException", {kGameCrash, name, reason, stackTrace, quit});
}

// A stack taken from the current one is sent as it stands.
std::string GrittoAgent::FinishStack(std::string stackTrace) {
  if (stackTrace.empty()) {
    stackTrace = Log::GetCurrentStack();
    return stackTrace.empty() ? "Empty" : stackTrace;
  }
  try {
    // Works on a copy, so if the rewrite throws, the original text is still whole and is sent
    // instead.
    return RewriteStack(stackTrace);
  } catch (const std::exception&) {
    PrintLog(LogSeverity::LogWarning, "{0}", "Error to parse the stack trace");
    return stackTrace;
  }
}

void GrittoAgent::Record(LogSeverity level, const std::string& text) {
  // Severities up to LogInfo are also printed locally in debug mode; higher ones go to the agent
  // alone.
  if (level <= LogSeverity::LogInfo) PrintDebug(NameOf(level), text);
  SendPackageNameOnce();
  CallJava("printLog", {Format("<{0}> - {1}", NameOf(level), text)});
}

void GrittoAgent::PrintDebug(std::string_view tag, const std::string& text) {
  if (!debugMode_) return;
  const std::string line = Format("[GrittoAgent] <Debug> - {0} : {1}\n", tag, text);
  // Written straight to stdout and not through Log, whose lines would come back to OnLogLine.
  std::fwrite(line.data(), 1, line.size(), stdout);
}

void GrittoAgent::SendPackageNameOnce() {
  if (configCrashReporterPackage_) return;
  try {
    // Calls the agent directly, because CallJava would hide a failure. The flag is set only after
    // success, so a failed attempt is repeated at the next use.
    GetAgent().Call("setSdkPackageName", {crashReporterPackage_});
    configCrashReporterPackage_ = true;
  } catch (const std::exception&) {
    // The service's errors are its own affair, and a log line here would report itself.
  }
}

JavaClass GrittoAgent::GetAgent() {
  const JavaClass agent = GameAgent::Get();
  if (!hasSetGameType_) {
    // Set before the call, so setGameType is tried once even if it throws; the exception then
    // passes to the caller's handler.
    hasSetGameType_ = true;
    agent.Call("setGameType", {kGameType});
  }
  return agent;
}

void GrittoAgent::CallJava(std::string_view method, const std::vector<JavaValue>& arguments) {
  try {
    // GetAgent stands inside the try as well, so a failure to obtain the class is swallowed like a
    // failing call.
    GetAgent().Call(method, arguments);
  } catch (const std::exception&) {
    // As above.
  }
}
