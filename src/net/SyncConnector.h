#pragma once

#include <atomic>

#include "net/Connector.h"

namespace XNet {

// The TCP transport. It numbers outgoing frames from 1, and a seed frame from the server starts the
// stream transform.
class SyncConnector final : public Connector {
 public:
  static constexpr std::chrono::milliseconds HANDSHAKE_TIMEOUT{5000};

  SyncConnector() : Connector(ConnectorType::Sync, "SyncConnector", "") {}
  ~SyncConnector() override { Stop(); }

  // Not while it waits for a seed.
  bool Connected() const override;
  bool Connect(const std::string& host, const std::string& ip, int port) override;
  void DisConnect() override { EndConnection(/*announce=*/true); }
  void Send(Packet& packet) override;
  // A first value of 1 asks for the stream transform.
  void SetUserData(std::uint32_t data1, std::uint32_t, std::uint32_t, std::uint32_t) override {
    isEncode_ = data1 == 1;
  }

 private:
  class Connection;

  bool IsReady(const Record& record) const;
  Outcome Dial(Attempt attempt, const Endpoint& endpoint);
  Record Open(Attempt attempt, const Endpoint& endpoint) const;
  void AwaitSeed(Attempt attempt, const Record& record);
  void AcceptSeed(const Record& record, Packet& frame);

  void Receive(const Record& record, PacketQueue& packets) override;
  void Transmit(ConnectionInfo& connection) override;
  void LogConnectFailed() const override;
  void LogDisconnected() const override;

  // Also set by a seed that nobody asked for, and kept across connections.
  std::atomic<bool> isEncode_ = false;
};

}  // namespace XNet
