/*
 * Measures how fast the network layer receives, using real sockets on the loopback address and a
 * Listener in the same process. The main comparison has a peer thread answer each 12-byte request
 * with a burst of frames, which go to a Lua handler either through Server or through a bare recv
 * loop. The others drain a connector's queue without a socket and pump connections on which
 * nothing arrives. In the first two, the client must close its connection before the peer thread
 * can be joined.
 */
#include <arpa/inet.h>
#include <unistd.h>

#include <lua.hpp>
#include <thread>

#include "Bench.h"
#include "net/ByteOrder.h"
#include "net/Connector.h"
#include "net/ServerObject.h"
#include "scripting/core/GLog.h"
#include "velto/Engine.h"
#include "velto/lua/Machine.h"
#include "velto/scene/SceneObject.h"

using namespace velto;
using namespace XNet;

namespace {

constexpr int kFrameSize = 64;
// At 64 bytes a frame, one burst is 1,280,000 bytes.
constexpr int kBurst = 20000;

class Listener {
 public:
  // The address has port 0, so the system picks a free one, and getsockname then reads back which.
  Listener() {
    socklen_t length = sizeof address_;
    Require(bind(descriptor_, GetAddress(), length) == 0 && listen(descriptor_, 8) == 0,
            "cannot listen");
    getsockname(descriptor_, GetAddress(), &length);
  }
  ~Listener() { close(descriptor_); }

  int GetPort() const { return ntohs(address_.sin_port); }
  sockaddr* GetAddress() { return reinterpret_cast<sockaddr*>(&address_); }

  // Takes one client, and sends it a burst of frames for each request of 12 bytes.
  std::jthread Serve() const {
    // The thread uses this Listener, which must therefore outlive it. Callers declare the Listener
    // first, so the thread is joined before the Listener is destroyed.
    return std::jthread([this] {
      Packet packet(100);
      // Fills the body so that the header and the body together make 64 bytes.
      packet.WriteBytes(Bytes(kFrameSize - Packet::kHeaderSize, 1));
      packet.Finish();
      std::string burst;
      for (int i = 0; i < kBurst; ++i) burst += AsText(packet.GetFrame());

      const int client = accept(descriptor_, nullptr, nullptr);
      char request[12];
      // Waits until a whole request is there. Once the client closes, recv returns 0 and the
      // thread ends.
      while (recv(client, request, sizeof request, MSG_WAITALL) > 0) {
        // If the client has gone, this fails with an error instead of raising SIGPIPE, which would
        // end the process.
        send(client, burst.data(), burst.size(), MSG_NOSIGNAL);
      }
      close(client);
    });
  }

 private:
  int descriptor_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address_{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
};

// The connection makes progress only as its packets are processed, so this loops until it is up,
// with no limit on the time.
void PumpUntilOnline(Server& server, const Listener& listener) {
  GLog::Enable = false;
  server.Connect("", "127.0.0.1", listener.GetPort());
  while (!server.Online()) server.processReceivedPacket();
}

void FramesToAHandler(benchmark::State& state) {
  const Listener listener;
  const std::jthread peer = listener.Serve();
  Engine engine({});
  lua::Machine machine;
  machine.Register<LuaPacket, Server>();
  // The count starts at -1 because the handler is called once more than there are frames in the
  // bursts. The handler reads three integers from each packet, as the plain loop does.
  const lua::Results made = machine.RunText(R"(
    local count, sum = -1, 0
    local server = Server(1, true, function(p)
      count, sum = count + 1, sum + p:ReadInt() + p:ReadInt() + p:ReadInt()
    end)
    return server, function() return count end)",
                                            "bench");
  Server& server = **made[0].As<Server*>();
  const auto count = *made[1].As<Callback<int()>>();
  PumpUntilOnline(server, listener);

