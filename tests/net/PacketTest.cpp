/*
 * Checks how packets are written, read, compared, cut out of a byte stream and turned into calls
 * by name. The Lua tests go through the script's packet constructors, the others use the C++
 * classes directly. The last test registers Handlers in a static table and clears it again,
 * because the table outlives the test.
 */
#include "net/NetProtocol.h"
#include "net/Packet.h"
#include "net/StateObject.h"
#include "support/LuaTest.h"
#include "support/Peer.h"
#include "velto/core/Random.h"

using namespace velto;
using testing::ElementsAre;
using XNet::Packet;

namespace {

using LuaPacketTest = LuaTest;

// The mini packet holds 512 bytes. A header of 8 and a block of 4 + 497 give offset 509, so an int
// and a string of 2 + 2 bytes are refused whole, while a short and one byte still fit. In the
// larger packet 8 + 4 + 8181 is one more than 8192.
TEST_F(LuaPacketTest, AWriteThatDoesNotFitIsDroppedWhole) {
  Run(R"(
    local mini = LuaMiniPacket(7)
    mini:WriteBlock(('x'):rep(497))
    mini:WriteInt(1) mini:WriteString('ab') mini:WriteShort(1) mini:WriteByte(1) mini:WriteByte(1)
    expectEqual(mini:Offset(), 512)
    local p = LuaPacket(8)
    p:WriteBlock(('x'):rep(8181)) p:WriteBlock(5) p:WriteBlock()
    expectEqual(p:Offset(), 8))");
  EXPECT_THAT(TakeErrors(), ElementsAre("Packet size overflow! type(7) offset(509) writelen(4)",
                                        "Packet size overflow! type(7) offset(509) writelen(4)",
                                        "Packet size overflow! type(7) offset(512) writelen(1)",
                                        "Packet size overflow! type(8) offset(8) writelen(8185)"));
}

// Each case lists the bytes, the read, its result and the offset afterwards. '\0\9ab' promises 9
// bytes and has 2, so just the count is consumed; three bytes are too few for a block's count, so
// the offset stays 0. No case has the 8 bytes that reach to the end of a type, hence -2^31.
TEST_F(LuaPacketTest, ShortReadsGiveNothingAndKeepOnlyTheCount) {
  Run(R"(
    for _, case in ipairs {
      {'\1\2\3', 'ReadInt', 0, 0}, {'\1', 'ReadUShort', 0, 0}, {'\1\2\3', 'ReadFloat', 0, 0},
      {'\0\9ab', 'ReadString', '', 2}, {'\0\1\255', 'ReadString', '\239\191\189', 3},
      {'\255\255\255\255a', 'ReadBigString', '', 4}, {'\127\255\255\255a', 'ReadBlock', '', 4},
      {'\255\255\255\255a', 'ReadBlock', '', 4}, {'\0\0\1', 'ReadBlock', '', 0},
    } do
      local p = LuaPacket(1)
      p:CopyBlock(case[1]) p:CopyBlock('')
      expectEqual({p[case[2]](p), p:Offset(), p:Type()}, {case[3], case[4], -2^31})
    end)");
}

// PushIntAt keeps the low 32 bits, so 2^40 drops out, and it leaves the read offset at 8. 8188 is
// the last place where 4 bytes fit.
TEST_F(LuaPacketTest, PatchesInsideTheBufferAndRefusesNonsense) {
  Run(R"(
    local p = LuaPacket(1)
    p:PushIntAt(8, 2^40 + 2^31 + 5)
    expectEqual(p:ReadUInt(), 2^31 + 5)
    p:PushIntAt(8188, 1)
    expectError('outside', p.PushIntAt, p, 8189, 1)
    expectError('outside', p.PushIntAt, p, -1, 1)
    expectError('finite', p.WriteInt, p, math.huge)
    assert(not pcall(p.WriteByte, p, 0 / 0))
    expectError('New object failed.', LuaPacket, 1, 2, 3))");
}

TEST(PacketTest, EqualityLooksOnlyAtBytesThatAreThere) {
  // The size claims 2147483647 bytes although 8 exist, so a comparison that believed it would run
  // past the end.
  const Packet liar(ToBytes(Hex("7fffffff 00000001")), 0);
  EXPECT_TRUE(liar.Equals(Packet(liar)));
  EXPECT_FALSE(liar.Equals(Packet(ToBytes(Hex("7fffffff 00000002")), 0)));
}

TEST(PacketTest, RandomStreamsAreCutAndReadWithinBounds) {
  Random random(4);
  for (int round = 0; round < 100; ++round) {
    std::string stream;
    std::vector<std::string> bodies;
    for (int i = 0; i < 30; ++i) {
      std::string& body = bodies.emplace_back(random.Range(4, i % 10 ? 200 : 70000), '\0');
      for (char& byte : body) byte = static_cast<char>(random.Next() % 3 ? 0 : random.Next());
      stream += BigEndian(body.size()) + body;
    }
    // This bit makes the size at least 33554432, or negative if read as signed, so the stream ends
    // in a frame that must be refused.
    stream += BigEndian(random.Next() | 0x02000000);

    XNet::StateObject state;
    std::size_t taken = 0;
    const auto feed = [&] {
      for (std::string_view rest = stream; !rest.empty();) {
        const std::span<std::uint8_t> room = state.MakeRoom();
        // copy stops at the end of rest, so count is what really arrived. The remainder needs a
        // room that is not empty.
        const std::size_t count =
            rest.copy(reinterpret_cast<char*>(room.data()),
                      random.Next() % std::min<size_t>(room.size(), 9000) + 1);
        rest.remove_prefix(count);
        state.NoteReceived(count);
        for (Packet frame; state.TakeFrame(frame);) {
          ASSERT_TRUE(AsText(frame.GetBytes()) == bodies.at(taken++));
          // The contents are arbitrary, so these reads meet false counts and must still stay
          // inside the frame.
          frame.ReadString(), frame.ReadFloat(), frame.ReadBlock(), frame.ReadBigString();
          ASSERT_LE(frame.Offset(), frame.Size());
        }
      }
    };
    EXPECT_THROW(feed(), Error);
    EXPECT_EQ(taken, bodies.size());
    EXPECT_LE(state.BufferSize(), 131072);
  }
}

struct Handlers {
  static void Describe(Class<Handlers>& c) {
    c.StaticMethod("greet", [](int a, std::string b, float c, std::uint32_t d, std::int16_t e,
                               std::uint16_t f, std::uint8_t g, char h) {
      heard = Format("{0} {1} {2} {3} {4} {5} {6} {7}", a, b, c, d, e, f, g, h);
    });
  }

  static inline std::string heard;
};

TEST(NetProtocolTest, NamedPacketsCarryTheArgumentsThatHaveAField) {
  using NetProtocol::Utility;
  // 2.5f and true have no field and leave no bytes; the handler's float arrives as 0.
  Packet packet = Utility::MakeProtocol("greet", 5, "x", 2.5f, 6u, std::int16_t{-7}, true,
                                        std::uint16_t{8}, std::uint8_t{9}, 'A');
  EXPECT_EQ(AsText(packet.GetFrame().subspan(12)), Hex("00000005 000178 00000006 fff9 0008 09 41"));

  packet.SetOffset(12);
  // Nothing is registered yet, and the failed call must leave the offset at 12 for the second one.
  EXPECT_FALSE(Utility::CallClientMethod(packet));
  Utility::GenerateClientProtocol(ClassOf<Handlers>());
  EXPECT_TRUE(Utility::CallClientMethod(packet));
  EXPECT_EQ(Handlers::heard, "5 x 0 6 -7 8 9 A");
  EXPECT_EQ(Utility::translatePacketType(packet.Type()), "greet");
  EXPECT_EQ(Utility::translatePacketType(-254), "[255,255,255,2]");
  Utility::clientProtocol.clear();
}

}  // namespace
