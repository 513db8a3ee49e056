/*
 * Runs a script's TCP connections against a listener in the same process and checks the exact
 * bytes and the order of events. A typical test connects, accepts the other end as a Peer, writes
 * to it or closes it, and pumps frames until the handler has filled the global seen. Entries below
 * 100 are mostly the connection's own events: 1 when it is up, 2 when it ends, 3 when it is tried
 * again by itself and 4 when an attempt fails. Expected errors are taken from the log before the
 * test ends.
 */
#include <sys/socket.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "NetTest.h"
#include "net/Connector.h"
#include "velto/device/Input.h"

using namespace std::chrono_literals;
using namespace velto;

namespace {

// The transform as docs/network.md tells a server author to write it.
struct Keystream {
  // Each byte first advances the state and is then XORed with its top byte; from state 7 the first
  // mask is 0x3d. The same call hides and restores. The state runs on between calls, so each
  // direction needs its own object, and bytes must pass through in stream order.
  std::string operator()(std::string bytes) {
    for (char& byte : bytes) {
      state = state * 1664525 + 1013904223;
      byte = static_cast<char>(byte ^ (state >> 24));
    }
    return bytes;
  }

  std::uint32_t state;
};

// A client's frame has its running number where a server's frame has the type, and the type
// follows. Without a payload that makes 12 bytes: size, number and type.
std::string ClientFrame(std::uint32_t sn, std::uint32_t type, std::string_view payload = {}) {
  return Frame(sn, BigEndian(type) + std::string(payload));
}

class TcpTest : public NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    SetGlobal("port", listener_.GetPort());
    // The handler looks up the global read for each packet, so a test can define or replace it
    // after the connection is open.
    Run("server, seen = open(1, function(packet) return read and read(packet) end)");
  }

  Peer Connect() {
    // The script's Connect returns before the connection is up, and Online changes only as frames
    // run, so accepting comes first and pumping second.
    Run("assert(server:Connect(nil, '127.0.0.1', port))");
    Peer peer = listener_.Accept();
    FramesUntil("server.Online");
    return peer;
  }

  Peer listener_ = Peer::ListenTcp();
};

// The fields in the order of the script's writes below. Integers have the high byte first, but the
// float 1.5, 0x3fc00000, has the low byte first.
const std::string kEveryField =
    Hex("c8 ff fffe fffe ffffff85 deadbeef 0000c03f 0004 6100c3a9 00000003 efbfbd 00000003 00ff00");

TEST_F(TcpTest, SendsExactBytesNumberedFromOne) {
  const Peer peer = Connect();
  // Values are cut to their field: 0x1fffe becomes fffe and -123.9 becomes -123. The invalid byte
  // 255 turns into efbfbd in a string but stays as it is in a block. A packet made without the
  // second argument has no room for the number, so its first int, 1 here, gives way to it.
  Run(R"(
    expectEqual(server:GetRemoteInfo(), '127.0.0.1:' .. port)
    local p = LuaPacket(300, 0)
    p:WriteChar(200) p:WriteByte(-1) p:WriteShort(-2) p:WriteUShort(0x1fffe)
    p:WriteInt(-123.9) p:WriteUInt(bit.tobit(0xdeadbeef)) p:WriteFloat(1.5)
    p:WriteString('a\0é') p:WriteBigString('\255') p:WriteBlock('\0\255\0')
    server:Send(p)
    server:Send(p)
    local slotless = LuaMiniPacket(301)
    slotless:WriteInt(1) slotless:WriteByte(2)
    server:Send(slotless))");
  const std::string expected = ClientFrame(1, 300, kEveryField) + ClientFrame(2, 300, kEveryField) +
                               ClientFrame(3, 301, Hex("02"));
  EXPECT_EQ(peer.Read(expected.size()), expected);
}

