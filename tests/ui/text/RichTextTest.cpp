/*
 * Checks how a rich text turns marks between two ≙ signs into wide blank characters and lays
 * pictures over them. Pictures come from a shared cache filled by script or from sprite templates
 * that load over several frames, so the tests step frames before they look at colours, sizes and
 * counts. The same picture objects are reused as the text changes, and several tests look for
 * leftovers of the earlier text.
 */
#include "support/TestFiles.h"
#include "support/TestMedia.h"
#include "ui/text/RichTextComponent.h"
#include "velto/ui/UITest.h"

using testing::ElementsAre;

namespace {

// A red picture is cached as "red"; a green one is "heart" among the sprites. `text` fills the
// screen with words of size 20.
class RichTextTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // The cache is static and outlives a test. Without the clear, the next SetUp would add "red"
    // again and fail on the duplicate key.
    RichTextComponent::cacheImages.clear();
    // "red" is found in the cache, while "heart" has to be loaded from uisprites/ui, which is what
    // makes it arrive late.
    AddResources({{"pics/red.png", MakePngFile({255, 0, 0})},
                  {"pics/green.png", MakePngFile({0, 255, 0})},
                  {"redpic.template", MakeSpriteTemplate("pics/red")},
                  {"uisprites/ui/heart.template", MakeSpriteTemplate("pics/green")}});
    Run(R"(
      local function picture(name)
        return Velto.Object.Instantiate(Velto.Resources.Load(name, Velto.SceneObject)):GetComponent(Velto.SpriteRenderer)
      end
      RichTextComponent.AddCacheImage("red", picture "redpic")
      text = add(RichText, canvas, 0, 0, 200, 100)
      text.fontSize = 20
      function shown(i)
        local object = text.images[i].sceneObject
        return object.activeSelf, object.transform.sizeDelta.x
      end)");
  }
};

TEST_F(RichTextTest, MarksBecomePlaceholdersAndPictures) {
  struct Case {
    const char* source;
    const char* shown;
  };
  // A closed mark becomes one U+3000 whatever options follow its name, an empty pair stands for a
  // literal ≙, and an unclosed mark is dropped with the text after it. A broken UTF-8 byte turns
  // into U+FFFD without upsetting the mark behind it.
  for (const Case& test : std::initializer_list<Case>{{"a≙smile≙b", "a\u3000b"},
                                                      {"≙Big Heart,-4≙", "\u3000"},
                                                      {"5≙≙3", "5≙3"},
                                                      {"x≙open", "x"},
                                                      {"≙a≙≙b≙", "\u3000\u3000"},
                                                      {"end≙", "end"},
                                                      {"≙x,2,9≙", "\u3000"},
                                                      {"bad \xff≙q≙", "bad \uFFFD\u3000"}}) {
    // Passing the source as a global avoids quoting it in script, which matters for the case with
    // a broken byte.
    SetGlobal("source", std::string(test.source));
    EXPECT_EQ(Eval<std::string>("text:DecodePic(source)"), test.shown) << test.source;
  }
  // What the rebuild kept of the last ones.
  Run(R"(text.richText = "≙Big Heart,-4≙≙x,2,9≙≙a\0b≙")");
  Frames();
  // The raw string leaves \0 to the script, so the last name holds a zero byte and must still
  // count as one mark.
  EXPECT_EQ(Eval<std::string>("text.text"), "\u3000\u3000\u3000");
}

TEST_F(RichTextTest, PicturesStandOverTheirPlaceholders) {
  Run(R"(text.richText = "é≙red≙ b≙heart≙")");  // placed by character, not by byte
  Frames(8);
  // Anchored positions count from the middle of the 200 by 100 screen, so 100 and 50 turn them
  // into pixels.
  const auto centre = [&](int i) {
    SetGlobal("i", i);
    return std::pair(
        100 + Eval<int>("math.floor(text.images[i].sceneObject.transform.anchoredPosition.x)"),
        50 + Eval<int>("math.floor(text.images[i].sceneObject.transform.anchoredPosition.y)"));
  };
  EXPECT_EQ(ColorsAt({centre(1), centre(2)}), "RG");
  // A mark without a size gets a picture 30 wide at font size 20.
  EXPECT_EQ(Eval<float>("select(2, shown(1))"), 30);

  // Three pictures becoming one hide two; a cut-off line's picture has no size.
  Run(R"(text.richText = "≙red≙≙red≙≙red≙")");
  Frames(2);
  // Nine line breaks at size 20 push the second picture beyond the 100 high box. It stays in the
  // list with a width of 0, while the third, now without a mark, is switched off.
  Run(R"(text.richText = "≙red≙" .. string.rep("\n", 9) .. "≙red≙")");
  Frames(2);
  EXPECT_EQ(Eval<std::string>("tostring(select(1, shown(1))) .. tostring(select(1, shown(3)))"),
            "truefalse");
  EXPECT_EQ(Eval<float>("select(2, shown(2))"), 0);
}

TEST_F(RichTextTest, ALateLoadOrADestroyedPictureChangesNothingThatMoved) {
  Run(R"(text.richText = "≙heart≙")");
  // One frame starts the heart's load but does not finish it, so it completes while the slot
  // already shows red.
  Frames(1);
  Run(R"(text.richText = "≙red≙")");  // before the heart has come
  Frames(8);
  EXPECT_EQ(
      ColorsAt(
          {{100 + Eval<int>("math.floor(text.images[1].sceneObject.transform.anchoredPosition.x)"),
            50 +
                Eval<int>("math.floor(text.images[1].sceneObject.transform.anchoredPosition.y)")}}),
      "R");
  // The trailing space makes the new text differ from the current one. The slot must get a fresh
  // picture object, and the list must not grow.
  Run(R"(
    Velto.Object.DestroyImmediate(text.images[1].sceneObject)
    text.richText = "≙red≙ ")");
  Frames(2);
  EXPECT_TRUE(Eval<bool>("text.images[1].sceneObject.activeSelf"));
  EXPECT_EQ(Eval<int>("#text.images"), 1);
  EXPECT_THAT(
      ErrorOf(R"(RichTextComponent.AddCacheImage("red", RichTextComponent.GetCacheImage("red")))"),
      testing::HasSubstr("Duplicate key"));
  EXPECT_THAT(ErrorOf(R"(RichTextComponent.AddCacheImage("none", nil))"),
              testing::Not(testing::IsEmpty()));
}

// A copy takes the pictures that came with it as its own: none of them shows what its text lacks.
TEST_F(RichTextTest, ACopyShowsOnlyThePicturesOfItsOwnText) {
  Run(R"(text.richText = "≙red≙≙red≙≙red≙")");
  Frames(2);
  // The copy arrives with three picture objects. It must reuse them, so three exist, one is shown
  // and the list still has three. The search includes inactive children, otherwise hidden ones
  // would go uncounted.
  Run(R"(
    copy = Velto.Object.Instantiate(text.sceneObject, text.transform.parent):GetComponent(RichText)
    copy.richText = "≙red≙")");
  Frames(2);
  Run(R"(
    pictures, shownPictures = 0, 0
    for _, t in ipairs(copy.sceneObject:GetComponentsInChildren(Velto.Transform, true)) do
      if t.sceneObject.name == "rich image" then
        pictures = pictures + 1
        if t.sceneObject.activeSelf then shownPictures = shownPictures + 1 end
      end
    end
    print(pictures, shownPictures, #copy.images))");
  EXPECT_THAT(TakePrints(), ElementsAre("3\t1\t3"));
}

}  // namespace
