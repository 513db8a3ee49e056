#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "velto/core/Error.h"

// Manifest entries by name, in the order of their adding. An entry that is added after a removal
// takes the freed place, so a replaced one keeps its place in the saved file.
template <class T>
class EntryTable {
 public:
  using Entries = std::vector<std::shared_ptr<T>>;

  std::shared_ptr<T> Find(std::string_view name) const {
    const auto found = places_.find(std::string(name));
    return found == places_.end() ? nullptr : entries_[found->second];
  }

  void Add(std::shared_ptr<T> entry) {
    const std::size_t place = freePlaces_.empty() ? entries_.size() : freePlaces_.back();
    velto::Require(places_.emplace(entry->name, place).second, "The manifest already lists {0}",
                   entry->name);
    if (freePlaces_.empty()) {
      entries_.push_back(std::move(entry));
    } else {
      entries_[place] = std::move(entry);
      freePlaces_.pop_back();
    }
  }

  void Remove(const std::string& name) {
    const auto removed = places_.extract(name);
    if (!removed) return;
    freePlaces_.push_back(removed.mapped());
    entries_[removed.mapped()] = nullptr;
  }

  void Replace(std::shared_ptr<T> entry) {
    Remove(entry->name);
    Add(std::move(entry));
  }

  Entries List() const {
    Entries listed = entries_;
    std::erase(listed, nullptr);
    return listed;
  }

 private:
  Entries entries_;
  std::vector<std::size_t> freePlaces_;
  std::unordered_map<std::string, std::size_t> places_;
};
