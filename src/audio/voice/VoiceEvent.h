#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace nimbra_voice {

// A list of handlers, called in the order of subscription. A handler may subscribe or unsubscribe
// any handler while it runs; that takes effect from the next raise.
template <class... Args>
class VoiceEvent {
 public:
  using Handler = std::function<void(Args...)>;
  using Subscription = int;

  Subscription Add(Handler handler) {
    handlers_.emplace_back(++last_, std::move(handler));
    return last_;
  }
  void Remove(Subscription subscription) {
    std::erase_if(handlers_, [&](const auto& entry) { return entry.first == subscription; });
  }
  bool IsEmpty() const { return handlers_.empty(); }

  void Raise(Args... args) const {
    const auto snapshot = handlers_;
    for (const auto& [subscription, handler] : snapshot) handler(args...);
  }

 private:
  std::vector<std::pair<Subscription, Handler>> handlers_;
  Subscription last_ = 0;
};

}  // namespace nimbra_voice
