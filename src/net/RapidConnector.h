#pragma once

#include "net/Connector.h"

namespace XNet {

// The UDP transport: a raw first packet, repeated until the server acknowledges it, and then one
// frame to each KCP message.
class RapidConnector final : public Connector {
 public:
  enum KCP_MSG_ID : int { KCP_MSG_FIRST_PACKET = 51, KCP_MSG_FIRST_PACKET_ACK = 52 };

  static constexpr std::chrono::milliseconds HANDSHAKE_TIMEOUT{2000};
  static constexpr int HANDSHAKE_MAXTRY = 5;

  RapidConnector() : Connector(ConnectorType::Rapid, "RapidConnector", "[RapidConnector] ") {}
  ~RapidConnector() override { Stop(); }

  bool Connect(const std::string& host, const std::string& ip, int port) override;
  // Unlike TCP's, it queues no event.
  void DisConnect() override { EndConnection(/*announce=*/false); }
  void Send(Packet& packet) override;
  // For the next Connect. The conversation must not be 0.
  void SetUserData(std::uint32_t kcpConv, std::uint32_t identify, std::uint32_t checkSum,
                   std::uint32_t mapId) override {
    ticket_ = {kcpConv, identify, checkSum, mapId};
  }

 private:
  class Connection;

  // What the first packet tells the server.
  struct Ticket {
    Packet MakeFirstPacket() const;

    std::uint32_t kcpConv = 0;
    std::uint32_t identify = 0;
    std::uint32_t checkSum = 0;
    std::uint32_t mapId = 0;
  };

  Outcome Dial(const Ticket& ticket, Attempt attempt, const Endpoint& endpoint);
  Outcome ShakeHands(const Ticket& ticket, Attempt attempt, const Record& record);
  void AcceptServer(const Record& record, const Endpoint& server);
  void UpdateWorker(const Record& record);
  [[noreturn]] static void RefuseOversized(Connection& connection);

  void Receive(const Record& record, PacketQueue& packets) override;
  void Transmit(ConnectionInfo& connection) override;
  void LogDisconnected() const override;

  Ticket ticket_;
};

}  // namespace XNet
