/*
 * Checks one KCP endpoint byte by byte, without a socket or a real clock. A test feeds it
 * hand-built segments, moves time by passing milliseconds to FlushAt, and compares the datagrams
 * that come out. Segments left at their defaults belong to the endpoint's conversation, so a case
 * spells out just the fields that matter to it. What Send takes leaves with a later FlushAt, and
 * what Input accepts waits for ReceiveAll.
 */
#include <gmock/gmock.h>

#include <utility>

#include "KcpSegment.h"
#include "net/KcpProtocol.h"
#include "support/Peer.h"
#include "velto/core/Random.h"

using namespace velto;
using testing::ElementsAre;
using testing::IsEmpty;
using XNet::KcpProtocol;
using S = KcpSegment;

namespace {

struct End {
  // Fast mode: a 10 ms interval, and a resend once two later segments have been acknowledged. A
  // noCongestion of 0 turns the congestion window on.
  explicit End(int noCongestion = 1) { kcp.SetNoDelay(1, 10, 2, noCongestion); }

  int Input(const std::string& datagram) { return static_cast<int>(kcp.Input(AsBytes(datagram))); }
  bool Send(const std::string& message) { return kcp.Send(AsBytes(message)); }

  // Hands over what was sent since the last call and leaves the list empty, so each expectation
  // sees its own flush alone.
  std::vector<std::string> FlushAt(std::uint32_t now) {
    kcp.Update(now);
    return std::exchange(sent, {});
  }

  std::vector<std::string> ReceiveAll() {
    std::vector<std::string> messages;
    while (const auto message = kcp.Receive()) messages.emplace_back(AsText(*message));
    return messages;
  }

