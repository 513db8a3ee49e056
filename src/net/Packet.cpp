/*
 * Builds and reads frames in one buffer with one cursor, offset_. Sized writes go through Claim,
 * which moves the cursor and raises size_ together; reads go through ReadBytes, which moves it
 * only on success. Finish stores the header last, when the size is known. The methods that replace
 * the contents each set size_ and the cursor to suit their source, so the two are not related in
 * the same way for every packet.
 */
#include "net/Packet.h"

#include <algorithm>
#include <limits>

#include "net/ByteOrder.h"
#include "scripting/core/GLog.h"
#include "scripting/core/GUtility.h"
#include "velto/core/Error.h"
#include "velto/core/Text.h"

using namespace velto;

namespace XNet {

// The size leaves out its own field: a header of 8 bytes starts it at 4, and one of 12 bytes
// starts it at 8. Writes never enlarge the buffer, so `capacity` limits the whole frame, header
// included.
Packet::Packet(int type, int capacity, int headerSize)
    : data_(capacity),
      size_(headerSize - kFieldSize),
      type_(type),
      offset_(headerSize),
      storing_(true) {}

// The payload begins at byte 12, behind the size, the sequence number and the type.
Packet::Packet(int type, std::uint32_t sn)
    : Packet(type, PacketBufferSize, kHeaderSize + kFieldSize) {
  sn_ = sn;
}

// The body comes without its size field, so size_ counts the whole buffer here. Ten bytes give
// size 10, the cursor at 4 and a RealSize of 14, which is why HoldsFrame is false.
void Packet::Set(ByteView body) {
  Require(body.size() >= kFieldSize, "a frame of {0} bytes has no type", body.size());
  data_.assign(body.begin(), body.end());
  size_ = static_cast<int>(body.size());
  type_ = LoadInteger<int>(body.data());
  offset_ = kFieldSize;
  timestamp_ = GUtility::iclock();
}

// A length of 0 or less means that the buffer begins with a header. The size found there is taken
// as it is, and HoldsFrame compares it with the buffer later.
void Packet::SetRaw(Bytes buffer, int length) {
  const bool hasHeader = length <= 0;
  Require(!hasHeader || buffer.size() >= kHeaderSize,
          "a message of {0} bytes is too short for its header", buffer.size());
  data_ = std::move(buffer);
  // Taking off the size field makes RealSize equal `length` again: a datagram of 1400 bytes gets
  // size 1396, and GetFrame returns all of it.
  size_ = hasHeader ? LoadInteger<int>(data_.data()) : length - kFieldSize;
  type_ = hasHeader ? LoadInteger<int>(data_.data() + kFieldSize) : 0;
  offset_ = kHeaderSize;
  timestamp_ = GUtility::iclock();
}

void Packet::Refill(ByteView bytes, int size, int type, int offset, std::uint32_t timestamp) {
  data_.assign(bytes.begin(), bytes.end());
  size_ = size;
  type_ = type;
  offset_ = offset;
  sn_ = 0;
  timestamp_ = timestamp;
  // From here on Claim, PushIntAt and Finish leave the packet alone, even if it was built for
  // sending before.
  storing_ = false;
}

void Packet::FillBrinaryData(ByteView block) {
  if (block.empty()) return;
  data_ = Bytes(block.begin(), block.end());
  size_ = static_cast<int>(data_.size());
  // A block carries no type, so the lowest int is set in its place.
  type_ = std::numeric_limits<int>::min();
  offset_ = 0;
  timestamp_ = GUtility::iclock();
}

// Sums in 64 bits, so a cursor near the end plus a huge count from the wire cannot overflow. A
// negative count fails, while a length of 0 fits even at the very end.
bool Packet::Holds(std::int64_t position, std::int64_t length) const {
  return position >= 0 && length >= 0 && position + length <= std::ssize(data_);
}

// A read that does not fit leaves the cursor where it was: with two bytes left, ReadInt gives 0
// and ReadShort can still take both.
std::optional<ByteView> Packet::ReadBytes(int count) {
  if (!Holds(offset_, count)) return std::nullopt;
  const ByteView bytes = ByteView(data_).subspan(offset_, count);
  offset_ += count;
  return bytes;
}

template <class T>
T Packet::ReadInteger(T atEnd) {
  const std::optional<ByteView> bytes = ReadBytes(sizeof(T));
  return bytes ? LoadInteger<T>(bytes->data()) : atEnd;
}

char Packet::ReadChar() { return ReadInteger<char>('0'); }
std::uint8_t Packet::ReadByte() { return ReadInteger<std::uint8_t>(); }
std::int16_t Packet::ReadShort() { return ReadInteger<std::int16_t>(); }
std::uint16_t Packet::ReadUShort() { return ReadInteger<std::uint16_t>(); }
std::int32_t Packet::ReadInt() { return ReadInteger<std::int32_t>(); }
std::uint32_t Packet::ReadUInt() { return ReadInteger<std::uint32_t>(); }

float Packet::ReadFloat() {
  const std::optional<ByteView> bytes = ReadBytes(sizeof(float));
  if (!bytes) return 0;
  // The bits are loaded as an integer first, so the byte order is settled before they become a
  // float.
  return std::bit_cast<float>(LoadInteger<std::uint32_t, std::endian::little>(bytes->data()));
}

// A count that is negative or runs past the end gives an empty text.
std::string Packet::ReadText(int count) {
  return RepairUtf8(AsText(ReadBytes(count).value_or(ByteView())));
}

std::string Packet::ReadString() { return ReadText(ReadUShort()); }
std::string Packet::ReadBigString() { return ReadText(ReadInt()); }

// Nothing at the end of the buffer or when the count does not fit. With one to three bytes left
// the count reads as 0, so the result is an empty block and the cursor stays.
std::optional<ByteView> Packet::ReadBlock() {
  if (!Holds(offset_, 1)) return std::nullopt;
  return ReadBytes(ReadInt());
}

bool Packet::checkBufferSize(std::size_t length) const {
  if (Holds(offset_, static_cast<std::int64_t>(length))) return true;
  GLog::LogError("Packet size overflow! type({0}) offset({1}) writelen({2})", type_, offset_,
                 length);
  return false;
}

// Moves the cursor over room for a field, and gives that room; null when there is none.
std::uint8_t* Packet::Claim(std::size_t length) {
  // storing_ is tested first, so a write to a packet that is not writable is dropped without a log
  // entry.
  if (!storing_ || !checkBufferSize(length)) return nullptr;
  std::uint8_t* room = data_.data() + offset_;
  offset_ += static_cast<int>(length);
  // The size grows with every claim, wherever the cursor stands. PushIntAt changes bytes without
  // this growth.
  size_ = static_cast<int>(size_ + length);
  return room;
}

template <class T>
void Packet::WriteInteger(T value) {
  if (std::uint8_t* room = Claim(sizeof value)) StoreInteger(room, value);
}

template <class Count>
void Packet::WriteCounted(ByteView bytes) {
  // Count and content are claimed together, so no count is left behind without its content.
  // WriteString("abc") claims five bytes: 0, 3 and the three letters.
  std::uint8_t* room = Claim(sizeof(Count) + bytes.size());
  if (!room) return;
  StoreInteger(room, static_cast<Count>(bytes.size()));
  std::copy(bytes.begin(), bytes.end(), room + sizeof(Count));
}

void Packet::WriteChar(char value) { WriteInteger(value); }
void Packet::WriteByte(std::uint8_t value) { WriteInteger(value); }
void Packet::WriteShort(std::int16_t value) { WriteInteger(value); }
void Packet::WriteUShort(std::uint16_t value) { WriteInteger(value); }
void Packet::WriteInt(std::int32_t value) { WriteInteger(value); }
void Packet::WriteUInt(std::uint32_t value) { WriteInteger(value); }

void Packet::WriteFloat(float value) {
  std::uint8_t* room = Claim(sizeof value);
  if (room) StoreInteger<std::endian::little>(room, std::bit_cast<std::uint32_t>(value));
}

void Packet::WriteString(std::string_view text) {
  // The count is that of the repaired text, a temporary that lives until WriteCounted has copied
  // it.
  WriteCounted<std::uint16_t>(AsBytes(RepairUtf8(text)));
}

void Packet::WriteBigString(std::string_view text) {
  WriteCounted<std::int32_t>(AsBytes(RepairUtf8(text)));
}

void Packet::WriteBlock(ByteView bytes) {
  // Unlike the other writes, this one reports an overflow even on a packet that is not writable.
  if (checkBufferSize(kFieldSize + bytes.size())) WriteCounted<std::int32_t>(bytes);
}

void Packet::WriteBytes(ByteView bytes) {
  if (std::uint8_t* room = Claim(bytes.size())) std::copy(bytes.begin(), bytes.end(), room);
}

void Packet::PushIntAt(int position, std::int32_t value) {
  // Comes before the range check, so a packet that is not writable ignores even a bad position.
  if (!storing_) return;
  Require(Holds(position, kFieldSize), "position {0} is outside the packet's {1} bytes", position,
          data_.size());
  StoreInteger(data_.data() + position, value);
}

// With 0 the header is the size at byte 0 and the type at 4. With 7 it is the size at 0, 7 at 4
// and the type at 8.
void Packet::Finish(std::uint32_t sn) {
  const int typePosition = sn == 0 ? kFieldSize : kHeaderSize;
  if (!storing_ || !Holds(typePosition, kFieldSize)) return;
  sn_ = sn;
  StoreInteger(data_.data(), size_);
  StoreInteger(data_.data() + kFieldSize, sn);
  // Must follow the sequence number: when `sn` is 0 both go to byte 4, and the type has to be what
  // remains.
  StoreInteger(data_.data() + typePosition, type_);
  timestamp_ = GUtility::iclock();
}

// RealSize has 64 bits, so the largest size does not wrap. Sizes below 4, negative ones included,
// fail the first test.
bool Packet::HoldsFrame() const { return RealSize() >= kHeaderSize && Holds(0, RealSize()); }

ByteView Packet::GetFrame() const { return ByteView(data_).first(HoldsFrame() ? RealSize() : 0); }

bool Packet::Equals(const Packet& other) const {
  const auto compared = [](const Packet& packet) {
    // A size taken from a message can be negative or exceed the buffer, so it is clamped before it
    // limits the view.
    const auto length = std::clamp<std::int64_t>(packet.size_, 0, std::ssize(packet.data_));
    return AsText(ByteView(packet.data_).first(length));
  };
  return size_ == other.size_ && compared(*this) == compared(other);
}

}  // namespace XNet
