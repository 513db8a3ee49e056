/*
 * Runs the voice agents against a voice service on loopback and checks messages, rooms and the
 * parsing of the library's notices. Lua calls go through VoiceAgent to the engine, and most
 * answers come back as callbacks while frames run. The service has threads of its own, so the
 * helpers alternate frames with short sleeps until a log line or a Lua condition shows the answer.
 * Some tests put junk in place of the service's answers, play a second room member through the
 * relay or post raw records as notices. Static state is reset around each test.
 */
#include <httplib.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <thread>

#include "audio/voice/NimbraVoiceEngine.h"
#include "audio/voice/ParloAgent.h"
#include "audio/voice/ParloRealtimeAgent.h"
#include "publishing/HttpsServer.h"
#include "publishing/VoiceService.h"
#include "scripting/core/GameConfig.h"
#include "standins/NimbraVoice.h"
#include "standins/VoiceWire.h"
#include "support/LuaTest.h"
#include "support/StandinJournal.h"
#include "support/TestMedia.h"
#include "velto/core/Files.h"
#include "velto/device/Input.h"
#include "velto/scene/SceneObject.h"

using namespace velto;
using nimbra_voice::NimbraVoiceEngine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr float kFrame = 1 / 30.0f;
constexpr int kSpeechFrames = 111;  // 3.7 s
const std::string kPhrase =
    "\u4f60\u597d\uff0c\u6211\u4eec\u4e00\u8d77\u53bb\u6253\u8d25\u4ed6\u4eec\u5427";

// The voice service on loopback, with the relay on the HTTPS port's number.
struct LocalVoiceService {
  // Answers in place of the service when it gives true, as a service that talks junk would.
  using Junk = std::function<bool(const httplib::Request&, httplib::Response&)>;

  LocalVoiceService()
      : server(0, [this](const httplib::Request& request, httplib::Response& response) {
          // Junk comes first, so a test can replace single answers and let the other requests
          // reach the service by giving false.
          if (GetJunk() && GetJunk()(request, response)) return;
          if (!voice || !voice->Answer(request, response)) response.status = 404;
        }) {
    // The service is made after the server because it needs the port that was picked for 0. A
    // request that came earlier would get 404.
    voice.emplace(server.GetPort(),
                  VoiceService::App{GameConfig::voiceAppId, GameConfig::voiceAppKey});
  }

  void TalkJunk(Junk answer) {
    const std::lock_guard lock(mutex);
    junk = std::move(answer);
  }
  // Gives a copy, so that the answer runs without the lock held and TalkJunk can replace it
  // meanwhile.
  Junk GetJunk() {
    const std::lock_guard lock(mutex);
    return junk;
  }

  std::mutex mutex;
  Junk junk;
  std::optional<VoiceService> voice;
  // Declared last, so it is destroyed first: its handler uses the members above.
  HttpsServer server;
};

class VoiceTest : public LuaTest {
 protected:
  // The service is a member of the fixture, so it has its port and certificate before the engine's
  // options are filled in. Its own certificate becomes the trusted root, and the microphone is a
  // file with 3.7 s of tone.
  void Configure(EngineOptions& options) override {
    const std::string root = JoinPath(GetDataFolder(), "ca.pem");
    WriteFileAtomically(root, service_.server.GetCertificatePem());
    const std::string speech = JoinPath(GetDataFolder(), "speech.wav");
    WriteFileAtomically(speech, MakeSoundFile("wav", {.hertz = 440, .seconds = 3.7f}));
    options.trustedRootFile = root;
    options.microphoneFile = speech;
  }

  void SetUp() override {
    // These flags are static. They are cleared before the agents are added, which would otherwise
    // meet the state that the last test left.
    nimbra_voice_standin::Reset();
    NimbraVoiceEngine::bInit = NimbraVoiceEngine::bIsSetAppInfo = false;
    GameConfig::versionRequestUrl = service_.server.GetRootUrl() + "api/ver/get";
    LuaTest::SetUp();
    SceneObject& root = SceneObject::Create("Root");
    root.AddComponent<ParloAgent>();
    root.AddComponent<ParloRealtimeAgent>();
    Frames(1);
  }

