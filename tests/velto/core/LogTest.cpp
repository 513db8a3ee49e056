#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "velto/core/Error.h"
#include "velto/core/Log.h"

namespace velto {
namespace {

using namespace std::chrono_literals;
using testing::SizeIs;

TEST(Log, ReachesListenersWhileTheyLive) {
  std::vector<std::string> heard;
  {
    const LogListener listener([&](auto text, auto stack, LogLevel level) {
      heard.push_back(Format("{0}|{1}|{2}", level, text, stack));
    });
    Log::Warning("{0} left", 3);
    Log::Write(LogLevel::Error, "{raw", "main.lua:1");
    EXPECT_FALSE(Guarded([] { Fail("lost"); }));
    EXPECT_TRUE(Guarded([] {}));
  }
  Log::Info("unheard");
  EXPECT_THAT(heard, testing::ElementsAre("1|3 left|", "2|{raw|main.lua:1", "3|lost|"));
}

TEST(Log, AListenerMayLogThrowAndRemoveListeners) {
  std::optional<LogListener> first, second;
  int heardByLast = 0;
  first.emplace([&](auto...) {
    Log::Info("from inside");
    first.reset();
    second.reset();
    Fail("from a listener");
  });
  second.emplace([](auto...) { ADD_FAILURE() << "called after its removal"; });
  const LogListener last([&](auto...) { ++heardByLast; });
  Log::Info("one");
  Log::Info("two");
  EXPECT_EQ(heardByLast, 2);
}

TEST(Log, LosesNothingWhileThreadsWriteAndListenersComeAndGo) {
  int heard = 0;
  const LogListener counter([&](auto...) { ++heard; });
  const auto write = [] {
    for (int i = 0; i < 20; ++i) {
      const LogListener passing([](auto...) {});
      Log::Info("entry {0}", i);
    }
  };
  std::jthread threads[] = {std::jthread(write), std::jthread(write), std::jthread(write)};
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(heard, 60);
}

// Each listener records the lines it hears; a line reads "thread:number".
struct Hearing {
  std::mutex mutex;
  std::vector<std::string> lines;
  bool onOtherThreads = false;
  LogListener listener;

  explicit Hearing(LogListener::Heard heard)
      : listener(
            [this](std::string_view text, auto...) {
              const std::lock_guard lock(mutex);
              lines.emplace_back(text);
              onOtherThreads |= !Log::IsMainThread();
              // Now and then a slow call, so that lines of other threads pile up behind it.
              if (lines.size() % 16 == 0) std::this_thread::sleep_for(100us);
            },
            heard) {}
};

TEST(Log, EveryListenerHearsTheLinesOfAllThreadsInOneOrder) {
  constexpr int kThreads = 4, kLines = 300;
  ASSERT_TRUE(Log::IsMainThread());
  Hearing first(LogListener::Heard::EveryThread), second(LogListener::Heard::EveryThread);
  Hearing main(LogListener::Heard::MainThread);
  const auto write = [](int thread) {
    for (int line = 0; line < kLines; ++line) Log::Info("{0}:{1}", thread, line);
  };
  {
    std::vector<std::jthread> threads;
    for (int thread = 1; thread < kThreads; ++thread) threads.emplace_back(write, thread);
    write(0);
  }

  EXPECT_EQ(first.lines, second.lines);
  std::map<std::string, std::vector<std::string>> byThread;
  for (const std::string& line : first.lines)
    byThread[line.substr(0, line.find(':'))].push_back(line);
  ASSERT_THAT(byThread, SizeIs(kThreads));
  for (const auto& [thread, lines] : byThread) {
    std::vector<std::string> written;
    for (int line = 0; line < kLines; ++line) written.push_back(Format("{0}:{1}", thread, line));
    EXPECT_EQ(lines, written) << "thread " << thread;
    if (thread == "0") {
      EXPECT_EQ(main.lines, written);
    }
  }
  EXPECT_FALSE(main.onOtherThreads);
}

TEST(Log, ARemovedListenerHasNoCallLeftOnAnyThread) {
  std::latch called(1);
  std::atomic<bool> returned = false;
  auto listener = std::make_unique<LogListener>([&](auto...) {
    called.count_down();
    std::this_thread::sleep_for(50ms);
    returned = true;
  });
  const std::jthread writer([] { Log::Info("a slow call"); });
  called.wait();
  listener.reset();
  EXPECT_TRUE(returned);
}

}  // namespace
}  // namespace velto
