/*
 * Lets two KCP ends talk over simulated lines that delay and lose datagrams, and collects how long
 * an echo takes. The clock is a plain counter that the loop moves on by one millisecond at a time,
 * so no real waiting is involved. The client puts the time into each packet, the server sends
 * packets back as they are, and the client subtracts on arrival. The benchmark's own time is thus
 * the processor's work, while the counters give simulated milliseconds.
 */
#include <algorithm>
#include <deque>

#include "Bench.h"
#include "net/KCP.h"
#include "velto/core/Random.h"

using namespace velto;
using namespace XNet;

namespace {

constexpr std::uint32_t kDelay = 50;
constexpr std::uint32_t kSendPeriod = 33;
constexpr std::size_t kRoundTrips = 3000;

// One end of a conversation with the lossy line that leads away from it, on a simulated clock.
struct Side {
  // The lambda keeps references to the caller's clock and random source and a pointer to this
  // Side, so both must outlive it and the Side must not be moved. The percentage is copied,
  // because the parameter ends with the constructor.
  Side(const std::uint32_t& now, Random& random, int lossPercent)
      : kcp(1, [&, lossPercent, this](ByteView datagram) {
          if (random.Range(0, 100) < lossPercent) return;
          line.emplace_back(now + kDelay, Bytes(datagram.begin(), datagram.end()));
        }) {}

  void DeliverTo(Side& other, std::uint32_t now) {
    // Every datagram has the same delay, so the line is in order of arrival and looking at its
    // front is enough.
    for (; !line.empty() && line.front().first <= now; line.pop_front()) {
      other.kcp.Input(line.front().second);
    }
  }

  KCP kcp;
  std::deque<std::pair<std::uint32_t, Bytes>> line;
};

std::vector<std::uint32_t> MeasureRoundTrips(int lossPercent) {
  std::uint32_t now = 0;
  // A fixed seed makes every run lose the same datagrams.
  Random random(1);
  Side client(now, random, lossPercent), server(now, random, lossPercent);
  std::vector<std::uint32_t> times;
  for (; times.size() < kRoundTrips; ++now) {
    client.DeliverTo(server, now);
    server.DeliverTo(client, now);
    while (const auto packet = server.kcp.Receive()) server.kcp.Send(*packet);
    while (auto packet = client.kcp.Receive()) times.push_back(now - packet->ReadUInt());
    if (now % kSendPeriod == 0) {
      MiniPacket packet(100);
      // A packet stamped 66 that is read back at 170 took 104 ms; with 50 ms each way it can't be
      // less than 100.
      packet.WriteUInt(now);
      packet.Finish();
      client.kcp.Send(packet);
    }
    if (now % KCP::kInterval == 0) client.kcp.Update(now);
    // The server updates half an interval after the client, so the two ends don't act in the same
    // millisecond.
    if (now % KCP::kInterval == KCP::kInterval / 2) server.kcp.Update(now);
  }
  std::sort(times.begin(), times.end());
  return times;
}

template <int LossPercent>
void RoundTrips(benchmark::State& state) {
  std::vector<std::uint32_t> times;
  for (auto _ : state) times = MeasureRoundTrips(LossPercent);
  state.SetItemsProcessed(state.iterations() * times.size());
  state.counters["median ms"] = times[times.size() / 2];
  // The times are sorted, so with 3,000 of them this is the one at index 2,970.
  state.counters["99th percentile ms"] = times[times.size() * 99 / 100];
}

const bench::Figure kClean("net/KCP echo, 50 ms each way, no loss", RoundTrips<0>);
const bench::Figure kLossy("net/KCP echo, 50 ms each way, 10 % loss", RoundTrips<10>);
const bench::Figure kBad("net/KCP echo, 50 ms each way, 30 % loss", RoundTrips<30>);

}  // namespace
