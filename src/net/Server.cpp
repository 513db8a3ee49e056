/*
 * Wraps one connector in an object that scripts drive, and registers that object with the script
 * bridge. Each Update first acts on a loss noted earlier, then drains the connector's queue into
 * the script handler, and last checks the line for silence. Packets of a low type steer the online
 * state before the handler sees them. A loss only sets connectLost_; the reconnect waits for an
 * Update that finds autoReconnect on, and uses the hostname, address and port fields as they are
 * then.
 */
#include "net/Server.h"

#include "net/Connector.h"
#include "net/NetProtocol.h"
#include "net/ServerObject.h"
#include "scripting/core/GLog.h"
#include "velto/scene/Time.h"

using namespace velto;
using namespace XNet;

namespace {

// Type 99 still goes through NetworkEventHandler; 100 and above go to the script's handler alone.
constexpr int kFirstGameType = 100;

int nextSid = 1;

double Now() { return Time::GetRealtimeSinceStartup(); }

// The forms that scripts call.

using MaybeText = std::optional<std::string>;

// The braces accept a number that names no enumerator. The connector_ checks in the methods below
// cover the case where no connector came of it.
Ref<Server> Create(int conType, bool isMain, Server::Handler handler) {
  return Make<Server>(ConnectorType{conType}, isMain, std::move(handler));
}

bool ConnectTo(Server& self, MaybeText host, MaybeText ip, int port) {
  return self.Connect(host.value_or(""), ip.value_or(""), port);
}

// Scripts pass doubles. Casting a negative or too large one straight to a 32-bit unsigned value is
// undefined in C++, so each goes through LowBitsOf.
void SetUserNumbers(Server& self, double data1, double data2, double data3, double data4) {
  self.SetUserData(LowBitsOf(data1), LowBitsOf(data2), LowBitsOf(data3), LowBitsOf(data4));
}

}  // namespace

void Server::Describe(Class<Server>& c) {
  c.Doc("A connection to a game server.")
      .Constructor("conType, isMain, handler", &Create)
      .Doc("The type is 1 for TCP or 3 for KCP.")
      .Method("Connect(host, ip, port)", &ConnectTo)
      .Doc("Tries the host, then the ip. The handler gets type 1 or 4.")
      .Method("Disconnect", &Server::Disconnect)
      .Method("Reconnect", &Server::Reconnect)
      .Method("Send(packet)", [](Server& self, LuaPacket& packet) { self.Send(packet.Data()); })
      .Method("SetUserData(data1, data2, data3, data4)", &SetUserNumbers)
      .Doc("TCP: a first 1 asks for the stream transform. KCP: the handshake's four numbers.")
      .Method("Activate", &Server::Activate)
      .Doc("The handler is called only while the connection is active. Three can be at a time.")
      .Method("Deactivate", &Server::Deactivate)
      .Method("GetRemoteInfo", &Server::GetRemoteInfo)
      .Method("Log(text)", [](Server&, MaybeText) {})
      .Doc("Does nothing.")
      .Field("hostname", &Server::hostname, Script)
      .Field("address", &Server::address, Script)
      .Field("port", &Server::port, Script)
      .Field("autoReconnect", &Server::autoReconnect, Script)
      .Doc("Arms one reconnect, which clears it.")
      .Field("checkConnection", &Server::checkConnection, Script)
      .Field("pingInterval", &Server::pingInterval, Script)
      .Field("isMain", &Server::isMain)
      .Field("sid", &Server::sid)
      .Property("Connected", &Server::Connected)
      .Property("Online", &Server::Online);
}

void Server::Start() { NetProtocol::Utility::GenerateClientProtocol(); }

// The one LuaPacket made here serves for every delivery, so a handler must not count on its
// contents after it returns.
Server::Server(ConnectorType conType, bool isMain, Handler handler)
    : isMain(isMain),
      sid(nextSid++),
      connector_(Connector::Create(conType)),
      luaNetHandler_(std::move(handler)),
      wrapperPacket_(Make<LuaPacket>(0)) {}

// Defined here because the header only declares Connector, and unique_ptr needs the complete type
// to delete it.
Server::~Server() = default;

// The pending ping has to go too: KeepAlive measures from it first, so an old one would cut a
// fresh connection.
void Server::Initial() {
  online_ = false;
  pingSendTime_.reset();
  lastReceiveTime_ = Now();
}

// True does not mean online yet: that takes a CONNECT packet. A refused call still stores the new
// address and restarts the silence clock, but leaves online_ and a pending ping alone.
bool Server::Connect(const std::string& host, const std::string& ip, int newPort) {
  hostname = host;
  address = ip;
  port = newPort;
  lastReceiveTime_ = Now();
  if (!connector_ || !connector_->Connect(host, ip, port)) return false;
  Initial();
  return true;
}