  void TearDown() override {
    // The agents keep Lua functions, so they are reset while the machine that owns those still
    // exists.
    ParloAgent::ReInit();
    ParloRealtimeAgent::ReInit();
    LuaTest::TearDown();
    nimbra_voice_standin::Reset();
  }

  void LogIn(const char* openId = "open-a") {
    Run(Format("VoiceAgent.Login('someone', 'pid', '{0}')", openId));
    // At 5 ms a round this waits for 3 s or somewhat longer. The assertion below leaves just this
    // helper; the calling test goes on after a failure.
    for (int i = 0; i < 600 && !HasKey(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      Frames(1);
    }
    ASSERT_TRUE(keyApplied_);
  }

  bool HasKey() {
    // Lines taken from the log are not seen again, so a key once found is remembered in
    // keyApplied_.
    for (const std::string& line : TakeLog()) {
      if (line.find("message key applied") != std::string::npos) keyApplied_ = true;
    }
    return keyApplied_;
  }

  // Frames, with a little real time for the service's threads, until the condition holds.
  void WaitFor(std::string_view condition) {
    // Up to 2000 rounds of 2 ms, so at least 4 s. The condition is a Lua expression over globals
    // and has to stay true once it holds, as it is evaluated again after the loop.
    for (int i = 0; i < 2000 && !Eval<bool>(condition); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      Frames(1);
    }
    ASSERT_TRUE(Eval<bool>(condition)) << condition;
  }

  // The room's events gather in the Lua list "events".
  void JoinTeamRoom() {
    Run(R"(
      events = {}
      VoiceAgent.JoinRoom("team1", function(event, argument)
        events[#events + 1] = event .. " " .. argument
      end))");
    WaitFor("#events == 1");
  }

  std::string RecordMessage() {
    EXPECT_EQ(Eval<int>("VoiceAgent.Record()"), 0);
    Frames(kSpeechFrames);
    Run("VoiceAgent.RecordOver(function(voice) message = voice end)");
    // The global message is not cleared first, so this waits for the first message of a test and
    // not for a later one.
    WaitFor("message ~= nil");
    return Eval<std::string>("message.url");
  }

  LocalVoiceService service_;
  bool keyApplied_ = false;
};

TEST_F(VoiceTest, AMessageIsSentWithItsTextAndLengthAndPlaysInTheMix) {
  LogIn();
  const std::string url = RecordMessage();
  EXPECT_THAT(url, testing::MatchesRegex("[0-9a-f]{32}"));
  // The length is cut to whole seconds: 3.7 s give 3000 ms.
  EXPECT_EQ(Eval<int>("message.time"), 3000);
  EXPECT_EQ(Eval<std::string>("message.content"), kPhrase);

  Run("VoiceAgent.PlayUrl(message.url, function(played) result = played end)");
  // A newest sample other than 0 means that the message has begun to play. After 30 more frames,
  // the half second measured lies well within its 3.7 s, and the callback, which marks the end,
  // must not have come yet.
  WaitFor("Velto.AudioListener.GetOutputData(4800, 0)[4800] ~= 0");
  Frames(30);
  const MixMeasure playing = MeasureMix(0.5f);
  EXPECT_NEAR(playing.peak, TestTone::kAmplitude, 0.02);
  EXPECT_NEAR(playing.hertz, 440, 15);
  EXPECT_TRUE(Eval<bool>("result == nil"));
  WaitFor("result ~= nil");
  EXPECT_TRUE(Eval<bool>("result"));
  Frames(10);
  EXPECT_EQ(MeasureMix(0.3f).peak, 0);
}

TEST_F(VoiceTest, AnUnknownMessageCallsBackFalseAndACancelledOneIsNeverHeard) {
  LogIn();
  const std::string url = RecordMessage();
  Run("VoiceAgent.PlayUrl(string.rep('0', 32), function(played) unknown = played end)");
  WaitFor("unknown ~= nil");
  EXPECT_FALSE(Eval<bool>("unknown"));

  Run("VoiceAgent.PlayUrl(message.url, function(played) print('called', played) end)");
  // RecordCancel also drops a message that was asked for but has not begun to play. A hundred
  // rounds give a late answer time to show up as sound or as a callback.
  Run("VoiceAgent.RecordCancel()");
  for (int i = 0; i < 100; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Frames(1);
    ASSERT_EQ(MeasureMix(kFrame).peak, 0);
  }
  EXPECT_THAT(TakePrints(), IsEmpty());
}

TEST_F(VoiceTest, AMessageOfJunkCallsBackFalseAndOneThatOverstatesItsSizePlaysWhatItHolds) {
  LogIn();
  std::string overstated = MakeSoundFile("wav", {.hertz = 440, .seconds = 0.5f});
  // A WAV file has its overall size at byte 4 and the size of its samples right after the word
  // data. Both become 0x7fffffff, stored low byte first, though only half a second of sound
  // follows.
  for (const std::size_t at : {std::size_t{4}, overstated.find("data") + 4}) {
    overstated.replace(at, 4, "\xff\xff\xff\x7f");
  }
  service_.TalkJunk([overstated](const httplib::Request& request, httplib::Response& response) {
    // Requests for anything but a file still reach the service. The last digit of the message id
    // picks the answer: 0 gets junk, 1 the overstated file.
    if (!request.path.starts_with("/voice/file/")) return false;
    response.set_content(request.path.ends_with("0") ? "RIFF junk" : overstated, "audio/wav");
    return true;
  });
  Run(R"(
    VoiceAgent.PlayUrl(string.rep("0", 32), function(played) junk = played end))");
  WaitFor("junk ~= nil");
  EXPECT_FALSE(Eval<bool>("junk"));
  Run(R"(
    VoiceAgent.PlayUrl(string.rep("1", 32), function(played) overstated = played end))");
  WaitFor("overstated ~= nil");
  EXPECT_TRUE(Eval<bool>("overstated"));
}

TEST_F(VoiceTest, ACallbackOfScriptsThatWereRestartedIsDroppedQuietly) {
  LogIn();
  // No message with this id was sent, so its download fails. The log line about it shows that the
  // answer came in after the restart, when the callback's machine was gone.
  Run("VoiceAgent.PlayUrl(string.rep('1', 32), function() print('called') end)");
  RestartMachine();
  bool failed = false;
  for (int i = 0; i < 1000 && !failed; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Frames(1);
    for (const std::string& line : TakeLog()) failed |= line.find("download of") != line.npos;
  }
  EXPECT_TRUE(failed);
  EXPECT_THAT(TakePrints(), IsEmpty());
}

TEST_F(VoiceTest, AServiceThatIsDownOrTalksJunkRefusesTheKeyAndSoEveryUpload) {
  for (const bool down : {true, false}) {
    SCOPED_TRACE(down ? "down" : "junk");
    if (down) {
      nimbra_voice::NimbraVoice::GetEngine()->SetServerInfo("https://127.0.0.1:1/voice");
    } else {
      nimbra_voice::NimbraVoice::GetEngine()->SetServerInfo(service_.server.GetRootUrl());
      service_.TalkJunk([](const httplib::Request&, httplib::Response& response) {
        response.set_content("<html>welcome</html>", "text/html");
        return true;
      });
    }
    Run("VoiceAgent.Login('someone', 'pid', 'open-a')");
    bool refused = false;
    for (int i = 0; i < 1000 && !refused; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      Frames(1);
      for (const std::string& line : TakeLog()) refused |= line.ends_with("refused, code:9");
    }
    EXPECT_TRUE(refused);
    // Recording works without a key. The refusal comes when RecordOver uploads the file, and it
    // shows in the log while the callback is not called.
    EXPECT_EQ(Eval<int>("VoiceAgent.Record()"), 0);
    Frames(10);
    Run("VoiceAgent.RecordOver(function() print('called') end)");
    Frames(10);
    EXPECT_THAT(TakePrints(), IsEmpty());
    EXPECT_THAT(TakeLog(), testing::Contains(HasSubstr("UploadRecordedFile result:12292")));
  }
}

TEST_F(VoiceTest, ASpeechAnswerOfJunkIsAFailedSpeechToText) {
  LogIn();
  // Too long a text for a notice, then one that is no UTF-8.
  const auto asked = std::make_shared<std::atomic<int>>(0);
  // The counter is shared because GetJunk copies the handler for each request, and the copies must
  // count on the same number.
  service_.TalkJunk([asked](const httplib::Request& request, httplib::Response& response) {
    if (!request.path.starts_with("/voice/speech/")) return false;
    response.set_content(++*asked == 1 ? std::string(3000, 'x') : "\xff\xfe", "text/plain");
    return true;
  });
  int failed = 0;
  // A round that failed ends the loop, as the next one would wait for a second error that builds
  // on the first.
  for (int message = 0; message < 2 && !HasFailure(); ++message) {
    EXPECT_EQ(Eval<int>("VoiceAgent.Record()"), 0);
    Frames(30);
    Run("VoiceAgent.RecordOver(function() print('called') end)");
    for (int i = 0; i < 1000 && failed == message; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      Frames(1);
      for (const std::string& line : TakeLog()) failed += line.ends_with("failed, code:17");
    }
    EXPECT_EQ(failed, message + 1);
  }
  EXPECT_THAT(TakePrints(), IsEmpty());
}

TEST_F(VoiceTest, NothingIsRecordedOrSentBeforeTheLogin) {
  EXPECT_EQ(Eval<int>("VoiceAgent.Record()"), nimbra_voice::NIMBRA_VOICE_NEED_INIT);
  Run("VoiceAgent.RecordOver(function() print('called') end)");
  Frames(5);
  EXPECT_THAT(TakePrints(), IsEmpty());
}

TEST_F(VoiceTest, TheLengthIsThatOfTheRecordingItWasSentWith) {
  LogIn();
  EXPECT_EQ(Eval<int>("VoiceAgent.Record()"), 0);
  Frames(kSpeechFrames);
  // A new recording replaces the file before the first one's text comes back.
  Run("VoiceAgent.RecordOver(function(voice) first = voice end); VoiceAgent.Record()");
  WaitFor("first ~= nil");
  EXPECT_EQ(Eval<int>("first.time"), 3000);

  // An empty recording, refused at once, goes before the text of the one sent just before it.
  Run("VoiceAgent.RecordCancel(); VoiceAgent.Record()");
  Frames(kSpeechFrames);
  Run(R"(
    VoiceAgent.RecordOver(function(voice) second = voice end)
    VoiceAgent.Record()
    VoiceAgent.RecordOver(function(voice) second = voice end))");
  // No frame has run since, so the empty recording was answered within the call itself, with an
  // empty url. The answer to the full recording then replaces it in the same variable.
  EXPECT_EQ(Eval<std::string>("second.url"), "");
  WaitFor("second.url ~= ''");
  EXPECT_EQ(Eval<int>("second.time"), 3000);
}

// A member of the room that the test plays itself, through the relay.
class RoomMember {
 public:
  explicit RoomMember(int relayPort) : relay_(voice_wire::Socket::Loopback(relayPort)) {}

  // Sends one datagram and waits for the Joined answer, whose token and member id go into each
  // later Speak. Gives 0 if no answer came; the ids that the tests expect begin at 1.
  std::int32_t Join(const std::string& room) {
    socket_.Send(voice_wire::Encode({.kind = voice_wire::Kind::Join,
                                     .appId = GameConfig::voiceAppId,
                                     .appKey = GameConfig::voiceAppKey,
                                     .openId = "open-b",
                                     .room = room}),
                 relay_);
    const std::optional<voice_wire::Datagram> answer = Next(voice_wire::Kind::Joined);
    if (!answer) return 0;
    token_ = answer->token;
    room_ = room;
    return member_ = answer->member;
  }

  void Speak(float hertz, int frames) {
    // The sequence runs on from call to call and the time of each sample is derived from it, so
    // the wave has no jump between datagrams. A frequency of 0 gives silence. The peak of 16000
    // out of 32768 is about 0.49 in the mix.
    for (int frame = 0; frame < frames; ++frame, ++sequence_) {
      voice_wire::Datagram datagram{.kind = voice_wire::Kind::Speak,
                                    .room = room_,
                                    .member = member_,
                                    .token = token_,
                                    .sequence = sequence_};
      for (int i = 0; i < voice_wire::kFrameSamples; ++i) {
        const double t = (sequence_ * voice_wire::kFrameSamples + i) /
                         static_cast<double>(voice_wire::kSampleRate);
        datagram.samples.push_back(static_cast<std::int16_t>(
            hertz == 0 ? 0 : std::lround(16000 * std::sin(2 * std::numbers::pi * hertz * t))));
      }
      socket_.Send(voice_wire::Encode(datagram), relay_);
    }
  }

  std::optional<voice_wire::Datagram> Next(voice_wire::Kind kind) {
    std::vector<std::uint8_t> buffer(voice_wire::kLargestDatagram);
    // Datagrams of other kinds are read and dropped on the way. A receive that gives nothing
    // counts as one of the hundred tries, so an answer that doesn't come ends the wait.
    for (int i = 0; i < 100; ++i) {
      sockaddr_in from{};
      const std::optional<std::size_t> size = socket_.Receive(buffer, from);
      if (!size) continue;
      auto datagram = voice_wire::Decode(ByteView(buffer).first(*size));
      if (datagram && datagram->kind == kind) return datagram;
    }
    return std::nullopt;
  }

 private:
  voice_wire::Socket socket_;
  sockaddr_in relay_;
  voice_wire::Token token_{};
  std::string room_;
  std::int32_t member_ = 0;
  std::uint32_t sequence_ = 0;
};

TEST_F(VoiceTest, MembersOfATeamRoomHearEachOtherAndSeeWhoSpeaks) {
  LogIn();
  JoinTeamRoom();
  EXPECT_EQ(Eval<std::string>("events[1]"), "JoinRoomComplete 1");

  RoomMember other(service_.voice->GetRelayPort());
  ASSERT_EQ(other.Join("team1"), 2);
  Run("VoiceAgent.OpenRealtimeSpeaker(); VoiceAgent.OpenRealtimeMic()");
  // Fifty frames of 20 ms are one second of speech. In the events that follow, the key 1 is a
  // place in the list of speakers and mem_id 2 is this member.
  other.Speak(440, 50);
  WaitFor("#events == 2");
  EXPECT_EQ(Eval<std::string>("events[2]"), R"(OnMemberVoice {"1":{"mem_id":2,"mem_state":1}})");
  Frames(20);
  const MixMeasure heard = MeasureMix(0.3f);
  EXPECT_GT(heard.peak, 0.4);
  EXPECT_NEAR(heard.hertz, 440, 15);
  WaitFor("#events == 3");
  EXPECT_EQ(Eval<std::string>("events[3]"), R"(OnMemberVoice {"1":{"mem_id":2,"mem_state":0}})");

  // What the microphone hears reaches the other member, 20 ms at a time.
  const std::optional<voice_wire::Datagram> spoken = other.Next(voice_wire::Kind::Heard);
  ASSERT_TRUE(spoken);
  EXPECT_EQ(spoken->member, 1);
  EXPECT_EQ(spoken->samples.size(), voice_wire::kFrameSamples);

  Run("VoiceAgent.LeaveRoom('team1')");
  WaitFor("#events >= 4");
  EXPECT_EQ(Eval<std::string>("events[4]"), "QuitRoomComplete 1");
  // Out of the room, the microphone is the messages' again.
  EXPECT_EQ(Eval<int>("VoiceAgent.Record()"), 0);
  Run("VoiceAgent.RecordCancel()");
  // The callback still gets events after the room was left, until ReInit drops it: focus off is
  // the fifth event, and focus on adds none.
  Input::Inject("focus off");
  Frames(1);
  EXPECT_EQ(Eval<std::string>("events[5]"), "OnApplicationFocus False");
  ParloRealtimeAgent::ReInit();
  Input::Inject("focus on");
  Frames(1);
  EXPECT_EQ(Eval<int>("#events"), 5);
}

TEST_F(VoiceTest, AServiceThatMovedHasItsRoomsJoinedThere) {
  LogIn();
  JoinTeamRoom();
  Run("VoiceAgent.LeaveRoom('team1')");
  WaitFor("#events == 2");

  LocalVoiceService moved;
  RoomMember other(moved.voice->GetRelayPort());
  // The test's own member is the first to join the moved service, so the player becomes member 2
  // there, which shows that it joined the new relay.
  ASSERT_EQ(other.Join("team1"), 1);
  nimbra_voice::NimbraVoice::GetEngine()->SetServerInfo(moved.server.GetRootUrl());
  JoinTeamRoom();
  EXPECT_EQ(Eval<std::string>("events[1]"), "JoinRoomComplete 2");
  std::string origin = moved.server.GetRootUrl();
  // The journal holds the address without its closing slash.
  origin.pop_back();
  EXPECT_EQ(ReadCalls("nimbra", "SetServerInfo").back()[0], origin);
  EXPECT_EQ(ReadCalls("nimbra", "JoinRoom").size(), 2u);
}

TEST_F(VoiceTest, ARoomCallbackMayReplaceItselfWhileItRuns) {
  LogIn();
  // The inner call replaces the function that is running, and the collection then frees what is no
  // longer held. The print after it shows that the function and its arguments are still usable.
  // From then on events go to the second function, which here gets the quit.
  Run(R"(
    VoiceAgent.JoinRoom("team1", function(event, argument)
      VoiceAgent.JoinRoom("team1", function(...) print("second", ...) end)
      collectgarbage()
      print("first", event, argument)
    end))");
  std::vector<std::string> joined;
  for (int i = 0; i < 500 && joined.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Frames(1);
    joined = TakePrints();
  }
  EXPECT_THAT(joined, ElementsAre("first\tJoinRoomComplete\t1"));
  Run("VoiceAgent.LeaveRoom('team1')");
  Frames(1);
  EXPECT_THAT(TakePrints(), ElementsAre("second\tQuitRoomComplete\t1"));
}

TEST_F(VoiceTest, RoomNamesAndASecondRoomAreRefused) {
  LogIn();
  Run("VoiceAgent.JoinRoom('team1', function(event, argument) print(event, argument) end)");
  Frames(1);
  using Engine = nimbra_voice::INimbraVoice;
  Engine& engine = *nimbra_voice::NimbraVoice::GetEngine();
  // The player has already asked for team1, yet a bad name gives the parameter error and not the
  // join error of team2 below, so names are checked first.
  for (const char* name : {"", "team 1", "../x", "\xe4\xbd\xa0"}) {
    EXPECT_EQ(engine.JoinTeamRoom(name, 100), nimbra_voice::NIMBRA_VOICE_PARAM_INVALID) << name;
  }
  EXPECT_EQ(engine.JoinTeamRoom(std::string(65, 'a'), 100),
            nimbra_voice::NIMBRA_VOICE_PARAM_INVALID);
  EXPECT_EQ(engine.JoinTeamRoom("team2", 100), nimbra_voice::NIMBRA_VOICE_JOIN_ERR);
  EXPECT_EQ(engine.QuitRoom("team2", 100), nimbra_voice::NIMBRA_VOICE_QUIT_ROOMNAME_ERR);
  EXPECT_EQ(engine.StartRecording(JoinPath(GetDataFolder(), "x")),
            nimbra_voice::NIMBRA_VOICE_MODE_STATE_ERR);
}

// Records as the library might write them: what, intArg1, intArg2, text, custom.
std::vector<std::uint8_t> Record(int what, int arg1, int arg2, std::string text,
                                 std::vector<std::int32_t> custom, int textLength = -1,
                                 int customLength = -1) {
  std::vector<std::uint8_t> bytes;
  const auto put = [&](std::int32_t value) {
    // Low byte first: 268435461, which is 0x10000005, becomes 05 00 00 10.
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  };
  put(what);
  put(arg1);
  put(arg2);
  // A length of -1 stands for the true one and other values go in as given, so a record can lie
  // about itself. An honest one with no text and four custom numbers takes 16 + 4 + 16 = 36 bytes,
  // and zeros fill the rest of the buffer.
  put(textLength >= 0 || textLength < -1 ? textLength : static_cast<int>(text.size()));
  bytes.insert(bytes.end(), text.begin(), text.end());
  put(customLength != -1 ? customLength : static_cast<int>(4 * custom.size()));
  for (std::int32_t value : custom) put(value);
  bytes.resize(NimbraVoiceEngine::kBufferSize);
  return bytes;
}

TEST_F(VoiceTest, ANoticeRecordIsReadByItsLengthsAndOneThatOverrunsIsRefused) {
  NimbraVoiceEngine& engine =
      static_cast<NimbraVoiceEngine&>(*nimbra_voice::NimbraVoice::GetEngine());
  const int size = NimbraVoiceEngine::kBufferSize;
  auto played = Record(7, 21, 0, "a.dat", {});
  const NimbraVoiceEngine::NoticeMessage* notice = engine.NoticeMessage_ParseFrom(played, size);
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->what, 7);
  EXPECT_EQ(notice->intArg1, 21);
  EXPECT_EQ(notice->strArg, "a.dat");
  EXPECT_EQ(notice->datalen, 0);

  auto members = Record(5, 2, 0, "", {268435461, 1, 7, 0});
  notice = engine.NoticeMessage_ParseFrom(members, size);
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->strArg, "");
  EXPECT_EQ(notice->datalen, 16);
  // custom holds raw bytes, so its first element is the low byte of the first number, 5.
  EXPECT_EQ(notice->custom[0], 268435461 & 0xff);

