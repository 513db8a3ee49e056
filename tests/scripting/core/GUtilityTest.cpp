#include <cstdlib>

#include "resources/updater/Updater.h"
#include "scripting/core/GUtility.h"
#include "scripting/core/GameConfig.h"
#include "support/LuaTest.h"
#include "velto/core/Files.h"
#include "velto/core/Zip.h"
#include "velto/device/Screen.h"
#include "velto/graphics/Texture2D.h"
#include "velto/ui/Canvas.h"
#include "velto/ui/GraphicRaycaster.h"
#include "velto/ui/Image.h"

using namespace velto;

namespace {

class GUtilityTest : public LuaTest {
 protected:
  void SetUp() override {
    LuaTest::SetUp();
    SetGlobal("folder", GetDataFolder());
  }

  // A red square in the middle of the screen.
  static SceneObject& ShowSquare() {
    SceneObject& canvas = SceneObject::Create("Canvas", &SceneObject::Create("UI").GetTransform());
    canvas.AddComponent<ui::GraphicRaycaster>();
    SceneObject& square = SceneObject::Create("Item", &canvas.GetTransform());
    square.AddComponent<ui::Image>().SetColor(Color(1, 0, 0));
    return square;
  }

  void TearDown() override {
    GUtility::serverTimeOffset = 0;
    Updater::_newVersion.reset();
    unsetenv("TZ");
    LuaTest::TearDown();
  }
};

TEST_F(GUtilityTest, HashesAndTextsCountUtf16Units) {
  Run(R"(
    for _, case in ipairs {
      {18652613, 'HashString', ''}, {440920331, 'HashString', 'abc'},
      {1206909965, 'HashString', '中😀'},
      {'900150983cd24fb0d6963f7d28e17f72', 'Md5Sum', 'abc'},
      {0xcbf43926, 'CrcHash', '123456789'}, {GUtility.CrcHash('a?'), 'CrcHash', 'a中'},
      {'Pz8_Pj4-w6k6f269e42d1c00b5c', 'EncodeXY', '???>>>é', 'key'},
      {7, 'GetStringLength', 'a中😀'}, {0, 'GetStringLength'}, {3, 'GetStringLength', 'a\255'},
      {'abc', 'GetStringCut', 'abcdef', 3}, {'中', 'GetStringCut', '中文字', 3},
      {'ab', 'GetStringCut', 'abc', 0}, {'a', 'GetStringCut', 'a😀', 4},
      {'a😀', 'GetStringCut', 'a😀', 5}, {nil, 'GetStringCut', nil, 5},
      {'a\\u00e9\\ud83d\\ude00', 'EncodeNonAsciiCharacters', 'aé😀'},
      {'中50%%', 'FilterEmojiString', '中50%😀'},
      {true, 'StringHasEmoji', 'a😀'}, {false, 'StringHasEmoji', '中\240\159'},
    } do
      expectEqual(GUtility[case[2]](unpack(case, 3, table.maxn(case))), case[1])
    end)");
}

TEST_F(GUtilityTest, EachInstantHasItsOwnZoneOffset) {
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  Run(R"(
    local before = GUtility.TimeStampToDateTime(1711837800)
    local after = GUtility.TimeStampToDateTime(1711837800 + 10799)
    expectEqual(tostring(before), '2024-03-30 23:30:00')
    expectEqual(tostring(after), '2024-03-31 03:29:59')
    expectEqual({after.DayOfWeek, after.DayOfYear}, {0, 91})
    expectEqual(GUtility.DateTimeToTimeStamp(before), 1711837800)
    expectEqual(GUtility.GetNaturalDaysCount(before, after), 1)
    expectEqual(GUtility.GetHoursCount(after, before), -2)
    assert(before < after)
    expectError('outside the calendar', GUtility.TimeStampToDateTime, 2^50)

    GUtility.SyncTimeFromServer(1000000000)
    expectNear(GUtility.ServerTime, 1000000030, 30)
    expectEqual(GUtility.ServerDateTime.Year, 2001)
    assert(GUtility.NoCacheUrl('a'):match('^a%?r=10000000%d%d$')))");
}

TEST_F(GUtilityTest, AZippedTextComesBackWithItsChecksum) {
  Run(R"(
    local text = ('123456789'):rep(1000)
    local length, archive = GUtility.CompressZip('a/b.txt', text)
    assert(length > 0 and length < #text)
    GUtility.UnZipFile(archive, folder .. '/x')
    expectEqual(GUtility.ComputeFileChecksum(folder .. '/x/a/b.txt'), GUtility.CrcHash(text))
    expectEqual({GUtility.CompressZip('a', nil)}, {0})
    local longest = GUtility.CompressZip(('n'):rep(65535), 'x')
    assert(longest > 65535)
    local ok, failure = pcall(GUtility.CompressZip, ('n'):rep(65536), 'x')
    assert(not ok and failure:find('65536 bytes long'), failure)
    assert(not pcall(GUtility.UnZipFile, 'no archive', folder))
    assert(not pcall(GUtility.ComputeFileChecksum, folder .. '/missing')))");
}

TEST_F(GUtilityTest, NoEntryIsWrittenOutsideTheFolder) {
  ZipWriter writer;
  for (const char* name : {"../c.txt", "..\\d.txt", "/e.txt", "C:f.txt", "a/../../g.txt", "ok"}) {
    writer.Add(name, ToBytes("text"));
  }
  GUtility::UnZipFile(writer.ToBytes(), GetDataFolder() + "/x");
  EXPECT_THAT(ListFilesRecursively(GetDataFolder()), testing::ElementsAre("x/ok"));
}

TEST_F(GUtilityTest, ARayHitsGraphicsButNotTemplates) {
  SceneObject& square = ShowSquare();
  Frames();
  SetGlobal("middle", Screen::GetSize() / 2.0f);
  Run("assert(GUtility.RayCastUI(middle.x, middle.y) and not GUtility.RayCastUI(1, 1))");
  square.SetName("ItemTemplate");
  Run("assert(not GUtility.RayCastUI(middle.x, middle.y))");
}

TEST_F(GUtilityTest, AScreenShotArrivesAtTheEndOfTheFrame) {
  EXPECT_THAT(ErrorOf("GUtility.GetVersionInfo()"), testing::HasSubstr("not answered"));
  Updater::_newVersion.emplace().versionJson = "{reply}";
  ShowSquare();
  Run("expectEqual(GUtility.ScreenShoot(function(t) shot = t end), '{reply}') assert(not shot)");
  Frames();
  const Ref<Texture2D> shot = Eval<Ref<Texture2D>>("shot");
  EXPECT_EQ(shot->GetWidth(), Screen::GetWidth());
  EXPECT_EQ(shot->GetPixel(Screen::GetWidth() / 2, Screen::GetHeight() / 2), Color(1, 0, 0));
  EXPECT_NE(shot->GetPixel(1, 1), Color(1, 0, 0));
}

TEST_F(GUtilityTest, TheVersionRequestEscapesWhatComesFromOutside) {
  GameConfig::VersionInfo small;
  small.SetVersionCode(10005);
  EXPECT_EQ(small.GetVersion(), "0.1.0.5");
  EXPECT_EQ(small.GetVersionCode(), 10005);

  GameConfig::versionRequestForce = "1&x";
  EXPECT_THAT(GameConfig::MakeVersionRequestUrl("a b", "android"),
              testing::MatchesRegex(R"(https://localhost:8080/api/ver/get\?ver=1\.31\.12\.27)"
                                    "&udid=a%20b&os=android&time=[0-9]+&force=1%26x"));
  GameConfig::versionRequestForce.clear();
}

}  // namespace
