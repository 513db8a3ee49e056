/*
 * Runs the registered benchmarks, prints a row for each and turns a missed target into a failing
 * exit status. Comparison, Figure and Reading objects add closures to one shared list as they are
 * constructed, which for static objects is before main walks it. A timed entry goes through Run,
 * which repeats its functions and keeps the fastest result of each side in a Measurement.
 * Stopwatch and AllocationCounter pass their findings to it through the benchmark state's
 * counters, and the replaced operator new supplies the allocation count.
 */
#include "Bench.h"

#include <fmt/format.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <new>
#include <regex>
#include <vector>

namespace bench {
namespace {

constexpr int kRounds = 5;
// Five rounds of two sides make a comparison take at least about a second.
constexpr double kSecondsPerRound = 0.1;
constexpr const char* kAllocations = "allocations";
constexpr const char* kAllocationLimit = "allocation limit";
constexpr const char* kItemRate = "items_per_second";

// Atomic because threads of the measured code allocate too. It is initialized at compile time, so
// allocations during static construction find it ready.
std::atomic<std::uint64_t> allocations = 0;

struct Entry {
  std::string name;
  std::function<bool()> run;  // prints the row, and says whether it met its targets
};

// A static inside a function exists from its first use, so benchmarks in other source files can
// register whatever the order of static construction.
std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

// The best of several runs of one function.
class Measurement final : public benchmark::BenchmarkReporter {
 public:
  void RunOnce(const Function& function) {
    benchmark::RegisterBenchmark("run", function)->UseRealTime()->MinTime(kSecondsPerRound);
    benchmark::RunSpecifiedBenchmarks(this);
    // Without this the next call would run the earlier function again beside its own.
    benchmark::ClearRegisteredBenchmarks();
  }

  // Infinity lets the first successful round win.
  double seconds = std::numeric_limits<double>::infinity();
  std::map<std::string, double> counters;
  // Kept once set, even if later rounds succeed, so one failed round fails the entry.
  std::string failure;

 private:
  // False would keep the benchmarks from running.
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    const Run& run = runs.front();
    if (run.error_occurred) {
      failure = run.error_message;
      return;
    }
    // With an item rate the result is the time for one item: 2,000,000 items per second give 500
    // ns. Otherwise it is the real time of one iteration.
    const auto rate = run.counters.find(kItemRate);
    const double taken = rate != run.counters.end()
                             ? 1 / rate->second.value
                             : run.real_accumulated_time / static_cast<double>(run.iterations);
    // Only a faster round replaces the counters, so the printed counters and time come from the
    // same round.
    if (taken >= seconds) return;
    seconds = taken;
    counters = {run.counters.begin(), run.counters.end()};
    counters.erase(kItemRate);
  }
};

// Scales up until the number reaches 1: 0.0025 s becomes 2.5 and prints as "2.50 ms".
std::string FormatTime(double seconds) {
  for (const char* unit : {"s", "ms", "us"}) {
    if (seconds >= 1) return fmt::format("{:.2f} {}", seconds, unit);
    seconds *= 1000;
  }
  return fmt::format("{:.2f} ns", seconds);
}

void PrintRow(std::string_view name, std::string_view ours, std::string_view floor,
              std::string_view ratio, std::string_view target, std::string_view notes) {
  fmt::print("{:<60} {:>10} {:>10} {:>7} {:>9}{}\n", name, ours, floor, ratio, target, notes);
  // Shows the row at once, also in a pipe, while the next entry is still running.
  std::fflush(stdout);
}

struct Timing {
  std::string name;
  Function ours;
  Function floor;  // empty for a figure
  double target;   // a ratio or, for a figure, seconds; 0 for none
};

bool Run(const Timing& entry) {
  Measurement ours;
  Measurement floor;
  // Taking turns spreads a slow spell of the machine over both sides instead of charging it to
  // one.
  for (int round = 0; round < kRounds; ++round) {
    ours.RunOnce(entry.ours);
    if (entry.floor) floor.RunOnce(entry.floor);
  }
  if (const std::string failure = ours.failure + floor.failure; !failure.empty()) {
    PrintRow(entry.name, "", "", "", "", "  FAILED: " + failure);
    return false;
  }

  // 300 ns against a floor of 100 ns is 3.00x, which misses a target of 2. For a figure the result
  // is the time itself.
  const double result = entry.floor ? ours.seconds / floor.seconds : ours.seconds;
  bool isMet = entry.target == 0 || result <= entry.target;
  // The limit holds even for an entry without a time target, and only our side is checked.
  if (ours.counters.contains(kAllocationLimit)) {
    isMet &= ours.counters[kAllocations] <= ours.counters[kAllocationLimit];
  }
  // An entry with no target gets a verdict only when it breaks its allocation limit.
  std::string notes = entry.target == 0 && isMet ? "" : isMet ? "  ok" : "  MISSED";
  for (const auto& [name, value] : ours.counters) notes += fmt::format("  {} {:.4g}", name, value);

  if (entry.floor) {
    PrintRow(entry.name, FormatTime(ours.seconds), FormatTime(floor.seconds),
             fmt::format("{:.2f}x", result), fmt::format("{}x", entry.target), notes);
  } else {
    PrintRow(entry.name, FormatTime(ours.seconds), "", "",
             entry.target == 0 ? "" : FormatTime(entry.target), notes);
  }
  return isMet;
}

}  // namespace

