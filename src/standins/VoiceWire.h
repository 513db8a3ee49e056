#pragma once

#include <netinet/in.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "velto/core/Bytes.h"

// What the voice library and the voice service's room relay say to each other in datagrams. Every
// datagram starts with its kind; texts carry a one-byte length; integers are little-endian.
namespace voice_wire {

constexpr int kSampleRate = 16'000;
constexpr int kFrameSamples = kSampleRate / 50;  // 20 ms
constexpr std::size_t kTokenSize = 16;
constexpr std::size_t kLargestDatagram = 2048;

using Token = std::array<std::uint8_t, kTokenSize>;

enum class Kind : std::uint8_t {
  Join = 'J',     // app id, app key, open id, room
  Joined = 'j',   // room, member, token
  Refused = 'r',  // room
  Quit = 'Q',     // room, member, token
  Speak = 'V',    // room, member, token, sequence, samples
  Heard = 'v',    // room, member, sequence, samples
};

// Fields of any kind; each kind uses its own.
struct Datagram {
  Kind kind = Kind::Join;
  std::string appId, appKey, openId, room;
  std::int32_t member = 0;
  Token token{};
  std::uint32_t sequence = 0;
  std::vector<std::int16_t> samples;
};

// The names that the library and the service both accept: a message's file id is 32 lower-case
// hexadecimal digits, a room's name 1 to 64 of [A-Za-z0-9_-].
bool IsFileId(std::string_view id);
bool IsRoomName(std::string_view name);

velto::Bytes Encode(const Datagram& datagram);
// Nothing for a datagram that is malformed or of an unknown kind.
std::optional<Datagram> Decode(velto::ByteView bytes);

// A UDP socket on the loopback address. Receiving waits a little at most, so that a thread can
// notice that it should stop.
class Socket {
 public:
  // Port 0 takes any that is free. Raises an Error when it cannot bind.
  explicit Socket(int port = 0);
  Socket(const Socket&) = delete;
  ~Socket();

  int GetPort() const { return port_; }
  void Send(velto::ByteView bytes, const sockaddr_in& to) const;
  // The size of the datagram, or nothing when none came within the wait.
  std::optional<std::size_t> Receive(std::span<std::uint8_t> buffer, sockaddr_in& from) const;

  static sockaddr_in Loopback(int port);
  static bool Same(const sockaddr_in& a, const sockaddr_in& b);

 private:
  int descriptor_ = -1;
  int port_ = 0;
};

}  // namespace voice_wire
