// Drawing, animation, particles, the UI, input and sound together, in the real player.
#include <gmock/gmock.h>

#include <algorithm>

#include "support/PlayerRun.h"
#include "support/TestMedia.h"
#include "support/VirtualDisplay.h"
#include "velto/assets/AssetSource.h"
#include "velto/core/Files.h"

namespace {

using namespace velto;
using testing::HasSubstr;
using testing::Not;

// The colours are chosen apart so that the test can count pixels: a dark blue background, green
// particles, a blue button and white text. The fixed randomSeed makes the particles repeat, which
// the comparison of two runs needs.
constexpr const char* kScene = R"({ "children": [
  { "position": [0.2, 1.1, -3], "components": [
    { "class": "Camera", "fieldOfView": 45, "backgroundColor": "#202040", "cullingMask": ["Default"] }] },
  { "rotation": [40, 30, 0], "components": [{ "class": "Light", "type": "Directional" }] },
  { "extends": "ember", "components": [{ "class": "Animation", "clip": "moves#Punch" }] },
  { "position": [1.5, 0.4, 0.5], "rotation": [-90, 0, 0], "components": [
    { "class": "ParticleSystem", "emissionRate": 400, "startSize": 0.2, "startColor": "#20ff20", "randomSeed": 1 }] },
  { "name": "Canvas", "components": [{ "class": "RectTransform" }, { "class": "Canvas" }, { "class": "GraphicRaycaster" }],
    "children": [{
      "name": "Start",
      "components": [
        { "class": "RectTransform", "sizeDelta": [360, 130], "anchoredPosition": [0, -110] },
        { "class": "Image", "sprite": "disc", "type": "Sliced", "color": "#0000ff" },
        { "class": "Button" }, { "class": "AudioSource", "clip": "click", "playOnCreation": false }],
      "children": [{ "components": [
        { "class": "RectTransform", "sizeDelta": [360, 130] },
        { "class": "Text", "text": "开始 <b>Start</b>", "fontSize": 48, "alignment": "MiddleCenter", "color": "white" }] }]
    }] }
] })";

// Peak gives the loudest sample of the latest output to one decimal. It is printed on the press,
// before the click plays, and again two frames later, when the sound has reached the output.
constexpr const char* kScript = R"(
  local function Peak()
    local peak = 0
    for _, sample in ipairs(Velto.AudioListener.GetOutputData(1000, 0)) do peak = math.max(peak, sample) end
    return ("%.1f"):format(peak)
  end
  function main()
    Velto.Object.Destroy(Velto.SceneObject.Find("UI/Canvas/BootScreen"))
    local button = Velto.Object.Instantiate(Velto.Resources.Load("showcase")).transform:Find("Canvas/Start")
    button:GetComponent(Velto.UI.Button).onClick:AddListener(function()
      print("pressed at " .. Peak())
      button:GetComponent(Velto.AudioSource):Play()
      Velto.StartTask(function() coroutine.yield() coroutine.yield() print("sounds at " .. Peak()) end)
    end)
    return true
  end)";

class ShowcaseTest : public testing::Test {
 protected:
  // Reads art of the example game from the repository; value() throws if the file is missing, so
  // the test fails there.
  static std::string Art(const std::string& name) {
    return ReadTextFile(RepositoryPath("examples/duel/assets/" + name)).value();
  }

  ProcessResult Play() {
    // The tap comes at frame 2, so eight frames leave room for the press, the sound and its second
    // measurement.
    const ProcessResult result = game_.Play(
        {"--size=640x360", "--frames=8", "--input=" + JoinPath(game_.GetGameFolder(), "input")});
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.log, Not(HasSubstr("[error]")));
    return result;
  }

  // The tap at 320, 70 hits the middle of the button: the screen's centre is 320, 180 and the
  // button sits 110 below it, with y counted upwards.
  PlayerRun game_{{"scripts/main.lua", kScript},
                  {"input", "2 tap 320 70\n"},
                  {"assets/showcase.template", kScene},
                  {"assets/click.wav", MakeSoundFile("wav")},
                  {"assets/ember.glb", Art("fighters/models/ember.glb")},
                  {"assets/moves.glb", Art("fighters/models/moves.glb")},
                  {"assets/disc.png", Art("shapes/disc.png")},
                  {"assets/disc.png.settings", R"({ "border": [63, 63, 63, 63] })"}};
};

TEST_F(ShowcaseTest, DrawsAndSoundsTheSameWithAndWithoutAWindow) {
  // 0.0 shows that nothing sounded before the press, and 0.5 that the click did afterwards.
  EXPECT_EQ(Play().output, "pressed at 0.0\nsounds at 0.5\n");
  const Screenshot headless = game_.GetScreenshot();
  const auto count = [&](auto isWanted) {
    return std::ranges::count_if(headless.pixels, isWanted);
  };
  // One channel must be more than twice each of the others. The background, 32 32 64, passes
  // neither this nor the next test, and nor do pure blue or white.
  EXPECT_GT(count([](Color32 c) { return c.r > 2 * c.g && c.r > 2 * c.b; }), 2000) << "the costume";
  EXPECT_GT(count([](Color32 c) { return c.g > 2 * c.r && c.g > 2 * c.b; }), 2000) << "particles";
  EXPECT_GT(count([](Color32 c) { return c == Color32(255, 255, 255); }), 1500) << "the text";
  // The button spans 140 to 500 across and 5 to 135 up. With 63-pixel borders its corners end at x
  // 203, so this point lies under the straight top edge. A disc stretched to an ellipse would miss
  // it: (110/180)² + (58/65)² is about 1.17, over 1.
  EXPECT_GT(headless.At(210, 128).b, 200) << "a stretched disc would not reach this corner";
  EXPECT_GT(headless.At(420, 208).r, 100) << "the outstretched arm";

  // Has to live until the windowed run is over, as that run opens its window on it.
  const VirtualDisplay display;
  game_.hasWindow = true;
  const ProcessResult windowed = Play();
  EXPECT_THAT(windowed.output, HasSubstr("pressed"));
  EXPECT_THAT(windowed.log, Not(HasSubstr("display")));
  // Compares all pixels with the copy kept from the first run. EXPECT_TRUE reports a mismatch
  // without printing both images.
  EXPECT_TRUE(game_.GetScreenshot().pixels == headless.pixels);
}

}  // namespace
