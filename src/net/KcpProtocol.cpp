/*
 * Carries messages reliably and in order over datagrams, with no thread or clock of its own: the
 * caller passes the time to Update and datagrams to Input. Send cuts a message into fragments in
 * waiting_; a flush numbers them, moves them to inFlight_ and repeats them until they are
 * acknowledged. Incoming data goes by its number into arrived_, then without gaps into inOrder_,
 * where Receive joins the fragments. Input and Receive only note what is owed to the peer, as
 * output_ is called during a flush alone.
 */
#include "net/KcpProtocol.h"

#include <algorithm>
#include <utility>

#include "net/ByteOrder.h"

using namespace velto;

namespace XNet {
namespace {

constexpr int kShortestInterval = 10;
constexpr int kLongestInterval = 5000;
constexpr int kShortestTimeout = 100;
constexpr int kShortestNoDelayTimeout = 30;
constexpr int kLongestTimeout = 60000;
constexpr int kClockJump = 10000;
constexpr std::uint32_t kFirstProbeWait = 7000;
constexpr std::uint32_t kLongestProbeWait = 120000;
constexpr std::uint32_t kMostFastResends = 5;
constexpr std::uint32_t kLowestSlowStartLimit = 2;
// The header has 16 bits for the window, and GetFreeWindow must fit them.
constexpr std::uint32_t kLargestWindow = 0xFFFF;
// One that is dropped costs no more than a lost datagram does.
constexpr std::size_t kMostOwedAcks = 1024;

template <class T>
T Take(const std::uint8_t*& bytes) {
  return LoadInteger<T, std::endian::little>(std::exchange(bytes, bytes + sizeof(T)));
}

template <class... T>
void Put(Bytes& bytes, T... values) {
  std::size_t position = bytes.size();
  bytes.resize(position + (sizeof values + ...));
  ((StoreInteger<std::endian::little>(&bytes[position], values), position += sizeof values), ...);
}

}  // namespace

KcpProtocol::KcpProtocol(std::uint32_t conversation, Output output)
    : conversation_(conversation), output_(std::move(output)) {}

void KcpProtocol::SetNoDelay(int noDelay, int interval, int fastResend, int noCongestion) {
  if (noDelay >= 0) noDelay_ = noDelay != 0;
  if (interval >= 0) interval_ = std::clamp(interval, kShortestInterval, kLongestInterval);
  if (fastResend >= 0) fastResend_ = fastResend;
  if (noCongestion >= 0) controlsCongestion_ = noCongestion == 0;
}

void KcpProtocol::SetWindows(int send, int receive) {
  if (send > 0) sendWindow_ = std::min<std::uint32_t>(send, kLargestWindow);
  // A smaller window could not hold the fragments of the largest message.
  if (receive > 0) {
    receiveWindow_ = std::clamp<std::uint32_t>(receive, kStandardReceiveWindow, kLargestWindow);
  }
}

std::uint32_t KcpProtocol::GetOldestUnacknowledged() const {
  return inFlight_.empty() ? nextToSend_ : inFlight_.front().number;
}

std::uint32_t KcpProtocol::GetUsableWindow() const {
  const std::uint32_t window = std::min(sendWindow_, peerWindow_);
  return controlsCongestion_ ? std::min(window, congestionWindow_) : window;
}

std::uint32_t KcpProtocol::GetFreeWindow() const {
  // Lowering the window can leave more fragments here than it allows. Without the cap the unsigned
  // subtraction would wrap to a huge free window.
  return receiveWindow_ - std::min<std::size_t>(inOrder_.size(), receiveWindow_);
}

// Messages.

bool KcpProtocol::Send(ByteView message) {
  // Fragments count down to 0, and an empty message still makes one. With a capacity of C, 2C+1
  // bytes give 2C/C = 2, hence pieces of C, C and 1 bytes marked 2, 1 and 0.
  std::size_t fragmentsLeft = message.empty() ? 0 : (message.size() - 1) / kSegmentCapacity;
  if (message.size() > kLargestMessage) return false;
  do {
    const ByteView piece = message.first(std::min(message.size(), kSegmentCapacity));
    waiting_.push_back({static_cast<std::uint8_t>(fragmentsLeft), {piece.begin(), piece.end()}});
    message = message.subspan(piece.size());
  } while (fragmentsLeft-- > 0);
  return true;
}

std::optional<Bytes> KcpProtocol::Receive() {
  // The first fragment alone says how many there are, so a peer that miscounts cannot jam the
  // queue.
  if (inOrder_.empty() || inOrder_.size() <= inOrder_.front().fragmentsLeft) return std::nullopt;
  // Tested before the fragments go. The peer may have been told that the window is closed, and
  // would otherwise have to probe to learn of the room.
  if (GetFreeWindow() == 0) owesWindow_ = true;
  const auto end = inOrder_.begin() + inOrder_.front().fragmentsLeft + 1;
  Bytes message = std::move(inOrder_.front().data);
  for (auto next = inOrder_.begin() + 1; next != end; ++next) {
    message.insert(message.end(), next->data.begin(), next->data.end());
  }
  inOrder_.erase(inOrder_.begin(), end);
  PromoteInOrder();
  return message;
}

// Incoming segments.

KcpProtocol::Header KcpProtocol::ReadHeader(const std::uint8_t* bytes) {
  // Braced initialisers run from left to right, so the order of these lines is the order on the
  // wire and must match Emit: 4+1+1+2+4+4+4+4 = 24 bytes.
  return {.conversation = Take<std::uint32_t>(bytes),
          .command = Command{Take<std::uint8_t>(bytes)},
          .fragmentsLeft = Take<std::uint8_t>(bytes),
          .window = Take<std::uint16_t>(bytes),
          .time = Take<std::uint32_t>(bytes),
          .number = Take<std::uint32_t>(bytes),
          .nextExpected = Take<std::uint32_t>(bytes),
          .length = Take<std::uint32_t>(bytes)};
}

KcpProtocol::InputResult KcpProtocol::Validate(const Header& header, std::size_t available) const {
  if (header.conversation != conversation_) return InputResult::Foreign;
  if (header.length > available) return InputResult::Truncated;
  if (header.command < Command::Data || header.command > Command::WindowTell) {
    return InputResult::UnknownCommand;
  }
  // The peer cannot know of a number that was never sent. With nextToSend_ at 5, nextExpected may
  // be 5, but an acknowledged number at most 4.
  const bool isImpossible =
      Lead(header.nextExpected, nextToSend_) > 0 ||
      (header.command == Command::Ack && Lead(header.number, nextToSend_) >= 0);
  if (isImpossible) return InputResult::Impossible;
  // Its fragments would fill the window before it could be taken, and block all behind it.
  if (header.command == Command::Data && header.fragmentsLeft >= receiveWindow_) {
    return InputResult::Oversized;
  }
  return InputResult::Accepted;
}

KcpProtocol::InputResult KcpProtocol::Input(ByteView datagram) {
  const std::uint32_t oldestBefore = GetOldestUnacknowledged();
  std::optional<Ack> newest;
  // A datagram too short for one header gives Foreign. Segments accepted before a bad one keep
  // their effect, though the result is the bad one's.
  InputResult result = InputResult::Foreign;
  while (datagram.size() >= kHeaderSize) {
    const Header header = ReadHeader(datagram.data());
    result = Validate(header, datagram.size() - kHeaderSize);
    if (result == InputResult::Oversized) oversizedFragments_ = header.fragmentsLeft + 1U;
    if (result != InputResult::Accepted) break;
    Accept(header, datagram.subspan(kHeaderSize, header.length));
    if (header.command == Command::Ack && (!newest || Lead(header.number, newest->number) > 0)) {
      newest = Ack{header.number, header.time};
    }
    datagram = datagram.subspan(kHeaderSize + header.length);
  }
  if (newest) NoteOvertaken(*newest);
  if (GetOldestUnacknowledged() != oldestBefore) GrowCongestionWindow();
  return result;
}

void KcpProtocol::Accept(const Header& header, ByteView data) {
  peerWindow_ = header.window;
  // An accepted segment of whatever command also acknowledges all numbers below its nextExpected.
  while (!inFlight_.empty() && Lead(header.nextExpected, inFlight_.front().number) > 0) {
    inFlight_.pop_front();
  }
  if (header.command == Command::Data) {
    AcceptData(header, data);
  } else if (header.command == Command::Ack) {
    MeasureRoundTrip(header.time);
    std::erase_if(inFlight_, [&](const Flight& flight) { return flight.number == header.number; });
  } else if (header.command == Command::WindowAsk) {
    owesWindow_ = true;
  }
}

void KcpProtocol::AcceptData(const Header& header, ByteView data) {
  const int distance = Lead(header.number, nextExpected_);
  // Beyond the window it is dropped without an acknowledgement, so the peer still counts it as
  // unacknowledged.
  if (distance >= static_cast<int>(receiveWindow_)) return;
  // A repeat is acknowledged again, as the first acknowledgement may have been lost.
  if (owedAcks_.size() < kMostOwedAcks) owedAcks_.push_back({header.number, header.time});
  if (distance < 0) return;
  // Slot 0 of arrived_ belongs to nextExpected_. When that is 7, segment 9 goes to slot 2, and
  // whichever of 7 and 8 is missing leaves its slot empty.
  if (distance >= std::ssize(arrived_)) arrived_.resize(distance + 1);
  if (arrived_[distance]) return;
  arrived_[distance] = Fragment{header.fragmentsLeft, {data.begin(), data.end()}};
  PromoteInOrder();
}

void KcpProtocol::PromoteInOrder() {
  // Stops at the first gap or at a full window. nextExpected_ moves with each removal, which keeps
  // slot 0 in step; what is held back for want of room waits for the call in Receive.
  while (!arrived_.empty() && arrived_.front() && GetFreeWindow() > 0) {
    inOrder_.push_back(std::move(*arrived_.front()));
    arrived_.pop_front();
    ++nextExpected_;
  }
}

// An acknowledgement of something sent before a segment's latest resend says nothing of its loss.
void KcpProtocol::NoteOvertaken(const Ack& newest) {
  for (Flight& flight : inFlight_) {
    if (Lead(newest.number, flight.number) <= 0) return;
    if (Lead(newest.time, flight.sentAt) >= 0) ++flight.overtaken;
  }
}

// The smoothing of RFC 6298.
void KcpProtocol::MeasureRoundTrip(std::uint32_t sentAt) {
  const int sample = Lead(now_, sentAt);
  if (sample < 0 || sample > kLongestTimeout) return;
  if (smoothedRoundTrip_) {
    // The variation needs the old average, so it goes first. Samples of 100 and then 180 give
    // variations of 50 and (150+80)/4 = 57, averages of 100 and (700+180)/8 = 110, and with an
    // interval of 10 timeouts of 300 and 338.
    roundTripVariation_ = (3 * roundTripVariation_ + std::abs(sample - *smoothedRoundTrip_)) / 4;
    smoothedRoundTrip_ = (7 * *smoothedRoundTrip_ + sample) / 8;
  } else {
    roundTripVariation_ = sample / 2;
    smoothedRoundTrip_ = sample;
  }
  const int margin = std::max(static_cast<int>(interval_), 4 * roundTripVariation_);
  timeout_ = std::clamp(*smoothedRoundTrip_ + margin,
                        noDelay_ ? kShortestNoDelayTimeout : kShortestTimeout, kLongestTimeout);
}

void KcpProtocol::GrowCongestionWindow() {
  if (congestionWindow_ >= peerWindow_) return;
  // Below the limit each call adds one. From there on it takes as many calls as the window is
  // wide: at 8, seven only add credit and the eighth makes it 9.
  if (congestionWindow_ >= slowStartLimit_ && ++growthCredit_ < congestionWindow_) return;
  growthCredit_ = 0;
  ++congestionWindow_;
}

// Outgoing segments.

void KcpProtocol::Update(std::uint32_t now) {
  now_ = now;
  if (Check(now) != now) return;
  // Flushes keep to their beat, unless a whole one was missed.
  const bool isOnBeat = nextFlush_ && now - *nextFlush_ < interval_;
  nextFlush_ = (isOnBeat ? *nextFlush_ : now) + interval_;
  Flush();
}

std::uint32_t KcpProtocol::Check(std::uint32_t now) const {
  const int wait = Lead(nextFlush_.value_or(now), now);
  // Intervals end at 5000, so a flush that seems 10000 or more away means that the clock has
  // jumped. It counts as due now, as waiting for it would stall the connection.
  return wait > 0 && wait < kClockJump ? *nextFlush_ : now;
}

void KcpProtocol::Flush() {
  for (const Ack& ack : owedAcks_) Emit(Command::Ack, ack);
  owedAcks_.clear();
  ProbeClosedWindow();
  if (std::exchange(owesWindow_, false)) Emit(Command::WindowTell);
  LaunchWaiting();
  SendDueFlights();
  EmitDatagram();
}

// The peer's news that its window is open again may get lost, so ask, ever more rarely.
void KcpProtocol::ProbeClosedWindow() {
  if (peerWindow_ > 0) {
    probeWait_ = 0;
    return;
  }
  if (probeWait_ == 0) {
    probeWait_ = kFirstProbeWait;
  } else if (Lead(now_, nextProbe_) >= 0) {
    // A closed window at first only starts the timer. The asks then follow after waits of 7000,
    // 10500, 15750 and so on up to 120000.
    probeWait_ = std::min(probeWait_ + probeWait_ / 2, kLongestProbeWait);
    Emit(Command::WindowAsk);
  } else {
    return;
  }
  nextProbe_ = now_ + probeWait_;
}

void KcpProtocol::LaunchWaiting() {
  // The window spans numbers, not the flights left: with 10 unacknowledged and 14 next, four are
  // in use even if 11 to 13 have been acknowledged.
  while (!waiting_.empty() && nextToSend_ - GetOldestUnacknowledged() < GetUsableWindow()) {
    inFlight_.push_back({std::move(waiting_.front()), nextToSend_++});
    waiting_.pop_front();
  }
}

std::uint32_t KcpProtocol::BackOff(std::uint32_t timeout) const {
  const std::uint32_t longer = timeout + (noDelay_ ? timeout / 2 : std::max(timeout, timeout_));
  return std::min<std::uint32_t>(longer, kLongestTimeout);
}

void KcpProtocol::SendDueFlights() {
  bool timedOut = false;
  bool overtaken = false;
  for (Flight& flight : inFlight_) {
    if (flight.sends == 0) {
      flight.timeout = timeout_;
    } else if (now_ - flight.sentAt >= flight.timeout) {
      flight.timeout = BackOff(flight.timeout);
      timedOut = true;
    } else if (fastResend_ && flight.overtaken >= fastResend_ && flight.sends <= kMostFastResends) {
      // The cap on sends ends this path for a segment that keeps getting lost, and leaves it to
      // its timeout.
      overtaken = true;
    } else {
      continue;
    }
    ++flight.sends;
    flight.sentAt = now_;
    flight.overtaken = 0;
    Emit(Command::Data, {flight.number, now_}, flight.fragment);
  }
  if (!timedOut && !overtaken) return;
  // With 20 numbers outstanding and fastResend_ at 2, overtaken segments set the window to 10 + 2
  // = 12. A timeout is the graver sign and sets it to 1, even when both happened.
  slowStartLimit_ = std::max((nextToSend_ - GetOldestUnacknowledged()) / 2, kLowestSlowStartLimit);
  congestionWindow_ = timedOut ? 1 : slowStartLimit_ + fastResend_;
  growthCredit_ = 0;
}

void KcpProtocol::Emit(Command command, Ack stamp, const Fragment& fragment) {
  // A segment is not split across datagrams, so what has gathered leaves first when this one would
  // not fit.
  if (datagram_.size() + kHeaderSize + fragment.data.size() > kMtu) EmitDatagram();
  Put(datagram_, conversation_, static_cast<std::uint8_t>(command), fragment.fragmentsLeft,
      static_cast<std::uint16_t>(GetFreeWindow()), stamp.time, stamp.number, nextExpected_,
      static_cast<std::uint32_t>(fragment.data.size()));
  datagram_.insert(datagram_.end(), fragment.data.begin(), fragment.data.end());
}

void KcpProtocol::EmitDatagram() {
  if (!datagram_.empty()) output_(datagram_);
  datagram_.clear();
}

}  // namespace XNet
