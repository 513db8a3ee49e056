/*
 * Sets texts on a label and checks the result on two levels: the vertices it emits, and the pixels
 * that reach the screen. Show turns the vertices back into a string with line breaks, while
 * FindInk draws a frame and measures the lit area. Both work on the label made in SetUp, 100 by
 * 100 with a font size of 20, so a line holds five full-width characters. The last test uses a
 * text mesh in the world instead.
 */
#include "UITest.h"
#include "support/TestFiles.h"
#include "velto/core/Text.h"
#include "velto/ui/Text.h"

namespace {

using namespace velto;

class TextTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // Kept as a Lua global as well as a handle, so that chunks and C++ change the same label.
    Run("label = add(UI.Text, canvas, 0, 0, 100, 100) label.fontSize = 20");
    label_ = Eval<Handle<ui::Text>>("label");
  }

  // The characters that have a picture, with a bar where one starts further left than the last.
  std::string Show(std::string text) {
    label_->SetText(text);
    const std::span<const ui::Vertex> vertices = label_->GetGeometry().GetVertices();
    // Quad i belongs to character i of the source, tags included, which is why the source is
    // decoded and not the visible text.
    const std::u32string characters = ToCodePoints(text);
    std::string shown;
    float lastX = -1e9f;
    for (std::size_t i = 0; i < vertices.size() / 4; ++i) {
      const float x = vertices[4 * i].position.x;
      // Spaces, line breaks and characters of a tag have a quad of no width.
      if (x == vertices[4 * i + 1].position.x) continue;
      // The exchange stores x for the next round in the same step. A break shows only as a jump to
      // the left, so in a new case each line but the last needs two or more characters.
      if (x < std::exchange(lastX, x)) shown += '|';
      AppendCodePoint(shown, characters.at(i));
    }
    return shown;
  }

  // The box around what is not black on the screen.
  Rect FindInk() {
    Frames();
    const Ref<Texture2D> screen = Graphics::CaptureScreen();
    Vector2 min(1e9f);
    Vector2 max(0);
    for (int y = 0; y < screen->GetHeight(); ++y) {
      for (int x = 0; x < screen->GetWidth(); ++x) {
        // Only red is compared, so the ink needs red in it; faint pixels at the edges of glyphs do
        // not count.
        if (screen->GetPixel(x, y).r < 0.5f) continue;
        min = {std::min<float>(min.x, x), std::min<float>(min.y, y)};
        // The + 1 takes in the whole pixel: a single lit one gives a box of width 1.
        max = {std::max<float>(max.x, x + 1), std::max<float>(max.y, y + 1)};
      }
    }
    return Rect::FromMinMax(min, max);
  }

  Handle<ui::Text> label_;
};

