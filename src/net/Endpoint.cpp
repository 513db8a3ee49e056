/*
 * Turns a host and a port into a socket address through getaddrinfo, and reads the parts back out
 * of the stored bytes. Parse and LookUp share Resolve and differ in its flags and in how they
 * report failure. Whatever is not AF_INET6 is treated as IPv4.
 */
#include "net/Endpoint.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <cstring>
#include <utility>

#include "velto/core/Error.h"

using namespace velto;

namespace XNet {
namespace {

// Gives 0 or the resolver's error.
int Resolve(const std::string& host, int port, int flags, Endpoint& endpoint) {
  if (!std::in_range<std::uint16_t>(port)) return EAI_SERVICE;
  // c_str would end at the NUL, and a different, shorter name would be looked up.
  if (host.find('\0') != std::string::npos) return EAI_NONAME;
  const addrinfo hints{.ai_flags = flags | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
  addrinfo* answer = nullptr;
  const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &answer);
  if (error != 0) return error;
  sockaddr_storage address{};
  std::memcpy(&address, answer->ai_addr, answer->ai_addrlen);
  freeaddrinfo(answer);
  endpoint = Endpoint(address);
  return 0;
}

}  // namespace

std::optional<Endpoint> Endpoint::Parse(const std::string& ip, int port) {
  Endpoint endpoint;
  if (Resolve(ip, port, AI_NUMERICHOST, endpoint) != 0) return std::nullopt;
  return endpoint;
}

Endpoint Endpoint::LookUp(const std::string& host, int port) {
  Endpoint endpoint;
  if (const int error = Resolve(host, port, 0, endpoint)) Fail("{0}", gai_strerror(error));
  return endpoint;
}

socklen_t Endpoint::GetLength() const {
  return GetFamily() == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
}

int Endpoint::GetPort() const {
  // Both structures keep the port at one offset, so reading either as IPv4 finds it. It is stored
  // big-endian: 20001 is the bytes 4E 21.
  static_assert(offsetof(sockaddr_in, sin_port) == offsetof(sockaddr_in6, sin6_port));
  sockaddr_in address;
  std::memcpy(&address, &address_, sizeof address);
  return ntohs(address.sin_port);
}

std::string_view Endpoint::GetAddressBytes() const {
  const char* start = reinterpret_cast<const char*>(&address_);
  if (GetFamily() == AF_INET6) return {start + offsetof(sockaddr_in6, sin6_addr), sizeof(in6_addr)};
  return {start + offsetof(sockaddr_in, sin_addr), sizeof(in_addr)};
}

bool Endpoint::HasAddressOf(const Endpoint& other) const {
  // The port is left out. Views of 4 and 16 bytes never match, so an IPv4 address differs even
  // from its IPv6-mapped form.
  return GetAddressBytes() == other.GetAddressBytes();
}

std::string Endpoint::ToString() const {
  char text[INET6_ADDRSTRLEN] = "";
  inet_ntop(GetFamily(), GetAddressBytes().data(), text, sizeof text);
  return Format(GetFamily() == AF_INET6 ? "[{0}]:{1}" : "{0}:{1}", text, GetPort());
}

}  // namespace XNet
