/*
 * Keeps each timer in exactly one list, and an index by serial number that points into those
 * lists. Schedule picks a slot by the time left, Step collects the first wheel's next slot into
 * due_, Cascade brings timers down from the higher wheels, and RunDue calls the functions of those
 * collected.
 */
#include "scripting/bridge/TimingWheel.h"

#include <algorithm>

using namespace velto;

void TimingWheel::Add(int sn, int delayMs, int cycleMs, lua::Function handler) {
  const auto timer =
      inHand_.insert(inHand_.end(), {sn, cycleMs, now_ + delayMs, std::move(handler), &inHand_});
  timers_.emplace(sn, timer);
  Schedule(timer);
}

void TimingWheel::Delete(int sn) {
  const auto found = timers_.find(sn);
  if (found == timers_.end()) return;
  found->second->container->erase(found->second);
  timers_.erase(found);
}

void TimingWheel::DeleteAll() {
  for (const auto& [sn, timer] : std::exchange(timers_, {})) timer->container->erase(timer);
}

void TimingWheel::Reset() {
  DeleteAll();
  for (Wheel& wheel : wheels_) wheel.head = 0;
}

void TimingWheel::Move(List::iterator timer, List& to) {
  // Splicing moves the node itself, so the iterators in timers_ stay valid.
  to.splice(to.end(), *timer->container, timer);
  timer->container = &to;
}

void TimingWheel::Schedule(List::iterator timer) {
  const std::int64_t delay = std::max<std::int64_t>(timer->deadline - now_, 0);
  std::size_t level = 0;
  std::int64_t slotMs = kStepMs;
  for (; level + 1 < kLevels && delay >= slotMs * kSlots; ++level) slotMs *= kSlots;
  Wheel& wheel = wheels_[level];
  // A higher slot is chosen to come round at most one step after the deadline, and its timers are
  // then scheduled again by the time left. For 6000 ms the second wheel's offset is (6000 + 20 -
  // 5120) / 5120 = 0, its very next slot.
  const std::int64_t slot = (wheel.head + (delay + kStepMs - slotMs) / slotMs) % kSlots;
  Move(timer, wheel.slots[static_cast<std::size_t>(slot)]);
}

void TimingWheel::Step() {
  now_ += kStepMs;
  List& slot = wheels_[0].slots[static_cast<std::size_t>(wheels_[0].head++)];
  while (!slot.empty()) Move(slot.begin(), due_);
  Cascade();
}

// A wheel that has gone round takes its next turn's timers from the wheel above.
void TimingWheel::Cascade() {
  for (std::size_t level = 0; level < kLevels && wheels_[level].head == kSlots; ++level) {
    wheels_[level].head = 0;
    if (level + 1 == kLevels) return;
    Wheel& above = wheels_[level + 1];
    List& slot = above.slots[static_cast<std::size_t>(above.head++)];
    for (std::size_t count = slot.size(); count > 0; --count) Schedule(slot.begin());
  }
}

void TimingWheel::RunDue() {
  while (!due_.empty()) {
    const List::iterator timer = due_.begin();
    const int sn = timer->sn;
    Move(timer, inHand_);
    const lua::Results results = timer->handler.Call(sn);
    // The function may have deleted its own timer, which leaves the iterator dangling.
    if (!Holds(sn)) continue;

    // No result, as after an error, keeps a repeating timer going.
    if (timer->cycle > 0 && (results.empty() || results.values.back().IsTruthy())) {
      // Counted from now, so a long tick runs a repeating timer once, without catching up.
      timer->deadline = now_ + timer->cycle;
      Schedule(timer);
    } else {
      Delete(sn);
    }
  }
}
