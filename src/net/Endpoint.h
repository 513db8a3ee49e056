#pragma once

#include <sys/socket.h>

#include <optional>
#include <string>

namespace XNet {

// An IPv4 or IPv6 address with a port.
class Endpoint {
 public:
  // Nothing unless the text is a literal address and the port is one.
  static std::optional<Endpoint> Parse(const std::string& ip, int port);
  // The first address of a name. It may block for long, and raises an Error when there is none.
  static Endpoint LookUp(const std::string& host, int port);

  Endpoint() = default;
  explicit Endpoint(const sockaddr_storage& address) : address_(address) {}

  int GetFamily() const { return address_.ss_family; }
  const sockaddr* GetAddress() const { return reinterpret_cast<const sockaddr*>(&address_); }
  socklen_t GetLength() const;
  int GetPort() const;
  bool HasAddressOf(const Endpoint& other) const;

  // "192.0.2.5:20001" or "[::1]:20001".
  std::string ToString() const;

 private:
  std::string_view GetAddressBytes() const;

  sockaddr_storage address_{};
};

}  // namespace XNet
