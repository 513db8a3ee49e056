/*
 * Measures two costs of voice chat against bare floors: polling an engine that has nothing to
 * tell, and carrying one voice frame through the room relay. The polls are compared with direct
 * calls of the library function, the relay with a UDP echo. For the relay, this process's voice
 * library joins a room and a hand-made Member joins the same room over its own socket. The Member
 * then sends one frame at a time and waits until the library reports an arrival.
 */
#include <atomic>
#include <thread>
#include <vector>

#include "Bench.h"
#include "audio/voice/NimbraVoiceEngine.h"
#include "publishing/VoiceService.h"
#include "scripting/core/GameConfig.h"
#include "standins/NimbraVoice.h"
#include "standins/VoiceWire.h"
#include "support/TestFiles.h"
#include "velto/Engine.h"
#include "velto/core/Text.h"

using namespace velto;

namespace {

// Both voice agents poll the engine once a frame; with nothing waiting that costs no allocation.
void BothAgentsPoll(benchmark::State& state) {
  // The voice engine starts its Java side, whose journal goes to the data folder.
  const TemporaryFolder data;
  const Engine device({.fixedStep = true, .width = 16, .height = 16, .dataFolder = data.GetPath()});
  nimbra_voice::INimbraVoice& engine = *nimbra_voice::NimbraVoice::GetEngine();
  // Keeps whatever only a first poll does out of the count.
  engine.Poll();
  // Any allocation per iteration misses the target. Declared after the engine, the counter ends
  // before the engine is torn down, so the teardown is not counted.
  const bench::AllocationCounter allocations(state, 0);
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine.Poll());
    benchmark::DoNotOptimize(engine.Poll());
  }
}

void TwoBarePolls(benchmark::State& state) {
  // One buffer serves all the polls, so the floor does not pay for an allocation in the loop.
  std::vector<char> buffer(nimbra_voice::NimbraVoiceEngine::kBufferSize);
  NimbraVoice_Poll(buffer.data(), static_cast<int>(buffer.size()));
  for (auto _ : state) {
    benchmark::DoNotOptimize(NimbraVoice_Poll(buffer.data(), static_cast<int>(buffer.size())));
    benchmark::DoNotOptimize(NimbraVoice_Poll(buffer.data(), static_cast<int>(buffer.size())));
  }
}

// Waits for the next datagram that can be decoded, dropping others and trying again when a receive
// brings nothing. It has no time limit, so it returns only if an answer comes.
voice_wire::Datagram Receive(const voice_wire::Socket& socket, std::vector<std::uint8_t>& buffer) {
  for (;;) {
    sockaddr_in from{};
    if (const auto size = socket.Receive(buffer, from)) {
      // Only the first size bytes belong to this datagram; the rest of the buffer may hold an
      // older one.
      if (auto datagram = voice_wire::Decode(ByteView(buffer).first(*size))) return *datagram;
    }
  }
}

// A speaker without the voice library. It joins the room by datagram, and puts the member and
// token from the answer into the frame that it will send, so the constructor returns only after
// the relay has answered.
struct Member {
  Member(const std::string& openId, int relayPort)
      : relay(voice_wire::Socket::Loopback(relayPort)) {
    socket.Send(voice_wire::Encode({.kind = voice_wire::Kind::Join,
                                    .appId = GameConfig::voiceAppId,
                                    .appKey = GameConfig::voiceAppKey,
                                    .openId = openId,
                                    .room = "team1"}),
                relay);
    std::vector<std::uint8_t> buffer(voice_wire::kLargestDatagram);
    const voice_wire::Datagram joined = Receive(socket, buffer);
    frame = {.kind = voice_wire::Kind::Speak,
             .room = "team1",
             .member = joined.member,
             .token = joined.token,
             .samples = std::vector<std::int16_t>(voice_wire::kFrameSamples, 1000)};
  }

  voice_wire::Socket socket;
  sockaddr_in relay;
  voice_wire::Datagram frame;
};

