/*
 * Tests a voice service over loopback: keys and uploads go through HTTPS, sound frames through a
 * datagram relay. The fixture's web server hands each request to the service and answers 404 to
 * those it declines. A room member is a bare socket that joins, keeps the room, member number and
 * token of the answer, and sends frames with them.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include "publishing/HttpsServer.h"
#include "publishing/VoiceService.h"
#include "standins/VoiceWire.h"
#include "support/TestFiles.h"
#include "support/TestMedia.h"
#include "velto/core/Files.h"

using namespace velto;

namespace {

// The one app the service is set up for. Its key serves both the HTTPS key request and the join of
// a room, and a wrong one is refused in both.
const VoiceService::App kApp = {"100", "0123456789abcdef0123456789abcdef"};

class VoiceServiceTest : public testing::Test {
 protected:
  // The service needs the server's port and the server needs a handler, so the server starts first
  // and the handler looks at voice_ on each request. Until voice_ is filled, a request gets 404.
  VoiceServiceTest()
      : server_(0, [this](const httplib::Request& request, httplib::Response& response) {
          if (!voice_ || !voice_->Answer(request, response)) response.status = 404;
        }) {
    voice_.emplace(server_.GetPort(), kApp);
    WriteFileAtomically(folder_.PathOf("ca.pem"), server_.GetCertificatePem());
    client_.emplace("127.0.0.1", server_.GetPort());
    client_->set_ca_cert_path(folder_.PathOf("ca.pem"));
  }

  // Returns an empty string both for a refusal and for no answer at all, so a test that expects a
  // key must check the text itself.
  std::string KeyFor(const std::string& openId, const std::string& appKey = kApp.key) {
    const auto answer = client_->Post(
        "/voice/key", {{"X-App-Id", kApp.id}, {"X-App-Key", appKey}, {"X-Open-Id", openId}}, "",
        "text/plain");
    return answer && answer->status == 200 ? answer->body : "";
  }

  // Gives 0 when no answer came, which no HTTP status equals, so a broken connection can't pass
  // for a refusal.
  int Upload(const std::string& key, const std::string& body) {
    const auto answer = client_->Post("/voice/upload", {{"X-Open-Id", "a"}, {"X-Voice-Key", key}},
                                      body, "audio/wav");
    return answer ? answer->status : 0;
  }

  TemporaryFolder folder_;
  // Declared before server_ because the handler reads it: members are destroyed in reverse order,
  // so the server goes first and the service outlives it.
  std::optional<VoiceService> voice_;
  HttpsServer server_;
  std::optional<httplib::SSLClient> client_;
};

TEST_F(VoiceServiceTest, OnlyTheBuildsAppGetsAKeyAndOnlyAKeyAndASoundAreStored) {
  EXPECT_EQ(KeyFor("a", "ffffffffffffffffffffffffffffffff"), "");
  const std::string key = KeyFor("a");
  EXPECT_THAT(key, testing::MatchesRegex("[0-9a-f]{32}"));
  // Asking again must return the same key, so a client that repeats the request does not lose its
  // earlier one.
  EXPECT_EQ(KeyFor("a"), key);

  const std::string sound = MakeSoundFile("wav", {.seconds = 0.5f});
  // The sound is good here and the key is missing; in the next two uploads the key is good and the
  // body is wrong. Each refusal thus has one cause. The third body is 5 << 20 = 5,242,880 bytes.
  EXPECT_EQ(Upload("", sound), 403);
  EXPECT_EQ(Upload(key, "junk"), 400);
  EXPECT_EQ(Upload(key, std::string(5 << 20, 'x')), 413);
  EXPECT_EQ(Upload(key, sound), 200);
  const httplib::Headers holder = {{"X-Open-Id", "a"}, {"X-Voice-Key", key}};
  // The headers carry a valid key, so these answers are about the path and not about missing
  // rights.
  for (const char* path : {"/voice/file/../ca.pem", "/voice/file/%2e%2e%2fca.pem",
                           "/voice/file/00000000000000000000000000000000", "/voice/speech/x"}) {
    EXPECT_EQ(client_->Get(path, holder)->status, 404) << path;
  }
}

// A member of a room, as the library is one.
struct Member {
  explicit Member(int relayPort) : relay(voice_wire::Socket::Loopback(relayPort)) {}

  // Tries to receive up to ten times and decodes the first datagram that comes, cut to the size
  // received. An empty result after ten tries is how the tests observe silence.
  std::optional<voice_wire::Datagram> Next() {
    std::vector<std::uint8_t> buffer(voice_wire::kLargestDatagram);
    for (int i = 0; i < 10; ++i) {
      sockaddr_in from{};
      if (const auto size = socket.Receive(buffer, from)) {
        return voice_wire::Decode(ByteView(buffer).first(*size));
      }
    }
    return std::nullopt;
  }

  // Sends the request and takes the next datagram as the answer. Silence gives a default Datagram,
  // so callers check the kind before they use the token.
  voice_wire::Datagram Join(std::string room, std::string appKey = kApp.key) {
    socket.Send(voice_wire::Encode({.kind = voice_wire::Kind::Join,
                                    .appId = kApp.id,
                                    .appKey = std::move(appKey),
                                    .openId = "x",
                                    .room = std::move(room)}),
                relay);
    return Next().value_or(voice_wire::Datagram{});
  }

  // Room, member and token come from the argument and not from this object, so a test can send
  // another member's token or an altered one through this socket.
  void Speak(const voice_wire::Datagram& joined, const sockaddr_in& to) {
    socket.Send(
        voice_wire::Encode({.kind = voice_wire::Kind::Speak,
                            .room = joined.room,
                            .member = joined.member,
                            .token = joined.token,
                            .samples = std::vector<std::int16_t>(voice_wire::kFrameSamples, 100)}),
        to);
  }

  voice_wire::Socket socket;
  sockaddr_in relay;
};

TEST_F(VoiceServiceTest, TheRelayTakesAMembersFramesOnlyFromItsAddressWithItsToken) {
  Member first(voice_->GetRelayPort()), second(voice_->GetRelayPort()),
      stranger(voice_->GetRelayPort());
  EXPECT_EQ(first.Join("team1", "wrong").kind, voice_wire::Kind::Refused);
  EXPECT_EQ(first.Join("team 1").kind, voice_wire::Kind::Refused);
  const voice_wire::Datagram joined = first.Join("team1");
  // Stops the test here on failure, since the frames below are built from this answer.
  ASSERT_EQ(joined.kind, voice_wire::Kind::Joined);
  EXPECT_EQ(joined.member, 1);
  EXPECT_EQ(first.Join("team1").member, 1);  // asked again, answered alike
  EXPECT_EQ(second.Join("team1").member, 2);

  stranger.Speak(joined, stranger.relay);  // the right token from another address
  // One flipped bit makes the token wrong while the sender's address stays right; the frame before
  // had the right token and the wrong address. Each half of the check is tested alone.
  voice_wire::Datagram forged = joined;
  forged.token[0] ^= 1;
  first.Speak(forged, first.relay);
  stranger.socket.Send(AsBytes("V\x05team1 junk"), stranger.relay);
  stranger.socket.Send({}, stranger.relay);
  stranger.socket.Send(Bytes(60'000, 'V'), stranger.relay);  // past the relay's buffer
  // The second member shares the room and would hear any frame that got through. This must come
  // before the valid frame, or a leaked one could be taken for it.
  EXPECT_FALSE(second.Next());

  // A valid frame after the bad ones also shows that the relay still works once it has received
  // them.
  first.Speak(joined, first.relay);
  const std::optional<voice_wire::Datagram> heard = second.Next();
  ASSERT_TRUE(heard);
  EXPECT_EQ(heard->kind, voice_wire::Kind::Heard);
  EXPECT_EQ(heard->member, 1);
  EXPECT_FALSE(first.Next());  // nobody hears himself
}

}  // namespace
