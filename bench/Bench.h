// The benchmark harness. Each bench/**/*Bench.cpp joins the program of its folder
// (bench/velto/scene gives bench_velto_scene) and registers Google Benchmark functions under a name
// for people:
//
//   void Ours(benchmark::State& state) { for (auto _ : state) ...; }
//   void BareLookup(benchmark::State& state) { ... }
//   const bench::Comparison kFind("resources/find among 100,000", Ours, BareLookup, 2.0);
//   const bench::Figure kSave("resources/save", Save);
//
// The two sides of a comparison take turns, several times, and each one's best real time per
// iteration counts. Whatever a function puts in `state.counters` is printed beside its row.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace bench {

using Function = std::function<void(benchmark::State&)>;

// Ours may take at most `target` times as long as the floor. A function that calls
// state.SetItemsProcessed is measured per item, so the two sides may differ in size.
struct Comparison {
  Comparison(std::string name, Function ours, Function floor, double target);
};

// A time with no floor, and with a limit in seconds if it has one.
struct Figure {
  Figure(std::string name, Function ours, double limitSeconds = 0);
};

// Something that is measured once and in its own way, with the most that it may be, if it has a
// limit.
struct Reading {
  Reading(std::string name, std::function<double()> measure, std::string unit, double limit = 0);
};

// Times a stretch of each iteration, for a function whose iterations are mostly work that does not
// count. PauseTiming would read the thread's processor clock, a system call that takes as long as a
// short stretch, and longer after heavy work; a stopwatch reads only the wall clock. Make one
// before the loop: the items are then measured in the stretches' time alone.
class Stopwatch {
 public:
  explicit Stopwatch(benchmark::State& state) : state_(state) {}
  Stopwatch(const Stopwatch&) = delete;
  ~Stopwatch();

  template <class F>
  void Time(std::int64_t items, F stretch) {
    const auto start = std::chrono::steady_clock::now();
    stretch();
    elapsed_ += std::chrono::steady_clock::now() - start;
    items_ += items;
  }

 private:
  benchmark::State& state_;
  std::chrono::steady_clock::duration elapsed_{};
  std::int64_t items_ = 0;
};

// How often `new` has been called in this process.
std::uint64_t CountAllocations();

// Reports the heap allocations per iteration between its own making and its end: make one just
// before the loop. With a limit, going over it misses the target.
class AllocationCounter {
 public:
  static constexpr double kNoLimit = -1;

  explicit AllocationCounter(benchmark::State& state, double limit = kNoLimit);
  AllocationCounter(const AllocationCounter&) = delete;
  ~AllocationCounter();

 private:
  benchmark::State& state_;
  double limit_;
  std::uint64_t before_;
};

}  // namespace bench