void Server::Disconnect() {
  online_ = false;
  if (!connector_) return;
  connector_->DisConnect();
  // Counted after DisConnect, so an event that it queues is included. With 3 packets queued, the
  // next 3 reach the handler but not NetworkEventHandler, and an old CONNECT among them cannot
  // turn online_ back on.
  stalePackets_ = connector_->CountQueued();
}

void Server::Reconnect() {
  // A call while connected changes nothing, so it leaves autoReconnect armed.
  if (!connector_ || connector_->Connected()) return;
  Initial();
  autoReconnect = false;
  connector_->Reconnect(hostname, address, port);
}

void Server::Send(Packet& packet) {
  if (connector_) connector_->Send(packet);
}

void Server::SetUserData(std::uint32_t data1, std::uint32_t data2, std::uint32_t data3,
                         std::uint32_t data4) {
  if (!connector_) return;
  GLog::Info("[Server.SetUserData] {0} {1} {2} {3}", data1, data2, data3, data4);
  connector_->SetUserData(data1, data2, data3, data4);
}

void Server::Activate() {
  if (ServerObject::instance) ServerObject::instance->AddServer(*this);
}

void Server::Deactivate() {
  if (ServerObject::instance) ServerObject::instance->RemoveServer(*this);
}

// The connector's own view, which can differ from Online: that one waits for the CONNECT packet to
// be pumped, and stays true after a loss when no reconnect is armed.
bool Server::Connected() const { return connector_ && connector_->Connected(); }

std::string Server::GetRemoteInfo() const { return connector_ ? connector_->GetRemoteInfo() : ""; }

void Server::processReceivedPacket() {
  if (!connector_) return;
  connector_->SwithQueue();
  if (connector_->IsEmptyQueue()) return;
  const double now = Now();
  while (!connector_->IsEmptyQueue()) {
    // The facade shows each packet in turn, in the memory of the one before.
    Packet& packet = wrapperPacket_->Data();
    connector_->FetchPacket(packet);
    // Settled before the handler runs, because the handler may call Disconnect, which sets
    // stalePackets_ anew; a decrement after that would be one too many.
    const bool isStale = stalePackets_ > 0;
    if (isStale) --stalePackets_;
    // The script still hears of a connection that it has given up, but stays offline.
    if (packet.Type() < kFirstGameType && !isStale) NetworkEventHandler(packet.Type());
    // Comes after the state change, so a script that handles a fresh CONNECT already finds Online
    // true.
    luaNetHandler_(*wrapperPacket_);
    lastReceiveTime_ = now;
  }
}

// The server's own packets of these types count too.
void Server::NetworkEventHandler(int type) {
  switch (type) {
    case CONNECT:
      online_ = true;
      connectedTime_ = Now();
      break;
    case DISCONNECT:
      // While offline, a DISCONNECT is no loss and leads to no reconnect. The two errors below
      // count in either state.
      if (online_) NoteLoss();
      break;
    case RECEIVE_ERROR:
    case SEND_ERROR:
      NoteLoss();
      break;
    case CONNECT_ERROR:
      // A failed attempt is not noted as a loss, so it is not retried from here.
      online_ = false;
      break;
    case PING:
    case PONG:
      pingSendTime_.reset();
      break;
  }
}

// Without a reconnect to come, it stays online.
void Server::NoteLoss() {
  connectLost_ = true;
  if (autoReconnect) online_ = false;
}

void Server::Update() {
  // Runs before the pump, so the handler has seen the event behind a loss, and may have cleared
  // autoReconnect, before the reconnect starts. While autoReconnect is off the flag stays set, and
  // turning it on later still brings the reconnect.
  if (connectLost_ && autoReconnect) {
    Reconnect();
    connectLost_ = false;
  }
  processReceivedPacket();
  if (checkConnection && Connected()) KeepAlive();
}

// Traffic puts the next ping off, but only an answer settles one that is out.
void Server::KeepAlive() {
  // With an interval of 10 and the last packet at 100 s, a ping goes out just after 110 s. If it
  // stays unanswered, the line is cut just after 120 s, even if other packets came in between.
  if (Now() - pingSendTime_.value_or(lastReceiveTime_) <= pingInterval) return;
  if (!pingSendTime_) return Ping();
  // Set directly because Disconnect goes offline and marks the queued events stale, so none of
  // them would note the loss.
  connectLost_ = true;
  Disconnect();
}

void Server::Ping() {
  Packet ping(PING, 0);
  Send(ping);
  // Noted even if the connector discarded the packet, so such a ping runs into the time-out as
  // well.
  pingSendTime_ = Now();
}
