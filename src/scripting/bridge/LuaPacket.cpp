/*
 * Turns Lua calls into calls on the wrapped packet. Describe binds each script method to a small
 * adapter, and the adapter reaches the packet through Data, which raises an Error when there is
 * none. Integers to be written arrive as doubles and pass through LowBitsOf first, while texts and
 * floats go straight to the packet's writers.
 */
#include "scripting/bridge/LuaPacket.h"

#include <cmath>

#include "velto/core/Class.h"
#include "velto/lua/Value.h"

using namespace velto;
using XNet::Packet;

namespace {

// The reader is a template argument, so each one yields its own plain function for Describe to
// bind.
template <auto Read>
auto Get(LuaPacket& self) {
  return (self.Data().*Read)();
}

template <auto Write>
void PutInteger(LuaPacket& self, double value) {
  (self.Data().*Write)(LowBitsOf(value));
}

template <auto Write, class T>
void Put(LuaPacket& self, T value) {
  (self.Data().*Write)(value);
}

// Anything but a string is ignored.
template <auto Write>
void PutBytes(LuaPacket& self, const lua::Value& bytes) {
  // Fetched before the type check, so an empty wrapper raises an Error even when the argument
  // would be ignored.
  Packet& packet = self.Data();
  if (bytes.IsString()) (packet.*Write)(AsBytes(*bytes.As<std::string>()));
}

std::uint8_t ReadCharCode(LuaPacket& self) { return self.Data().ReadChar(); }

std::string ReadBlock(LuaPacket& self) {
  // A missing block and an empty one both reach the script as an empty string.
  return std::string(AsText(self.Data().ReadBlock().value_or(ByteView())));
}

void PushIntAt(LuaPacket& self, int position, double value) {
  self.Data().PushIntAt(position, LowBitsOf(value));
}

}  // namespace

std::uint32_t LowBitsOf(double number) {
  constexpr double kWrap = 0x1p32;
  // Written as a negation so that NaN, for which the comparison is false, also enters the branch
  // and is refused there.
  if (!(std::abs(number) < kWrap)) [[unlikely]] {
    Require(std::isfinite(number), "the number must be finite");
    // fmod is exact and keeps the sign, so 2^32 + 5 becomes 5. Without it, a huge number would not
    // fit the int64 cast below, and that conversion would be undefined.
    number = std::fmod(number, kWrap);
  }
  // The first cast drops the fraction towards zero and the second wraps modulo 2^32: -1.5 becomes
  // -1, then 4294967295.
  return static_cast<std::uint32_t>(static_cast<std::int64_t>(number));
}

void LuaPacket::Describe(Class<LuaPacket>& c) {
  c.Doc("A packet to send or one that was received, with a cursor. It holds up to 8192 bytes.")
      .Constructor<int>("type")
      .Doc("For KCP.")
      .Constructor("type, sn",
                   [](int type, double sn) { return Make<LuaPacket>(type, LowBitsOf(sn)); })
      .Doc("With a slot for the sequence number, as TCP needs; pass 0.")
      .Method("Type", &Get<&Packet::Type>, Plain)
      .Method("Timestamp", &Get<&Packet::Timestamp>, Plain)
      .Method("Offset", &Get<&Packet::Offset>, Plain)
      .Method("ReadChar", &ReadCharCode, Plain)
      .Doc("48 at the end of the packet.")
      .Method("ReadByte", &Get<&Packet::ReadByte>, Plain)
      .Method("ReadShort", &Get<&Packet::ReadShort>, Plain)
      .Method("ReadUShort", &Get<&Packet::ReadUShort>, Plain)
      .Method("ReadInt", &Get<&Packet::ReadInt>, Plain)
      .Method("ReadUInt", &Get<&Packet::ReadUInt>, Plain)
      .Method("ReadString", &Get<&Packet::ReadString>)
      .Method("ReadBigString", &Get<&Packet::ReadBigString>)
      .Method("ReadFloat", &Get<&Packet::ReadFloat>, Plain)
      .Method("ReadBlock", &ReadBlock)
      .Method("WriteChar(code)", &PutInteger<&Packet::WriteChar>)
      .Method("WriteByte(value)", &PutInteger<&Packet::WriteByte>)
      .Method("WriteShort(value)", &PutInteger<&Packet::WriteShort>)
      .Method("WriteUShort(value)", &PutInteger<&Packet::WriteUShort>)
      .Method("WriteInt(value)", &PutInteger<&Packet::WriteInt>)
      .Method("WriteUInt(value)", &PutInteger<&Packet::WriteUInt>)
      .Method("WriteString(text)", &Put<&Packet::WriteString, std::string_view>)
      .Method("WriteBigString(text)", &Put<&Packet::WriteBigString, std::string_view>)
      .Method("WriteFloat(value)", &Put<&Packet::WriteFloat, float>)
      .Method("WriteBlock(bytes)", &PutBytes<&Packet::WriteBlock>)
      .Method("PushIntAt(offset, value)", &PushIntAt)
      .Doc("Overwrites an integer and leaves the cursor alone.")
      .Method("CopyBlock(bytes)", &PutBytes<&Packet::FillBrinaryData>)
      .Doc("Makes the packet a copy of the bytes, for reading from their start.");
}

Packet& LuaPacket::Data() {
  Require(data_, "the LuaPacket wraps no packet");
  return *data_;
}

void LuaMiniPacket::Describe(Class<LuaMiniPacket>& c) {
  c.Base<LuaPacket>().Doc("A packet of up to 512 bytes.").Constructor<int>("type");
}
