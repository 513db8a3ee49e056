/*
 * Calls BasicTool from Lua and checks the results, the C++ state it changes or the journal of
 * calls to the crash reporter. The version request setting and the volume levels are static, so
 * the tests put them back.
 */
#include "audio/XAudioComponent.h"
#include "scripting/core/GameConfig.h"
#include "scripting/startup/GameParams.h"
#include "support/LuaTest.h"
#include "support/StandinJournal.h"
#include "velto/assets/StoredForm.h"
#include "velto/audio/AudioListener.h"
#include "velto/scene/SceneObject.h"

using namespace testing;
using namespace velto;

namespace {

using BasicToolTest = LuaTest;

TEST_F(BasicToolTest, LargeNumbersAreShownInChineseUnits) {
  // Units start at 1000000: 万 is 10^4 and 亿 is 10^8. Amounts in 万 are cut, 12345678 to 1234. In 亿
  // MoneyFormat rounds to two decimals, 1234.56789 to 1,234.57, while NumberFormat cuts to 1234.
  // 1e30 is held at 2^63 - 1, which gives 92233720368.
  Run(R"(
    for number, texts in pairs{
      [0] = {'0', '0'},
      [-1234567] = {'-1,234,567', '-1234567'},
      [999999.5] = {'999,999.5', '999999.5'},
      [1000000] = {'100万', '100万'},
      [12345678] = {'1,234万', '1234万'},
      [150000000] = {'1.5亿', '1亿'},
      [123456789012] = {'1,234.57亿', '1234亿'},
    } do
      expectEqual({BasicTool.MoneyFormat(number), BasicTool.NumberFormat(number)}, texts)
    end
    expectEqual(BasicTool.NumberFormat(1e30), '92233720368亿')
  )");
}

TEST_F(BasicToolTest, TheStopwatchCountsOnlyWhileItRuns) {
  // Waiting for three changes of the millisecond lets at least two full ones pass. The second
  // TimeStart must not begin the count anew, or first could be 0.
  Run(R"(
    local function letTimePass()
      for _ = 1, 3 do
        local millisecond = BasicTool.GetSystemTime()
        repeat until BasicTool.GetSystemTime() ~= millisecond
      end
    end
    BasicTool.TimeStart() letTimePass() BasicTool.TimeStart() BasicTool.TimStop()
    local first = BasicTool.TimeElapsed()
    letTimePass()
    assert(first >= 1 and BasicTool.TimeElapsed() == first)
    BasicTool.TimeStart() letTimePass()
    assert(BasicTool.TimeElapsed() > first)
    BasicTool.TimeReset() letTimePass()
    expectEqual(BasicTool.TimeElapsed(), 0)
  )");
}

TEST_F(BasicToolTest, SettingsReachTheVersionRequestAndTheCrashReporter) {
  Run(R"(BasicTool.SetVersionRequestForce('beta') BasicTool.SetVersionRequestForce('')
         BasicTool.SetCrashFilter('{0}.*') BasicTool.CloseCrashReporter())");
  // The empty text did not replace beta. exchange also clears the static value for later tests.
  EXPECT_EQ(std::exchange(GameConfig::versionRequestForce, ""), "beta");
  EXPECT_EQ(JournalLine(ReadJournal("crashreport")),
            JournalLine::parse(R"([{"call":"setCrashRegularFilter","args":["{0}.*"]},
                                   {"call":"closeCrashReport","args":[]}])"));
}

TEST_F(BasicToolTest, DisabledGameParamsMuteTheListenerAndStillSetTheLevels) {
  GameParams& params = SceneObject::Create("Params").AddComponent<GameParams>();
  ReadStoredForm(R"({"enable": false, "voiceSpecialVolume": 0.25})", params.audioParam);
  Frames();
  EXPECT_EQ(XAudioComponent::GetVolumeLevelValue(XAudioComponent::VolumeLevel::VoiceSpecial),
            0.25f);
  Run("assert(not BasicTool.GetAudio()) BasicTool.OpenAudio(true) assert(BasicTool.GetAudio())");
  EXPECT_EQ(AudioListener::GetVolume(), 0.8f);
  // Applying default parameters undoes the levels set by this test.
  GameParams::AudioVolumeParam().Apply();
}

}  // namespace