// The voice library of this process, as a member of the relay's room.
void JoinTheRoom(const VoiceService& service, Engine& device) {
  NimbraVoice_CreateInstance();
  NimbraVoice_SetAppInfo(GameConfig::voiceAppId.c_str(), GameConfig::voiceAppKey.c_str(), "b");
  NimbraVoice_Init();
  NimbraVoice_SetMode(0);
  NimbraVoice_SetServerInfo(Format("https://127.0.0.1:{0}", service.GetRelayPort()).c_str());
  NimbraVoice_JoinTeamRoom("team1", 15'000);
  std::vector<char> notice(nimbra_voice::NimbraVoiceEngine::kBufferSize);
  // Steps the device and takes one notice per turn until the one that completes the join. The
  // notice is looked at only when the poll returned 0, and other notices are dropped.
  do {
    device.Step();
  } while (NimbraVoice_Poll(notice.data(), static_cast<int>(notice.size())) != 0 ||
           notice[0] != nimbra_voice::NimbraVoiceEngine::MSG_ON_JOINROOM_COMPLETE);
}

// A 20 ms frame from one member, through the relay, into the other's library, which takes it off
// its socket on its own thread and queues it for the next frame.
void FrameThroughRelay(benchmark::State& state) {
  // Declared before the device, so that the folder outlives the engine that writes into it.
  const TemporaryFolder data;
  Engine device({.fixedStep = true, .width = 16, .height = 16, .dataFolder = data.GetPath()});
  VoiceService service(0, {GameConfig::voiceAppId, GameConfig::voiceAppKey});
  JoinTheRoom(service, device);
  Member speaker("a", service.GetRelayPort());
  // Clears arrivals from before the loop; one left over would end the first iteration before its
  // own frame had come through.
  nimbra_voice_standin::TakeArrivals();
  for (auto _ : state) {
    // Encoding is part of the measured time here, while the echo encodes its datagram once, before
    // its loop. The next frame is sent only after this one has arrived, so the result is a delay
    // and not a throughput.
    speaker.socket.Send(voice_wire::Encode(speaker.frame), speaker.relay);
    while (nimbra_voice_standin::TakeArrivals() == 0) std::this_thread::yield();
  }
  nimbra_voice_standin::Reset();
}

// The same datagram, sent to a thread that only sends it back.
void UdpEcho(benchmark::State& state) {
  voice_wire::Socket echo;
  std::atomic<bool> stopping = false;
  std::thread echoer([&] {
    std::vector<std::uint8_t> buffer(voice_wire::kLargestDatagram);
    // The flag is read between receives, so the thread can end only when Receive returns.
    while (!stopping) {
      sockaddr_in from{};
      if (const auto size = echo.Receive(buffer, from))
        echo.Send(ByteView(buffer).first(*size), from);
    }
  });
  voice_wire::Socket client;
  // Has no member or token, since the echo returns the bytes without decoding them.
  const Bytes datagram =
      voice_wire::Encode({.kind = voice_wire::Kind::Speak,
                          .room = "team1",
                          .samples = std::vector<std::int16_t>(voice_wire::kFrameSamples, 1000)});
  std::vector<std::uint8_t> buffer(voice_wire::kLargestDatagram);
  for (auto _ : state) {
    client.Send(datagram, voice_wire::Socket::Loopback(echo.GetPort()));
    sockaddr_in from{};
    // Tries again until the echo is back. The datagram is sent only once, so a lost one would
    // never end this wait.
    while (!client.Receive(buffer, from)) {
    }
  }
  // Must be set before the join, which would otherwise wait for a loop that does not end.
  stopping = true;
  echoer.join();
}

// Two polls may take at most 1.5 times as long as two bare ones, and the allocation limit in the
// function has to hold as well.
const bench::Comparison kPolls("audio/a frame of both voice agents polling an empty engine",
                               BothAgentsPoll, TwoBarePolls, 1.5);
const bench::Comparison kRelay("audio/a 20 ms voice frame through the room relay",
                               FrameThroughRelay, UdpEcho, 3.0);

}  // namespace
