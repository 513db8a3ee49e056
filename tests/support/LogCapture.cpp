/*
 * Keeps the text of each entry logged at Error level or above until it is taken, with one mutex
 * guarding the list.
 */
#include "support/LogCapture.h"

#include <utility>

LogCapture::LogCapture()
    : listener_([this](std::string_view text, std::string_view, velto::LogLevel level) {
        if (level < velto::LogLevel::Error) return;
        const std::lock_guard lock(mutex_);
        errors_.emplace_back(text);
      }) {}

std::vector<std::string> LogCapture::TakeErrors() {
  const std::lock_guard lock(mutex_);
  return std::exchange(errors_, {});
}
