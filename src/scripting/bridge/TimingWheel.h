#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <unordered_map>

#include "velto/lua/Function.h"

// The timers of LuaTimerEx, on four wheels of 256 slots. A slot of the first wheel is one step, and
// a slot of each further wheel one turn of the wheel below, so nothing here walks waiting timers.
class TimingWheel {
 public:
  static constexpr int kStepMs = 20;

  bool Holds(int sn) const { return timers_.contains(sn); }
  void Add(int sn, int delayMs, int cycleMs, velto::lua::Function handler);
  void Delete(int sn);
  void DeleteAll();
  void Reset();

  // Collects the timers that are due, for RunDue. Their functions may use all of this class.
  void Step();
  void RunDue();

 private:
  static constexpr int kLevels = 4;
  static constexpr int kSlots = 256;

  struct Timer;
  using List = std::list<Timer>;

  struct Timer {
    int sn = 0;
    int cycle = 0;
    std::int64_t deadline = 0;
    velto::lua::Function handler;
    List* container = nullptr;
  };

  struct Wheel {
    std::array<List, kSlots> slots;
    int head = 0;  // the slot that its next step takes
  };

  static void Move(List::iterator timer, List& to);
  void Schedule(List::iterator timer);
  void Cascade();

  std::int64_t now_ = 0;  // in milliseconds, always a whole number of steps
  std::array<Wheel, kLevels> wheels_;
  List due_;
  List inHand_;  // being added, or running
  std::unordered_map<int, List::iterator> timers_;
};
