// Connections in the real player, from a script's first call to the process's exit.
#include <gtest/gtest.h>

#include "support/Peer.h"
#include "support/PlayerRun.h"
#include "velto/core/Format.h"

namespace {

TEST(NetPlayerTest, MainCanConnectAndTheGameQuitsWhateverItsConnectionsAreDoing) {
  // Both sockets are bound before the script is written, because it contains their ports. silent
  // gives no answer, so the KCP attempt is still open at the exit.
  const Peer listener = Peer::ListenTcp(), silent = Peer::BindUdp();
  const std::string ports =
      velto::Format("local port, silentPort = {0}, {1}\n", listener.GetPort(), silent.GetPort());
  PlayerRun game({{"scripts/main.lua", ports + R"(function main()
    local server
    server = Server(1, true, function(packet)
      print(packet:Type())
      if packet:Type() ~= 100 then return end
      -- The peer never reads these, so the send thread is stuck at the exit.
      local bulk = LuaPacket(100, 0)
      bulk:WriteBlock(("x"):rep(8000))
      for _ = 1, 4000 do server:Send(bulk) end
      knocking = Server(3, false)
      knocking:SetUserData(5, 0, 0, 0)
      assert(knocking:Connect(nil, "127.0.0.1", silentPort))
      BasicTool.KillApplication()
    end)
    server.checkConnection = false
    server:Activate()
    server:Connect(nil, "127.0.0.1", port)
    return true
  end)"}});
  const auto player = game.Start();
  const Peer peer = listener.Accept();
  // This packet sets everything off: the handler queues about 32 MB, starts the KCP attempt and
  // quits, all within one call.
  peer.Write(Frame(100));
  const ProcessResult result = player->Wait();
  // 1 reports the connection and 100 is the packet; no later event may reach the handler while the
  // game shuts down.
  EXPECT_EQ(result.output, "1\n100\n");
  EXPECT_EQ(result.status, 0) << result.log;
}

}  // namespace
