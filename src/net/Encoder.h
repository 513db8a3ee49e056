#pragma once

#include "standins/StreamTransform.h"

namespace XNet {

// One connection's stream transform. It works in place and keeps lengths.
class Encoder {
 public:
  explicit Encoder(std::uint32_t seed) { context_.CtxInit(seed); }

  void Encode(std::span<std::uint8_t> incoming) { context_.CtxEncode(incoming); }
  void Decode(std::span<std::uint8_t> outgoing) { context_.CtxDecode(outgoing); }

 private:
  StreamTransform context_;
};

}  // namespace XNet
