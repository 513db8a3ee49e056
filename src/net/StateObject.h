#pragma once

#include <span>

#include "net/Packet.h"

namespace XNet {

// The receive buffer of a TCP connection, which cuts the stream into frames.
class StateObject {
 public:
  static constexpr std::size_t kFirstBufferSize = 32768;
  static constexpr int kLargestFrame = 16 * 1024 * 1024;

  // Where the next bytes go; never empty. Call it only once TakeFrame has said no.
  std::span<std::uint8_t> MakeRoom();
  void NoteReceived(std::size_t count) { writeOffset_ += count; }
  // Fills `frame` with the next whole one, if there is one. Raises an Error for a size that no
  // frame can have.
  bool TakeFrame(Packet& frame);

  std::size_t BufferSize() const { return buffer_.size(); }

 private:
  std::size_t MeasureNextFrame() const;

  velto::Bytes buffer_ = velto::Bytes(kFirstBufferSize);
  std::size_t readOffset_ = 0;
  std::size_t writeOffset_ = 0;
};

}  // namespace XNet
