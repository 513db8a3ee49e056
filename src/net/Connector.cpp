/*
 * Runs a connection on background threads and hands what happens to the main thread. BeginAttempt
 * starts a connect thread, which works out the endpoints and offers each to the transport's dialer
 * until one settles; a send and a receive thread can then serve the record. They share mutex_, the
 * attempt number and conInfo_, and a thread whose number or record no longer matches has been
 * overruled. Packets and events gather in the produce queue, which the main thread swaps for the
 * consume queue to read them.
 */
#include "net/Connector.h"

#include <future>
#include <utility>

#include "net/RapidConnector.h"
#include "net/SyncConnector.h"
#include "scripting/core/GLog.h"
#include "velto/core/Error.h"

using namespace velto;

namespace XNet {
namespace {

constexpr std::chrono::milliseconds kPauseBetweenEndpoints(100);
constexpr std::chrono::milliseconds kCancelCheckPeriod(5);

std::string NameOf(ConnectorType type) {
  if (type == ConnectorType::None) return "None";
  return type == ConnectorType::Async ? "Async" : Format("{0}", type);
}

// Nothing can interrupt the resolver, so it gets a thread that may be left behind.
std::optional<Endpoint> LookUpHost(const Connector::EndPointInfo& info,
                                   const std::function<bool()>& isCancelled) {
  if (info.host.empty()) return std::nullopt;
  if (std::optional<Endpoint> literal = Endpoint::Parse(info.host, info.port)) return literal;

  struct Answer {
    std::optional<Endpoint> endpoint;
    std::string error;
  };
  // The lambda owns a copy of info, as it may outlive this call. Its future comes from a
  // packaged_task, so unlike one from std::async it does not block when cancellation drops it.
  std::packaged_task<Answer()> lookUp([info]() -> Answer {
    try {
      return {.endpoint = Endpoint::LookUp(info.host, info.port)};
    } catch (const Error& error) {
      return {.error = error.what()};
    }
  });
  std::future<Answer> pending = lookUp.get_future();
  std::thread(std::move(lookUp)).detach();
  while (pending.wait_for(kCancelCheckPeriod) != std::future_status::ready) {
    if (isCancelled && isCancelled()) return std::nullopt;
  }
  const Answer answer = pending.get();
  if (!answer.endpoint) GLog::Info("GetConnectInfo: {0} {1}", answer.error, info.host);
  return answer.endpoint;
}

Packet MakeEvent(NetEventPacketType type) {
  Packet event;
  event.SetType(type);
  return event;
}

void LogEvent(NetEventPacketType type) { GLog::Log("[NetEvent] type {0}", type); }

}  // namespace

std::unique_ptr<Connector> Connector::Create(ConnectorType type) {
  if (type == ConnectorType::Sync) return std::make_unique<SyncConnector>();
  if (type == ConnectorType::Rapid) return std::make_unique<RapidConnector>();
  GLog::LogError("[Connector.Create] unsupport connector type {0}", NameOf(type));
  return nullptr;
}

std::optional<Connector::Endpoints> Connector::GetConnectInfo(
    const EndPointInfo& info, const std::function<bool()>& isCancelled) {
  const std::optional<Endpoint> named = LookUpHost(info, isCancelled);
  const std::optional<Endpoint> literal = Endpoint::Parse(info.ip, info.port);
  // A cancelled lookup looks like a failed one here, and the literal address may still come back.
  // DialEach therefore asks about cancellation before it uses the result.
  if (named) return Endpoints{named, literal};
  if (literal) return Endpoints{literal, std::nullopt};
  return std::nullopt;
}

Connector::Record Connector::GetCurrent() const {
  const std::lock_guard lock(mutex_);
  return conInfo_;
}

bool Connector::Connected() const {
  const Record record = GetCurrent();
  return record && record->Connected();
}

std::string Connector::GetRemoteInfo() const {
  const Record record = GetCurrent();
  return record ? record->GetEndPointInfo() : "";
}

bool Connector::Reconnect(const std::string& host, const std::string& ip, int port) {
  NetEvent(RECONNECT);
  return Connect(host, ip, port);
}

bool Connector::CheckSendable(const Packet& packet) const {
  if (packet.HoldsFrame()) return true;
  GLog::LogError("[{0}.Send] discards type({1}): it does not hold a whole frame.", name_,
                 packet.Type());
  return false;
}

// The queue.

void Connector::AddPacket(const Packet& packet) {
  const std::lock_guard lock(mutex_);
  producePacketQueue_.Push(packet);
}

void Connector::NetEvent(NetEventPacketType type) {
  LogEvent(type);
  AddPacket(MakeEvent(type));
}

// False when the connection is no longer current.
bool Connector::WaitForRoom(std::unique_lock<std::mutex>& lock, const Record& record) {
  // The limit is tested before a batch goes in, so a batch may overshoot it. One larger than the
  // limit could otherwise never be delivered.
  changed_.wait(lock, [&] {
    return conInfo_ != record || producePacketQueue_.GetMemory() < kLargestBacklog;
  });
  return conInfo_ == record;
}

void Connector::Deliver(const Record& record, PacketQueue& packets) {
  if (packets.IsEmpty()) return;
  std::unique_lock lock(mutex_);
  if (WaitForRoom(lock, record)) producePacketQueue_.TakeAllFrom(packets);
  packets.Clear();
}

void Connector::SwithQueue() {
  const std::lock_guard lock(mutex_);
  // A packet still unread goes back to the produce side and comes out after those swapped in now,
  // so read the consume queue empty first.
  std::swap(producePacketQueue_, consumePacketQueue_);
  // Receivers wait only on a produce queue at the limit, and that one has just become the consume
  // queue. After a smaller one there is nobody to wake for room.
  if (consumePacketQueue_.GetMemory() >= kLargestBacklog) changed_.notify_all();
}

void Connector::ClearQueue() {
  consumePacketQueue_.Clear();
  SwithQueue();
  consumePacketQueue_.Clear();
}

std::size_t Connector::CountQueued() const {
  const std::lock_guard lock(mutex_);
  return producePacketQueue_.Count() + consumePacketQueue_.Count();
}

// Connecting.

bool Connector::BeginAttempt(EndPointInfo info, Dialer dial) {
  std::unique_lock lock(mutex_);
  if (inUse_) {
    lock.unlock();
    GLog::Log("[{0}.Connect] Socket already created.", name_);
    return false;
  }
  // Takes the fresh number that the new thread will carry. What the thread reads under the lock it
  // reads after inUse_ is set, and if Start throws, inUse_ has stayed false and Connect can be
  // tried again.
  CancelAttempt();
  workers_.Start([this, attempt = attempt_, info = std::move(info), dial = std::move(dial)] {
    DoConnect(attempt, info, dial);
  });
  inUse_ = true;
  return true;
}

void Connector::CancelAttempt() {
  // No thread is stopped by force: whoever holds the old number finds it stale at its next check
  // under the lock.
  attempt_ = Attempt{static_cast<std::uint64_t>(attempt_) + 1};
  inUse_ = false;
  changed_.notify_all();
}

bool Connector::IsCancelled(Attempt attempt) const {
  const std::lock_guard lock(mutex_);
  return attempt != attempt_;
}

void Connector::DoConnect(Attempt attempt, const EndPointInfo& info, const Dialer& dial) {
  GLog::Log("{0}**Connect thread start.**", logPrefix_);
  bool settled = false;
  Guarded([&] { settled = DialEach(attempt, info, dial); });
  if (!settled) {
    LogConnectFailed();
    FailAttempt(attempt);
  }
  GLog::Log("{0}**Connect thread exit.**", logPrefix_);
}

// False when no endpoint could be reached.
bool Connector::DialEach(Attempt attempt, const EndPointInfo& info, const Dialer& dial) {
  const auto endpoints = GetConnectInfo(info, [&] { return IsCancelled(attempt); });
  // True also stands for a cancelled attempt. It has nothing left to report, and false would make
  // DoConnect log a failure.
  if (IsCancelled(attempt)) return true;
  if (!endpoints) {
    GLog::LogError("[{0}.Connect] get connect info failed. ({1}) ({2}) ({3})", name_, info.host,
                   info.ip, info.port);
    return false;
  }
  for (const std::optional<Endpoint>& endpoint : *endpoints) {
    if (!endpoint) continue;
    if (dial(attempt, *endpoint) == Outcome::Settled) return true;
    if (WaitFor(attempt, kPauseBetweenEndpoints, [] { return false; })) return true;
  }
  return false;
}

bool Connector::WaitFor(Attempt attempt, std::chrono::milliseconds limit,
                        const std::function<bool()>& isOver) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, limit, [&] { return attempt != attempt_ || isOver(); });
}

