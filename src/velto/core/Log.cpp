#include "velto/core/Log.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace velto {
namespace {

using namespace std::chrono_literals;

struct Subscription {
  Subscription(const LogListener* owner, LogListener::Function function, LogListener::Heard heard,
               std::uint64_t firstLine)
      : owner(owner), function(std::move(function)), heard(heard), firstLine(firstLine) {}

  std::atomic<const LogListener*> owner;  // Null once the listener is gone.
  const LogListener::Function function;
  const LogListener::Heard heard;
  const std::uint64_t firstLine;        // the number of the first line logged in its lifetime
  std::atomic<std::thread::id> caller;  // the thread inside its call, if one is
};

using Subscriptions = std::vector<std::shared_ptr<Subscription>>;

// A line as the listeners hear it. Its text lies with the writer, or with the line that waits.
struct Line {
  std::uint64_t number;
  LogLevel level;
  std::string_view text, stack;
};

struct WaitingLine {
  std::uint64_t number;
  LogLevel level;
  std::string text, stack;
  bool left = false;  // by its writer, which went on: whoever tells next tells it too
};

// How long a writer waits for its turn while the one telling tells nothing, before it leaves its
// line to that thread and goes on: the call it waits for may itself wait for a lock that the
// writer holds.
constexpr auto kStalledTeller = 1s;
constexpr std::uint64_t kNever = std::numeric_limits<std::uint64_t>::max();

// No lock is held while a listener runs, so that a listener may take locks that writers hold. The
// every-thread listeners hear one line at a time, in the order the lines were numbered: a writer
// tells its own line on its thread, once the lines before it are told, and then goes on. The list
// is replaced, never changed, so that a line takes its snapshot without copying it.
struct Audience {
  std::mutex mutex;
  std::condition_variable callEnded;
  std::condition_variable turnPassed;  // given back, or a writer stopped waiting for it
  std::shared_ptr<const Subscriptions> subscriptions = std::make_shared<Subscriptions>();
  // Counted apart, so that a line that nobody hears takes no lock.
  std::atomic<int> listeners = 0, everyThreadListeners = 0;
  std::atomic<int> removersWaiting = 0;
  std::uint64_t linesNumbered = 0;
  std::uint64_t linesTold = 0;       // so that writers waiting for their turn see it move
  std::uint64_t stalledAt = kNever;  // linesTold when a writer last stopped waiting
  bool telling = false;              // whether a thread holds the turn
  std::deque<WaitingLine> waiting;   // oldest first
  std::atomic<std::thread::id> mainThread = std::this_thread::get_id();
  std::atomic<std::string (*)()> stackSource = nullptr;
};

// Never destroyed, because destructors of static objects and late threads still log.
Audience& GetAudience() {
  static auto* audience = new Audience;
  return *audience;
}

// What a listener logs goes to standard error only, and so cannot call it again.
thread_local bool insideCall = false;
// While a thread holds the turn, what it logs between calls (a destructor of a listener's captures)
// waits for it, as the turn is not given back before that line is told.
thread_local bool tellingHere = false;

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

// Calls the listener unless it has gone or came after the line. The caller is marked before the
// listener is seen to live, and its remover marks it gone before it looks for a caller, so that
// one of them sees the other.
void Call(Audience& audience, Subscription& subscription, const Line& line) {
  if (line.number < subscription.firstLine) return;
  subscription.caller = std::this_thread::get_id();
  struct Ending {
    Audience& audience;
    Subscription& subscription;
    ~Ending() {
      insideCall = false;
      subscription.caller = std::thread::id();
      if (audience.removersWaiting == 0) return;
      // Once the lock is free, a remover that saw the call is waiting and hears the notice.
      {
        const std::lock_guard lock(audience.mutex);
      }
      audience.callEnded.notify_all();
    }
  } ending{audience, subscription};
  if (!subscription.owner) return;
  insideCall = true;
  Guarded([&] { subscription.function(line.text, line.stack, line.level); });
}

void CallEach(Audience& audience, const Subscriptions& subscriptions, LogListener::Heard heard,
              const Line& line) {
  for (const auto& subscription : subscriptions) {
    if (subscription->heard == heard) Call(audience, *subscription, line);
  }
}

// Held by the thread that tells the every-thread listeners. It is given back also when a listener
// throws what is not an exception, and then the next writer tells what is left.
struct TellingTurn {
  Audience& audience;
  bool held = false;

  // A new holder has not stalled, whatever the last one did.
  void Take() {
    held = audience.telling = tellingHere = true;
    audience.stalledAt = kNever;
  }

  // Whoever waits for the turn has a line waiting.
  void GiveBack(std::unique_lock<std::mutex>& lock) {
    held = audience.telling = tellingHere = false;
    const bool anyoneWaits = !audience.waiting.empty();
    lock.unlock();
    if (anyoneWaits) audience.turnPassed.notify_all();
  }

