/*
 * XORs bytes in place with the top byte of a linear congruential generator. State carries over
 * between calls, so each direction's bytes must pass once and in order, however they are split.
 */
#include "standins/StreamTransform.h"

namespace {

constexpr std::uint32_t kMultiplier = 1664525;
constexpr std::uint32_t kIncrement = 1013904223;

std::uint32_t Scramble(std::span<std::uint8_t> bytes, std::uint32_t state) {
  for (std::uint8_t& byte : bytes) {
    state = state * kMultiplier + kIncrement;
    byte ^= static_cast<std::uint8_t>(state >> 24);
  }
  return state;
}

}  // namespace

void StreamTransform::CtxInit(std::uint32_t seed) {
  incomingState_ = seed;
  // The complement starts the two directions from different states.
  outgoingState_ = ~seed;
}

void StreamTransform::CtxEncode(std::span<std::uint8_t> incoming) {
  incomingState_ = Scramble(incoming, incomingState_);
}

void StreamTransform::CtxDecode(std::span<std::uint8_t> outgoing) {
  outgoingState_ = Scramble(outgoing, outgoingState_);
}
