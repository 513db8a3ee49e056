#pragma once

#include <cstdint>
#include <span>

// Stands in for the native transform of a TCP stream. It scrambles bytes but is no encryption, and
// it fits only a server that does the same. Each direction may run on a thread of its own.
class StreamTransform {
 public:
  void CtxInit(std::uint32_t seed);
  // The names are the server's: it is the incoming bytes that get "encoded".
  void CtxEncode(std::span<std::uint8_t> incoming);
  void CtxDecode(std::span<std::uint8_t> outgoing);

 private:
  std::uint32_t incomingState_ = 0;
  std::uint32_t outgoingState_ = 0;
};
