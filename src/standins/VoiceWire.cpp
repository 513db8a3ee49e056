/*
 * Turns voice datagrams into bytes and back, and carries them over a UDP socket bound to the
 * loopback address. Encode and Decode must agree field by field: a kind byte, then the fields of
 * that kind in fixed order, with integers and samples low byte first. Decode accepts a datagram
 * only if each field fits and nothing is left over. The socket treats loss as normal: sending
 * reports no failure, and receiving gives nothing when the wait runs out.
 */
#include "standins/VoiceWire.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

#include "standins/HexIds.h"
#include "velto/core/Error.h"

using namespace velto;

namespace voice_wire {
namespace {

constexpr int kWaitMilliseconds = 50;
constexpr std::size_t kLongestText = 255;

class Writer {
 public:
  void Byte(std::uint8_t value) { bytes.push_back(value); }
  // Low byte first, whatever the machine's own order: 0x01020304 goes out as 04 03 02 01.
  void Int(std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(value >> shift));
  }
  // One length byte precedes the text, so anything beyond 255 bytes is cut: a text of 300 bytes
  // arrives as its first 255.
  void Text(const std::string& text) {
    const std::size_t size = std::min(text.size(), kLongestText);
    Byte(static_cast<std::uint8_t>(size));
    bytes.insert(bytes.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(size));
  }
  void Raw(std::span<const std::uint8_t> raw) { bytes.insert(bytes.end(), raw.begin(), raw.end()); }

  Bytes bytes;
};

// Reads fields front to back, checking the remaining length before touching any byte. After a
// false result the position may lie inside a field, as when Text has read its length but lacks the
// body, so the reader should then be dropped.
class Reader {
 public:
  explicit Reader(ByteView bytes) : bytes_(bytes) {}

  bool Byte(std::uint8_t& value) {
    if (!Has(1)) return false;
    value = bytes_[at_++];
    return true;
  }
  bool Int(std::uint32_t& value) {
    if (!Has(4)) return false;
    value = 0;
    for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t{bytes_[at_++]} << shift;
    return true;
  }
  bool Int(std::int32_t& value) {
    std::uint32_t bits = 0;
    if (!Int(bits)) return false;
    // Keeps the bit pattern, so four bytes of FF read as -1.
    value = static_cast<std::int32_t>(bits);
    return true;
  }
  bool Text(std::string& text) {
    std::uint8_t size = 0;
    if (!Byte(size) || !Has(size)) return false;
    text.assign(reinterpret_cast<const char*>(bytes_.data() + at_), size);
    at_ += size;
    return true;
  }
  bool Raw(std::span<std::uint8_t> raw) {
    if (!Has(raw.size())) return false;
    std::memcpy(raw.data(), bytes_.data() + at_, raw.size());
    at_ += raw.size();
    return true;
  }
  bool Samples(std::vector<std::int16_t>& samples) {
    // Samples carry no count of their own. They must fill the rest of the datagram exactly, which
    // makes them the last field to read.
    if ((bytes_.size() - at_) != kFrameSamples * sizeof(std::int16_t)) return false;
    samples.resize(kFrameSamples);
    for (std::int16_t& sample : samples) {
      // The bytes are joined as an int and then narrowed, which brings back the sign: FE FF
      // becomes 0xFFFE, which is -2.
      sample = static_cast<std::int16_t>(bytes_[at_] | bytes_[at_ + 1] << 8);
      at_ += 2;
    }
    return true;
  }
  bool IsAtEnd() const { return at_ == bytes_.size(); }

 private:
  // The position never passes the end, so the subtraction cannot wrap. Adding count to the
  // position instead could overflow.
  bool Has(std::size_t count) const { return bytes_.size() - at_ >= count; }

  ByteView bytes_;
  std::size_t at_ = 0;
};

}  // namespace

bool IsFileId(std::string_view id) {
  constexpr std::size_t kLength = 32;
  return IsHexId(id, kLength);
}

bool IsRoomName(std::string_view name) {
  constexpr std::size_t kLongest = 64;
  constexpr std::string_view kAllowed =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-";
  // The limit counts bytes, from 1 to 64. Dots, slashes, spaces and non-ASCII characters are all
  // turned down.
  return !name.empty() && name.size() <= kLongest &&
         name.find_first_not_of(kAllowed) == std::string_view::npos;
}