  ~TellingTurn() {
    if (!held) return;
    std::unique_lock lock(audience.mutex);
    GiveBack(lock);
  }
};

// Tells the lines that wait, oldest first, up to the thread's own and then those that their
// writers left, and gives the turn to the writer of the next line.
void TellWaiting(TellingTurn& turn, std::unique_lock<std::mutex>& lock, std::uint64_t own) {
  Audience& audience = turn.audience;
  while (!audience.waiting.empty() &&
         (audience.waiting.front().number <= own || audience.waiting.front().left)) {
    {
      // Released with no lock held, since a listener's captures may go with the snapshot, and log.
      const WaitingLine waiting = std::move(audience.waiting.front());
      audience.waiting.pop_front();
      const std::shared_ptr<const Subscriptions> snapshot = audience.subscriptions;
      lock.unlock();
      CallEach(audience, *snapshot, LogListener::Heard::EveryThread,
               {waiting.number, waiting.level, waiting.text, waiting.stack});
    }
    lock.lock();
    ++audience.linesTold;
  }
  turn.GiveBack(lock);
}

// Whether no line before this one waits for a writer to tell it.
bool IsNextUp(const Audience& audience, std::uint64_t number) {
  return std::ranges::all_of(audience.waiting, [number](const WaitingLine& waiting) {
    return waiting.number >= number || waiting.left;
  });
}

// Waits until the lines before this one are told, and gives whether the turn is then this
// thread's. While the thread that tells tells nothing for a while, the line is left to it.
bool WaitForTurn(Audience& audience, std::unique_lock<std::mutex>& lock, std::uint64_t number) {
  std::uint64_t told = audience.linesTold;
  auto patience = std::chrono::steady_clock::now() + kStalledTeller;
  for (;; audience.turnPassed.wait_until(lock, patience)) {
    if (!audience.telling && IsNextUp(audience, number)) return true;
    const auto now = std::chrono::steady_clock::now();
    if (told != audience.linesTold || !audience.telling) {
      told = audience.linesTold;
      patience = now + kStalledTeller;
    } else if (now >= patience || audience.stalledAt == told) {
      break;
    }
  }
  audience.stalledAt = told;
  std::ranges::find(audience.waiting, number, &WaitingLine::number)->left = true;
  audience.turnPassed.notify_all();  // so that the others who wait for it go on too
  return false;
}

void TellEveryThread(Audience& audience, std::unique_lock<std::mutex>& lock, const Line& line,
                     const Subscriptions& snapshot) {
  TellingTurn turn{audience};
  if (!audience.telling && audience.waiting.empty()) {
    turn.Take();
    lock.unlock();
    CallEach(audience, snapshot, LogListener::Heard::EveryThread, line);
    lock.lock();
    ++audience.linesTold;
    return TellWaiting(turn, lock, line.number);
  }
  audience.waiting.push_back(
      {line.number, line.level, std::string(line.text), std::string(line.stack), tellingHere});
  if (tellingHere || !WaitForTurn(audience, lock, line.number)) return;
  turn.Take();
  TellWaiting(turn, lock, line.number);
}

// `stackText(onMainThread)` is made only when somebody hears the line.
template <class StackText>
void Notify(LogLevel level, std::string_view text, const StackText& stackText) {
  if (insideCall) return;
  const bool onMainThread = Log::IsMainThread();
  Audience& audience = GetAudience();
  if ((onMainThread ? audience.listeners : audience.everyThreadListeners) == 0) return;
  const std::string stack(stackText(onMainThread));

  std::unique_lock lock(audience.mutex);
  const Line line{audience.linesNumbered++, level, text, stack};
  const std::shared_ptr<const Subscriptions> snapshot = audience.subscriptions;
  if (audience.everyThreadListeners > 0) TellEveryThread(audience, lock, line, *snapshot);
  if (lock.owns_lock()) lock.unlock();
  // Nobody else tells the main-thread listeners, so they hear the line before the writer goes on.
  if (onMainThread) CallEach(audience, *snapshot, LogListener::Heard::MainThread, line);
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
  next->push_back(
      std::make_shared<Subscription>(this, std::move(function), heard, audience.linesNumbered));
  audience.subscriptions = std::move(next);
  ++audience.listeners;
  if (heard == Heard::EveryThread) ++audience.everyThreadListeners;
}

LogListener::~LogListener() {
  Audience& audience = GetAudience();
  // Released after the lock, since releasing the function's captures may log.
  std::shared_ptr<Subscription> leaving;
  std::unique_lock lock(audience.mutex);
  auto next = std::make_shared<Subscriptions>(*audience.subscriptions);
  const auto own = std::find_if(next->begin(), next->end(),
                                [this](const auto& each) { return each->owner == this; });
  leaving = *own;
  leaving->owner = nullptr;
  next->erase(own);
  audience.subscriptions = std::move(next);
  --audience.listeners;
  if (leaving->heard == Heard::EveryThread) --audience.everyThreadListeners;
  // A listener may remove itself during its own call, which goes on.
  ++audience.removersWaiting;
  audience.callEnded.wait(lock, [&] {
    const std::thread::id caller = leaving->caller;
    return caller == std::thread::id() || caller == std::this_thread::get_id();
  });
  --audience.removersWaiting;
}

}  // namespace velto
