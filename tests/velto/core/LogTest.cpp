#include <gmock/gmock.h>

#include <optional>
#include <thread>

#include "velto/core/Error.h"
#include "velto/core/Log.h"

namespace velto {
namespace {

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

}  // namespace
}  // namespace velto
