/*
 * Carries packets over TCP. Dial opens the socket and starts the workers; from then on Send only
 * queues frames, Transmit writes them out, and Receive cuts the incoming stream into packets and
 * delivers them. When encoding is asked for before dialling, the connection is announced only
 * after a seed frame has given it an Encoder. A seed frame that comes unasked turns encoding on as
 * well. Encoder and sequence numbers belong to the connection's record, so a new connection starts
 * afresh.
 */
#include "net/SyncConnector.h"

#include <system_error>

#include "net/Encoder.h"
#include "net/StateObject.h"
#include "scripting/core/GLog.h"
#include "velto/core/Error.h"

using namespace velto;

namespace XNet {
namespace {

constexpr int kSeedFrameType = 0;
// Bounds how long Open takes to notice that its attempt was cancelled.
constexpr std::chrono::milliseconds kCancelCheckPeriod(5);

}  // namespace

class SyncConnector::Connection final : public ConnectionInfo {
 public:
  // The cast is unchecked; it holds because Open makes this connector's records as Connection
  // objects.
  static Connection& Of(ConnectionInfo& record) { return static_cast<Connection&>(record); }

  explicit Connection(const Endpoint& endpoint) : ConnectionInfo(Socket::Protocol::Tcp, endpoint) {}

  // Null until a seed has arrived.
  std::shared_ptr<Encoder> GetEncoder() const {
    const std::lock_guard lock(encoderMutex_);
    return encoder_;
  }

  // A further seed replaces the Encoder and does not alter it, so a thread that still holds the
  // old one can finish with it.
  void SetSeed(std::uint32_t seed) {
    const std::lock_guard lock(encoderMutex_);
    encoder_ = std::make_shared<Encoder>(seed);
  }

  // Main thread only.
  std::uint32_t TakeSequenceNumber() { return packetSN_++; }

