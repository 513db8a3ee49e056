#pragma once

#include <optional>
#include <string_view>

#include "net/KcpProtocol.h"
#include "net/Packet.h"

namespace XNet {

// A KCP conversation tuned for a game, with one packet to a message. One thread at a time.
class KCP {
 public:
  static constexpr int kInterval = 10;

  static void WriteLog(std::string_view text);

  KCP(std::uint32_t conv, KcpProtocol::Output output);

  // The packet must be finished. False for one larger than a message may be.
  bool Send(const Packet& packet);
  // Raises an Error for a message too short for its header.
  std::optional<Packet> Receive();
  // A negative code for a datagram that was rejected.
  int Input(velto::ByteView datagram);
  // Does nothing unless something was sent or came in, or a flush is due.
  void Update(std::uint32_t now);

  void NoDelay(int nodelay, int interval, int resend, int nc) {
    protocol_.SetNoDelay(nodelay, interval, resend, nc);
  }
  void WndSize(int sndWnd, int rcvWnd) { protocol_.SetWindows(sndWnd, rcvWnd); }

  std::size_t CountUnsent() const { return protocol_.CountUnsent(); }
  const KcpProtocol& GetProtocol() const { return protocol_; }

 private:
  KcpProtocol protocol_;
  bool needUpdateFlag_ = true;
  std::uint32_t nextUpdateTime_ = 0;
};

}  // namespace XNet
