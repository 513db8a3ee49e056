#pragma once

#include <exception>
#include <functional>

namespace velto {

// Hears an exception that nothing caught, on the thread where it escaped, before the process
// aborts. Listeners stay for the rest of the process.
class UnhandledException {
 public:
  using Listener = std::function<void(std::exception_ptr thrown)>;

  static void Listen(Listener listener);
};

}  // namespace velto
