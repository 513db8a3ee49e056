#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "net/Packet.h"
#include "net/Socket.h"

namespace XNet {

// All that belongs to one socket. Its threads share it, and the last of them releases the socket.
class ConnectionInfo {
 public:
  ConnectionInfo(Socket::Protocol protocol, const Endpoint& endpoint);
  virtual ~ConnectionInfo() = default;

  // Labels log lines.
  int Id() const { return id_; }
  Socket& ClientSocket() { return socket_; }
  // The address that was asked for.
  const Endpoint& GetEndpoint() const { return endpoint_; }

  bool Valid() const { return valid_; }
  // Ends the connection, wakes its threads and drops what is unsent. A second call does nothing.
  void Close();

  void NoteConnected(const Endpoint& remote);
  bool Connected() const;
  // Empty unless connected.
  std::string GetEndPointInfo() const;

  // False when the peer is too far behind to go on with.
  [[nodiscard]] bool QueueForSending(Packet frame);
  // Waits for a frame; nothing once closed.
  std::optional<Packet> TakeForSending();

 private:
  const int id_;
  const Endpoint endpoint_;
  Socket socket_;
  std::atomic<bool> valid_ = true;

  mutable std::mutex mutex_;
  std::condition_variable sendThreadEvent_;
  std::optional<Endpoint> remote_;
  std::deque<Packet> sendQueue_;
  std::size_t unsentBytes_ = 0;
};

// The most memory that waiting packets may take, in either direction of a connection.
inline constexpr std::size_t kLargestBacklog = 64 * 1024 * 1024;

}  // namespace XNet