// Writes only the fields that the kind uses and ignores the rest of the datagram. Speak and Heard
// need exactly kFrameSamples samples: another number is still written, but Decode rejects the
// result.
Bytes Encode(const Datagram& datagram) {
  Writer out;
  out.Byte(static_cast<std::uint8_t>(datagram.kind));
  if (datagram.kind == Kind::Join) {
    out.Text(datagram.appId);
    out.Text(datagram.appKey);
    out.Text(datagram.openId);
  }
  out.Text(datagram.room);
  if (datagram.kind == Kind::Join || datagram.kind == Kind::Refused) return out.bytes;
  out.Int(static_cast<std::uint32_t>(datagram.member));
  // Heard is the one kind with a member but no token, and Decode skips the token there too.
  if (datagram.kind != Kind::Heard) out.Raw(datagram.token);
  if (datagram.kind != Kind::Speak && datagram.kind != Kind::Heard) return out.bytes;
  out.Int(datagram.sequence);
  for (std::int16_t sample : datagram.samples) {
    out.Byte(static_cast<std::uint8_t>(sample & 0xff));
    out.Byte(static_cast<std::uint8_t>((sample >> 8) & 0xff));
  }
  return out.bytes;
}

// Gives nothing for empty input, an unknown kind or a field cut short. A new kind needs a case
// here and matching conditions in Encode.
std::optional<Datagram> Decode(ByteView bytes) {
  Reader in(bytes);
  Datagram datagram;
  std::uint8_t kind = 0;
  if (!in.Byte(kind)) return std::nullopt;
  datagram.kind = static_cast<Kind>(kind);
  switch (datagram.kind) {
    case Kind::Join:
      if (!in.Text(datagram.appId) || !in.Text(datagram.appKey) || !in.Text(datagram.openId) ||
          !in.Text(datagram.room))
        return std::nullopt;
      break;
    case Kind::Refused:
      if (!in.Text(datagram.room)) return std::nullopt;
      break;
    case Kind::Joined:
    case Kind::Quit:
      if (!in.Text(datagram.room) || !in.Int(datagram.member) || !in.Raw(datagram.token))
        return std::nullopt;
      break;
    case Kind::Speak:
      if (!in.Text(datagram.room) || !in.Int(datagram.member) || !in.Raw(datagram.token) ||
          !in.Int(datagram.sequence) || !in.Samples(datagram.samples))
        return std::nullopt;
      break;
    case Kind::Heard:
      if (!in.Text(datagram.room) || !in.Int(datagram.member) || !in.Int(datagram.sequence) ||
          !in.Samples(datagram.samples))
        return std::nullopt;
      break;
    default:
      return std::nullopt;
  }
  // Trailing bytes make the whole datagram invalid, even when all its fields were read.
  if (!in.IsAtEnd()) return std::nullopt;
  return datagram;
}

Socket::Socket(int port) {
  descriptor_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  Require(descriptor_ >= 0, "Cannot make a UDP socket");
  sockaddr_in address = Loopback(port);
  if (bind(descriptor_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    // A constructor that throws gets no destructor call, so the descriptor must be closed here
    // before failing.
    close(descriptor_);
    Fail("Cannot listen for datagrams on 127.0.0.1:{0}", port);
  }
  socklen_t size = sizeof address;
  // With port 0 the system picks a free port at bind, so the real number has to be asked for
  // afterwards.
  getsockname(descriptor_, reinterpret_cast<sockaddr*>(&address), &size);
  port_ = ntohs(address.sin_port);
}

Socket::~Socket() { close(descriptor_); }

void Socket::Send(ByteView bytes, const sockaddr_in& to) const {
  // A datagram that cannot go is as good as lost on the way.
  sendto(descriptor_, bytes.data(), bytes.size(), MSG_DONTWAIT,
         reinterpret_cast<const sockaddr*>(&to), sizeof to);
}

std::optional<std::size_t> Socket::Receive(std::span<std::uint8_t> buffer,
                                           sockaddr_in& from) const {
  pollfd waiting = {.fd = descriptor_, .events = POLLIN, .revents = 0};
  // Waits at most 50 milliseconds, so a caller in a loop regains control regularly. A timeout and
  // a failed poll both give nothing.
  if (poll(&waiting, 1, kWaitMilliseconds) <= 0) return std::nullopt;
  socklen_t size = sizeof from;
  // Readiness is no guarantee that a datagram can still be read, and without MSG_DONTWAIT the call
  // could then block. An empty datagram gives a count of 0, not nullopt. One longer than the
  // buffer loses its tail.
  const ssize_t count = recvfrom(descriptor_, buffer.data(), buffer.size(), MSG_DONTWAIT,
                                 reinterpret_cast<sockaddr*>(&from), &size);
  if (count < 0) return std::nullopt;
  return static_cast<std::size_t>(count);
}

sockaddr_in Socket::Loopback(int port) {
  sockaddr_in address = {};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

bool Socket::Same(const sockaddr_in& a, const sockaddr_in& b) {
  // Compares the two fields that identify a sender, both in network byte order, and leaves the
  // structure's padding out.
  return a.sin_port == b.sin_port && a.sin_addr.s_addr == b.sin_addr.s_addr;
}

}  // namespace voice_wire