TEST_F(TcpTest, ReadsAnswersAlikeHoweverTheyAreCut) {
  const Peer peer = Connect();
  // A received packet starts at offset 4, behind its type, as the size is no longer part of it.
  // The frame 302 has no fields, so reads find nothing and give zero or empty values; 48 is the
  // character '0'.
  Run(R"(
    function read(p)
      if p:Type() == 301 then return p:ReadBlock() == ('x'):rep(39992) and 'large' end
      return {p:Offset(), p:ReadChar(), p:ReadByte(), p:ReadShort(), p:ReadUShort(), p:ReadInt(),
              p:ReadUInt(), p:ReadFloat(), p:ReadString(), p:ReadBigString(), p:ReadBlock()}
    end
    fields = {4, 200, 255, -2, 65534, -123, 0xdeadbeef, 1.5, 'a\0é', '\239\191\189', '\0\255\0'})");
  const std::string stream =
      Frame(300, kEveryField) + Frame(301, BigEndian(39992) + std::string(39992, 'x')) + Frame(302);
  peer.Write(stream);
  // The same stream once more in single bytes, so that sizes and fields arrive in pieces.
  for (char byte : stream) peer.Write({&byte, 1});
  Run("atEnd = {4, 48, 0, 0, 0, 0, 0, 0, '', '', ''}");
  ExpectSeen("{1, fields, 'large', atEnd, fields, 'large', atEnd}");
}

TEST_F(TcpTest, EachConnectionHasItsOwnSeed) {
  // With 1 as the first user value a connection is not up until a frame of type 0 has brought its
  // seed. The first connection is accepted before the second is started, which settles which Peer
  // belongs to which server.
  Run(R"(
    function read(p) return p:ReadInt() end
    other, otherSeen = open(1, read)
    server:SetUserData(1, 0, 0, 0) other:SetUserData(1, 0, 0, 0)
    server:Connect('127.0.0.1', nil, port))");
  const Peer first = listener_.Accept();
  Run("other:Connect('127.0.0.1', nil, port)");
  const Peer second = listener_.Accept();
  FramesUntil("server:GetRemoteInfo() ~= ''");
  Run("assert(not server.Connected and #seen == 0) server:Send(LuaPacket(100, 0))");
  ExpectErrors("SyncConnector.send: discards because not connected.");

  // What comes in one piece with the seed is still plain.
  first.Write(Frame(0, BigEndian(7)) + Frame(200, BigEndian(5)));
  second.Write(Frame(0, BigEndian(0xfedcba98)));
  FramesUntil("server.Online and other.Online");
  // The server's bytes start from the seed and the client's from its complement, so seed 7 gives
  // 0xfffffff8 for the client. The plain frame above does not advance toFirst.
  Keystream toFirst{7}, fromFirst{~7u}, toSecond{0xfedcba98}, fromSecond{~0xfedcba98};
  Run("p = LuaPacket(100, 0) p:WriteByte(9)");
  // A second round shows that the key stream runs on from frame to frame. The numbers start at 1,
  // so the packet discarded earlier used none up.
  for (std::uint32_t sn : {1, 2}) {
    Run("server:Send(p) other:Send(p)");
    EXPECT_EQ(fromFirst(first.Read(13)), ClientFrame(sn, 100, Hex("09")));
    EXPECT_EQ(fromSecond(second.Read(13)), ClientFrame(sn, 100, Hex("09")));
    first.Write(toFirst(Frame(200, BigEndian(10 + sn))));
    second.Write(toSecond(Frame(200, BigEndian(20 + sn))));
  }
  ExpectSeen("{1, 5, 11, 12}");
  Run("seen = otherSeen");
  ExpectSeen("{1, 21, 22}");
}

TEST_F(TcpTest, UnaskedSeedConnectsAgainAndIsThenExpected) {
  Peer peer = Connect();
  peer.Write(Frame(0, BigEndian(7)));
  ExpectSeen("{1, 1}");

  const auto start = std::chrono::steady_clock::now();
  peer.Close();
  // The second 1 comes from the unasked seed. The new attempt then waits for a seed that is not
  // sent, and fails after five seconds.
  ExpectSeen("{1, 1, 2, 3, 4}");
  EXPECT_GE(std::chrono::steady_clock::now() - start, 5s);
  ExpectErrors("[XNet.SyncConnector] Handshake Timeout!");
  EXPECT_EQ(listener_.Accept().Read(1), "");
}