  // Four numbers, one letter and the custom length take 16 + 1 + 4 = 21 bytes, so a custom part of
  // size - 20 ends exactly one byte past the buffer. Negative lengths must be refused too, and not
  // pass as small ones.
  const struct {
    const char* what;
    std::vector<std::uint8_t> record;
  } hostile[] = {
      {"text past the buffer", Record(3, 11, 0, "x", {}, size)},
      {"negative text", Record(3, 11, 0, "x", {}, -5)},
      {"custom past the buffer", Record(3, 11, 0, "x", {}, -1, size - 20)},
      {"negative custom", Record(3, 11, 0, "x", {}, -1, -1000)},
  };
  for (const auto& [what, record] : hostile) {
    EXPECT_FALSE(engine.NoticeMessage_ParseFrom(record, size)) << what;
  }
  EXPECT_FALSE(engine.NoticeMessage_ParseFrom(played, 3));
}

TEST_F(VoiceTest, AFailedJoinGivesItsMemberIdAndTheSpeakerOpensAtFullVolume) {
  LogIn();
  // No relay answers the join, so the refusal below is the only answer it gets.
  nimbra_voice::NimbraVoice::GetEngine()->SetServerInfo("https://127.0.0.1:1/voice");
  Run("VoiceAgent.JoinRoom('team1', function(event, argument) print(event, argument) end)");
  const std::vector<std::uint8_t> refused = Record(1, 3, 3, "team1", {});
  // Built from both ends of the vector, as the record is full of zero bytes, and a C string would
  // end at the first.
  nimbra_voice_standin::PostVerbatim(std::string(refused.begin(), refused.end()));
  Frames(1);
  EXPECT_THAT(TakePrints(), ElementsAre("JoinRoomComplete\t3"));

  nimbra_voice::INimbraVoice& engine = *nimbra_voice::NimbraVoice::GetEngine();
  engine.SetSpeakerVolume(100);
  Run("VoiceAgent.OpenRealtimeSpeaker()");
  EXPECT_EQ(engine.GetSpeakerLevel(), 300);
}

