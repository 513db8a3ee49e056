// Integers at unaligned places, in either byte order.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace XNet {

// For a two-byte T, bytes 0 and 1 shift by 8 and 0 in big-endian order, and by 0 and 8 in
// little-endian order.
template <class T, std::endian Order>
constexpr int ShiftOfByte(std::size_t index) {
  return static_cast<int>(8 * (Order == std::endian::little ? index : sizeof(T) - 1 - index));
}

template <class T, std::endian Order = std::endian::big>
T LoadInteger(const std::uint8_t* bytes) {
  // The bits gather in 32, so T can be at most four bytes wide. Big-endian bytes 0x12 and 0x34
  // give 0x1234.
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    bits |= std::uint32_t{bytes[i]} << ShiftOfByte<T, Order>(i);
  }
  return static_cast<T>(bits);
}

template <std::endian Order = std::endian::big, class T>
void StoreInteger(std::uint8_t* bytes, T value) {
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    bytes[i] = static_cast<std::uint8_t>(value >> ShiftOfByte<T, Order>(i));
  }
}

}  // namespace XNet
