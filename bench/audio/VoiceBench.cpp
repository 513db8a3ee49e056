#include <atomic>
#include <thread>
#include <vector>

#include "Bench.h"
#include "audio/voice/NimbraVoiceEngine.h"
#include "publishing/VoiceService.h"
#include "scripting/core/GameConfig.h"
#include "standins/NimbraVoice.h"
#include "standins/VoiceWire.h"

using namespace velto;

namespace {

// Both voice agents poll the engine once a frame; with nothing waiting that costs no allocation.
void BothAgentsPoll(benchmark::State& state) {
  nimbra_voice::INimbraVoice& engine = *nimbra_voice::NimbraVoice::GetEngine();
  engine.Poll();
  const bench::AllocationCounter allocations(state, 0);
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine.Poll());
    benchmark::DoNotOptimize(engine.Poll());
  }
}

void TwoBarePolls(benchmark::State& state) {
  std::vector<char> buffer(nimbra_voice::NimbraVoiceEngine::kBufferSize);
  NimbraVoice_Poll(buffer.data(), static_cast<int>(buffer.size()));
  for (auto _ : state) {
    benchmark::DoNotOptimize(NimbraVoice_Poll(buffer.data(), static_cast<int>(buffer.size())));
    benchmark::DoNotOptimize(NimbraVoice_Poll(buffer.data(), static_cast<int>(buffer.size())));
  }
}

voice_wire::Datagram Receive(const voice_wire::Socket& socket, std::vector<std::uint8_t>& buffer) {
  for (;;) {
    sockaddr_in from{};
    if (const auto size = socket.Receive(buffer, from)) {
      if (auto datagram = voice_wire::Decode(ByteView(buffer).first(*size))) return *datagram;
    }
  }
}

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

// A 20 ms frame from one member, through the relay, read and decoded by the other.
void FrameThroughRelay(benchmark::State& state) {
  VoiceService service(0, {GameConfig::voiceAppId, GameConfig::voiceAppKey});
  Member speaker("a", service.GetRelayPort());
  Member listener("b", service.GetRelayPort());
  std::vector<std::uint8_t> buffer(voice_wire::kLargestDatagram);
  for (auto _ : state) {
    speaker.socket.Send(voice_wire::Encode(speaker.frame), speaker.relay);
    benchmark::DoNotOptimize(Receive(listener.socket, buffer));
  }
}

// The same datagram, sent to a thread that only sends it back.
void UdpEcho(benchmark::State& state) {
  voice_wire::Socket echo;
  std::atomic<bool> stopping = false;
  std::thread echoer([&] {
    std::vector<std::uint8_t> buffer(voice_wire::kLargestDatagram);
    while (!stopping) {
      sockaddr_in from{};
      if (const auto size = echo.Receive(buffer, from))
        echo.Send(ByteView(buffer).first(*size), from);
    }
  });
  voice_wire::Socket client;
  const Bytes datagram =
      voice_wire::Encode({.kind = voice_wire::Kind::Speak,
                          .room = "team1",
                          .samples = std::vector<std::int16_t>(voice_wire::kFrameSamples, 1000)});
  std::vector<std::uint8_t> buffer(voice_wire::kLargestDatagram);
  for (auto _ : state) {
    client.Send(datagram, voice_wire::Socket::Loopback(echo.GetPort()));
    sockaddr_in from{};
    while (!client.Receive(buffer, from)) {
    }
  }
  stopping = true;
  echoer.join();
}

const bench::Comparison kPolls("audio/a frame of both voice agents polling an empty engine",
                               BothAgentsPoll, TwoBarePolls, 1.5);
const bench::Comparison kRelay("audio/a 20 ms voice frame through the room relay",
                               FrameThroughRelay, UdpEcho, 3.0);

}  // namespace
