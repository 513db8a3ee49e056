#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "velto/core/Handle.h"

// Components in the order of their registration, for walks during which the list may change.
template <class T>
class Roster {
 public:
  // One registration: a component that leaves and comes back has a new one.
  struct Entry {
    velto::Handle<T> member;
    std::uint64_t serial = 0;
  };

  // Both say whether anything changed.
  bool Add(T& member) {
    if (Find(member) != entries_.end()) return false;
    entries_.push_back({&member, nextSerial_++});
    return true;
  }
  bool Remove(T& member) {
    const auto entry = Find(member);
    if (entry == entries_.end()) return false;
    entries_.erase(entry);
    return true;
  }
  void Clear() { entries_.clear(); }

  // The entries for a walk. One that is being destroyed is gone at once: were it left until the
  // frame's end, the frame rate would decide how many battle steps still see it.
  void CopyTo(std::vector<Entry>& copy) {
    std::erase_if(entries_, [](const Entry& entry) { return !entry.member; });
    copy = entries_;
    std::erase_if(copy, [](const Entry& entry) { return entry.member->IsDoomed(); });
  }
  void DropAbsent(std::vector<Entry>& copy) const {
    std::erase_if(copy, [&](const Entry& entry) { return !GetIfPresent(entry); });
  }

  // The member of a copied entry; null when it has left or was destroyed since.
  T* GetIfPresent(const Entry& entry) const {
    const auto bySerial = [](const Entry& a, const Entry& b) { return a.serial < b.serial; };
    const bool isListed = std::binary_search(entries_.begin(), entries_.end(), entry, bySerial);
    return isListed ? Live(entry.member) : nullptr;
  }

 private:
  auto Find(T& member) {
    return std::find_if(entries_.begin(), entries_.end(),
                        [&](const Entry& entry) { return entry.member.Get() == &member; });
  }

  std::vector<Entry> entries_;
  std::uint64_t nextSerial_ = 0;
};
