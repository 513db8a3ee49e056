#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "velto/core/Log.h"

// Collects the errors that any thread logs while it lives.
class LogCapture {
 public:
  LogCapture();

  // Gives those logged since the last call.
  std::vector<std::string> TakeErrors();

 private:
  std::mutex mutex_;
  std::vector<std::string> errors_;
  velto::LogListener listener_;
};