TEST_F(TcpTest, BeforeItsSeedAConnectionPassesFramesOnAndAHangUpIsALossAndThenAFailure) {
  const auto start = std::chrono::steady_clock::now();
  // read returns text because a plain false would make the handler record the type instead.
  Run(R"(function read(p) return tostring(server.Online) end
         server:SetUserData(1, 0, 0, 0)
         assert(server:Connect(nil, '127.0.0.1', port)))");
  Peer peer = listener_.Accept();
  peer.Write(Frame(200));
  ExpectSeen("{'false'}");
  peer.Close();
  ExpectSeen("{'false', 2}");
  ExpectSeen("{'false', 2, 4}");
  EXPECT_GE(std::chrono::steady_clock::now() - start, 5s);
  ExpectErrors("[XNet.SyncConnector] Handshake Timeout!");
}

TEST_F(TcpTest, ReconnectsOnceAndNumbersAfresh) {
  Peer peer = Connect();
  Run("server:Send(LuaPacket(100, 0))");
  EXPECT_EQ(peer.Read(12), ClientFrame(1, 100));
  peer.Close();
  // The automatic attempt switches autoReconnect off, which is why the second loss below is not
  // followed by another 3.
  ExpectSeen("{1, 2, 3, 1}");
  peer = listener_.Accept();
  Run("server:Send(LuaPacket(101, 0))");
  EXPECT_EQ(peer.Read(12), ClientFrame(1, 101));
  peer.Close();
  FramesUntil("#seen == 5");
  Frames(5);
  ExpectSeen("{1, 2, 3, 1, 2}");
  Run("assert(server.Online and not server.Connected and not server.autoReconnect)");
}

