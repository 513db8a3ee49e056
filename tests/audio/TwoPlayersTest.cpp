/*
 * Packs a small Lua game, serves it from a server process and runs player processes against it, to
 * check that a voice message or live speech from one player is heard by another. A player reads
 * its part from a file in its data folder, logs in, waits for a second file named go, plays the
 * part and quits. The tests compare the tab-separated lines it prints. Loudness is printed to one
 * decimal and the tone to the nearest 20 Hz, so that small differences in the measured mix don't
 * change the text.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "support/PlayerRun.h"
#include "support/Process.h"
#include "support/StandinJournal.h"
#include "support/TestMedia.h"
#include "velto/core/Files.h"
#include "velto/core/Text.h"

using namespace velto;
using testing::ElementsAre;
using testing::MatchesRegex;

namespace {

// One game, whose part each player reads from its data folder: "record", "play URL", "listen" or
// "speak". Every line that the test checks is printed.
constexpr std::string_view kGame = R"lua(
local Listener = Velto.AudioListener
local part = io.open(Velto.Application.persistentDataPath .. "/part"):read("*l")
local samplesPerFrame = 1600

local function frames(count) for _ = 1, count do coroutine.yield() end end
-- The test writes "go" once the voice service has given this player its message key.
local function untilTold()
  while not io.open(Velto.Application.persistentDataPath .. "/go") do coroutine.yield() end
end
local function peak()
  local highest = 0
  for _, sample in ipairs(Listener.GetOutputData(samplesPerFrame, 0)) do
    highest = math.max(highest, math.abs(sample))
  end
  return highest
end
-- Zero crossings between the first and the last sound of the last tenth of a second.
local function hertz()
  local samples, crossings, first, last = Listener.GetOutputData(4800, 0), 0, nil, nil
  for i, sample in ipairs(samples) do
    if math.abs(sample) >= 0.02 then
      if last and (sample < 0) ~= (samples[last] < 0) then crossings = crossings + 1 end
      first, last = first or i, i
    end
  end
  if not first or last - first < 2400 then return nil end
  return crossings / 2 / ((last - first) / 48000)
end
-- The loudest frame so far, and the tone of the mix where it was loud for long enough.
local heard = {loudest = 0, tone = 0}
local function listen()
  heard.loudest = math.max(heard.loudest, peak())
  heard.tone = hertz() or heard.tone
end
local function report(what)
  print(what, ("%.1f"):format(heard.loudest), math.floor(heard.tone / 20 + 0.5) * 20)
end

local parts = {}

function parts.record()
  VoiceAgent.Record()
  frames(111)
  local message
  VoiceAgent.RecordOver(function(voice) message = voice end)
  while not message do coroutine.yield() end
  print("message", message.url, message.time, message.content)
end

function parts.play(url)
  local result
  VoiceAgent.PlayUrl(url, function(played) result = played end)
  while result == nil do
    coroutine.yield()
    listen()
  end
  report("played\t" .. tostring(result))
  frames(5)
  print("then", peak())
end

local function room(talk)
  local last = ""
  VoiceAgent.JoinRoom("team1", function(event, argument)
    last = event .. " " .. argument
    print(event, argument)
  end)
  while last == "" do coroutine.yield() end
  talk(function() return last end)
  VoiceAgent.LeaveRoom("team1")
  while not last:find("^QuitRoomComplete") do coroutine.yield() end
end

function parts.listen()
  room(function(last)
    VoiceAgent.OpenRealtimeSpeaker()
    repeat
      coroutine.yield()
      listen()
    until last():find('"mem_state":0') and heard.loudest > 0 and peak() == 0
    report("heard")
  end)
end

function parts.speak()
  room(function()
    VoiceAgent.OpenRealtimeMic()
    frames(90)
    VoiceAgent.CloseRealtimeMic()
  end)
end

function main()
  Velto.StartTask(function()
    local name, argument = part:match("^(%S+)%s*(.*)$")
    VoiceAgent.Login("player", "pid", "open-" .. name)
    untilTold()
    parts[name](argument)
    Velto.Application.Quit()
  end)
  return true
end
)lua";

// darozoro-serve with one packed game, and players of it that it serves.
class TwoPlayersTest : public testing::Test {
 protected:
  void SetUp() override {
    PlayerRun game({{"scripts/main.lua", std::string(kGame)}});
    const ProcessResult packed =
        Process("darozoro-pack", {"--out", out_.PathOf("release"), game.GetGameFolder()}).Wait();
    ASSERT_EQ(packed.status, 0) << packed.log;
    // Port 0 lets the system choose a free port. The server's first line of output holds the
    // options that a player needs, which Start passes on, so SetUp waits until that line is
    // complete.
    server_.emplace("darozoro-serve",
                    std::vector<std::string>{out_.PathOf("release/server"), "--port=0", "--ca",
                                             out_.PathOf("ca")});
    ASSERT_TRUE(server_->WaitForOutput("\n"));
    WriteFileAtomically(out_.PathOf("speech.wav"),
                        MakeSoundFile("wav", {.hertz = 440, .seconds = 3.7f}));
    WriteFileAtomically(out_.PathOf("tone.wav"),
                        MakeSoundFile("wav", {.hertz = 440, .seconds = 1}));
  }

  void TearDown() override {
    // TearDown also runs when an assertion ended SetUp early, and then there may be no server.
    if (!server_) return;
    server_->Signal(SIGINT);
    EXPECT_EQ(server_->Wait().status, 0);
  }

  std::unique_ptr<Process> Start(const std::string& name, const std::string& part,
                                 const std::string& microphone = "") {
    const std::string data = out_.PathOf(name);
    MakeFolders(data);
    // Written before the process starts, because the script opens this file as it loads and does
    // not wait for it as it does for go.
    WriteFileAtomically(JoinPath(data, "part"), part);
    std::vector<std::string> options = Split(Trim(server_->GetOutput()), ' ');
    options.insert(options.end(), {out_.PathOf("release/package.zip"), "--headless", "--size=64x36",
                                   "--fixed-step", "--frames=200000", "--data", data});
    if (!microphone.empty()) options.push_back("--microphone=" + out_.PathOf(microphone));
    auto player = std::make_unique<Process>("darozoro", options);
    WaitForKey(data);
    // Written even when WaitForKey gave up: that failure is recorded but does not end the test,
    // and without the file the player would stay in its waiting loop.
    WriteFileAtomically(JoinPath(data, "go"), "");
    return player;
  }

  // Until the voice service has answered the player's request for a message key.
  static void WaitForKey(const std::string& data) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    // The journal in the player's own data folder is polled, so two players that run at once need
    // different names.
    while (ReadCalls("nimbra", "ApplyMessageKey", data).empty()) {
      if (std::chrono::steady_clock::now() > deadline) return ADD_FAILURE() << "no message key";
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  TemporaryFolder out_;
  // Declared after out_, so it is destroyed first and the folder outlives the process that serves
  // from it.
  std::optional<Process> server_;
};

TEST_F(TwoPlayersTest, AMessageRecordedByOneIsHeardByTheOther) {
  const ProcessResult recorded = Start("a", "record", "speech.wav")->Wait();
  ASSERT_EQ(recorded.status, 0) << recorded.log;
  // The script prints the word message, the id, the length and the text, and print puts tabs
  // between them: four fields.
  const std::vector<std::string> message = Split(Trim(recorded.output), '\t');
  ASSERT_EQ(message.size(), 4u) << recorded.output;
  EXPECT_THAT(message[1], MatchesRegex("[0-9a-f]{32}"));
  // 111 frames at 30 a second are 3.7 s; the length comes back in whole seconds, given as
  // milliseconds.
  EXPECT_EQ(message[2], "3000");
  EXPECT_EQ(message[3],
            "\u4f60\u597d\uff0c\u6211\u4eec\u4e00\u8d77\u53bb\u6253\u8d25\u4ed6\u4eec\u5427");
  // The library's Java side started with the application and its running activity.
  EXPECT_THAT(
      ReadCalls("nimbra", "init", out_.PathOf("a")),
      ElementsAre(JournalLine::parse(R"(["android.app.Application","velto.PlayerActivity"])")));

  const ProcessResult played = Start("b", "play " + message[1])->Wait();
  ASSERT_EQ(played.status, 0) << played.log;
  // The script counts zero crossings: 440 Hz has 88 of them in a tenth of a second, and 88 / 2 /
  // 0.1 = 440. The last line is the peak five frames after the callback.
  EXPECT_EQ(played.output, "played\ttrue\t0.5\t440\nthen\t0\n") << played.log;
}

TEST_F(TwoPlayersTest, TheOneWhoSpeaksInATeamRoomIsHeardAndShown) {
  const std::unique_ptr<Process> listener = Start("b", "listen");
  // The listener has to be in the room before the other player starts. That makes it member 1 and
  // the speaker member 2, and it can hear the tone from its beginning.
  ASSERT_TRUE(listener->WaitForOutput("JoinRoomComplete\t1\n"));
  // The microphone stays open for 90 frames, or 3 s, and its file holds 1 s of tone.
  const ProcessResult spoke = Start("a", "speak", "tone.wav")->Wait();
  EXPECT_EQ(spoke.output, "JoinRoomComplete\t2\nQuitRoomComplete\t2\n") << spoke.log;
  const ProcessResult heard = listener->Wait();
  // The listener leaves once its latest event says state 0, something was heard and the mix is
  // silent. In the event, the key 1 is a place in the list and mem_id 2 is the speaker.
  EXPECT_EQ(heard.output,
            "JoinRoomComplete\t1\n"
            "OnMemberVoice\t{\"1\":{\"mem_id\":2,\"mem_state\":1}}\n"
            "OnMemberVoice\t{\"1\":{\"mem_id\":2,\"mem_state\":0}}\n"
            "heard\t0.5\t440\n"
            "QuitRoomComplete\t1\n")
      << heard.log;
}

}  // namespace