TEST_F(VoiceTest, APollRaisesByTheRecordsOwnLengthsAndRefusesACountBeyondItsPairs) {
  auto& engine = static_cast<NimbraVoiceEngine&>(*nimbra_voice::NimbraVoice::GetEngine());
  std::vector<std::string> raised;
  // This event carries the members as sent, room bits included, while OnRoomMemberVoice gives the
  // bare id: 268435461 - 268435456 = 5. Two pairs are four numbers; the fifth one read here lies
  // beyond the count and must be 0.
  const auto members = engine.OnMemberVoice.Add([&](std::span<const int> pairs, int count) {
    raised.push_back(Format("members {0}: {1} {2} {3} {4} {5}", count, pairs[0], pairs[1], pairs[2],
                            pairs[3], pairs[4]));
  });
  const auto inRoom = engine.OnRoomMemberVoice.Add([&](const std::string& room, int id, int state) {
    raised.push_back(Format("'{0}' {1} {2}", room, id, state));
  });
  const auto roles =
      engine.OnRoleChangeComplete.Add([&](auto, const std::string& room, int id, int role) {
        raised.push_back(Format("role {0} {1} {2}", room, id, role));
      });
  const auto post = [](std::vector<std::uint8_t> record) {
    nimbra_voice_standin::PostVerbatim(std::string(record.begin(), record.end()));
  };
  // A count of 3 needs six numbers where four are given, and -1 is no count: both polls fail and
  // raise nothing. The role comes from the custom part, 0x7f = 127, and is 0 when that part is
  // empty, not what the record before it left behind.
  const struct {
    std::vector<std::uint8_t> record;
    int result;
  } polls[] = {
      {Record(5, 3, 0, "", {268435461, 1, 7, 0}), nimbra_voice::NIMBRA_VOICE_POLL_MSG_PARSE_ERR},
      {Record(5, -1, 0, "", {}), nimbra_voice::NIMBRA_VOICE_POLL_MSG_PARSE_ERR},
      {Record(5, 2, 0, "", {268435461, 1, 7, 0}), 0},
      {Record(11, 24, 3, "team1", {0x7f}), 0},
      {Record(11, 24, 3, "team1", {}), 0},
  };
  for (const auto& [record, result] : polls) {
    post(record);
    EXPECT_EQ(engine.Poll(), result);
  }
  EXPECT_THAT(raised, ElementsAre("'' 5 1", "'' 7 0", "members 2: 268435461 1 7 0 0",
                                  "role team1 3 127", "role team1 3 0"));
  // The handlers refer to the local raised, so they must be gone from the engine before this test
  // returns.
  engine.OnMemberVoice.Remove(members);
  engine.OnRoomMemberVoice.Remove(inRoom);
  engine.OnRoleChangeComplete.Remove(roles);
}

TEST(MemberVoiceJsonTest, KeysCountInNumberOrderAndKeepTheRoomBits) {
  std::vector<int> pairs = {5, 1, 7, 0, 9, 1};
  EXPECT_EQ(ParloRealtimeAgent::MemberVoiceJson(pairs, 3),
            R"({"1":{"mem_id":5,"mem_state":1},"2":{"mem_id":7,"mem_state":0},)"
            R"("3":{"mem_id":9,"mem_state":1}})");
  // No speakers give an empty string, not an empty object.
  EXPECT_EQ(ParloRealtimeAgent::MemberVoiceJson(pairs, 0), "");
  std::vector<int> ten;
  for (int i = 1; i <= 10; ++i) ten.insert(ten.end(), {268435456 | i, 1});
  const std::string json = ParloRealtimeAgent::MemberVoiceJson(ten, 10);
  // Sorted as text, the key 10 would come before 9. The id 268435466 is 268435456 + 10, so the
  // room bits are still in it.
  EXPECT_LT(json.find(R"("9":)"), json.find(R"("10":{"mem_id":268435466)"));
}

}  // namespace
