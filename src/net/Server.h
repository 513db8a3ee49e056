#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "scripting/bridge/LuaPacket.h"
#include "velto/core/Callback.h"

namespace XNet {
class Connector;
enum class ConnectorType;
}  // namespace XNet

// One game-server connection as scripts see it: it hands every packet and event to their handler,
// keeps the line alive with pings, and reconnects once. With an unknown connector type it is inert.
// Times are real seconds. Main thread only.
class Server final : public velto::Shared {
 public:
  using Handler = velto::Callback<void(LuaPacket&)>;

  static void Describe(velto::Class<Server>& c);

  // Builds the table of named packets.
  static void Start();

  Server(XNet::ConnectorType conType, bool isMain, Handler handler);
  ~Server() override;

  bool Connect(const std::string& host, const std::string& ip, int newPort);
  void Disconnect();
  // Also disarms the automatic reconnect.
  void Reconnect();
  void Send(XNet::Packet& packet);
  void SetUserData(std::uint32_t data1, std::uint32_t data2, std::uint32_t data3,
                   std::uint32_t data4);

  // The holder pumps it from the one to the other.
  void Activate();
  void Deactivate();

  bool Connected() const;
  bool Online() const { return online_; }
  double GetConnectedTime() const { return connectedTime_; }
  std::string GetRemoteInfo() const;

  // Hands the packets that have arrived so far to the handler.
  void processReceivedPacket();
  // Once a frame: reconnects, pumps and keeps the line alive.
  void Update();
  void Ping();
  // Goes offline, with no ping pending and the silence timed from now.
  void Initial();

  std::string hostname;
  std::string address = "127.0.0.1";
  int port = 20001;
  bool autoReconnect = true;
  bool checkConnection = true;
  float pingInterval = 10;
  const bool isMain;
  const int sid;

 private:
  void NetworkEventHandler(int type);
  void NoteLoss();
  void KeepAlive();

  const std::unique_ptr<XNet::Connector> connector_;
  const Handler luaNetHandler_;
  const velto::Ref<LuaPacket> wrapperPacket_;
  bool online_ = false;
  bool connectLost_ = false;
  double lastReceiveTime_ = 0;
  double connectedTime_ = 0;
  std::optional<double> pingSendTime_;
  // How many of the queued packets date from before the last Disconnect.
  std::size_t stalePackets_ = 0;
};
