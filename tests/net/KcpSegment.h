/*
 * Turns the plain fields of one KCP segment into its bytes on the wire, and lets + chain segments
 * into a single datagram.
 */
#pragma once

#include <cstdint>
#include <string>

// A KCP segment spelt out field by field, independently of the code under test.
struct KcpSegment {
  static constexpr std::uint8_t kData = 81, kAck = 82, kAsk = 83, kTell = 84;

  operator std::string() const {
    std::string bytes;
    const auto put = [&bytes](std::size_t value, int width) {
      // The low byte goes first, so conv 0x11223344 becomes 44 33 22 11.
      for (; width > 0; --width, value /= 256) bytes += static_cast<char>(value % 256);
    };
    put(conv, 4), put(cmd, 1), put(frg, 1), put(wnd, 2);
    // The length comes from data itself and cannot disagree with it.
    put(ts, 4), put(sn, 4), put(una, 4), put(data.size(), 4);
    return bytes + data;
  }

  friend std::string operator+(const std::string& before, const KcpSegment& segment) {
    return before + std::string(segment);
  }

  std::uint32_t conv = 0x11223344;
  std::uint8_t cmd = kData;
  std::uint8_t frg = 0;
  std::uint16_t wnd = 128;
  std::uint32_t ts = 0;
  std::uint32_t sn = 0;
  std::uint32_t una = 0;
  std::string data;
};
