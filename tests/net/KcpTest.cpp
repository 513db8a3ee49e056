/*
 * Tests a script's KCP connection against a UDP socket that plays the server, mostly with
 * hand-built segments and once with a real KcpProtocol over two bad lines. Knock starts an attempt
 * and learns where the client is, so it has to come before Tell; Connect adds the 52 answer that
 * completes the handshake. The script's handler fills the global seen, which is compared with the
 * expected events.
 */
#include <chrono>

#include "KcpSegment.h"
#include "NetTest.h"
#include "net/KcpProtocol.h"
#include "velto/core/Random.h"

using namespace std::chrono_literals;
using namespace velto;
using S = KcpSegment;

namespace {

using Clock = std::chrono::steady_clock;

// Drops, repeats and reorders the datagrams of one direction.
class BadLine {
 public:
  void Put(std::string_view datagram) {
    // 0 loses the datagram, 1 to 17 keep it once, and 18 upwards keep it twice.
    const int fate = random_.Range(0, 20);
    if (fate > 0) held_.emplace_back(datagram);
    if (fate > 17) held_.emplace_back(datagram);
  }

  std::vector<std::string> TakeShuffled() {
    for (std::string& datagram : held_) datagram.swap(held_[random_.Next() % held_.size()]);
    return std::exchange(held_, {});
  }

 private:
  Random random_{3};
  std::vector<std::string> held_;
};

class KcpTest : public NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    SetGlobal("port", server_.GetPort());
    Run(R"(
      server, seen = open(3, function(packet) return read and read(packet) end)
      server.autoReconnect = false
      server:SetUserData(0x11223344, -2, 3, 4))");
  }

  // Gives the first packet.
  std::string Knock() {
    while (server_.IsReadable()) server_.ReadDatagram();
    // The handler holds this very table, so seen is emptied in place. Leftover datagrams are read
    // away first, as one of them would pass for the first packet.
    Run("for i in pairs(seen) do seen[i] = nil end assert(server:Connect(nil, '127.0.0.1', port))");
    return server_.ReadDatagram(&client_);
  }

  void Connect() {
    Knock();
    Tell(S{.data = Frame(52)});
    ExpectSeen("{52, 1}");
  }

  void Tell(const std::string& datagram) { server_.WriteDatagram(client_, datagram); }

  Peer server_ = Peer::BindUdp();
  int client_ = 0;
};

TEST_F(KcpTest, ShakesHandsWithTheServersAddressAlone) {
  std::string first = Knock();
  // Bytes 16 and 17 are masked with tt, 7474 in hex. The size 0x16 counts the 22 bytes after it,
  // and fffffffe is the user value -2.
  EXPECT_EQ(first.replace(16, 2, "tt"),
            Hex("00000016 00000033 11223344 fffffffe 7474 00000003 00000004"));
  Run("server:Send(LuaPacket(100)) assert(not server:Connect(nil, '127.0.0.1', port))");
  ExpectErrors("[RapidConnector.Send] kcp has not been created.");

  const Peer stranger = Peer::BindUdp("127.0.0.2");
  stranger.WriteDatagram(client_, std::string(S{.data = Frame(52)}));
  stranger.WriteDatagram(client_, "");
  // The true answer comes from the same address but another port, which then becomes the client's
  // remote.
  const Peer original = std::exchange(server_, Peer::BindUdp());
  Tell(S{.data = Frame(52)} + S{.sn = 1, .data = Frame(100)});
  ExpectSeen("{52, 1}");
  EXPECT_EQ(Eval<std::string>("server:GetRemoteInfo()"),
            Format("127.0.0.1:{0}", server_.GetPort()));

  // What is behind an acknowledgement waits for the next datagram, and a second one is dropped.
  Run("function read(p) return p:Type() + p:Offset() / 10 end");
  // 100.8 means type 100 read from offset 8, past size and type. The repeated 52 leaves no entry,
  // and 101 stays back until the dataless kTell arrives.
  Tell(S{.sn = 2, .data = Frame(52)} + S{.sn = 3, .data = Frame(101)});
  ExpectSeen("{52, 1, 100.8}");
  Tell(S{.cmd = S::kTell});
  ExpectSeen("{52, 1, 100.8, 101.8}");

  Run("local p = LuaPacket(102, 0) p:WriteByte(7) server:Send(p)");
  EXPECT_TRUE(
      Eventually([&] { return server_.ReadDatagram().ends_with(Frame(102, Hex("00000000 07"))); }));
  Run("server:Disconnect()");
  Frames(5);
  Run("assert(#seen == 4 and not server.Connected)");
}

