/*
 * Connects to a game server over UDP and carries messages through a KCP conversation. Dial sets up
 * a connection, and ShakeHands repeats a first packet while Receive feeds the answers to KCP. The
 * first acknowledgement leads to AcceptServer, which announces the connection and starts
 * UpdateWorker. From then on Send hands messages to KCP, Update turns them into queued datagrams,
 * and Transmit writes those to the socket. The conversation is shared by these threads and is
 * touched only under kcpMutex_.
 */
#include "net/RapidConnector.h"

#include <system_error>

#include "net/KCP.h"
#include "net/StateObject.h"
#include "scripting/core/GLog.h"
#include "scripting/core/GUtility.h"
#include "velto/core/Format.h"

using namespace velto;

namespace XNet {
namespace {

using Clock = std::chrono::steady_clock;

// An answer that is just late does not earn a second first packet.
constexpr std::chrono::milliseconds kHandshakeGrace(100);
constexpr std::chrono::milliseconds kTick(KCP::kInterval);
// Turns the backlog into segments by counting each as a full datagram of 1400 bytes.
constexpr std::size_t kMostUnsentSegments = kLargestBacklog / KcpProtocol::kMtu;

// Only we read the times that we put into segments, so they need not follow the wall clock.
std::uint32_t MillisecondsOf(Clock::time_point time) {
  // The cast wraps after 2^32 milliseconds, about 49.7 days, which KcpProtocol's times allow.
  return static_cast<std::uint32_t>(time.time_since_epoch() / std::chrono::milliseconds(1));
}

}  // namespace

// A UDP socket with its KCP conversation, which begins with the server's first datagram.
class RapidConnector::Connection final : public ConnectionInfo {
 public:
  enum class SendResult { Queued, NoConversation, Overwhelmed, TooLarge };

  // The cast holds because Dial creates this connector's records as Connections.
  static Connection& Of(ConnectionInfo& record) { return static_cast<Connection&>(record); }

  Connection(const Endpoint& endpoint, std::uint32_t conv)
      : ConnectionInfo(Socket::Protocol::Udp, endpoint), conv_(conv) {}

  SendResult Send(Packet& packet) {
    const std::lock_guard lock(kcpMutex_);
    if (!kcp_) return SendResult::NoConversation;
    // Tested before the message is added, so one message may still carry the count past the limit.
    if (kcp_->CountUnsent() > kMostUnsentSegments) return SendResult::Overwhelmed;
    packet.Finish();
    return kcp_->Send(packet) ? SendResult::Queued : SendResult::TooLarge;
  }

  int Input(ByteView datagram) {
    const std::lock_guard lock(kcpMutex_);
    // The callback keeps `this`, so a Connection must stay at its address. It owns the
    // conversation, which therefore cannot outlive it.
    if (!kcp_) kcp_.emplace(conv_, std::bind_front(&Connection::RawSend, this));
    return kcp_->Input(datagram);
  }

  // Only after an Input.
  std::uint32_t GetOversizedFragments() {
    const std::lock_guard lock(kcpMutex_);
    return kcp_->GetProtocol().GetOversizedFragments();
  }

  // Only after an Input.
  std::optional<Packet> TakeMessage() {
    const std::lock_guard lock(kcpMutex_);
    return kcp_->Receive();
  }

  // KCP calls RawSend from inside its update, with kcpMutex_ already held, so RawSend must not
  // lock it again.
  void Update(std::uint32_t now) {
    const std::lock_guard lock(kcpMutex_);
    if (kcp_) kcp_->Update(now);
  }

 private:
  // Giving the length makes Packet keep the datagram as it is instead of reading a header from it.
  void RawSend(ByteView datagram) {
    // KCP makes up for a datagram that finds no room.
    std::ignore = QueueForSending(
        Packet(Bytes(datagram.begin(), datagram.end()), static_cast<int>(datagram.size())));
  }

