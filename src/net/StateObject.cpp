/*
 * Collects stream bytes in one buffer and cuts them into frames, each a size field followed by
 * that many bytes. The unread bytes lie between readOffset_ and writeOffset_: NoteReceived moves
 * the end, TakeFrame the start.
 */
#include "net/StateObject.h"

#include <cstring>

#include "net/ByteOrder.h"
#include "scripting/core/GLog.h"
#include "velto/core/Error.h"

using namespace velto;

namespace XNet {

// The bytes needed for the next frame, with its size field; only that while it is incomplete.
std::size_t StateObject::MeasureNextFrame() const {
  if (writeOffset_ - readOffset_ < Packet::kFieldSize) return Packet::kFieldSize;
  const int size = LoadInteger<int>(buffer_.data() + readOffset_);
  // Checked before anyone uses it, so a garbled size cannot make MakeRoom allocate without limit.
  Require(size >= Packet::kFieldSize && size <= kLargestFrame, "a frame cannot have the size {0}",
          size);
  return Packet::kFieldSize + size;
}

bool StateObject::TakeFrame(Packet& frame) {
  const std::size_t length = MeasureNextFrame();
  if (readOffset_ + length > writeOffset_) return false;
  frame.Set(ByteView(buffer_).subspan(readOffset_, length).subspan(Packet::kFieldSize));
  readOffset_ += length;
  return true;
}

std::span<std::uint8_t> StateObject::MakeRoom() {
  const std::size_t needed = MeasureNextFrame();
  // Moves the unread rest to the front when that costs nothing or when the next frame would not
  // fit behind it.
  if (readOffset_ == writeOffset_ || readOffset_ + needed > buffer_.size()) {
    writeOffset_ -= readOffset_;
    std::memmove(buffer_.data(), buffer_.data() + readOffset_, writeOffset_);
    readOffset_ = 0;
  }
  if (needed > buffer_.size()) {
    // Rounds up to a power of two: 40000 bytes needed give a buffer of 65536.
    buffer_.resize(std::bit_ceil(needed));
    GLog::Log("<color=red>Receive too large packet size({0}) BufferSize enlarge to ({1})</color>",
              needed - Packet::kFieldSize, buffer_.size());
  }
  return std::span(buffer_).subspan(writeOffset_);
}

}  // namespace XNet
