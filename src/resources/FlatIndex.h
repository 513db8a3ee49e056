// Values by a text key, for a table that is filled at once and then read: the values lie in one
// array in the order of their adding, and the open slots hold only their places, so filling and
// freeing a hundred thousand of them costs no allocation each. A key must stay as long as its
// value.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

template <class T>
class FlatIndex {
 public:
  // Room for so many values, with no growing on the way.
  void Reserve(std::size_t count) {
    records_.reserve(count);
    if (count * kSlotsPerValue > slots_.size()) Rehash(SlotsFor(count));
  }

  const T* Find(std::string_view key) const {
    if (slots_.empty()) return nullptr;
    const std::size_t hash = std::hash<std::string_view>{}(key);
    for (std::size_t i = hash & Mask();; i = (i + 1) & Mask()) {
      const Slot slot = slots_[i];
      if (slot.place == kEmpty) return nullptr;
      const Record& record = records_[slot.place];
      if (slot.check == CheckOf(hash) && record.key == key) return &record.value;
    }
  }

  // A key that is there already gives its place to the new one, with the value.
  void Put(std::string_view key, T value) {
    if ((records_.size() + 1) * kSlotsPerValue > slots_.size()) {
      Rehash(SlotsFor(std::max<std::size_t>(records_.size() * 2, 1)));
    }
    const std::size_t hash = std::hash<std::string_view>{}(key);
    Slot& slot = SlotOf(key, hash);
    if (slot.place != kEmpty) {
      records_[slot.place] = {key, std::move(value)};
      return;
    }
    slot = {CheckOf(hash), static_cast<std::uint32_t>(records_.size())};
    records_.push_back({key, std::move(value)});
  }

  std::size_t Size() const { return records_.size(); }

 private:
  static constexpr std::uint32_t kEmpty = UINT32_MAX;
  // At most half the slots are taken, so that a search ends soon at an empty one.
  static constexpr std::size_t kSlotsPerValue = 2;
  static constexpr std::size_t kFewestSlots = 16;

  struct Record {
    std::string_view key;
    T value;
  };
  // The hash's high bits tell most other keys apart without reading their record.
  struct Slot {
    std::uint32_t check = 0;
    std::uint32_t place = kEmpty;
  };

  static std::uint32_t CheckOf(std::size_t hash) { return static_cast<std::uint32_t>(hash >> 32); }
  static std::size_t SlotsFor(std::size_t count) {
    return std::bit_ceil(std::max(count * kSlotsPerValue, kFewestSlots));
  }
  std::size_t Mask() const { return slots_.size() - 1; }

  // The key's slot, or the empty one where it would go.
  Slot& SlotOf(std::string_view key, std::size_t hash) {
    for (std::size_t i = hash & Mask();; i = (i + 1) & Mask()) {
      Slot& slot = slots_[i];
      if (slot.place == kEmpty) return slot;
      if (slot.check == CheckOf(hash) && records_[slot.place].key == key) return slot;
    }
  }

  void Rehash(std::size_t slots) {
    slots_.assign(slots, {});
    for (std::size_t place = 0; place < records_.size(); ++place) {
      const std::size_t hash = std::hash<std::string_view>{}(records_[place].key);
      SlotOf(records_[place].key, hash) = {CheckOf(hash), static_cast<std::uint32_t>(place)};
    }
  }

  std::vector<Record> records_;
  std::vector<Slot> slots_;
};
