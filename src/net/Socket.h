#pragma once

#include <chrono>
#include <optional>
#include <span>

#include "net/Endpoint.h"
#include "velto/core/Bytes.h"

namespace XNet {

// A TCP or UDP socket that several threads use at once. Interrupt ends their waits; the descriptor
// itself is closed only by the destructor, when nobody can be using it. Failures throw
// std::system_error.
class Socket {
 public:
  enum class Protocol { Tcp, Udp };

  // A UDP socket is bound to a free port.
  Socket(Protocol protocol, int family);
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  ~Socket();

  // Never waits. A TCP socket turns writable once FinishConnect can tell how it went.
  void StartConnect(const Endpoint& endpoint);
  void FinishConnect();
  bool WaitUntilWritable(std::chrono::milliseconds limit);

  // Waits for bytes. 0 is the end of a stream, or an empty datagram.
  std::size_t Receive(std::span<std::uint8_t> buffer, Endpoint* sender = nullptr);
  // Sends all of the bytes; fails when the peer takes none for seven seconds.
  void Send(velto::ByteView bytes, const Endpoint* receiver = nullptr);

  // Shuts a connection down, and fails every wait, now and from now on.
  void Interrupt();

 private:
  void Configure(int family);
  bool WaitFor(short events, std::optional<std::chrono::milliseconds> limit);

  Protocol protocol_;
  int descriptor_ = -1;
  int alarm_ = -1;  // readable once interrupted
};

}  // namespace XNet
