/*
 * Runs the listeners from the terminate handler and then aborts. The first Listen installs
 * Terminate, and a mutex guards the list that both use.
 */
#include "velto/core/UnhandledException.h"

#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

namespace velto {
namespace {

struct Listeners {
  std::mutex mutex;
  std::vector<UnhandledException::Listener> list;
};

// Never destroyed: a thread may end in an exception during exit.
Listeners& GetListeners() {
  static auto* listeners = new Listeners;
  return *listeners;
}

[[noreturn]] void Terminate() {
  // Null when std::terminate was called with no exception being handled.
  const std::exception_ptr thrown = std::current_exception();
  std::vector<UnhandledException::Listener> listeners;
  {
    const std::lock_guard lock(GetListeners().mutex);
    // Copied so that listeners run without the lock; one that calls Listen would otherwise
    // deadlock.
    listeners = GetListeners().list;
  }
  for (const auto& listener : listeners) {
    try {
      listener(thrown);
    } catch (...) {
      // Nothing may stop the abort.
    }
  }
  std::abort();
}

}  // namespace

void UnhandledException::Listen(Listener listener) {
  Listeners& listeners = GetListeners();
  const std::lock_guard lock(listeners.mutex);
  if (listeners.list.empty()) std::set_terminate(&Terminate);
  listeners.list.push_back(std::move(listener));
}

}  // namespace velto
