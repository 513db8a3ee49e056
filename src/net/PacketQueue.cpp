/*
 * Keeps packets in two parallel arrays, one of entries and one of bytes. Pop only advances
 * nextEntry_ and nextByte_, which must move together; the consumed front stays in memory until the
 * queue runs empty or Clear is called.
 */
#include "net/PacketQueue.h"

#include "velto/core/Error.h"

using namespace velto;

namespace XNet {
namespace {

// What a flood took beyond this is given back.
constexpr std::size_t kMostKeptMemory = 16 * 1024 * 1024;

}  // namespace

void PacketQueue::Push(const Packet& packet) {
  const Bytes& bytes = packet.GetBytes();
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  entries_.push_back({static_cast<std::uint32_t>(bytes.size()), packet.Size(), packet.Type(),
                      packet.Offset(), packet.Timestamp()});
}

void PacketQueue::TakeAllFrom(PacketQueue& other) {
  // Takes only the unread part. Entries hold lengths, not positions, so they fit behind the bytes
  // already here without change.
  bytes_.insert(bytes_.end(), other.bytes_.begin() + other.nextByte_, other.bytes_.end());
  entries_.insert(entries_.end(), other.entries_.begin() + other.nextEntry_, other.entries_.end());
  other.Clear();
}

void PacketQueue::Pop(Packet& packet) {
  Require(!IsEmpty(), "the packet queue is empty");
  const Entry& entry = entries_[nextEntry_++];
  packet.Refill(ByteView(bytes_).subspan(nextByte_, entry.length), entry.size, entry.type,
                entry.offset, entry.timestamp);
  nextByte_ += entry.length;
  // Comes last, since `entry` and the bytes given to Refill lie in the arrays that Clear empties.
  if (IsEmpty()) Clear();
}

void PacketQueue::Clear() {
  // Clearing a vector keeps its capacity, so a large queue is replaced instead. The size must be
  // taken before the arrays are emptied.
  if (GetMemory() > kMostKeptMemory) *this = PacketQueue();
  entries_.clear();
  bytes_.clear();
  nextEntry_ = nextByte_ = 0;
}

}  // namespace XNet