TEST_F(TextTest, BreaksLinesAndReadsTags) {
  // The full stop may not begin a line, so it pulls 五 down with it, and an opening bracket may not
  // end one. At size 40 two characters fill the width. Five lines are too high for the box, so the
  // last is dropped. Text that is no valid tag stays visible as written.
  const std::pair<const char*, const char*> cases[] = {
      {"hello big world", "hellobig|world"},
      {"one\ntwo", "one|two"},
      {"well-known", "well-|known"},
      {"00000000000", "000000000|00"},
      {"一二三四五六七", "一二三四五|六七"},
      {"一二三四五。六", "一二三四|五。六"},
      {"一二三四「五」", "一二三四|「五」"},
      {"一二三words", "一二三|words"},
      {"aa\nbb\ncc\ndd\nee", "aa|bb|cc|dd"},
      {"<b>a</b><I>b</I><color='red'>c</color>", "abc"},
      {"<size=40>一二三</size>", "一二|三"},
      {"<b><i>x</b>y", "xy"},
      {"a</b>", "a</b>"},
      {"1<2 <u>", "1<2<u>"},
      {"<size=x>", "<size=x>"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(Show(text), shown);
  label_->SetReadsTags(false);
  EXPECT_EQ(Show("<b>a"), "<b>a");
}

TEST_F(TextTest, EmitsOneQuadForEachCharacterOfTheSource) {
  label_->SetColor({1, 1, 1, 0.5f});
  label_->SetText("中 <color=#f00>a</color>　b");
  const std::vector<ui::Vertex> list = label_->GetGeometry().GetTriangleList();
  // 中 and the space, 12 characters of opening tag, a, 8 of closing tag, the wide space and b make
  // 25. So a is number 14 and b number 24, counted from 0.
  ASSERT_EQ(list.size(), 25u * 6);
  // The tag's colour names no alpha, so the label's 0.5 applies to it and is stored as 128.
  EXPECT_EQ(list[14 * 6].color, Color32(255, 0, 0, 128));
  EXPECT_EQ(list[24 * 6].color, Color32(255, 255, 255, 128));

  // The fifth vertex is the lower left corner; a space's is its pen.
  const Vector3 space = list[23 * 6 + 4].position;
  const Vector3 next = list[24 * 6 + 4].position;
  // The full-width space advances by the font size; the tolerance allows for the gap before b's
  // ink.
  EXPECT_NEAR(next.x - space.x, 20, 2);
  EXPECT_NEAR(next.y, space.y, 2);
}

TEST_F(TextTest, MeasuresAndFitsItself) {
  // Eight characters of 20 are 160 wide, two lines in the box and one once it is widened. For the
  // best fit, 8 * 15 fills 120 in one line; at 30 four fit in a line, and two lines fit into 75.
  // The last two cases meet the upper limit of 40 and the lower one of 10.
  Run(R"(
    label.text = "一二三四五六七八"
    expectNear(label.preferredWidth, 160)
    local twoLines = label.preferredHeight
    label.transform.sizeDelta = V2(label.preferredWidth, 100)
    expectNear(label.preferredHeight, twoLines / 2)

    -- What moves the glyphs is measured again, what only colours them is not.
    label.fontSize = 40
    expectNear(label.preferredWidth, 320)
    label.text, label.readsTags = "<color=red>一二</color>", false
    assert(label.preferredWidth > 100)
    label.readsTags, label.color = true, Velto.Color(1, 0, 0, 1)
    expectNear(label.preferredWidth, 80)
    label.text, label.fontSize = "一二三四五六七八", 20

    label.bestFit = true
    for _, case in ipairs{{120, 20, 15}, {120, 75, 30}, {900, 900, 40}, {5, 5, 10}} do
      label.transform.sizeDelta = V2(case[1], case[2])
      expectEqual(label.shownFontSize, case[3])
    end
  )");
}

TEST_F(TextTest, IsAlignedOnTheScreenAndRasterisedAtTheCanvasScale) {
  Run("label.text = '国' label.transform:Stretch()");
  const std::pair<const char*, Vector2> cases[] = {
      {"UpperLeft", {10, 88}}, {"MiddleCenter", {100, 50}}, {"LowerRight", {190, 12}}};
  for (const auto& [anchor, center] : cases) {
    Run(Format("label.alignment = Velto.TextAnchor.{0}", anchor));
    EXPECT_LT(Distance(FindInk().GetCenter(), center), 3) << anchor;
  }

  const auto measureGlyph = [&] {
    const std::span<const ui::Vertex> quad = label_->GetGeometry().GetVertices();
    // The width of the glyph in texels of its page, whatever its size on the screen.
    return (quad[1].uv.x - quad[0].uv.x) * label_->GetTexture()->GetWidth();
  };
  const float smallInk = FindInk().width;
  const float smallGlyph = measureGlyph();
  Run("canvas.scaleFactor = 3");
  EXPECT_NEAR(FindInk().width, 3 * smallInk, 4);
  // Stretching the old picture would also pass the check on the ink, but leave this width as it
  // was.
  EXPECT_GT(measureGlyph(), 2.5f * smallGlyph);
}

TEST_F(TextTest, AFullGlyphPageLeavesEveryTextIntact) {
  Run("label.text = 'Old'");
  const Rect before = FindInk();
  // The giant stands at x 1000, off the screen, so the ink found is still only the label's.
  Run(R"(
    giant = add(UI.Text, canvas, 1000, 0, 100, 100)
    giant.fontSize, giant.verticalOverflow = 190, UI.Text.VerticalOverflow.Overflow
  )");
  std::string many;
  for (char32_t code = U'万'; code < U'万' + 200; ++code) AppendCodePoint(many, code);
  Eval<Handle<ui::Text>>("giant")->SetText(many);
  EXPECT_EQ(FindInk(), before);
  // The label must keep its old page while the giant has moved on to another, and must also come
  // out the same when its geometry is built anew.
  Run("assert(giant.mainTexture ~= label.mainTexture) label:MarkGeometryDirty()");
  EXPECT_EQ(FindInk(), before);
}

TEST_F(TextTest, SurvivesBadTextsAndFonts) {
  // The text with a null byte is given its length, since the literal alone would end there. In the
  // last one each of the 200,000 characters could begin a tag, which makes a search to the end for
  // each of them very slow.
  const std::string texts[] = {
      "\xff\xc3", "\xe4\xb8<b",           "<size=99999999>W",       "<size=-5>x</size></size>",
      "<color=>", std::string("<\0>", 3), std::string(200'000, '<')};
  for (const std::string& text : texts) {
    for (const float size : {0.0f, -5.0f, INFINITY, 100.0f}) {
      label_->SetText(text);
      label_->GetRectTransform().SetSizeDelta(Vector2(size));
      Frames();
    }
  }
  AddResources({{"broken.ttf", "not a font at all"}});
  Run("expectEqual(Velto.Resources.Load('broken', Velto.Font), nil)");
  // Exactly one error is expected, the one for the font.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken.ttf")));
}

TEST_F(TextTest, ATextMeshStandsInTheWorld) {
  Run(R"(
    camera.orthographic = true
    mesh = Velto.SceneObject("Sign"):AddComponent(Velto.TextMesh)
    mesh.transform.position = V3(3, 0, 5)
    mesh.text, mesh.characterSize, mesh.anchor = "国", 4, Velto.TextAnchor.MiddleCenter
  )");
  // The mesh is 3 units right of the centre and is expected 30 pixels from it, so a unit is 10
  // pixels and a character of size 4 is 40 wide.
  const Rect one = FindInk();
  EXPECT_LT(Distance(one.GetCenter(), Vector2(130, 50)), 3);
  Run("mesh.text = '国国'");
  EXPECT_NEAR(FindInk().width, one.width + 40, 2);
}

}  // namespace