Comparison::Comparison(std::string name, Function ours, Function floor, double target) {
  // Copies the arguments, since the closure runs long after the constructor has returned.
  Entries().push_back({name, [=] { return Run({name, ours, floor, target}); }});
}

Figure::Figure(std::string name, Function ours, double limitSeconds) {
  // The null floor becomes an empty function, which is how Run tells a figure from a comparison.
  Entries().push_back({name, [=] { return Run({name, ours, nullptr, limitSeconds}); }});
}

Reading::Reading(std::string name, std::function<double()> measure, std::string unit,
                 double limit) {
  const auto run = [=] {
    const auto withUnit = [&](double value) { return fmt::format("{:.2f} {}", value, unit); };
    const double value = measure();
    const bool isMet = limit == 0 || value <= limit;
    const char* verdict = limit == 0 ? "" : isMet ? "  ok" : "  MISSED";
    PrintRow(name, withUnit(value), "", "", limit == 0 ? "" : withUnit(limit), verdict);
    return isMet;
  };
  Entries().push_back({name, run});
}

Stopwatch::~Stopwatch() {
  const double seconds = std::chrono::duration<double>(elapsed_).count();
  // Stored as a finished rate: 1,000 items in 2 ms give 500,000 per second, which Measurement
  // turns back into 2 us per item. If no time was recorded, the whole iteration's time counts
  // instead.
  if (seconds > 0) state_.counters[kItemRate] = static_cast<double>(items_) / seconds;
}

std::uint64_t CountAllocations() { return allocations; }

AllocationCounter::AllocationCounter(benchmark::State& state, double limit)
    : state_(state), limit_(limit), before_(CountAllocations()) {}

AllocationCounter::~AllocationCounter() {
  const auto count = static_cast<double>(CountAllocations() - before_);
  // The library divides by the iterations: 3 allocations in 1,000 iterations give 0.003, which
  // still breaks a limit of 0.
  state_.counters[kAllocations] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
  // The marker is negative because 0 is a real limit.
  if (limit_ != kNoLimit) state_.counters[kAllocationLimit] = limit_;
}

}  // namespace bench

// The array and nothrow forms of the standard library come through these too.
[[gnu::noinline]] void* operator new(std::size_t size) {
  // Relaxed order is enough, as only the number matters and no other data depends on it.
  bench::allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc may return null for a size of 0, which would look like a lack of memory.
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

// Memory from the operator new above comes from malloc, so these must release it with free.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

// Runs the benchmarks whose names match the one argument, or all of them.
int main(int argc, char** argv) try {
  const std::string argument = argc > 1 ? argv[1] : "";
  if (argument == "--heading") {
    bench::PrintRow("benchmark", "ours", "floor", "ratio", "target", "");
    return EXIT_SUCCESS;
  }
  // An empty pattern matches every name. A malformed one throws and ends in the handler below.
  const std::regex pattern(argument, std::regex::icase);
  // The library is told of the program's name alone, so it does not try to read the pattern as one
  // of its flags.
  int noArguments = 1;
  benchmark::Initialize(&noArguments, argv);
  bool areAllMet = true;
  for (const bench::Entry& entry : bench::Entries()) {
    // The entry runs even after an earlier one has missed, because &= does not short-circuit.
    if (std::regex_search(entry.name, pattern)) areAllMet &= entry.run();
  }
  return areAllMet ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
  fmt::print(stderr, "{}: {}\n", argv[0], failure.what());
  return EXIT_FAILURE;
}
