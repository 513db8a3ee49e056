#include "velto/core/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace velto {
namespace {

struct Subscription {
  const LogListener* owner;  // Null once the listener is gone.
  LogListener::Function function;
  LogListener::Heard heard;
};

using Subscriptions = std::vector<std::shared_ptr<Subscription>>;

// The list is replaced, never changed, so that a line takes its snapshot without copying it.
struct Audience {
  std::recursive_mutex mutex;
  std::shared_ptr<const Subscriptions> subscriptions = std::make_shared<Subscriptions>();
  bool notifying = false;
  std::atomic<std::thread::id> mainThread = std::this_thread::get_id();
  std::atomic<std::string (*)()> stackSource = nullptr;
};

// Never destroyed, because destructors of static objects and late threads still log.
Audience& GetAudience() {
  static auto* audience = new Audience;
  return *audience;
}

void Print(LogLevel level, std::string_view text, std::string_view stack) {
  constexpr const char* kLabels[] = {"[info] ", "[warning] ", "[error] ", "[exception] "};
  std::string entry = kLabels[static_cast<int>(level)];
  entry += text;
  if (!stack.empty()) entry.append("\n").append(stack);
  if (!entry.ends_with('\n')) entry += '\n';
  // One write, so that the entries of several threads do not mix.
  std::fwrite(entry.data(), 1, entry.size(), stderr);
}

// Only the main thread may read the scripts' stack.
std::string StackOf(bool onMainThread) {
  const auto source = GetAudience().stackSource.load();
  return source && onMainThread ? source() : std::string();
}

// `stackText(onMainThread)` is made only when somebody hears the line.
template <class StackText>
void Notify(LogLevel level, std::string_view text, const StackText& stackText) {
  const bool onMainThread = Log::IsMainThread();
  Audience& audience = GetAudience();
  const std::lock_guard lock(audience.mutex);
  if (audience.notifying || audience.subscriptions->empty()) return;

  struct Notifying {
    bool& flag;
    ~Notifying() { flag = false; }
  } notifying{audience.notifying = true};

  const std::shared_ptr<const Subscriptions> snapshot = audience.subscriptions;
  const std::string stack(stackText(onMainThread));
  for (const auto& subscription : *snapshot) {
    if (!subscription->owner) continue;
    if (subscription->heard == LogListener::Heard::MainThread && !onMainThread) continue;
    Guarded([&] { subscription->function(text, stack, level); });
  }
}

}  // namespace

void Log::Exception(const std::exception& exception) {
  Write(LogLevel::Exception, exception.what());
}

void Log::Write(LogLevel level, std::string_view text, std::string_view stack) {
  Print(level, text, stack);
  Notify(level, text, [stack](bool /*onMainThread*/) { return stack; });
}

void Log::WriteWithCurrentStack(LogLevel level, std::string_view text) {
  Print(level, text, {});
  Notify(level, text, &StackOf);
}

std::string Log::GetCurrentStack() { return StackOf(IsMainThread()); }

void Log::SetStackSource(std::string (*source)()) { GetAudience().stackSource = source; }

void Log::SetMainThread() { GetAudience().mainThread = std::this_thread::get_id(); }

bool Log::IsMainThread() { return std::this_thread::get_id() == GetAudience().mainThread; }

LogListener::LogListener(Function function, Heard heard) {
  Audience& audience = GetAudience();
  const std::lock_guard lock(audience.mutex);
  auto next = std::make_shared<Subscriptions>(*audience.subscriptions);
  next->push_back(std::make_shared<Subscription>(Subscription{this, std::move(function), heard}));
  audience.subscriptions = std::move(next);
}

LogListener::~LogListener() {
  Audience& audience = GetAudience();
  const std::lock_guard lock(audience.mutex);
  auto next = std::make_shared<Subscriptions>(*audience.subscriptions);
  const auto own = std::find_if(next->begin(), next->end(),
                                [this](const auto& each) { return each->owner == this; });
  // Kept until the list is whole again, since releasing the function's captures may log.
  const auto leaving = *own;
  leaving->owner = nullptr;
  next->erase(own);
  audience.subscriptions = std::move(next);
}

}  // namespace velto