 private:
  mutable std::mutex encoderMutex_;
  std::shared_ptr<Encoder> encoder_;
  std::uint32_t packetSN_ = 1;
};

bool SyncConnector::Connected() const { return IsReady(GetCurrent()); }

// With encoding on, an open socket is not enough: frames queued before the seed arrives could
// leave unencoded.
bool SyncConnector::IsReady(const Record& record) const {
  return record && record->Connected() && (!isEncode_ || Connection::Of(*record).GetEncoder());
}

bool SyncConnector::Connect(const std::string& host, const std::string& ip, int port) {
  if (Connected()) {
    GLog::Log("Socket already connected.");
    return false;
  }
  return BeginAttempt({host, ip, port}, std::bind_front(&SyncConnector::Dial, this));
}

void SyncConnector::Send(Packet& packet) {
  // Fetched once, so the check, the sequence number and the queue all belong to the same
  // connection, even if another becomes current meanwhile.
  const Record record = GetCurrent();
  if (!IsReady(record))
    return GLog::LogError("SyncConnector.send: discards because not connected.");
  // Comes before a sequence number is taken, so a refused packet leaves no gap in the numbering.
  if (!CheckSendable(packet)) return;

  packet.Finish(Connection::Of(*record).TakeSequenceNumber());
  const ByteView frame = packet.GetFrame();
  // Transmit encodes the queued bytes in place, so it gets a copy and the caller's packet stays as
  // it is.
  Packet copy(Bytes(frame.begin(), frame.end()), static_cast<int>(frame.size()));
  copy.SetType(packet.Type());
  if (!record->QueueForSending(std::move(copy))) DropOverwhelmedPeer(record);
}

Connector::Outcome SyncConnector::Dial(Attempt attempt, const Endpoint& endpoint) {
  GLog::Info("[SyncConnector.DoConnect] try connect to {0}", endpoint.ToString());
  Record record;
  try {
    record = Open(attempt, endpoint);
  } catch (const std::system_error& error) {
    GLog::Info("[SyncConnector.Connect] socket connect to {0} failed. reason:{1}",
               endpoint.ToString(), error.code().message());
    // Only a failure to open moves on to another endpoint; a server that connects but sends no
    // seed settles the attempt.
    return Outcome::TryNext;
  }

  GLog::Info("Socket connected to {0}", endpoint.ToString());
  // Read once, because Receive may turn isEncode_ on as soon as it runs, and the announcement and
  // the wait below must go by the same value.
  const bool needsSeed = isEncode_;
  if (!MakeCurrent(attempt, record, /*announce=*/!needsSeed)) return Outcome::Settled;
  // Has to come before the wait, since it is Receive that reads the seed frame.
  StartSendAndReceive(record);
  if (needsSeed) AwaitSeed(attempt, record);
  return Outcome::Settled;
}

Connector::Record SyncConnector::Open(Attempt attempt, const Endpoint& endpoint) const {
  const Record record = std::make_shared<Connection>(endpoint);
  Socket& socket = record->ClientSocket();
  const auto deadline = std::chrono::steady_clock::now() + CONNECT_TIMEOUT;
  socket.StartConnect(endpoint);
  // Waits in slices of 5 ms, so a cancelled attempt ends promptly, while the deadline covers the
  // connect as a whole.
  while (!socket.WaitUntilWritable(kCancelCheckPeriod)) {
    if (IsCancelled(attempt)) throw std::system_error(ECANCELED, std::generic_category());
    if (std::chrono::steady_clock::now() < deadline) continue;
    GLog::LogError("[XNet.SyncConnector] Connect Timeout! {0}", record->Id());
    throw std::system_error(ETIMEDOUT, std::generic_category());
  }
  // A refused connect makes the socket writable too; only this call tells the two apart, so the
  // record is marked connected after it.
  socket.FinishConnect();
  record->NoteConnected(endpoint);
  return record;
}

// A server that hangs up without a seed gives DISCONNECT at once and still runs into the time-out,
// unless the script has moved on by then.
void SyncConnector::AwaitSeed(Attempt attempt, const Record& record) {
  const auto hasSeed = [&record] { return Connection::Of(*record).GetEncoder() != nullptr; };
  // Abandon gets the same test, for a seed that comes in just after the wait ran out. If it
  // returns false, the attempt is not failed.
  if (WaitFor(attempt, HANDSHAKE_TIMEOUT, hasSeed) || !Abandon(record, hasSeed)) return;
  GLog::LogError("[XNet.SyncConnector] Handshake Timeout!");
  FailAttempt(attempt);
}

void SyncConnector::AcceptSeed(const Record& record, Packet& frame) {
  // The frame must hold the type field and the seed behind it before the seed is read.
  Require(frame.Size() >= 2 * Packet::kFieldSize, "a seed frame has no seed");
  AnnounceConnected(record, [&] {
    // The Encoder comes first: with isEncode_ on and no Encoder, IsReady would briefly turn false
    // on a plain connection that was already up.
    Connection::Of(*record).SetSeed(frame.ReadUInt());
    isEncode_ = true;
  });
}

void SyncConnector::Receive(const Record& record, PacketQueue& packets) {
  StateObject state;
  Packet frame;
  while (record->Valid()) {
    const std::span<std::uint8_t> room = state.MakeRoom();
    const std::size_t count = record->ClientSocket().Receive(room);
    if (count == 0) {
      return GLog::Log("[SyncConnector.ReceiveWorker] Remote host disconnect. {0}", record->Id());
    }
    // Bytes that came in one piece with the seed frame are therefore plain.
    const std::shared_ptr<Encoder> encoder = Connection::Of(*record).GetEncoder();
    // Only the new bytes are transformed, as older ones in the buffer have been through it. It
    // happens before framing because the size fields are encoded too.
    if (encoder && isEncode_) encoder->Encode(room.first(count));
    state.NoteReceived(count);

    while (state.TakeFrame(frame)) {
      if (frame.Type() != kSeedFrameType) {
        packets.Push(frame);
        continue;
      }
      // Hands over the packets that came ahead of the seed, so they are delivered before the
      // connection is announced.
      Deliver(record, packets);
      AcceptSeed(record, frame);
    }
    Deliver(record, packets);
  }
}

void SyncConnector::Transmit(ConnectionInfo& connection) {
  GLog::Log("**Send thread start working.** {0}", connection.Id());
  while (std::optional<Packet> frame = connection.TakeForSending()) {
    // Fetched anew for each frame, since the seed may arrive between two. Encoding here and not in
    // Send puts the bytes through the Encoder in the order in which they are sent.
    const std::shared_ptr<Encoder> encoder = Connection::Of(connection).GetEncoder();
    if (encoder && isEncode_) encoder->Decode(frame->GetBytes());
    try {
      connection.ClientSocket().Send(frame->GetBytes());
    } catch (const std::system_error& error) {
      // Once the record is no longer valid, a failing send is just the end of the connection and
      // is not logged as an error.
      if (!connection.Valid()) return;
      return GLog::LogError("Send Failed. type({0}) size({1}) Error:{2}", frame->Type(),
                            frame->RealSize(), error.what());
    }
  }
}

void SyncConnector::LogConnectFailed() const {
  GLog::Info("[SyncConnector.DoConnect] connect failed.");
}

void SyncConnector::LogDisconnected() const {
  GLog::Info("[SyncConnector.OnDisconnect] Socket disconnected");
}

}  // namespace XNet
