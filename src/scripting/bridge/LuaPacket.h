#pragma once

#include <cstdint>
#include <optional>

#include "net/Packet.h"
#include "velto/core/Shared.h"

// How scripts read and write a packet. A connection shows all of its packets through one of these.
class LuaPacket : public velto::Shared {
 public:
  static void Describe(velto::Class<LuaPacket>& c);

  LuaPacket() = default;
  explicit LuaPacket(XNet::Packet packet) : data_(std::move(packet)) {}
  explicit LuaPacket(int type) : data_(std::in_place, type) {}
  LuaPacket(int type, std::uint32_t sn) : data_(std::in_place, type, sn) {}

  // Raises an Error when it wraps nothing.
  XNet::Packet& Data();

 private:
  std::optional<XNet::Packet> data_;
};

class LuaMiniPacket final : public LuaPacket {
 public:
  static void Describe(velto::Class<LuaMiniPacket>& c);

  explicit LuaMiniPacket(int type) : LuaPacket(XNet::MiniPacket(type)) {}
};

// A script's number as it goes on the wire: without its fraction, and only the low 32 bits, since
// Lua's bit operations give signed values. Raises an Error for infinity.
std::uint32_t LowBitsOf(double number);