bool Connector::MakeCurrent(Attempt attempt, const Record& record, bool announce) {
  {
    const std::lock_guard lock(mutex_);
    // The number alone is not enough: OnDisconnect clears inUse_ without taking a new number, so
    // an attempt whose connection was already lost installs no other.
    if (attempt != attempt_ || !inUse_) return false;
    conInfo_ = record;
    if (announce) producePacketQueue_.Push(MakeEvent(CONNECT));
  }
  if (announce) LogEvent(CONNECT);
  return true;
}

void Connector::AnnounceConnected(const Record& record, const std::function<void()>& establish) {
  {
    std::unique_lock lock(mutex_);
    if (!WaitForRoom(lock, record)) return;
    // WaitFor and Abandon run their conditions under this same lock, so they see the handshake
    // either wholly done or not begun. A timeout and a late success therefore cannot both win.
    establish();
    producePacketQueue_.Push(MakeEvent(CONNECT));
    changed_.notify_all();
  }
  LogEvent(CONNECT);
}

bool Connector::Abandon(const Record& record, const std::function<bool()>& isSaved) {
  {
    const std::lock_guard lock(mutex_);
    if (isSaved()) return false;
    if (conInfo_ == record) conInfo_.reset();
    changed_.notify_all();
  }
  record->Close();
  return true;
}