  // Declared before kcp, whose callback writes into it. The callback holds this, so an End must
  // stay where it was built.
  std::vector<std::string> sent;
  KcpProtocol kcp{S().conv, [this](ByteView datagram) { sent.emplace_back(AsText(datagram)); }};
};

auto Datagram(const std::string& bytes) { return ElementsAre(bytes); }

TEST(KcpProtocolTest, SpeaksTheOpenFormat) {
  End end;
  end.Send("hi");
  EXPECT_THAT(end.FlushAt(0x0102),
              Datagram(Hex("44332211 51 00 8000 02010000 00000000 00000000 02000000 6869")));

  // Two segments in one datagram: an acknowledgement of "hi", and a push of "!".
  EXPECT_EQ(end.Input(Hex("44332211 52 00 8000 02010000 00000000 01000000 00000000"
                          "44332211 51 00 8000 efbeadde 00000000 01000000 01000000 21")),
            0);
  EXPECT_EQ(end.kcp.CountUnsent(), 0);
  // The acknowledgement echoes the push's timestamp. Its window is 127 and not 128, because "!"
  // has not been read yet.
  EXPECT_THAT(end.FlushAt(0x0202),
              Datagram(Hex("44332211 52 00 7f00 efbeadde 00000000 01000000 00000000")));
  EXPECT_THAT(end.ReceiveAll(), ElementsAre("!"));
}

TEST(KcpProtocolTest, CutsAndJoinsFragments) {
  End end;
  const std::string full(1376, 'a');
  // One byte more than 127 full pieces would need 128 fragments, which Send refuses.
  EXPECT_FALSE(end.Send(std::string(127 * 1376 + 1, 'x')));
  end.Send(full + full + "z");
  // frg counts the fragments still to come, so it falls to 0 at the last. A full piece of 1376
  // bytes and the 24-byte header make 1400, so each has its own datagram.
  EXPECT_THAT(end.FlushAt(0), ElementsAre(std::string(S{.frg = 2, .data = full}),
                                          std::string(S{.frg = 1, .sn = 1, .data = full}),
                                          std::string(S{.sn = 2, .data = "z"})));

  // Number 0 is missing, so nothing may be delivered yet, not even the complete "next".
  end.Input(S{.sn = 2, .data = "next"} + S{.sn = 1, .data = "b"} + S{.sn = 1, .data = "repeat"});
  EXPECT_THAT(end.ReceiveAll(), IsEmpty());
  end.Input(S{.frg = 1, .data = "a"} + S{.sn = 3} + S{.sn = 0, .data = "repeat"});
  EXPECT_THAT(end.ReceiveAll(), ElementsAre("ab", "next", ""));
}

// A message that fills the receive window exactly is the largest that can be taken, in any order.
TEST(KcpProtocolTest, TakesAMessageThatFillsTheWindow) {
  End end;
  // The letters change from piece to piece, so pieces joined in the wrong order would show.
  const auto piece = [](std::uint32_t index) {
    return std::string(index == 127 ? 5 : 1376, static_cast<char>('a' + index % 26));
  };
  std::string whole;
  for (std::uint32_t index = 0; index < 128; ++index) whole += piece(index);
  for (const bool isBackwards : {false, true}) {
    const std::uint32_t first = isBackwards ? 128 : 0;
    for (std::uint32_t i = 0; i < 128; ++i) {
      EXPECT_THAT(end.ReceiveAll(), IsEmpty());
      const std::uint32_t index = isBackwards ? 127 - i : i;
      const auto left = static_cast<std::uint8_t>(127 - index);
      EXPECT_EQ(end.Input(S{.frg = left, .sn = first + index, .data = piece(index)}), 0);
    }
    EXPECT_THAT(end.ReceiveAll(), ElementsAre(whole)) << isBackwards;
  }
}

TEST(KcpProtocolTest, ResendsEverMoreRarelyAcrossTheClocksWrap) {
  End end;
  end.Send("x");
  // The clock wraps 256 ms into the run, between the first and the second resend.
  constexpr std::uint32_t kStart = 0xFFFFFF00;
  std::vector<int> times;
  for (int time = 0; time < 1000; ++time) {
    if (!end.FlushAt(kStart + time).empty()) times.push_back(time);
  }
  // Each wait is half as long again as the one before: 200, 300 and 450 ms.
  EXPECT_THAT(times, ElementsAre(0, 200, 500, 950));
}

TEST(KcpProtocolTest, ResendsAtOnceWhatTwoAcknowledgementsHavePassed) {
  End end;
  for (const char* message : {"a", "b", "c"}) end.Send(message);
  end.FlushAt(0);
  end.Input(S{.cmd = S::kAck, .sn = 1});
  EXPECT_THAT(end.FlushAt(10), IsEmpty());
  end.Input(S{.cmd = S::kAck, .sn = 2});
  // Long before the 200 ms timeout, since the acknowledgements of 1 and 2 have both passed 0.
  EXPECT_THAT(end.FlushAt(20), Datagram(S{.ts = 20, .data = "a"}));
}

TEST(KcpProtocolTest, KeepsToThePeersWindowAndProbesAClosedOne) {
  End end;
  for (int i = 0; i < 40; ++i) end.Send("x");
  // Of the 40 messages 32 leave at once, each 24 bytes of header and one of data.
  EXPECT_EQ(end.FlushAt(0).at(0).size(), 32 * 25);
  end.Input(S{.cmd = S::kTell, .wnd = 0, .una = 32});
  EXPECT_THAT(end.FlushAt(10), IsEmpty());
  // The probe comes 7000 ms after the flush at 10, the first to find the window closed.
  EXPECT_THAT(end.FlushAt(7010), Datagram(S{.cmd = S::kAsk}));
  end.Input(S{.cmd = S::kTell, .wnd = 1, .una = 32});
  EXPECT_THAT(end.FlushAt(7020), Datagram(S{.ts = 7020, .sn = 32, .data = "x"}));
}

TEST(KcpProtocolTest, TellsItsWindowWhenAskedAndWhenItOpens) {
  End end;
  // Numbers 0 to 127 fill the queue, 128 to 255 wait behind it, and the rest are dropped.
  for (std::uint32_t sn = 0; sn < 300; ++sn) end.Input(S{.sn = sn});
  end.FlushAt(0);
  end.Input(S{.cmd = S::kAsk});
  EXPECT_THAT(end.FlushAt(10), Datagram(S{.cmd = S::kTell, .wnd = 0, .una = 128}));
  EXPECT_EQ(end.ReceiveAll().size(), 256);
  // Nobody asked this time: reading from a full queue makes the endpoint announce its window.
  EXPECT_THAT(end.FlushAt(20), Datagram(S{.cmd = S::kTell, .una = 256}));
}

TEST(KcpProtocolTest, ACongestionWindowStartsAtOneAndGrows) {
  End end(/*noCongestion=*/0);
  for (const char* message : {"a", "b", "c", "d"}) end.Send(message);
  EXPECT_THAT(end.FlushAt(0), Datagram(S{.data = "a"}));
  end.Input(S{.cmd = S::kAck, .una = 1});
  EXPECT_EQ(end.FlushAt(10).at(0).size(), 2 * 25);
}

TEST(KcpProtocolTest, RejectsWhatNoPeerCouldHaveSent) {
  const std::string good = S{.data = "abc"};
  // In order: a cut header, a foreign conversation, a length beyond the data, an unknown command,
  // acknowledgements of what was never sent, and too high a fragment count.
  const std::pair<std::string, int> cases[] = {
      {good.substr(0, 23), -1}, {S{.conv = 1}, -1},
      {good.substr(0, 26), -2}, {good.substr(0, 20) + Hex("ffffffff"), -2},
      {S{.cmd = 85}, -3},       {S{.una = 1}, -4},
      {S{.cmd = S::kAck}, -4},  {S{.frg = 128}, -5},
  };
  End end;
  for (const auto& [datagram, code] : cases) EXPECT_EQ(end.Input(datagram), code);
  // The same endpoint still takes a good segment, so the rejected ones left nothing behind.
  end.Input(good);
  EXPECT_THAT(end.ReceiveAll(), ElementsAre("abc"));
}

TEST(KcpProtocolTest, SurvivesRandomSegments) {
  Random random(1);
  // Mostly plausible, so that the run gets past the checks.
  const auto field = [&](int low, int end) -> std::uint32_t {
    return random.Range(0, 20) == 0 ? random.Next() : random.Range(low, end);
  };
  std::size_t received = 0;
  for (int round = 0; round < 200; ++round) {
    End end(round % 2);
    for (int step = 0; step < 500; ++step) {
      std::string datagram = S{.cmd = static_cast<std::uint8_t>(field(81, 85)),
                               .frg = static_cast<std::uint8_t>(field(0, 2)),
                               .wnd = static_cast<std::uint16_t>(field(0, 9)),
                               .ts = field(0, step * 10),
                               .sn = field(0, step / 20 + 2),
                               .una = field(0, step / 20),
                               .data = std::string(random.Range(0, 40), 'x')};
      if (step % 7 == 0) datagram[random.Range(0, 24)] = static_cast<char>(random.Next());
      // The repeated beginning may be a whole duplicate or a segment cut short.
      end.Input(datagram + datagram.substr(0, random.Range(0, 60)));
      end.Send(std::string(random.Range(0, 3000), 'y'));
      received += end.ReceiveAll().size();
      for (const std::string& sent : end.FlushAt(field(step * 10, step * 10 + 10))) {
        ASSERT_LE(sent.size(), 1400);
      }
    }
  }
  // Guards the test itself: if nearly all input were rejected, the run would prove little.
  EXPECT_GT(received, 100);
}

}  // namespace
