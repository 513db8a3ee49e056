/*
 * Holds a connection's state and the queue through which frames reach its sender. QueueForSending
 * adds frames, TakeForSending blocks until one is there, and Close wakes the waiting takers, which
 * then get nothing. The mutex guards the queue, its byte count and the remote endpoint.
 */
#include "net/ConnectionInfo.h"

#include <system_error>

#include "scripting/core/GLog.h"

namespace XNet {
namespace {

std::atomic<int> issuedIds = 0;

std::size_t MemoryOf(const Packet& packet) { return sizeof packet + packet.GetBytes().size(); }

}  // namespace

ConnectionInfo::ConnectionInfo(Socket::Protocol protocol, const Endpoint& endpoint)
    : id_(++issuedIds), endpoint_(endpoint), socket_(protocol, endpoint.GetFamily()) {}

void ConnectionInfo::Close() {
  {
    const std::lock_guard lock(mutex_);
    // Only the first call gets past the exchange. The flag changes under the lock so that a taker
    // cannot miss it between its check and its wait.
    if (!valid_.exchange(false)) return;
    sendQueue_.clear();
  }
  sendThreadEvent_.notify_all();
  GLog::Log("ConnectionInfo.Close id({0})", id_);
  try {
    socket_.Interrupt();
  } catch (const std::system_error& error) {
    GLog::Log("{0}", error.what());
  }
}

void ConnectionInfo::NoteConnected(const Endpoint& remote) {
  const std::lock_guard lock(mutex_);
  remote_ = remote;
}

bool ConnectionInfo::Connected() const {
  const std::lock_guard lock(mutex_);
  return valid_ && remote_;
}

std::string ConnectionInfo::GetEndPointInfo() const {
  const std::lock_guard lock(mutex_);
  return valid_ && remote_ ? remote_->ToString() : "";
}

bool ConnectionInfo::QueueForSending(Packet frame) {
  {
    const std::lock_guard lock(mutex_);
    // Checked before the new frame is counted, so the last one accepted may carry the total past
    // the limit.
    if (unsentBytes_ > kLargestBacklog) return false;
    unsentBytes_ += MemoryOf(frame);
    sendQueue_.push_back(std::move(frame));
  }
  sendThreadEvent_.notify_one();
  return true;
}

std::optional<Packet> ConnectionInfo::TakeForSending() {
  std::unique_lock lock(mutex_);
  sendThreadEvent_.wait(lock, [this] { return !valid_ || !sendQueue_.empty(); });
  if (!valid_) return std::nullopt;
  Packet frame = std::move(sendQueue_.front());
  sendQueue_.pop_front();
  // Measures the moved frame, since the queue's entry is already gone.
  unsentBytes_ -= MemoryOf(frame);
  return frame;
}

}  // namespace XNet