void Connector::FailAttempt(Attempt attempt) {
  {
    const std::lock_guard lock(mutex_);
    // Checked in one step with queueing the event, so a DisConnect that came first silences the
    // attempt.
    if (attempt != attempt_) return;
    CancelAttempt();
    producePacketQueue_.Push(MakeEvent(CONNECT_ERROR));
  }
  LogEvent(CONNECT_ERROR);
}

// The threads of a connection.

void Connector::StartSendAndReceive(const Record& record) {
  StartWorker(record, [this, record] { SendWorker(record); });
  StartWorker(record, [this, record] { ReceiveWorker(record); });
}

void Connector::StartWorker(const Record& record, std::function<void()> work) {
  if (!Guarded([&] { workers_.Start(std::move(work)); })) OnDisconnect(record);
}

void Connector::SendWorker(const Record& record) {
  GLog::Log("{0}**Send thread start.** {1}", logPrefix_, record->Id());
  Guarded([&] { Transmit(*record); });
  if (record->Valid()) OnDisconnect(record);
  GLog::Log("{0}**Send thread exit.** {1}", logPrefix_, record->Id());
}

void Connector::ReceiveWorker(const Record& record) {
  GLog::Log("{0}**Receive thread start.** {1}", logPrefix_, record->Id());
  PacketQueue packets;
  try {
    Receive(record, packets);
  } catch (const ProtocolBreach& breach) {
    GLog::LogError("{0}", breach.what());
  } catch (const std::exception& error) {
    GLog::Log("{0}", error.what());
  }
  // The other way round the record would no longer be current and Deliver would drop these last
  // packets. This way they are queued ahead of DISCONNECT.
  Deliver(record, packets);
  OnDisconnect(record);
  GLog::Log("{0}**Receive thread exit.** {1}", logPrefix_, record->Id());
}

// Ending.

void Connector::OnDisconnect(const Record& record) {
  LogDisconnected();
  std::unique_lock lock(mutex_);
  // Both workers may get here for one loss, and EndConnection may have come first. Only the call
  // that still finds the record current queues the event.
  const bool wasCurrent = conInfo_ == record;
  if (wasCurrent) {
    conInfo_.reset();
    inUse_ = false;
    producePacketQueue_.Push(MakeEvent(DISCONNECT));
  }
  lock.unlock();
  record->Close();
  // Now a connect thread can see that its handshake is over.
  lock.lock();
  // Close ran outside the lock, so a waiter may have tested its condition just before and not yet
  // be asleep. Taking the lock first means that it is either asleep and gets woken, or has yet to
  // test.
  changed_.notify_all();
  lock.unlock();
  if (wasCurrent) LogEvent(DISCONNECT);
}

void Connector::DropOverwhelmedPeer(const Record& record) {
  OnDisconnect(record);
  GLog::LogError("[{0}.Send] the server has fallen too far behind. {1}", name_, record->Id());
}

void Connector::EndConnection(bool announce) {
  Record record;
  {
    const std::lock_guard lock(mutex_);
    CancelAttempt();
    // Emptying conInfo_ here keeps the workers, which reach OnDisconnect once the connection is
    // closed, from queueing a DISCONNECT of their own.
    record.swap(conInfo_);
    if (!record) return;
    if (announce) producePacketQueue_.Push(MakeEvent(DISCONNECT));
  }
  record->Close();
  if (announce) LogEvent(DISCONNECT);
}

void Connector::Stop() {
  EndConnection(/*announce=*/false);
  workers_.Join();
}

}  // namespace XNet
