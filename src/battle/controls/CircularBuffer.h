#pragma once

#include <array>
#include <utility>

#include "velto/core/Log.h"

// A queue of a fixed capacity that never allocates. Misuse is logged and does no harm.
template <class T, int bufferSize>
class CircularBuffer {
 public:
  int Count() const { return count_; }
  bool IsFull() const { return count_ == bufferSize; }
  void Reset() { count_ = tail_ = 0; }

  bool Enqueue(T item) {
    if (IsFull()) {
      velto::Log::Info("Enqueue called on Full Buffer");
      return false;
    }
    buffer_[SlotOf(count_++)] = std::move(item);
    return true;
  }

  // These two give the oldest item.
  T Dequeue() {
    if (count_ == 0) {
      velto::Log::Info("Dequeue called on Empty Buffer");
      return T();
    }
    --count_;
    return std::exchange(buffer_[std::exchange(tail_, SlotOf(1))], T());
  }

  T Peek() const {
    if (count_ > 0) return buffer_[tail_];
    velto::Log::Info("Peek on empty Buffer");
    return T();
  }

  // 0 is the newest item.
  const T& operator[](int age) const {
    if (age >= 0 && age < count_) return buffer_[SlotOf(count_ - 1 - age)];
    velto::Log::Info("Item out of range, returning head index.");
    return buffer_[SlotOf(count_)];
  }

 private:
  int SlotOf(int fromOldest) const { return (tail_ + fromOldest) % bufferSize; }

  std::array<T, bufferSize> buffer_{};
  int count_ = 0;
  int tail_ = 0;
};
