#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "velto/core/Bytes.h"

namespace XNet {

// One frame of game-server traffic with a cursor into it. Floats are little-endian and all else is
// big-endian; docs/network.md has the layouts.
//
// A read past the end gives nothing (0, an empty text) and a write that does not fit is logged and
// dropped whole. Only a packet that was built for sending can be written.
class Packet {
 public:
  static constexpr int PacketBufferSize = 8192;
  static constexpr int MiniPacketBufferSize = 512;
  static constexpr int kFieldSize = 4;                // of the size, the sequence number, the type
  static constexpr int kHeaderSize = 2 * kFieldSize;  // without the sequence number

  // Empty and not writable, as an event is.
  Packet() = default;
  explicit Packet(int type) : Packet(type, PacketBufferSize, kHeaderSize) {}
  // With a slot for the sequence number, which TCP needs.
  Packet(int type, std::uint32_t sn);
  Packet(velto::Bytes bytes, int length) { SetRaw(std::move(bytes), length); }

  // The bytes of the frame behind its size field.
  int Size() const { return size_; }
  void SetSize(int size) { size_ = size; }
  std::int64_t RealSize() const { return std::int64_t{size_} + kFieldSize; }
  int Type() const { return type_; }
  void SetType(int type) { type_ = type; }
  bool Storing() const { return storing_; }
  void SetStoring(bool storing) { storing_ = storing; }
  int Offset() const { return offset_; }
  void SetOffset(int offset) { offset_ = offset; }
  std::uint32_t Timestamp() const { return timestamp_; }
  velto::Bytes& GetBytes() { return data_; }
  const velto::Bytes& GetBytes() const { return data_; }

  // Copies a received TCP frame, from its type on.
  void Set(velto::ByteView body);
  // Takes over a whole message and reads its header or, given a length, a datagram as it is.
  void SetRaw(velto::Bytes buffer, int length);
  // Becomes a received packet of these bytes, as it was when it was queued, in the memory that it
  // has.
  void Refill(velto::ByteView bytes, int size, int type, int offset, std::uint32_t timestamp);
  // Becomes a copy of the block, to be read from its start. An empty block changes nothing.
  void FillBrinaryData(velto::ByteView block);

  // At the end this gives the character '0', not the number.
  char ReadChar();
  std::uint8_t ReadByte();
  std::int16_t ReadShort();
  std::uint16_t ReadUShort();
  std::int32_t ReadInt();
  std::uint32_t ReadUInt();
  float ReadFloat();
  // When the count promises too much, it stays consumed.
  std::string ReadString();
  std::string ReadBigString();
  // These two point into the packet.
  std::optional<velto::ByteView> ReadBlock();
  std::optional<velto::ByteView> ReadBytes(int count);

  void WriteChar(char value);
  void WriteByte(std::uint8_t value);
  void WriteShort(std::int16_t value);
  void WriteUShort(std::uint16_t value);
  void WriteInt(std::int32_t value);
  void WriteUInt(std::uint32_t value);
  void WriteFloat(float value);
  void WriteString(std::string_view text);
  void WriteBigString(std::string_view text);
  void WriteBlock(velto::ByteView bytes);
  void WriteBytes(velto::ByteView bytes);
  // Overwrites four bytes and leaves the cursor alone. Raises an Error outside the buffer.
  void PushIntAt(int position, std::int32_t value);

  // Logs an error when so many bytes do not fit behind the cursor.
  bool checkBufferSize(std::size_t length) const;

  // Writes the header. A number other than 0 pushes the type back by four bytes, over the payload
  // of a packet that has no slot for it.
  void Finish(std::uint32_t sn);
  void Finish() { Finish(sn_); }

  // Whether the buffer holds the frame that the size announces; an event, a received TCP frame and
  // a copied block do not.
  bool HoldsFrame() const;
  // Empty unless it does.
  velto::ByteView GetFrame() const;

  bool Equals(const Packet& other) const;

 protected:
  Packet(int type, int capacity, int headerSize);

 private:
  bool Holds(std::int64_t position, std::int64_t length) const;
  template <class T>
  T ReadInteger(T atEnd = 0);
  std::string ReadText(int count);
  template <class T>
  void WriteInteger(T value);
  template <class Count>
  void WriteCounted(velto::ByteView bytes);
  std::uint8_t* Claim(std::size_t length);

  velto::Bytes data_;
  int size_ = 0;
  int type_ = 0;
  int offset_ = 0;
  std::uint32_t sn_ = 0;
  std::uint32_t timestamp_ = 0;
  bool storing_ = false;
};

// A packet with a small buffer. It adds nothing, so it may be kept as a Packet.
class MiniPacket : public Packet {
 public:
  explicit MiniPacket(int type) : Packet(type, MiniPacketBufferSize, kHeaderSize) {}
};

}  // namespace XNet
