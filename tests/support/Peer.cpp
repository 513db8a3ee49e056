/*
 * Wraps one IPv4 socket per object and builds the bytes that tests send through it. A listening
 * peer yields connected ones through Accept, while a datagram peer reads and writes by port. Each
 * descriptor has a single owner that closes it, and -1 marks a peer without one. Sockets are bound
 * to port 0, so the system picks a free port that GetPort reports.
 */
#include "support/Peer.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "velto/core/Error.h"

using namespace std::chrono_literals;

namespace {

constexpr std::chrono::seconds kPatience = 60s;

struct Address : sockaddr_in {
  Address(const char* ip = "127.0.0.1", int port = 0)
      : sockaddr_in{AF_INET, htons(port), {inet_addr(ip)}} {}
  sockaddr* Get() { return reinterpret_cast<sockaddr*>(this); }

  // The system calls that fill in an address read this as its capacity and write back the size
  // used.
  socklen_t length = sizeof(sockaddr_in);
};

}  // namespace

// Spaces are dropped first, so "00 0a" becomes "000a" and then the bytes 0 and 10. A pair that
// does not start with a hex digit makes stoi throw.
std::string Hex(std::string_view digits) {
  std::string packed(digits);
  std::erase(packed, ' ');
  std::string bytes;
  for (std::size_t i = 0; i < packed.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(packed.substr(i, 2), nullptr, 16));
  }
  return bytes;
}

// Eight digits put the highest byte first on any host: 258 becomes "00000102", then 00 00 01 02.
std::string BigEndian(std::uint32_t value) { return Hex(velto::Format("{0:x8}", value)); }

// The length counts the type and the payload but not itself: "abc" gives 7, in a frame of 11
// bytes.
std::string Frame(std::uint32_t type, std::string_view payload) {
  return BigEndian(4 + payload.size()) + BigEndian(type) + std::string(payload);
}

// A failed socket or accept call arrives here as -1 and raises an Error.
Peer::Peer(int descriptor) : descriptor_(descriptor) {
  velto::Require(descriptor >= 0, "the peer got no socket");
  const timeval patience{.tv_sec = kPatience.count()};
  const int on = 1;
  setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  setsockopt(descriptor, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
  setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

Peer::Peer(Peer&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

// The former socket passes to the other peer, which closes it when it is destroyed.
Peer& Peer::operator=(Peer&& other) noexcept {
  std::swap(descriptor_, other.descriptor_);
  return *this;
}

Peer Peer::Bind(int type, const char* ip) {
  // The peer owns the socket before bind is tried, so a failure closes it.
  Peer peer(socket(AF_INET, type, 0));
  Address address(ip);
  velto::Require(bind(peer.descriptor_, address.Get(), address.length) == 0, "cannot bind");
  return peer;
}

Peer Peer::ListenTcp(const char* ip) {
  Peer peer = Bind(SOCK_STREAM, ip);
  listen(peer.descriptor_, SOMAXCONN);
  return peer;
}

Peer Peer::BindUdp(const char* ip) { return Bind(SOCK_DGRAM, ip); }

int Peer::GetPort() const {
  Address address;
  getsockname(descriptor_, address.Get(), &address.length);
  return ntohs(address.sin_port);
}

bool Peer::IsReadable(int milliseconds) const {
  pollfd watched{.fd = descriptor_, .events = POLLIN};
  return poll(&watched, 1, milliseconds) > 0;
}

void Peer::Close() {
  // The descriptor is forgotten as it is closed, so a second call cannot close a number that has
  // been reused.
  if (descriptor_ >= 0) close(std::exchange(descriptor_, -1));
}

Peer Peer::Accept() const { return Peer(accept(descriptor_, nullptr, nullptr)); }

bool Peer::Write(std::string_view bytes) const {
  // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and end the test
  // program.
  return send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

std::string Peer::Read(std::size_t count) const {
  std::string bytes(count, '\0');
  // MSG_WAITALL holds out for the full count, and a failure gives an empty string.
  bytes.resize(std::max<ssize_t>(recv(descriptor_, bytes.data(), count, MSG_WAITALL), 0));
  return bytes;
}

// A datagram is cut at 2048 bytes, and a timeout looks like an empty one.
std::string Peer::ReadDatagram(int* senderPort) const {
  char bytes[2048];
  Address sender;
  const ssize_t count = recvfrom(descriptor_, bytes, sizeof bytes, 0, sender.Get(), &sender.length);
  if (senderPort) *senderPort = ntohs(sender.sin_port);
  return std::string(bytes, std::max<ssize_t>(count, 0));
}

void Peer::WriteDatagram(int port, std::string_view bytes) const {
  Address receiver("127.0.0.1", port);
  sendto(descriptor_, bytes.data(), bytes.size(), 0, receiver.Get(), receiver.length);
}

bool Eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}
