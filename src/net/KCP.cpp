/*
 * Wraps the protocol in packets and spares it idle updates: Send and Input raise needUpdateFlag_,
 * and without it Update waits for nextUpdateTime_.
 */
#include "net/KCP.h"

#include "scripting/core/GLog.h"

namespace XNet {

void KCP::WriteLog(std::string_view text) { GLog::Log("<color=green>[KCP] {0}</color>", text); }

KCP::KCP(std::uint32_t conv, KcpProtocol::Output output) : protocol_(conv, std::move(output)) {
  NoDelay(/*nodelay=*/1, kInterval, /*resend=*/2, /*nc=*/1);
}

bool KCP::Send(const Packet& packet) {
  needUpdateFlag_ = true;
  return protocol_.Send(packet.GetFrame());
}

std::optional<Packet> KCP::Receive() {
  std::optional<velto::Bytes> message = protocol_.Receive();
  if (!message) return std::nullopt;
  return Packet(std::move(*message), 0);
}

int KCP::Input(velto::ByteView datagram) {
  needUpdateFlag_ = true;
  return static_cast<int>(protocol_.Input(datagram));
}

void KCP::Update(std::uint32_t now) {
  if (!needUpdateFlag_ && Lead(now, nextUpdateTime_) <= 0) return;
  protocol_.Update(now);
  nextUpdateTime_ = protocol_.Check(now);
  // Clearing the flag loses nothing even if the protocol has not flushed yet: Check then gave the
  // time of that flush, and what was queued leaves with it.
  needUpdateFlag_ = false;
}

}  // namespace XNet
