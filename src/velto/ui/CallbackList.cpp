/*
 * Keeps listeners in a list and calls them from a copy, so that they may add, remove or set off
 * the list again while it runs.
 */
#include "velto/ui/CallbackList.h"

#include <algorithm>

#include "velto/core/Log.h"

namespace velto {
namespace {

// Listeners that set each other off stop at this depth.
constexpr int kMaxDepth = 16;

}  // namespace

void CallbackList::Describe(Class<CallbackList>& c) {
  c.Property("count", &CallbackList::GetCount)
      .Method("RemoveAllListeners", &CallbackList::RemoveAllListeners);
}

void CallbackList::Add(Callable* listener) {
  if (listener) listeners_.push_back(listener);
}

void CallbackList::Remove(Callable* listener) { std::erase(listeners_, listener); }

void CallbackList::ForEach(const std::function<void(Callable*)>& call) {
  if (depth_ == kMaxDepth) {
    // Ends the loops of the outer calls too, not just this one; the outermost clears it when
    // depth_ is back at 0.
    isRunaway_ = true;
    return Log::Error("the listeners of a {0} keep setting it off again", GetClass().name);
  }
  ++depth_;
  for (const Ref<Callable>& listener : std::vector(listeners_)) {
    if (isRunaway_) break;
    // The copy still holds a removed listener, so the live list decides.
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) continue;
    Guarded([&] { call(listener.Get()); });
  }
  if (--depth_ == 0) isRunaway_ = false;
}

}  // namespace velto