TEST_F(TcpTest, AHandlerCanRetryAFailedAttemptAndAHostFallsBackToTheIp) {
  // No resolver sends a query for a name with an empty label.
  Run(R"(
    local attempts = {{'no..host', nil, port}, {nil, '127.0.0.1', 70000},
                      {'127.0.0.2', '127.0.0.3', port}, {'no..host', '127.0.0.1', port}}
    local function retry()
      local attempt = table.remove(attempts, 1)
      assert(server:Connect(attempt[1], attempt[2], attempt[3]))
    end
    server = Server(1, true, function(p)
      seen[#seen + 1] = p:Type()
      if p:Type() == 4 then retry() end
    end)
    server:Activate()
    retry())");
  ExpectSeen("{4, 4, 4, 1}");
  ExpectErrors("get connect info failed. (no..host) ()", "get connect info failed. () (127.0.0.1)");

  // This host does have an address, but nobody listens there, so the ip is also tried after a
  // refusal.
  Run("server:Disconnect() server:Connect('127.0.0.2', '127.0.0.1', port)");
  ExpectSeen("{4, 4, 4, 1, 2, 1}");
}

TEST_F(TcpTest, OnlyAnAnswerSettlesAPing) {
  const Peer peer = Connect();
  // The answer is there before the next frame, however slowly this test runs.
  Run("server.pingInterval = 0.2 server.checkConnection = true");
  // Types 12 and 13 both count as answers: 11 + sn gives 12 for the first ping and 13 for the
  // second. The third stays open. Checking is off while the test reads and answers, so that no
  // further ping or deadline comes between.
  for (std::uint32_t sn : {1, 2, 3}) {
    ASSERT_TRUE(Eventually([&] { return Frames(), peer.IsReadable(20); }));
    Run("server.checkConnection = false");
    EXPECT_EQ(peer.Read(12), ClientFrame(sn, 12));
    if (sn < 3) {
      peer.Write(Frame(11 + sn));
      FramesUntil(Format("seen[#seen] == {0}", 11 + sn));
    }
    Run("server.checkConnection = true");
  }
  Run("expectEqual(seen, {1, 12, 13})");

  // Game packets keep arriving but do not settle the third ping, so the connection is given up.
  // autoReconnect turning false shows that the new attempt has begun.
  ASSERT_TRUE(PumpUntil([&] {
    peer.Write(Frame(100));
    return Eval<bool>("not server.autoReconnect");
  }));
  FramesUntil("server.Online");
  // Assigning nil adds no entry, so the game packets drop out of events.
  Run(R"(
    local events = {}
    for _, type in ipairs(seen) do events[#events + 1] = type < 100 and type or nil end
    expectEqual(events, {1, 12, 13, 2, 3, 1}))");
}

TEST_F(TcpTest, AnImpossibleFrameEndsOnlyItsConnection) {
  Run("server.autoReconnect = false bystander = open(1) bystander:Connect(nil, '127.0.0.1', port)");
  const Peer bystander = listener_.Accept();
  // The sizes are all ones, too small for a type, far too large, and 16777217, one above 2^24. The
  // last frame is a seed message without a seed. The frame 100 in front is still delivered, the
  // 101 behind is not.
  for (const char* bytes :
       {"ffffffff", "00000002 0000", "7fffffff", "01000001", "00000004 00000000"}) {
    SCOPED_TRACE(bytes);
    Run("for i in pairs(seen) do seen[i] = nil end");
    const Peer peer = Connect();
    peer.Write(Frame(100) + Hex(bytes) + Frame(101));
    EXPECT_EQ(peer.Read(1), "");
    ExpectSeen("{1, 100, 2}");
  }
  FramesUntil("bystander.Online and bystander.Connected");
}

TEST_F(TcpTest, RefusesPacketsThatHoldNoFrame) {
  // The handler sends back what it gets, the event 1 included. Neither these nor the two-byte
  // packet below are accepted, and they use up no number: the first real packet is still number 1.
  Run(R"(
    server:Deactivate()
    server = Server(1, true, function(p) seen[#seen + 1] = p:Type() server:Send(p) end)
    server:Activate())");
  const Peer peer = Connect();
  peer.Write(Frame(100, "payload"));
  ExpectSeen("{1, 100}");
  Run("local p = LuaPacket(100, 0) p:CopyBlock('ab') server:Send(p) server:Send(LuaPacket(101, "
      "0))");
  EXPECT_EQ(peer.Read(12), ClientFrame(1, 101));
  ExpectErrors("type(1)", "type(100)", "type(-2147483648)");
}

TEST_F(TcpTest, ARefusedConnectChangesNothingAndADisconnectIsFinal) {
  const Peer peer = Connect();
  Run("assert(not server:Connect(nil, '127.0.0.1', port) and server.Online) server:Disconnect()");
  EXPECT_EQ(peer.Read(1), "");

  // This CONNECT is still in the queue when the script gives the connection up.
  Run("assert(server:Connect(nil, '127.0.0.1', port) and not server:Connect(nil, '127.0.0.1', "
      "port))");
  // No frame runs during this wait, so the CONNECT event stays queued.
  ASSERT_TRUE(Eventually([&] { return Eval<bool>("server.Connected"); }));
  Run("server:Disconnect()");
  Frames(5);
  ExpectSeen("{1, 2, 1, 2}");
  // autoReconnect is still on, yet no 3 followed: a script's own Disconnect is not treated as a
  // loss.
  Run("assert(not server.Online and server.autoReconnect)");
}

TEST_F(TcpTest, DisconnectCancelsAnAttemptThatHangs) {
  // A listener with a full backlog leaves further attempts unanswered.
  const Peer full = Peer::ListenTcp();
  // A second listen shrinks the backlog, and the filler then takes up the room in it. The server's
  // attempt has to start after the filler has arrived.
  listen(full.GetDescriptor(), 0);
  SetGlobal("fullPort", full.GetPort());
  Run("filler = open(1) filler:Connect(nil, '127.0.0.1', fullPort)");
  ASSERT_TRUE(full.IsReadable(60000));

  Run("assert(server:Connect(nil, '127.0.0.1', fullPort))");
  // One line is the filler's and one the server's. tries is kept in the closure because lines
  // already taken do not come back with the next call.
  ASSERT_TRUE(PumpUntil([&, tries = 0]() mutable {
    for (const std::string& line : TakeLog()) tries += line.find("try connect") != line.npos;
    return tries == 2;
  }));
  Run("server:Disconnect()");
  // The hanging attempt must neither delay this connection nor add an event of its own to seen.
  const Peer peer = Connect();
  peer.Write(Frame(100));
  ExpectSeen("{1, 100}");
}

TEST_F(TcpTest, AFloodWaitsInTheNetworkWhileNobodyPumps) {
  const auto connector = XNet::Connector::Create(XNet::ConnectorType::Sync);
  connector->Connect("", "127.0.0.1", listener_.GetPort());
  const Peer peer = listener_.Accept();
  constexpr std::size_t kMegabyte = 1 << 20, kFrames = 100, kMostQueued = 66;
  // Writing needs its own thread, as it blocks once the client stops reading. The drain below lets
  // it finish, so that the join at the end of the test returns.
  std::jthread flood([&] {
    const std::string frame = Frame(100, std::string(kMegabyte, 'x'));
    for (std::size_t i = 0; i < kFrames; ++i) peer.Write(frame);
  });
  ASSERT_TRUE(Eventually([&] { return connector->CountQueued() >= kMostQueued - 1; }));
  // Reaching the limit is not enough; the pause gives a reader that ignores it time to go past.
  std::this_thread::sleep_for(200ms);
  EXPECT_LE(connector->CountQueued(), kMostQueued);

  std::size_t received = 0;
  EXPECT_TRUE(Eventually([&] {
    for (connector->SwithQueue(); !connector->IsEmptyQueue(); ++received) connector->FetchPacket();
    // The extra packet is the connection's own event.
    return received == kFrames + 1;
  }));
}

TEST_F(TcpTest, APeerThatNeverReadsIsDroppedBeforeMemoryRunsOut) {
  const Peer peer = Connect();
  // 20000 packets of about 8000 bytes make some 160 MB, all sent within one call. Connected has to
  // turn false inside the loop, without a frame running.
  Run(R"(
    server.autoReconnect = false
    local bulk = LuaPacket(100, 0)
    bulk:WriteBlock(('x'):rep(8000))
    for _ = 1, 20000 do
      if server.Connected then server:Send(bulk) end
    end
    assert(not server.Connected))");
  ExpectSeen("{1, 2}");
  EXPECT_THAT(TakeErrors(), testing::SizeIs(1));  // too far behind or, if slow, a send timed out
}

TEST_F(TcpTest, HandlersMayFailOrLeaveAndActiveServersNeedNoOwner) {
  // s is local and goes out of scope, so only its being active keeps it from the collector. The
  // error on 100 must not keep 101 from being delivered.
  Run(R"(
    do
      local s = Server(1, false, function(p)
        kept = p
        seen[#seen + 1] = p:Type()
        if p:Type() == 100 then error('handler broke') end
      end)
      s:Activate()
      s:Connect(nil, '127.0.0.1', port)
    end)");
  GetMachine().CollectGarbage();
  const Peer peer = listener_.Accept();
  peer.Write(Frame(100) + Frame(101, BigEndian(7)));
  ExpectSeen("{1, 100, 101}");
  ExpectErrors("handler broke");

  // This handler disconnects and deactivates its own server while that server is still delivering
  // to it.
  Run(R"(
    leaver = Server(1, false, function(p) leaver:Disconnect() leaver:Deactivate() left = true end)
    leaver:Activate()
    leaver:Connect(nil, '127.0.0.1', port))");
  FramesUntil("left");
  // Destroying the holder closes the connection that s still has, which the peer sees as the end
  // of its stream. The kept packet stays readable, and servers can still be activated and
  // deactivated without a holder.
  DestroyImmediate(ServerObject::instance.Get());
  EXPECT_EQ(peer.Read(1), "");
  Frames();
  Run("expectEqual(kept:ReadInt(), 7) server:Activate() server:Deactivate()");
}

TEST_F(TcpTest, TheHolderTakesThreeAndAnUnknownTypeIsInert) {
  // Activating server again takes no second place, so it, inert and third fill the holder and
  // fourth is refused. Deactivating fourth then reports that it was not added.
  Run(R"(
    server:Activate()
    local inert, third, fourth = open(2), open(3), open(1)
    expectEqual(fourth.sid, server.sid + 3)
    fourth:Deactivate()
    inert:Send(LuaPacket(100)) inert:SetUserData(1, 0, 0, 0) inert:Reconnect() inert:Disconnect()
    assert(not inert:Connect(nil, '127.0.0.1', port) and not inert.Connected)
    expectEqual(inert:GetRemoteInfo(), '')
    assert(not third:Connect(nil, '127.0.0.1', port)))");
  Frames();
  ExpectErrors("unsupport connector type Async", "[AddServer] beyond max server count!",
               "[RemoveServer] server(%d) never added!", "must assign kcp conv before connect");
}

TEST_F(TcpTest, SendLogGoesToTheMainConnection) {
  // side is activated first, so the log's target is chosen by the main flag and not by order.
  Run("side = Server(1, false) server:Deactivate() side:Activate() server:Activate()");
  Run("side:Connect(nil, '127.0.0.1', port)");
  const Peer side = listener_.Accept();
  FramesUntil("side.Online");
  ServerObject::instance->SendLog("too early");
  const Peer main = Connect();
  ServerObject::instance->SendLog("a\r\nb");
  // 18 bytes are the 12 of the frame's head, a count of 2 and four characters, with CR and LF each
  // replaced by #. Number 1 shows that the earlier log was not kept for later.
  EXPECT_EQ(main.Read(18), ClientFrame(1, 887218964, Hex("0004") + "a##b"));
  EXPECT_FALSE(side.IsReadable());
}

TEST_F(NetTest, EscapeReachesTheScriptWithNoConnectionActive) {
  Run("presses = 0 BasicTool.RegisterEscapeHandler(function() presses = presses + 1 end)");
  Input::Inject("key down Escape");
  // The key stays down through all three frames and still counts as a single press.
  Frames(3);
  EXPECT_EQ(Eval<int>("presses"), 1);
  Run("BasicTool.RegisterEscapeHandler(nil)");
}

std::size_t CountThreadsAndDescriptors() {
  std::size_t count = 0;
  for (const char* folder : {"/proc/self/task", "/proc/self/fd"}) {
    // Listing the descriptors opens one itself. It is in both totals, so comparing them stays
    // fair.
    count += std::distance(std::filesystem::directory_iterator(folder), {});
  }
  return count;
}

TEST_F(TcpTest, ChurnAndARestartLeaveNothingBehind) {
  const Peer silent = Peer::BindUdp();
  SetGlobal("udpPort", silent.GetPort());
  std::jthread([] {}).join();  // a sanitizer starts a thread of its own with the first
  const std::size_t before = CountThreadsAndDescriptors();

  // idle is not activated, so its events are not handed to a handler. Together the three cover a
  // named host, a connection nobody pumps and a KCP attempt without an answer.
  Run(R"(
    idle, rapid = Server(1, false), open(3)
    rapid:SetUserData(5, 0, 0, 0)
    function connectAll()
      server:Connect('localhost', '127.0.0.1', port)
      idle:Connect(nil, '127.0.0.1', port)
      assert(rapid:Connect(nil, '127.0.0.1', udpPort))
    end)");
  const auto hangUp = [&] {
    while (listener_.IsReadable()) listener_.Accept();
  };
  for (int i = 0; i < 300; ++i) {
    Run("connectAll()");
    // Delays of 0 to 600 microseconds and a hang-up in each third round combine into twelve
    // patterns, so that Disconnect meets attempts at different stages.
    std::this_thread::sleep_for(i % 4 * 200us);
    if (i % 3 == 0) hangUp();
    Frames();
    Run("server:Disconnect() idle:Disconnect() rapid:Disconnect()");
  }
  Run("connectAll()");
  DestroyImmediate(ServerObject::instance.Get());
  RestartMachine();
  // Threads may need a while to end after their owners are gone, so the count is polled.
  // Connections still waiting in the listener are dropped on the way.
  EXPECT_TRUE(PumpUntil([&] { return hangUp(), CountThreadsAndDescriptors() <= before; }));

  // The engine quits in the middle of this attempt.
  AddHolder();
  // The restarted machine has lost its globals, so the port is set again.
  SetGlobal("udpPort", silent.GetPort());
  Run("s = Server(3, true) s:SetUserData(5, 0, 0, 0) s:Connect(nil, '127.0.0.1', udpPort)");
}

}  // namespace
