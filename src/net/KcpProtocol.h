#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "velto/core/Bytes.h"

namespace XNet {

// One end of a KCP conversation: reliable, ordered messages over datagrams. It has no socket, clock
// or thread of its own. Times are milliseconds that may wrap.
class KcpProtocol {
 public:
  static constexpr std::size_t kMtu = 1400;
  static constexpr std::size_t kHeaderSize = 24;
  static constexpr std::size_t kSegmentCapacity = kMtu - kHeaderSize;
  static constexpr std::uint32_t kStandardReceiveWindow = 128;
  // A larger one could not be taken by a peer with the standard receive window.
  static constexpr std::size_t kLargestMessage = (kStandardReceiveWindow - 1) * kSegmentCapacity;

  enum class InputResult {
    Accepted = 0,
    Foreign = -1,  // too short for a segment, or of another conversation
    Truncated = -2,
    UnknownCommand = -3,
    Impossible = -4,  // acknowledges what was never sent
    Oversized = -5,   // begins a message of more fragments than the receive window holds
  };

  // `output` gets each datagram, from inside Update.
  using Output = std::function<void(velto::ByteView datagram)>;

  KcpProtocol(std::uint32_t conversation, Output output);

  // A negative value leaves its setting alone. `noDelay` shortens time-outs and their back-off,
  // `interval` is the time between flushes, a segment that `fastResend` later acknowledgements have
  // passed is resent at once (0: never), and `noCongestion` switches the congestion window off.
  void SetNoDelay(int noDelay, int interval, int fastResend, int noCongestion);
  // In segments. A value below 1 leaves its window alone.
  void SetWindows(int send, int receive);

  // False for a message too large for a peer's receive window.
  bool Send(velto::ByteView message);
  std::optional<velto::Bytes> Receive();
  // The segments ahead of a bad one still count.
  InputResult Input(velto::ByteView datagram);
  // The fragments of the last message that was Oversized; 0 before there was one.
  std::uint32_t GetOversizedFragments() const { return oversizedFragments_; }
  std::uint32_t GetReceiveWindow() const { return receiveWindow_; }

  // Sends what is due.
  void Update(std::uint32_t now);
  // When Update will next have something to do.
  std::uint32_t Check(std::uint32_t now) const;

  // The segments that the peer has yet to acknowledge.
  std::size_t CountUnsent() const { return waiting_.size() + inFlight_.size(); }

 private:
  enum class Command : std::uint8_t { Data = 81, Ack = 82, WindowAsk = 83, WindowTell = 84 };

  struct Header {
    std::uint32_t conversation;
    Command command;
    std::uint8_t fragmentsLeft;
    std::uint16_t window;
    std::uint32_t time;
    std::uint32_t number;
    std::uint32_t nextExpected;
    std::uint32_t length;
  };
  struct Fragment {
    std::uint8_t fragmentsLeft;
    velto::Bytes data;
  };
  struct Flight {
    Fragment fragment;
    std::uint32_t number;
    std::uint32_t sends = 0;
    std::uint32_t sentAt = 0;
    std::uint32_t timeout = 0;
    std::uint32_t overtaken = 0;
  };
  struct Ack {
    std::uint32_t number;
    std::uint32_t time;
  };

  static Header ReadHeader(const std::uint8_t* bytes);
  InputResult Validate(const Header& header, std::size_t available) const;
  void Accept(const Header& header, velto::ByteView data);
  void AcceptData(const Header& header, velto::ByteView data);
  void PromoteInOrder();
  void NoteOvertaken(const Ack& newest);
  void MeasureRoundTrip(std::uint32_t sentAt);
  void GrowCongestionWindow();

  void Flush();
  void ProbeClosedWindow();
  void LaunchWaiting();
  void SendDueFlights();
  std::uint32_t BackOff(std::uint32_t timeout) const;
  void Emit(Command command, Ack stamp = {}, const Fragment& fragment = {});
  void EmitDatagram();

  std::uint32_t GetOldestUnacknowledged() const;
  std::uint32_t GetUsableWindow() const;
  std::uint32_t GetFreeWindow() const;

  const std::uint32_t conversation_;
  const Output output_;

  bool noDelay_ = false;
  bool controlsCongestion_ = true;
  std::uint32_t interval_ = 100;
  std::uint32_t fastResend_ = 0;
  std::uint32_t sendWindow_ = 32;
  std::uint32_t receiveWindow_ = kStandardReceiveWindow;

  std::uint32_t now_ = 0;
  std::optional<std::uint32_t> nextFlush_;
  std::optional<int> smoothedRoundTrip_;
  int roundTripVariation_ = 0;
  std::uint32_t timeout_ = 200;

  std::deque<Fragment> waiting_;
  std::deque<Flight> inFlight_;
  std::uint32_t nextToSend_ = 0;
  std::uint32_t peerWindow_ = kStandardReceiveWindow;
  std::uint32_t congestionWindow_ = 1;
  std::uint32_t slowStartLimit_ = 2;
  std::uint32_t growthCredit_ = 0;
  std::uint32_t probeWait_ = 0;  // 0 while the peer's window is open
  std::uint32_t nextProbe_ = 0;

  std::deque<std::optional<Fragment>> arrived_;  // by distance from nextExpected_
  std::deque<Fragment> inOrder_;
  std::uint32_t nextExpected_ = 0;
  std::vector<Ack> owedAcks_;
  bool owesWindow_ = false;
  std::uint32_t oversizedFragments_ = 0;

  velto::Bytes datagram_;
};

// How much later one wrapping time or number is than another.
inline std::int32_t Lead(std::uint32_t later, std::uint32_t earlier) {
  return static_cast<std::int32_t>(later - earlier);
}

}  // namespace XNet