  int expected = 0;
  for (auto _ : state) {
    server.Ping();
    // Ping is the request that sets off a burst. The target grows by 20,000 with each pass, since
    // the handler's count is never reset, and yield lets the peer's thread run in between.
    for (expected += kBurst; count() < expected; std::this_thread::yield()) {
      server.processReceivedPacket();
    }
  }
  state.SetItemsProcessed(expected);
  // Ends the peer's recv, without which joining its thread would wait for ever.
  server.Disconnect();
}

void PlainReceiveLoop(benchmark::State& state) {
  Listener listener;
  const std::jthread peer = listener.Serve();
  const int client = socket(AF_INET, SOCK_STREAM, 0);
  Require(connect(client, listener.GetAddress(), sizeof(sockaddr_in)) == 0, "cannot connect");
  lua_State* lua = luaL_newstate();
  luaL_loadstring(lua, R"(
    local count, sum = 0, 0
    return function(a, b, c) count, sum = count + 1, sum + a + b + c end)");
  // Leaves the handler on top of the stack, where the loop copies it for each call, as a call
  // takes its function off the stack.
  lua_call(lua, 0, 1);

  Bytes buffer(32768);
  for (auto _ : state) {
    send(client, buffer.data(), 12, 0);
    for (std::size_t left = kBurst * kFrameSize; left > 0;) {
      // The buffer holds 512 whole frames, so with MSG_WAITALL no frame is split between reads: 39
      // full reads leave 2,048 bytes, which are the last 32 frames.
      const ssize_t count = recv(client, buffer.data(), std::min(left, buffer.size()), MSG_WAITALL);
      for (ssize_t frame = 0; frame < count; frame += kFrameSize) {
        lua_pushvalue(lua, -1);
        // The three integers that follow the first 8 bytes of a frame.
        for (int field : {8, 12, 16})
          lua_pushinteger(lua, LoadInteger<int>(&buffer[frame + field]));
        lua_pcall(lua, 3, 0, 0);
      }
      left -= count;
    }
  }
  state.SetItemsProcessed(state.iterations() * kBurst);
  lua_close(lua);
  close(client);
}

// Run with 100,000 packets and with 1,000, it shows whether the cost of one packet stays the same
// as the queue grows.
template <int Count>
void Drain(benchmark::State& state) {
  const auto connector = Connector::Create(ConnectorType::Sync);
  Packet packet;
  packet.Set(Bytes(kFrameSize - Packet::kFieldSize, 1));
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < Count; ++i) connector->AddPacket(packet);
    state.ResumeTiming();
    connector->SwithQueue();
    while (!connector->IsEmptyQueue()) benchmark::DoNotOptimize(connector->FetchPacket().ReadInt());
  }
  state.SetItemsProcessed(state.iterations() * Count);
}

void PumpIdle(benchmark::State& state) {
  const Listener listener;
  Engine engine({});
  auto& holder = SceneObject::Create("Root").AddComponent<ServerObject>();
  engine.Step();
  // No thread accepts these connections: the system completes them from the backlog that listen
  // set up, and nothing is sent on them.
  for (int i = 0; i < ServerObject::MAX_SERVER; ++i) {
    const Ref<Server> server = Make<Server>(ConnectorType::Sync, true, nullptr);
    PumpUntilOnline(*server, listener);
    server->Activate();
  }
  // Made after the servers are online, so that what connecting allocates isn't counted.
  const bench::AllocationCounter allocations(state, 0.001);
  // Called directly instead of through engine.Step, so that only the pump is timed and not a whole
  // frame.
  for (auto _ : state) holder.OnEveryFrame();
}

const bench::Comparison kFrames("net/64-byte frames to a Lua handler", FramesToAHandler,
                                PlainReceiveLoop, 4.0);
const bench::Comparison kDrain("net/drain 100,000 packets", Drain<100000>, Drain<1000>, 1.3);
const bench::Figure kIdle("net/pump three idle connections", PumpIdle);

}  // namespace
