/*
 * Holds the non-template part of the event publisher: the logging that the Event template calls,
 * the single instance, and the two crash requests, which turn the result of a raise into a plain
 * answer.
 */
#include "platform/oskit/OskitEvent.h"

#include "velto/core/Log.h"

namespace Oskit {

void LogSubscriberFailure(const std::exception& failure) {
  velto::Log::Write(velto::LogLevel::Error, failure.what());
}

OskitEvent& OskitEvent::Instance() {
  static auto* instance = new OskitEvent;
  return *instance;
}

std::string OskitEvent::HandleCrashMessageNotify() const {
  // Raise gives nothing both for no subscriber and for a failed one, and either becomes "".
  return CrashReportMessageEvent.Raise().value_or("");
}

std::optional<velto::Bytes> OskitEvent::HandleCrashDataNotify() const {
  // The result is an optional inside an optional: the outer is empty without a successful raise,
  // the inner when the last subscriber has no bytes. value_or folds both into one empty result.
  return CrashReportDataEvent.Raise().value_or(std::nullopt);
}

}  // namespace Oskit
