// The server's end of loopback connections, written with plain system calls.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// "00 0a" as two bytes.
std::string Hex(std::string_view digits);
std::string BigEndian(std::uint32_t value);
// A frame as a server sends it.
std::string Frame(std::uint32_t type, std::string_view payload = {});

// One socket. Its blocking calls give up after a minute.
class Peer {
 public:
  static Peer ListenTcp(const char* ip = "127.0.0.1");
  static Peer BindUdp(const char* ip = "127.0.0.1");

  Peer(Peer&& other) noexcept;
  Peer& operator=(Peer&& other) noexcept;
  ~Peer() { Close(); }

  int GetDescriptor() const { return descriptor_; }
  int GetPort() const;
  bool IsReadable(int milliseconds = 0) const;
  void Close();

  Peer Accept() const;
  // False when the other end has gone.
  bool Write(std::string_view bytes) const;
  // Fewer bytes at the end of the stream.
  std::string Read(std::size_t count) const;

  std::string ReadDatagram(int* senderPort = nullptr) const;
  void WriteDatagram(int port, std::string_view bytes) const;

 private:
  explicit Peer(int descriptor);
  static Peer Bind(int type, const char* ip);

  int descriptor_;
};

// Calls it again and again until it holds; false after a minute.
bool Eventually(const std::function<bool()>& condition);
