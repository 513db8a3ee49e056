/*
 * Checks small text widgets that run by themselves: a typewriter, a counter, an underlined link, a
 * height fitter and tabs that pick a text style. The fixture offers one label with a reusable
 * typewriter, and TextsOf steps frames and collects the changes of a text. Finish callbacks are
 * observed through printed lines, and since TakePrints empties the list, each check sees what came
 * after the one before it.
 */
#include "support/TestFiles.h"
#include "velto/ui/UITest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// `label` is a text of size 20 over the whole screen, and `TextsOf` what it showed frame by frame.
class TextWidgetsTest : public UITest {
 protected:
  // The typewriter is attached once and then restarted, so the text has to be set before Restart.
  // The function returns the start time, which the timing test subtracts from the printed finish
  // time.
  void SetUp() override {
    UITest::SetUp();
    Run(R"(
      label = add(UI.Text, canvas, 0, 0, 200, 100)
      label.fontSize = 20
      function typewriter(text)
        label.text = text
        writer = writer or attach(label, TypewriterEffect)
        writer.onFinish = function() print("finished " .. Velto.Time.time) end
        writer:Restart()
        return Velto.Time.time
      end)");
  }

  // Each new text of `expression` over the frames, the first one before them.
  std::vector<std::string> TextsOf(std::string_view expression, int frames) {
    // Equal texts in a row are kept once, so an index counts changes, not frames.
    std::vector<std::string> texts = {Eval<std::string>(expression)};
    for (int i = 0; i < frames; ++i) {
      Frames();
      const auto text = Eval<std::string>(expression);
      if (text != texts.back()) texts.push_back(text);
    }
    return texts;
  }
};

TEST_F(TextWidgetsTest, ATypewriterShowsACharacterEachIntervalFromTheFirstAtAnyFrameRate) {
  for (const int fps : {30, 60}) {
    SetGlobal("fps", fps);
    Run("Velto.Application.targetFrameRate = fps");
    // The first character shows at once, leaving 39 steps of 0.05 seconds for 40 characters: 1.95
    // seconds.
    const auto start = Eval<float>("typewriter(string.rep('x', 40))");
    EXPECT_EQ(Eval<std::string>("label.text"), "x");
    // At 60 frames a second the run takes about 118 frames, so the limit of 200 is reached only by
    // a writer that does not stop.
    int frames = 0;
    while (Eval<bool>("writer.isActive") && frames++ < 200) Frames();
    const std::vector<std::string> prints = TakePrints();
    ASSERT_EQ(prints.size(), 1u) << fps;
    // The printed line is "finished " and the time, so the number starts after the blank.
    const float end = std::stof(prints[0].substr(prints[0].find(' ') + 1));
    EXPECT_GE(end - start, 1.95f - 1e-3f) << fps;
    // The end may come late by less than one frame, because a step can be noticed no earlier than
    // the next frame.
    EXPECT_LT(end - start, 1.95f + 1.0f / static_cast<float>(fps)) << fps;
    // Further frames must not call onFinish a second time.
    Frames(5);
    EXPECT_THAT(TakePrints(), testing::IsEmpty());
  }
}

TEST_F(TextWidgetsTest, ATypewriterShowsATagWholeWithItsCloserAfterIt) {
  // A frame at this rate lasts 0.05 seconds, the writer's step, so each new character gets its own
  // frame and no text is skipped.
  Run("Velto.Application.targetFrameRate = 20; label.readsTags = true");
  struct Case {
    const char* text;
    std::vector<std::string> shown;
  };
  // A tag takes no step of its own: the first text is already "<b>a</b>", with the closer added
  // early. A < that never closes comes out whole in a single step.
  for (const Case& test : std::vector<Case>{
           {"<b>ab</b>c", {"<b>a</b>", "<b>ab</b>", "<b>ab</b>c"}},
           {"<color=red>a</color>", {"<color=red>a</color>"}},
           {"a<bcd", {"a", "a<bcd"}},
       }) {
    SetGlobal("text", std::string(test.text));
    Run("typewriter(text)");
    std::vector<std::string> shown = TextsOf("label.text", 6);
    EXPECT_EQ(shown, test.shown) << test.text;
    EXPECT_THAT(TakePrints(), testing::SizeIs(1));
  }
}

TEST_F(TextWidgetsTest, FinishingBeforeTheFirstStepOnlyStopsAndAResetFinishesFirst) {
  Run(R"(
    typewriter "abcdef"
    writer:ResetToBeginning()
    print(label.text)
    writer:Finish()
    print(label.text, writer.isActive)
    writer.enabled = false
    writer.enabled = true
    writer:Finish())");
  // The reset first finishes the running text, which gives the first line, and starts again at
  // "a". Finish then shows the whole text and calls back. The last Finish follows the switch off
  // and on without a frame between, and prints nothing.
  EXPECT_THAT(TakePrints(),
              ElementsAre(HasSubstr("finished"), "a", HasSubstr("finished"), "abcdef\tfalse"));
}

