/*
 * Tests how log lines travel from the threads that write them to the listeners that hear them. A
 * listener is registered while its LogListener lives, and a writer goes on once its own line has
 * been heard. The tests check that the calls come one at a time and in one order for all, and that
 * removing a listener waits for a call still running. Latches and short sleeps force the overlaps
 * in question, and threads are joined before their results are read.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <latch>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "support/LogCapture.h"
#include "velto/core/Error.h"
#include "velto/core/Log.h"

namespace velto {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::SizeIs;

TEST(Log, ReachesListenersWhileTheyLive) {
  std::vector<std::string> heard;
  {
    const LogListener listener([&](auto text, auto stack, LogLevel level) {
      // The level is written as a number: 1 for the warning, 2 for the error and 3 for the
      // exception that Guarded catches.
      heard.push_back(Format("{0}|{1}|{2}", level, text, stack));
    });
    Log::Warning("{0} left", 3);
    // Write takes the text as it is; as a pattern, "{raw" would be refused.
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
  // Registered first, so it removes the second listener before that one's turn has come for the
  // very same line.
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
  // Counts "one" and "two" alone: neither the line logged inside a listener nor the error thrown
  // there is passed on to this one.
  EXPECT_EQ(heardByLast, 2);
}

// What is not an exception reaches the writer, and the next line is heard as ever.
TEST(Log, AListenerThatThrowsSomethingElseLeavesTheLogWorking) {
  std::vector<std::string> heard;
  const LogListener listener([&](std::string_view text, auto...) {
    // An int is no exception type the log could turn into a line, so it passes through to the
    // writer.
    if (text == "thrown") throw 42;
    heard.emplace_back(text);
  });
  EXPECT_THROW(Log::Info("thrown"), int);
  Log::Info("after");
  EXPECT_THAT(heard, ElementsAre("after"));
}

TEST(Log, LosesNothingWhileThreadsWriteAndListenersComeAndGo) {
  // A plain int, although three threads log: the count of 3 * 20 = 60 comes out right only if the
  // log makes its calls one at a time.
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

// The line waits behind a slow call on another thread, and so does its writer, which then finds it
// heard, as a test that logs an error and looks for it does.
TEST(Log, AWriterGoesOnOnceItsLineIsHeard) {
  std::latch slowCall(1);
  const LogListener slow([&](std::string_view text, auto...) {
    if (text != "slow") return;
    // Tells the test that the slow call has begun, so that "mine" is certain to be written during
    // it.
    slowCall.count_down();
    std::this_thread::sleep_for(100ms);
  });
  LogCapture capture;
  // Declared after the listener and the capture, so it is joined before they are destroyed.
  const std::jthread other([] { Log::Info("slow"); });
  slowCall.wait();
  Log::Error("mine");
  // Looks at once, without waiting, as the line must have been heard by the time Log::Error
  // returned.
  EXPECT_THAT(capture.TakeErrors(), ElementsAre("mine"));
}

// However slowly the listeners hear the lines that others keep writing, a writer waits only for
// those written before its own.
TEST(Log, AWriterIsNotHeldUpByLinesWrittenAfterItsOwn) {
  // The bound on the lines lets the test end, and fail, even if the writer is held up.
  constexpr int kOthers = 3, kMostLines = 20000;
  std::latch mainHeard(1);
  const LogListener listener([&](std::string_view text, auto...) {
    if (text != "main") return std::this_thread::sleep_for(100us);
    mainHeard.count_down();
    std::this_thread::sleep_for(20ms);  // while the others' lines pile up
  });
  std::atomic<bool> mainWentOn = false;
  std::atomic<int> written = 0;
  {
    std::vector<std::jthread> others;
    for (int other = 0; other < kOthers; ++other) {
      others.emplace_back([&] {
        // The others start only once "main" is being heard, so all their lines come after it.
        mainHeard.wait();
        for (int line = 0; line < kMostLines && !mainWentOn; ++line, ++written) Log::Info("other");
      });
    }
    Log::Info("main");
    mainWentOn = true;
  }
  // Had the writer waited for the others, they would have run to their bound of 60,000 lines.
  EXPECT_LT(written, kOthers * kMostLines) << "the writer went on only once the others stopped";
}

// Each listener records the lines it hears; a line reads "thread:number".
struct Hearing {
  std::mutex mutex;
  std::vector<std::string> lines;
  bool onOtherThreads = false;
  // Declared last, so that the members its callback uses exist before the first call and outlive
  // the last one.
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
  // Called on the main thread alone, and expected to hear just the lines written there.
  Hearing main(LogListener::Heard::MainThread);
  const auto write = [](int thread) {
    for (int line = 0; line < kLines; ++line) Log::Info("{0}:{1}", thread, line);
  };
  {
    std::vector<std::jthread> threads;
    for (int thread = 1; thread < kThreads; ++thread) threads.emplace_back(write, thread);
    // The main thread is the fourth writer, with number 0; the block then joins the others before
    // their lines are compared.
    write(0);
  }

  EXPECT_EQ(first.lines, second.lines);
  // Sorts the common order by writer, to see that the lines of each thread kept the order in which
  // it wrote them.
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

// Threads log while listeners come and go: each writer finds its line heard when it goes on, and
// each passing listener hears an unbroken stretch of the one order in which all hear the lines.
TEST(Log, UnderLoadEachListenerHearsAStretchOfOneOrder) {
  // kLines must be a multiple of kLinesPerListener, or the last listener's stretch would not be
  // stored. Here each thread stores 40 stretches, 160 in all.
  constexpr int kThreads = 4, kLines = 400, kLinesPerListener = 10;
  std::mutex mutex;
  std::vector<std::string> order;
  std::array<std::atomic<int>, kThreads> heardOf{};
  const LogListener everything([&](std::string_view text, auto...) {
    const std::lock_guard lock(mutex);
    order.emplace_back(text);
    // Takes the thread's number from the first character, which works for up to ten threads.
    ++heardOf.at(text[0] - '0');
  });
  std::vector<std::vector<std::string>> stretches;
  std::atomic<int> unheard = 0;
  const auto write = [&](int thread) {
    std::vector<std::string> stretch;
    std::optional<LogListener> passing;
    for (int line = 0; line < kLines; ++line) {
      if (line % kLinesPerListener == 0) {
        passing.emplace([&stretch](std::string_view text, auto...) { stretch.emplace_back(text); });
      }
      Log::Info("{0}:{1}", thread, line);
      // The count of this thread's lines must already include the one just logged; only this
      // thread adds to it, so it is exactly line + 1.
      if (heardOf[thread] != line + 1) ++unheard;
      if (line % kLinesPerListener == kLinesPerListener - 1) {
        // Must come before stretch is read: calls from other threads write to it without a lock,
        // and after the reset none can be left.
        passing.reset();
        const std::lock_guard lock(mutex);
        stretches.push_back(std::exchange(stretch, {}));
      }
    }
  };
  {
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kThreads; ++thread) threads.emplace_back(write, thread);
  }

  EXPECT_EQ(unheard, 0);
  ASSERT_THAT(order, SizeIs(kThreads * kLines));
  ASSERT_THAT(stretches, SizeIs(kThreads * kLines / kLinesPerListener));
  for (const std::vector<std::string>& stretch : stretches) {
    // A listener hears at least the ten lines of its own thread, and those of others that fall in
    // between.
    ASSERT_THAT(stretch, SizeIs(testing::Ge(kLinesPerListener)));
    // No line occurs twice, so this finds the one place where the stretch can begin. The check
    // below keeps the comparison from running past the end.
    const auto first = std::ranges::find(order, stretch.front());
    ASSERT_LE(stretch.size(), static_cast<size_t>(order.end() - first));
    EXPECT_TRUE(std::equal(stretch.begin(), stretch.end(), first)) << stretch.front();
  }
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
  // Waits until the call is under way on the other thread, so that the removal falls into the
  // middle of it.
  called.wait();
  listener.reset();
  // The flag is set at the end of the slow call, so it shows that reset waited for that call to
  // finish.
  EXPECT_TRUE(returned);
}

}  // namespace
}  // namespace velto