  const std::uint32_t conv_;
  std::mutex kcpMutex_;
  std::optional<KCP> kcp_;
};

// The fields take 4, 4, 2, 4 and 4 bytes, so the frame has 26 with its header. Only the low 16
// bits of the clock are sent. Finish(0) leaves out the sequence number.
Packet RapidConnector::Ticket::MakeFirstPacket() const {
  Packet packet(KCP_MSG_FIRST_PACKET);
  packet.WriteUInt(kcpConv);
  packet.WriteUInt(identify);
  packet.WriteUShort(static_cast<std::uint16_t>(GUtility::iclock()));
  packet.WriteUInt(checkSum);
  packet.WriteUInt(mapId);
  packet.Finish(0);
  return packet;
}

bool RapidConnector::Connect(const std::string& host, const std::string& ip, int port) {
  // A conversation number of 0 counts as not assigned.
  if (ticket_.kcpConv == 0) {
    GLog::LogError("[RapidConnector.Connect] must assign kcp conv before connect");
    return false;
  }
  // The ticket is copied into the attempt, so later changes to ticket_ do not reach it.
  return BeginAttempt({host, ip, port}, std::bind_front(&RapidConnector::Dial, this, ticket_));
}

void RapidConnector::Send(Packet& packet) {
  using enum Connection::SendResult;
  if (!CheckSendable(packet)) return;
  // Holding the record keeps the connection alive during the call, even if another thread replaces
  // the current one.
  const Record record = GetCurrent();
  const auto result = record ? Connection::Of(*record).Send(packet) : NoConversation;
  if (result == NoConversation) GLog::LogError("[RapidConnector.Send] kcp has not been created.");
  if (result == Overwhelmed) DropOverwhelmedPeer(record);
  // Only this message is lost; the connection goes on.
  if (result == TooLarge) {
    GLog::LogError(
        "[RapidConnector.Send] discards type({0}): its {1} bytes are more than the {2} "
        "of a message.",
        packet.Type(), packet.RealSize(), KcpProtocol::kLargestMessage);
  }
}

Connector::Outcome RapidConnector::Dial(const Ticket& ticket, Attempt attempt,
                                        const Endpoint& endpoint) {
  // Declared outside the try block so that the handler can tell whether a connection had been
  // made.
  Record record;
  try {
    record = std::make_shared<Connection>(endpoint, ticket.kcpConv);
    // Not announced yet, because a UDP socket says nothing about whether the server answers.
    // AcceptServer does that later.
    if (!MakeCurrent(attempt, record, /*announce=*/false)) return Outcome::Settled;
    GLog::Info("[RapidConnector] connected to {0}", endpoint.ToString());
    // Must come before the handshake: ShakeHands only sends, and the answer is read by Receive.
    StartSendAndReceive(record);
    return ShakeHands(ticket, attempt, record);
  } catch (const std::system_error& error) {
    // The connection was already ended, so its error is no reason to try another endpoint.
    if (record && !record->Valid()) return Outcome::Settled;
    GLog::Info("[RapidConnector] socket connect to {0} failed. reason:{1}", endpoint.ToString(),
               error.code().message());
    if (record) Abandon(record, [] { return false; });
    return Outcome::TryNext;
  }
}

Connector::Outcome RapidConnector::ShakeHands(const Ticket& ticket, Attempt attempt,
                                              const Record& record) {
  const Packet firstPacket = ticket.MakeFirstPacket();
  // Either end of the wait counts: Receive accepted the server, or the connection was ended.
  const auto isDecided = [&record] { return record->Connected() || !record->Valid(); };
  for (int tries = 0; tries < HANDSHAKE_MAXTRY; ++tries) {
    // Goes straight to the socket and not through KCP, so each repetition is made here. The socket
    // is not tied to a server yet, hence the address.
    record->ClientSocket().Send(firstPacket.GetFrame(), &record->GetEndpoint());
    if (WaitFor(attempt, HANDSHAKE_TIMEOUT + kHandshakeGrace, isDecided)) return Outcome::Settled;
  }
  // The answer may arrive between the last wait and this line, so the same condition is given to
  // Abandon.
  if (!Abandon(record, isDecided)) return Outcome::Settled;
  GLog::LogError("[RapidConnector.DoConnect] connect timeout try:{0}.", HANDSHAKE_MAXTRY);
  return Outcome::TryNext;
}

void RapidConnector::AcceptServer(const Record& record, const Endpoint& server) {
  // Transmit sends without an address, so the socket must be tied to the server that answered,
  // whose port may differ from the one dialled.
  record->ClientSocket().StartConnect(server);
  AnnounceConnected(record, [&] { record->NoteConnected(server); });
  GLog::Log("[RapidConnector] KCP connected. {0} {1}", server.ToString(), record->Id());
  // KCP gives out datagrams only during an update, so messages queued earlier begin to leave here.
  // The captured record keeps the connection alive for the thread.
  StartWorker(record, [this, record] { UpdateWorker(record); });
}

void RapidConnector::Receive(const Record& record, PacketQueue& packets) {
  Connection& connection = Connection::Of(*record);
  Bytes buffer(StateObject::kFirstBufferSize);
  while (connection.Valid()) {
    Endpoint sender;
    const std::size_t count = connection.ClientSocket().Receive(buffer, &sender);
    // The server may answer from another port, but nobody else may speak for it.
    if (!sender.HasAddressOf(connection.GetEndpoint())) continue;
    if (count == 0) return GLog::Log("[RapidConnector.ReceiveWorker] receive 0 bytes");

    const int code = connection.Input(ByteView(buffer).first(count));
    // An oversized message is set aside until the messages completed before it have been
    // delivered. Other errors are logged and the loop goes on.
    const bool isOversized = code == static_cast<int>(KcpProtocol::InputResult::Oversized);
    if (code < 0 && !isOversized) GLog::LogError("[KCP.Input] error code({0})", code);

    // Messages behind an acknowledgement wait for the next datagram.
    std::optional<Packet> message;
    // Stops at an acknowledgement and leaves it in `message`. If a message, an acknowledgement and
    // another message are ready, the first is pushed and the last stays in KCP.
    while ((message = connection.TakeMessage()) && message->Type() != KCP_MSG_FIRST_PACKET_ACK) {
      packets.Push(*message);
    }
    // False for a repeated acknowledgement once connected, which is then dropped.
    const bool isAcknowledged = message && !connection.Connected();
    if (isAcknowledged) packets.Push(*message);
    // Comes before both calls below: the acknowledgement is handed over before the connection is
    // announced, and RefuseOversized throws.
    Deliver(record, packets);
    if (isAcknowledged) AcceptServer(record, sender);
    if (isOversized) RefuseOversized(connection);
  }
}

// Such a message could never be taken, and every later one would wait behind it.
void RapidConnector::RefuseOversized(Connection& connection) {
  // The window holds 128 segments of 1376 bytes, or 176128 bytes. Our own messages stop one
  // segment lower, at 174752.
  const std::uint32_t segments = connection.GetOversizedFragments();
  throw ProtocolBreach(Format(
      "[RapidConnector.ReceiveWorker] the server sent a message of {0} segments, which cannot be "
      "taken: at most {1} segments ({2} bytes) fit the receive window. {3}",
      segments, KcpProtocol::kStandardReceiveWindow,
      KcpProtocol::kStandardReceiveWindow * KcpProtocol::kSegmentCapacity, connection.Id()));
}

void RapidConnector::UpdateWorker(const Record& record) {
  GLog::Log("[RapidConnector] **Update thread start.**");
  while (record->Valid()) {
    Connection::Of(*record).Update(MillisecondsOf(Clock::now()));
    // Sleeps without the lock, so Send and Receive can use the conversation between updates.
    std::this_thread::sleep_for(kTick);
  }
  GLog::Log("[RapidConnector] **Update thread exit.**");
}

void RapidConnector::Transmit(ConnectionInfo& connection) {
  try {
    // After a time-out nothing has been taken, so the datagrams stay in the queue.
    if (!connection.ClientSocket().WaitUntilWritable(CONNECT_TIMEOUT)) {
      return GLog::LogError("[RapidConnector.SendWorker] Connect Timeout! {0}", connection.Id());
    }
    while (const std::optional<Packet> datagram = connection.TakeForSending()) {
      // Sends the whole buffer, since a KCP datagram has no frame header for GetFrame to go by.
      connection.ClientSocket().Send(datagram->GetBytes());
    }
  } catch (const std::system_error& error) {
    // Errors are expected once the connection has ended, so they are logged only while it is
    // valid.
    if (connection.Valid()) GLog::LogException(error);
  }
}

void RapidConnector::LogDisconnected() const {
  GLog::Log("[RapidConnector.OnDisconnect] Socket disconnected");
}

}  // namespace XNet