TEST_F(KcpTest, DeliversOnceAndInOrderOverABadLine) {
  BadLine up, down;
  XNet::KcpProtocol kcp(S().conv, [&](ByteView datagram) { down.Put(AsText(datagram)); });
  kcp.SetNoDelay(1, 10, 2, 1);
  Knock();
  kcp.Send(AsBytes(Frame(52)));

  constexpr int kCount = 500;
  const auto message = [](int i) {
    // 8180 fills a LuaPacket exactly: 8 bytes of size and type, 4 of count, 8192 in all. Other
    // lengths vary, such as 1994 for i = 2; the script below computes the same blocks.
    const std::string block(i == 1 ? 8180 : i * 997 % 8181, static_cast<char>(i));
    return Frame(100 + i, BigEndian(block.size()) + block);
  };
  int received = 0;
  // One turn of the server's side. received fixes which message must come next, so a lost, doubled
  // or misplaced one fails the comparison.
  const auto serve = [&] {
    while (server_.IsReadable()) up.Put(server_.ReadDatagram());
    for (const std::string& datagram : up.TakeShuffled()) kcp.Input(AsBytes(datagram));
    while (const auto bytes = kcp.Receive()) EXPECT_TRUE(AsText(*bytes) == message(++received));
    kcp.Update(Clock::now().time_since_epoch() / 1ms);
    for (const std::string& datagram : down.TakeShuffled()) Tell(datagram);
  };
  ASSERT_TRUE(PumpUntil([&] { return serve(), Eval<bool>("server.Online"); }));

  for (int i = 1; i <= kCount; ++i) kcp.Send(AsBytes(message(i)));
  // read gives the message's number, or false for wrong content, in which case the handler records
  // the type instead. A good run is therefore 52, 1 and then 1 to 500.
  Run(R"(
    local function block(i) return string.char(i % 256):rep(i == 1 and 8180 or i * 997 % 8181) end
    function read(p) return p:ReadBlock() == block(p:Type() - 100) and p:Type() - 100 end
    expected = {52, 1}
    for i = 1, 500 do
      local p = LuaPacket(100 + i)
      p:WriteBlock(block(i))
      server:Send(p)
      expected[i + 2] = i
    end)");
  for (int goal = 100; goal <= kCount; goal += 100) {
    ASSERT_TRUE(
        PumpUntil([&] { return serve(), received >= goal && Eval<int>("#seen") >= goal + 2; }));
  }
  ExpectSeen("expected");
}

TEST_F(KcpTest, GivesUpOnASilentServerAfterFiveTries) {
  const Clock::time_point start = Clock::now();
  const std::string first = Knock();
  ExpectSeen("{4}");
  EXPECT_GE(Clock::now() - start, 10s);
  std::vector<std::string> repeats;
  while (server_.IsReadable()) repeats.push_back(server_.ReadDatagram());
  // Five tries are the one that Knock read and four repeats, equal even in the two bytes that the
  // handshake test masks.
  EXPECT_EQ(repeats, std::vector(4, first));
  ExpectErrors("[RapidConnector.DoConnect] connect timeout try:5.");
}

TEST_F(KcpTest, AnEmptyDatagramOrAHeaderlessMessageEndsTheConnection) {
  // Seven bytes are one short of a size and a type. Each round ends with a new server port, which
  // keeps the old connection's datagrams out of the next round.
  for (const std::string& datagram :
       std::vector<std::string>{"", S{.sn = 1}, S{.sn = 1, .data = "1234567"}}) {
    Connect();
    Tell(datagram);
    ExpectSeen("{52, 1, 2}");
    server_ = Peer::BindUdp();
    SetGlobal("port", server_.GetPort());
  }
}

TEST_F(KcpTest, AMessageLargerThanTheWindowEndsTheConnectionWithAnError) {
  constexpr int kSegments = 200;
  Connect();
  std::string datagram;
  for (int i = 0; i < kSegments; ++i) {
    // frg counts the segments still to come, 199 down to 0, and sn starts at 1 because the 52
    // answer took 0.
    const auto left = static_cast<std::uint8_t>(kSegments - 1 - i);
    datagram += S{.frg = left, .sn = i + 1U, .data = i == 0 ? Frame(100, "abc") : "def"};
    if (i % 50 == 49) Tell(std::exchange(datagram, {}));
  }
  ExpectSeen("{52, 1, 2}");
  ExpectErrors("a message of 200 segments");

  server_ = Peer::BindUdp();
  SetGlobal("port", server_.GetPort());
  Connect();
  Tell(S{.sn = 1, .data = Frame(100)});
  ExpectSeen("{52, 1, 100}");
}

TEST_F(KcpTest, AServerThatHasGoneIsNoticedAtTheNextSend) {
  Connect();
  server_.Close();
  Run("if server.Connected then server:Send(LuaPacket(100)) end");
  ExpectSeen("{52, 1, 2}");
  TakeErrors();  // either thread may be the first to hear of the closed port
}

TEST_F(KcpTest, JunkAndLyingSizesDoNoHarm) {
  Connect();
  Random random(2);
  for (int i = 0; i < 50; ++i) {
    // At least one byte, since an empty datagram would end the connection.
    std::string junk(random.Range(1, 200), '\0');
    for (char& byte : junk) byte = static_cast<char>(random.Next());
    Tell(junk);
  }
  Run("function read(p) server:Send(p) end");
  // The sizes claim far more than the 8 bytes present. Both packets are delivered, but sending
  // them back is refused.
  Tell(S{.sn = 1, .data = Hex("7fffffff 00000064")} + S{.sn = 2, .data = Hex("ffffffff 00000065")});
  ExpectSeen("{52, 1, 100, 101}");
  const std::vector<std::string> errors = TakeErrors();
  EXPECT_THAT(errors, testing::Contains("[KCP.Input] error code(-1)").Times(50));
  EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("whole frame")).Times(2));
}

}  // namespace
