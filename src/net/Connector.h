#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

#include "net/ConnectionInfo.h"
#include "net/NetEventPacketType.h"
#include "net/PacketQueue.h"
#include "net/WorkerGroup.h"

namespace XNet {

enum class ConnectorType { None = 0, Sync = 1, Async = 2, Rapid = 3 };

// What TCP and KCP have in common: the connect, send and receive threads, and the double-buffered
// queue through which packets and events reach the main thread.
//
// One lock guards the queue and which connection is current, so an event and the change that it
// reports are one step. Nothing is logged under any lock of the transport, as a log listener may
// well call into it. The public operations are the main thread's, unless they say otherwise.
class Connector {
 public:
  using ConnectionInfo = XNet::ConnectionInfo;

  struct EndPointInfo {
    std::string host;
    std::string ip;
    int port = 0;
  };
  using Endpoints = std::array<std::optional<Endpoint>, 2>;

  static constexpr std::chrono::seconds CONNECT_TIMEOUT{7};

  // Logs an error and gives null for a type that is neither Sync nor Rapid.
  static std::unique_ptr<Connector> Create(ConnectorType type);

  // The host's address, then the literal one; nothing when there is neither. It blocks for the name
  // lookup, or until `isCancelled` says so.
  static std::optional<Endpoints> GetConnectInfo(const EndPointInfo& info,
                                                 const std::function<bool()>& isCancelled = {});

  virtual ~Connector() = default;

  virtual bool Connected() const;
  // Whether an attempt has begun. Its outcome arrives as an event.
  virtual bool Connect(const std::string& host, const std::string& ip, int port) = 0;
  // Also cancels an attempt, which then reports nothing more.
  virtual void DisConnect() = 0;
  // Finishes the packet and queues a copy of its frame.
  virtual void Send(Packet& packet) = 0;
  virtual void SetUserData(std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {}

  ConnectorType conType() const { return conType_; }
  bool Reconnect(const std::string& host, const std::string& ip, int port);
  std::string GetRemoteInfo() const;

  // These two are for any thread.
  void NetEvent(NetEventPacketType type);
  void AddPacket(const Packet& packet);

  // Turns what has been queued so far over to IsEmptyQueue and FetchPacket.
  void SwithQueue();
  bool IsEmptyQueue() const { return consumePacketQueue_.IsEmpty(); }
  // Turns `packet` into the oldest one.
  void FetchPacket(Packet& packet) { consumePacketQueue_.Pop(packet); }
  Packet FetchPacket() {
    Packet packet;
    FetchPacket(packet);
    return packet;
  }
  void ClearQueue();
  // On both sides of the queue.
  std::size_t CountQueued() const;

 protected:
  using Record = std::shared_ptr<ConnectionInfo>;
  // Numbers one call of Connect. A later Connect or DisConnect cancels it.
  enum class Attempt : std::uint64_t {};
  // What came of trying one endpoint.
  enum class Outcome { Settled, TryNext };
  using Dialer = std::function<Outcome(Attempt, const Endpoint&)>;

  // `name` and `logPrefix` label the log lines that both transports have.
  Connector(ConnectorType type, const char* name, const char* logPrefix)
      : conType_(type), name_(name), logPrefix_(logPrefix) {}

  // For the main thread.
  bool BeginAttempt(EndPointInfo info, Dialer dial);
  // Logs an error unless the packet holds a whole frame.
  bool CheckSendable(const Packet& packet) const;
  void EndConnection(bool announce);
  // Ends and joins every thread. A derived destructor calls it, while they can still call it back.
  void Stop();

  // For the connect thread.
  bool IsCancelled(Attempt attempt) const;
  // False when the attempt has been cancelled.
  bool MakeCurrent(Attempt attempt, const Record& record, bool announce);
  // Waits until the attempt is cancelled or `isOver` says so, which runs under the lock each time
  // that a connection is established or lost. False when the time ran out first.
  bool WaitFor(Attempt attempt, std::chrono::milliseconds limit,
               const std::function<bool()>& isOver);
  // Closes the connection without an event, unless `isSaved` says under the lock that its handshake
  // made it after all. Says whether it did.
  bool Abandon(const Record& record, const std::function<bool()>& isSaved);
  void FailAttempt(Attempt attempt);
  void StartSendAndReceive(const Record& record);
  // A connection that cannot have its thread is lost.
  void StartWorker(const Record& record, std::function<void()> work);

  // For any thread.
  Record GetCurrent() const;
  // Queues the packets, unless the connection is no longer current, and empties their queue. While
  // the main thread is too far behind this waits, which in the end holds the peer back.
  void Deliver(const Record& record, PacketQueue& packets);
  // Runs `establish` under the lock and queues CONNECT, unless the connection is no longer current.
  void AnnounceConnected(const Record& record, const std::function<void()>& establish);
  // Closes a lost connection; the first to notice queues DISCONNECT.
  void OnDisconnect(const Record& record);
  void DropOverwhelmedPeer(const Record& record);

  // Raised by Receive when the server breaks the protocol in a way that would jam the connection:
  // logged as an error, and the connection ends as lost. Scripts hear of it as of any other loss,
  // so that their reconnecting covers it.
  struct ProtocolBreach : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  // Takes from the socket until the connection ends. What is left in `packets` gets delivered.
  virtual void Receive(const Record& record, PacketQueue& packets) = 0;
  // Gives each frame to the socket until the connection ends.
  virtual void Transmit(ConnectionInfo& connection) = 0;
  virtual void LogConnectFailed() const {}
  virtual void LogDisconnected() const = 0;

 private:
  void DoConnect(Attempt attempt, const EndPointInfo& info, const Dialer& dial);
  bool DialEach(Attempt attempt, const EndPointInfo& info, const Dialer& dial);
  void SendWorker(const Record& record);
  void ReceiveWorker(const Record& record);
  // Both under the lock.
  bool WaitForRoom(std::unique_lock<std::mutex>& lock, const Record& record);
  void CancelAttempt();

  const ConnectorType conType_;
  const char* const name_;
  const char* const logPrefix_;

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  Attempt attempt_{};
  bool inUse_ = false;  // from Connect until the attempt fails or its connection ends
  Record conInfo_;
  PacketQueue producePacketQueue_;

  PacketQueue consumePacketQueue_;  // the main thread's alone

  WorkerGroup workers_;
};

}  // namespace XNet
