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
  bytes_.insert(bytes_.end(), other.bytes_.begin() + other.nextByte_, other.bytes_.end());
  entries_.insert(entries_.end(), other.entries_.begin() + other.nextEntry_, other.entries_.end());
  other.Clear();
}

Packet PacketQueue::Pop(Bytes spare) {
  Require(!IsEmpty(), "the packet queue is empty");
  const Entry& entry = entries_[nextEntry_++];
  const auto start = bytes_.begin() + nextByte_;
  nextByte_ += entry.length;
  spare.assign(start, start + entry.length);

  Packet packet;
  packet.GetBytes() = std::move(spare);
  packet.SetSize(entry.size);
  packet.SetType(entry.type);
  packet.SetOffset(entry.offset);
  packet.SetTimestamp(entry.timestamp);
  if (IsEmpty()) Clear();
  return packet;
}

void PacketQueue::Clear() {
  if (GetMemory() > kMostKeptMemory) *this = PacketQueue();
  entries_.clear();
  bytes_.clear();
  nextEntry_ = nextByte_ = 0;
}

}  // namespace XNet
