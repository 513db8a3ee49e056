/*
 * Plays small games in which text styles and localisation are applied to a window, then checks a
 * screenshot, the printed output or the log. GameOf puts together the style sheet, the window
 * template and a main script, and each test supplies the pieces that differ. Scripts answer the
 * localisation callbacks, so they have to be defined before the window is shown, whereas the
 * checks in script run some frames later.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "support/PlayerRun.h"

using namespace testing;
using namespace velto;

namespace {

// The order matters, as one test picks styles by position. The outline of 4 and the shadow offset
// of 16 in "fire" are the distances measured in the screenshot.
constexpr const char* kSheet = R"({"class": "TextStyleSheet", "styleSheet": [
  {"name": "tab_off", "fontSize": 11},
  {"name": "tab_on", "fontSize": 22, "outline": true},
  {"name": "fire", "fontSize": 300,
   "gradient": true, "gradientTopColor": "#ffff00", "gradientBottomColor": "#ff0000",
   "outline": true, "outlineColor": "#0000ff", "outlineDistance": [4, 4],
   "shadow": true, "shadowColor": "#00ff00", "shadowDistance": [16, -16]}]})";

// The game shows the template "window", and runs `script` once that has had its first frame.
// `functions` runs before it is shown.
FileSet GameOf(const std::string& window, const std::string& functions, const std::string& script) {
  // The `functions` text runs while main.lua loads, ahead of main. The `script` text is pasted
  // into a task behind five yields and can therefore see the locals of `functions` as well as the
  // globals UI, part and window.
  return {{"assets/data/text_style.asset", kSheet},
          {"assets/window.template", window},
          {"scripts/main.lua", functions + R"(
    UI = Velto.UI
    function part(name, class) return window.transform:Find(name):GetComponent(class) end
    function main()
      Velto.SceneObject.Find("BootScreen"):SetActive(false)
      window = Velto.Object.Instantiate(Velto.Resources.Load("window", Velto.SceneObject))
      window.transform:SetParent(Velto.SceneObject.Find("UI/Canvas").transform, false)
      Velto.StartTask(function()
        for _ = 1, 5 do coroutine.yield() end
        )" + script + R"(
      end)
      return true
    end)"}};
}

// The rows and columns of the pixels that pass a test.
struct Extent {
  // Rows count upwards, so bottom is the smallest y and top the largest.
  template <class F>
  Extent(const Screenshot& screen, F passes) {
    for (int y = 0; y < screen.height; ++y) {
      for (int x = 0; x < screen.width; ++x) {
        if (!passes(screen.At(x, y))) continue;
        left = std::min(left, x), right = std::max(right, x);
        bottom = std::min(bottom, y), top = std::max(top, y);
      }
    }
  }

  // The start values lie outside the screen, so the first pixel that passes sets all four sides.
  // If none passes, left stays above right and bottom above top.
  int left = INT32_MAX, right = -1, bottom = INT32_MAX, top = -1;
};

TEST(StyledTextTest, LocalisedWordsShowWithTheirStylesGradientOutlineAndShadow) {
  PlayerRun game(GameOf(R"({"components": [
      {"class": "RectTransform", "sizeDelta": [1200, 600]},
      {"class": "Text", "text": ".", "alignment": "MiddleCenter"},
      {"class": "TextStyle", "style": "fire"}, {"class": "UILocalize", "key": "fight"}]})",
                        "function ui_text_localize(key) return key == 'fight' and '格斗场' end",
                        ""));
  // Log entries for errors and exceptions begin with "[e", so one search rules out both.
  EXPECT_THAT(game.Play({"--frames=4", "--size=1280x720"}).log, Not(HasSubstr("[e")));

  const Screenshot screen = game.GetScreenshot();
  // Between yellow (255, 255, 0) and red (255, 0, 0) just the green part changes, so red 255 with
  // blue 0 finds the glyphs at any height and leaves out the blue outline and the green shadow.
  const auto isInk = [](Color32 c) { return c.r == 255 && c.b == 0; };
  const Extent ink(screen, isInk);
  const Extent yellow(screen, [&](Color32 c) { return isInk(c) && c.g > 200; });
  const Extent red(screen, [&](Color32 c) { return isInk(c) && c.g < 55; });
  const Extent outline(screen, [](Color32 c) { return c == Color32(0, 0, 255); });
  const Extent shadow(screen, [](Color32 c) { return c == Color32(0, 255, 0); });
  // Three square characters of size 300 are 900 wide; the blank margins at both ends take off
  // about 30.
  EXPECT_NEAR(ink.right - ink.left, 870, 30);
  EXPECT_EQ(yellow.top, ink.top);
  EXPECT_EQ(red.bottom, ink.bottom);
  // The lowest yellow pixel must lie more than 100 above the highest red one, which shows one
  // gradient running down the glyphs.
  EXPECT_GT(yellow.bottom, red.top + 100);
  EXPECT_NEAR(outline.left, ink.left - 4, 1);
  EXPECT_NEAR(outline.top, ink.top + 4, 1);
  // The shadow is measured from the outline, not from the ink, because it is cast by the outlined
  // glyphs: 16 to the right and 16 down.
  EXPECT_NEAR(shadow.right, outline.right + 16, 1);
  EXPECT_NEAR(shadow.bottom, outline.bottom - 16, 1);
}

// Heir names no style and takes "fire" from the window above it; Tab has its own. The effects
// print in the order gradient, outline, shadow.
TEST(StyledTextTest, StylesAreInheritedSwitchedAndChosenByPosition) {
  PlayerRun game(GameOf(R"({"components": [{"class": "TextStyle", "style": "fire"}], "children": [
      {"name": "Heir", "components": [{"class": "Text"}, {"class": "TextStyle"}]},
      {"name": "Tab", "components": [{"class": "Text"}, {"class": "TextStyle", "style": "tab_on"}]}]})",
                        "", R"(
    local function show(name)
      local line = part(name, UI.Text).fontSize
      for _, effect in ipairs(window.transform:Find(name):GetComponents(UI.MeshEffect)) do
        line = line .. (effect.enabled and " on" or " off")
      end
      print(line)
    end
    local heir, tab = part("Heir", TextStyle), part("Tab", TextStyle)
    show "Heir"
    heir:ChangeStyle(2) show "Heir"
    heir:ChangeStyle(4) show "Heir"
    heir.applySize = false
    heir:ChangeStyle(3) show "Heir"
    tab:ApplyBySwitch(false) show "Tab"
    print(tab.style, (pcall(tab.ChangeStyle, tab, 0))))"));
  // Positions count from 1. Style 2 gives size 22 with the outline alone, 4 is past the end and
  // changes nothing, and 3 brings back the three effects but keeps 22 because applySize is off.
  // Tab never needed more than an outline, so it prints one effect. Position 0 raises an error,
  // hence the false.
  EXPECT_EQ(game.Play({"--frames=8"}).output,
            "300 on on on\n22 off on off\n22 off on off\n22 on on on\n11 off\ntab_off\tfalse\n");
}

TEST(StyledTextTest, ARepeatedStyleOrKeyIsLoggedAndHidesNothing) {
  PlayerRun game(GameOf(R"({"children": [
      {"name": "A", "components": [{"class": "Text"}, {"class": "TextStyle", "style": "a"}]},
      {"name": "B", "components": [{"class": "Text"}, {"class": "TextStyle", "style": "b"}]}]})",
                        "print(Velto.SceneObject.Find('BootScreen/BottomInfo/Content')"
                        ":GetComponent(Velto.UI.Text).text)",
                        "print(part('A', UI.Text).fontSize, part('B', UI.Text).fontSize)"));
  // Writing to the same path replaces the sheet that GameOf put there, so it must come before
  // Play.
  game.Write({{"assets/data/text_style.asset", R"({"class": "TextStyleSheet", "styleSheet": [
      {"name": "a", "fontSize": 31}, {"name": "a", "fontSize": 32}, {"name": "b", "fontSize": 33}]})"},
              {"assets/Localization.asset", R"({"class": "TextLocalization", "entries": [
      {"key": "load"}, {"key": "load"},
      {"key": "boot", "text": ["first"]}, {"key": "boot", "text": ["second"]}]})"}});
  const ProcessResult result = game.Play({"--frames=8"});
  // The first of two equal entries wins: 31 rather than 32, and "first" rather than "second".
  // Style b after the repeated one is still read. "first" comes out ahead of the sizes because it
  // is printed while the script loads.
  EXPECT_EQ(result.output, "first\n31\t33\n");
  EXPECT_THAT(result.log, AllOf(HasSubstr("repeated name: a"), HasSubstr("repeated key: load")));
}

TEST(StyledTextTest, EachAnswerOfTheScriptsHasItsEffectOnTextsAndPictures) {
  // `more` is pasted behind the key, inside the UILocalize object, so it has to start with a
  // comma. The key doubles as the object's name, which lets the script find a widget by its key.
  const auto widget = [](std::string kind, std::string key, std::string more = "") {
    return R"({"name": ")" + key + R"(", "components": [{"class": ")" + kind + R"("},
      {"class": "TextStyle", "style": "tab_on"},
      {"class": "UILocalize", "key": ")" +
           key + '"' + more + "}]}";
  };
  const std::string size = R"(, "fontOverride": [{"size": 24}, {"size": 48}])";
  PlayerRun game(GameOf(R"({"children": [)" + widget("Text", "sized", size) + "," +
                            widget("Text", "table", size) + "," + widget("Image", "glow") + "," +
                            widget("Image", "bare") + "," + widget("Image", "nothing") + "," +
                            widget("Image", "gone") + "]}",
                        R"(
    function ui_text_localize(key) return key == "table" and {} or "words" end
    function ui_image_localize(key)
      if key == "gone" then Velto.Object.Destroy(window.transform:Find(key).sceneObject) return "glow" end
      if key ~= "nothing" then return key end
    end)",
                        R"(
    for _, name in ipairs{"sized", "table"} do print(part(name, UI.Text).text, part(name, UI.Text).fontSize) end
    for _, name in ipairs{"glow", "bare", "nothing"} do
      local image = part(name, UI.Image)
      print(image.enabled, image.sprite ~= nil, image.transform.sizeDelta.x ~= 100)
    end)"));
  // "bare" is a template without a sprite renderer, while "glow" has one with a sprite.
  game.Write({{"assets/bare.template", "{}"},
              {"assets/glow.template",
               R"({"components": [{"class": "SpriteRenderer", "sprite": "boot/glow"}]})"}});
  const ProcessResult result = game.Play({"--frames=8"});
  // The text answer takes the first override, 24. A table is no string, so that text is empty and
  // keeps the style's 22. A found sprite also resizes its image, a template without one disables
  // it, and no answer leaves the image as it was.
  EXPECT_EQ(result.output,
            "words\t24\n\t22\n"
            "true\ttrue\ttrue\nfalse\tfalse\tfalse\ntrue\tfalse\tfalse\n")
      << result.log;
  // The "gone" callback destroys its own widget before it answers, and using the answer afterwards
  // must not log an error about a destroyed object.
  EXPECT_THAT(result.log, AllOf(HasSubstr("cannot be cast"),
                                Not(ContainsRegex(R"(\[(error|exception)\][^\n]*destroyed)"))));
}

// The run number is kept in GamePrefs because script variables do not survive the restart. Run 1
// loads the first scene again, and run 2 must get its text from the callback of the newly loaded
// script, not from the old one.
TEST(StyledTextTest, ARestartAsksTheNewScripts) {
  PlayerRun game(
      GameOf(R"({"components": [{"class": "Text"}, {"class": "UILocalize", "key": "k"}]})",
             R"(
    local run = GamePrefs.GetInt("run", 0) + 1
    GamePrefs.SetInt("run", run)
    function ui_text_localize() return "run " .. run end)",
             R"(
    print(window:GetComponent(UI.Text).text)
    if run == 1 then XRes.LoadScene("First") else Velto.Application.Quit() end)"));
  // No frame limit is given, as the second run quits the game itself.
  EXPECT_EQ(game.Play().output, "run 1\nrun 2\n");
}

}  // namespace
