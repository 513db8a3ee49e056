#pragma once

#include <cstdint>
#include <vector>

#include "net/Packet.h"

namespace XNet {

// Received packets and events in order, with their bytes packed end to end. A buffer for each would
// be allocated on one thread and freed on another, which costs more than the script's handler does.
// One thread at a time.
class PacketQueue {
 public:
  bool IsEmpty() const { return Count() == 0; }
  std::size_t Count() const { return entries_.size() - nextEntry_; }
  std::size_t GetMemory() const { return entries_.size() * sizeof(Entry) + bytes_.size(); }

  void Push(const Packet& packet);
  // Leaves the other one empty.
  void TakeAllFrom(PacketQueue& other);
  // Turns `packet` into the oldest one, in the memory that it has. Raises an Error when there is
  // none.
  void Pop(Packet& packet);
  void Clear();

 private:
  struct Entry {
    std::uint32_t length;
    int size;
    int type;
    int offset;
    std::uint32_t timestamp;
  };

  std::vector<Entry> entries_;
  velto::Bytes bytes_;
  std::size_t nextEntry_ = 0;
  std::size_t nextByte_ = 0;
};

}  // namespace XNet