TEST_F(TextWidgetsTest, SelfRunningWidgetsCountUnderlineAndFitTheirText) {
  AddResources({{"widgets.template", R"({"children": [
      {"name": "Counter", "components": [{"class": "RectTransform"}, {"class": "UINumCounter"}]},
      {"name": "Fit", "components": [{"class": "RectTransform", "sizeDelta": [200, 10]},
        {"class": "Text", "text": "one\ntwo", "fontSize": 20}, {"class": "TextHeightFit"}]},
      {"name": "Link", "components": [{"class": "RectTransform"}, {"class": "LinkButton"}], "children": [
        {"name": "Text", "components": [{"class": "RectTransform", "sizeDelta": [200, 40]},
          {"class": "Text", "text": "__", "fontSize": 40, "color": [0, 0, 0, 1],
           "horizontalOverflow": "Overflow"}]}]}]})"}});
  // The template holds no Underline; the link button makes it on its own. The link's text is
  // black, so it adds no lit pixel, while the underline is turned white to be found.
  Run(R"(
    widgets = Velto.Object.Instantiate(Velto.Resources.Load("widgets", Velto.SceneObject), canvas.transform)
    link = widgets.transform:Find("Link")
    link:Find("Underline"):GetComponent(UI.Text).color = WHITE
    function texts(path) return widgets.transform:Find(path):GetComponent(UI.Text).text end)");
  std::vector<std::string> counts = TextsOf("texts 'Counter'", 800);
  // Entry 0 is the text before the first frame, so entry 100 needs 101 of them, and the test stops
  // here rather than read past the end.
  ASSERT_GE(counts.size(), 101u);
  EXPECT_EQ(counts[1], "1");
  EXPECT_EQ(counts[99], "99");
  // The counter goes from 99 back to 0.
  EXPECT_EQ(counts[100], "0");

  EXPECT_EQ(Eval<std::string>("texts 'Link/Underline'"), "__");
  Frames();
  const velto::Ref<velto::Texture2D> screen = velto::Graphics::CaptureScreen();
  int lit = 0;
  for (int x = 0; x < 200; ++x)
    for (int y = 0; y < 100; ++y) lit += screen->GetPixel(x, y).r > 0.5f;
  EXPECT_GT(lit, 0);
  // The underline must follow a text changed later, here from two signs to four.
  Run("link:Find('Text'):GetComponent(UI.Text).text = '____'");
  Frames();
  EXPECT_EQ(Eval<std::string>("texts 'Link/Underline'"), "____");

  // The fitter must have replaced the template's height of 10 with the height that the two lines
  // need.
  EXPECT_EQ(Eval<float>("widgets.transform:Find('Fit').sizeDelta.y"),
            Eval<float>("widgets.transform:Find('Fit'):GetComponent(UI.Text).preferredHeight"));
  EXPECT_THAT(TakeLog(), testing::Contains(HasSubstr("element.preferredHeight:")));
}

TEST_F(TextWidgetsTest, ATabTakesTheStyleOfItsState) {
  // Type 10 uses the styles of tab1 and type 11 those of tab2. A button that cannot be pressed is
  // the chosen tab and takes the "_on" style.
  Run(R"(
    function tab(type, interactable)
      local button = add(UI.Button, canvas, 0, 0, 50, 20)
      button.interactable = interactable
      add(UI.Text, button, 0, 0, 50, 20, "Text")
      local widget = attach(button, Widget)
      widget.Type = type
      return widget
    end
    tabs = {tab(10, false), tab(10, true), tab(11, false)})");
  Frames(2);
  EXPECT_EQ(
      Eval<std::string>("tabs[1].transform:Find('Text'):GetComponent(TextStyleComponent).style"),
      "tab1_on");
  EXPECT_EQ(
      Eval<std::string>("tabs[2].transform:Find('Text'):GetComponent(TextStyleComponent).style"),
      "tab1_off");
  // Apply works at once: the style is read without a frame in between.
  Run("tabs[2].sceneObject:GetComponent(UI.Button).interactable = false; tabs[2]:Apply()");
  EXPECT_EQ(
      Eval<std::string>("tabs[2].transform:Find('Text'):GetComponent(TextStyleComponent).style"),
      "tab1_on");
  EXPECT_EQ(
      Eval<std::string>("tabs[3].transform:Find('Text'):GetComponent(TextStyleComponent).style"),
      "tab2_on");
  EXPECT_EQ(Eval<int>("tabs[3].Type"), 11);
}

}  // namespace
