/*
 * Plays a whole Lua game through PlayerRun and then checks what its platform requests left behind.
 * The script draws a known frame, sends its requests from a task, waits until four answers are in
 * or the time is up, prints them and quits. The test compares four traces of that one run: the
 * printed output, the log, the screenshot in the share folder and the journals of calls under the
 * game's data folder.
 */
#include <gmock/gmock.h>

#include "support/PlayerRun.h"
#include "support/StandinJournal.h"

using namespace testing;

namespace {

using Json = nlohmann::ordered_json;

// A frame with a coloured square in each corner; then a share, a report with parameters, a
// notification, a by-name call of the wrong count and the recording service's answers. What the
// script hears is printed sorted, since the library's thread and the Java side answer apart.
constexpr const char* kRequests = R"lua(
local agent = OskitAgent.instance
local heard = {}
local function hear(...)
  local words = {}
  for i = 1, select("#", ...) do words[i] = tostring(select(i, ...)) end
  heard[#heard + 1] = table.concat(words, " ")
end

local function drawCorners()
  local Color = Velto.Color
  local camera = Velto.SceneObject("ShotCamera"):AddComponent(Velto.Camera)
  camera.backgroundColor = Color(0.2, 0.2, 0.2, 1)
  camera.depth = 100
  local canvas = Velto.SceneObject("ShotCanvas"):AddComponent(Velto.Canvas)
  local function box(color, x, y)
    local object = Velto.SceneObject("Box", canvas.transform)
    local rect = object:AddComponent(Velto.RectTransform)
    rect:AttachToEdge(Velto.RectEdge.Left, x, 40)
    rect:AttachToEdge(Velto.RectEdge.Bottom, y, 40)
    object:AddComponent(Velto.UI.Image).color = color
  end
  box(Color(1, 0, 0, 1), 0, 0); box(Color(0, 1, 0, 1), 280, 0)
  box(Color(0, 0, 1, 1), 0, 140); box(Color(1, 1, 1, 1), 280, 140)
end

function main()
  drawCorners()
  Velto.StartTask(function()
    agent.OskitAgentFunc = hear
    OskitAgent.AndroidCheckRecordSDKFeature(function(manual) hear("manual", manual) end)
    OskitAgent.SetVideoShareCallback(function(target) hear("shared video", target) end)
    OskitAgent.CheckRecordSDK()
    OskitAgent.StartRecorder()
    OskitAgent.StopRecorder()
    OskitAgent.ShowVideoListDialog()
    agent:SendToTalko(1, "Duel", "I won", "http://127.0.0.1/duel", "small.png")
    agent:SendToChatto("Duel", "I won", "tag", "unused.png", "ext-chat")
    agent:ReportEventWithDic("lv1win", {stage = "3", hero = "Lanfeng"})
    agent:AddLocalNotification("", "20261229 08 30", "Duel", "Come back", "", 0)
    agent:CallPlatformMethod("HBSetPushTag", "duel", "extra")
    pauseUntil(function() return #heard >= 4 end, 3000)
    table.sort(heard)
    for _, line in ipairs(heard) do print(line) end
    Velto.Application.Quit()
  end)
  return true
end
)lua";

TEST(ServiceRequestsPlayerTest, SharesReportsNotificationsAndRecordingAnswersReachTheirEnds) {
  // The script calls pauseUntil without defining it, so kRealTimePauses has to go in front.
  PlayerRun game({{"scripts/main.lua", std::string(kRealTimePauses) + kRequests}});
  const ProcessResult result = game.Play({"--frames=5000"});
  ASSERT_EQ(result.status, 0) << result.log;
  // The order is that of table.sort, by character: the capital S comes before m and s, and of the
  // two share answers the one with the empty extInfo is first because a quote sorts before the e
  // of ext-chat.
  EXPECT_EQ(result.output,
            "ShareCallback {\"flag\":0,\"desc\":\"\",\"extInfo\":\"\"}\n"
            "ShareCallback {\"flag\":0,\"desc\":\"\",\"extInfo\":\"ext-chat\"}\n"
            "manual true\n"
            "shared video 1\n")
      << result.log;
  EXPECT_THAT(
      result.log,
      HasSubstr("CallPlatformMethod HBSetPushTag parameters count mismatch,  need 1 pass 2"));

  // A quarter of the 320 by 180 screen, upright.
  const Screenshot shot = Screenshot::Read(game.GetDataFolder() + "/sdcard/small.png");
  EXPECT_EQ(std::pair(shot.width, shot.height), std::pair(80, 45));
  // Row 0 is the bottom one, since red was attached to the left and bottom edges. A box of 40 is
  // 10 pixels wide after the reduction, so each corner pixel lies well inside its colour.
  EXPECT_EQ(shot.At(0, 0), velto::Color32(255, 0, 0));
  EXPECT_EQ(shot.At(79, 0), velto::Color32(0, 255, 0));
  EXPECT_EQ(shot.At(0, 44), velto::Color32(0, 0, 255));
  EXPECT_EQ(shot.At(79, 44), velto::Color32(255, 255, 255));

  const std::string data = game.GetDataFolder();
  // The parameters travel as one JSON text and are compared as text, so hero must come before
  // stage although the script's table names stage first.
  EXPECT_THAT(ReadCalls("oskit", "ReportEvent", data),
              Contains(Json{"lv1win", R"({"hero":"Lanfeng","stage":"3"})", 1}));
  const std::vector<JournalLine> notifications = ReadCalls("oskit", "AddLocalNotification", data);
  ASSERT_THAT(notifications, SizeIs(1));
  // The call's first argument is itself JSON text. The script's "20261229 08 30" is split at its
  // spaces, and the parts stay strings, which keeps the zero of "08".
  const Json notification = Json::parse(notifications[0][0].get<std::string>());
  EXPECT_EQ((Json{notification["date"], notification["hour"], notification["min"]}),
            (Json{"20261229", "08", "30"}));
  // The call with two parameters is dropped whole, not sent with the first one alone.
  EXPECT_THAT(ReadCalls("oskit", "SetPushTag", data), IsEmpty());
  // The script calls both AndroidCheckRecordSDKFeature and CheckRecordSDK, yet checkSDKFeature may
  // appear just once.
  for (const char* call :
       {"checkSDKFeature", "startRecorder", "stopRecorder", "showVideoListDialog"})
    EXPECT_THAT(ReadCalls("vidora", call, data), SizeIs(1)) << call;
}

}  // namespace
