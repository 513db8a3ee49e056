/*
 * Plays scripted touches and mouse moves over a small canvas and checks which objects hear which
 * pointer events, in which order. Witness components append what they hear to one string, and Hear
 * empties it, plays the lines and returns the result. Watch decides which objects can answer, so
 * an event on an object without a handler shows how it climbs to a parent. The last test asks a
 * graphic directly instead of going through the event system.
 */
#include "UITest.h"
#include "velto/core/Text.h"
#include "velto/ui/PointerHandlers.h"

namespace {

using namespace velto;
using namespace velto::ui;

// Shared by the witnesses and kept between tests, so it has to be emptied before a sequence is
// compared; Hear does that.
std::string heard;

// Writes down "name:event", with the pointer's id unless that is the first finger or the mouse.
class Witness : public ScriptBehaviour {
 protected:
  void Note(std::string_view what, const PointerEventData& event) {
    heard += Format("{0}:{1}{2} ", GetName(), what, event.pointerId > 0 ? "1" : "");
  }
};

class PressWitness : public Witness, public PressHandler, public ClickHandler {
 public:
  void OnPointerDown(PointerEventData& event) override { Note("down", event); }
  void OnPointerUp(PointerEventData& event) override { Note("up", event); }
  void OnPointerClick(PointerEventData& event) override { Note("click", event); }
};

class HoverWitness : public Witness, public HoverHandler {
 public:
  void OnPointerEnter(PointerEventData& event) override { Note("enter", event); }
  void OnPointerExit(PointerEventData& event) override { Note("exit", event); }
};

class DragWitness : public Witness, public DragHandler, public DropHandler {
 public:
  void OnBeginDrag(PointerEventData& event) override { Note("begin", event); }
  void OnDrag(PointerEventData& event) override { Note("drag", event); }
  void OnEndDrag(PointerEventData& event) override { Note("end", event); }
  void OnDrop(PointerEventData& event) override { Note("drop", event); }
};

// The left half of the screen is a list with the item "a" in its lower half; "b" is the right half.
class EventSystemTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    Run(R"(
      list = box(canvas, WHITE, 0, 0, 100, 100, "list")
      a = box(list, WHITE, 0, 0, 100, 50, "a")
      box(a, WHITE, 0, 0, 50, 50, "caption")
      b = box(canvas, WHITE, 100, 0, 100, 100, "b")
    )");
  }

  template <class T>
  void Watch(std::initializer_list<const char*> names) {
    // The name has to belong to an object that exists, since the result of the search is used
    // unchecked.
    for (const char* name : names) SceneObject::Find(name)->AddComponent<T>();
  }

  std::string Hear(std::initializer_list<std::string_view> lines) {
    heard.clear();
    Play(lines);
    return std::string(Trim(heard));
  }
};

TEST_F(EventSystemTest, AClickIsAPressAndAReleaseOnOneObjectForEachFinger) {
  Watch<PressWitness>({"a", "b"});
  // The press lands on the caption, which has no handler, and climbs to "a". The release at 90 is
  // off the caption but still on "a", so it makes a click.
  EXPECT_EQ(Hear({"touch down 0 10 10", "touch up 0 90 10"}), "a:down a:up a:click");
  // The release is told to the object that was pressed, even over "b", but without a click.
  EXPECT_EQ(Hear({"touch down 0 10 10", "touch up 0 150 10"}), "a:down a:up");
  EXPECT_EQ(Hear({"touch down 0 10 10", "touch cancel 0"}), "a:down a:up");
  EXPECT_EQ(Hear({"tap 150 10", ""}), "b:down b:up b:click");
  // Presses are kept apart by finger: lifting the first must not end the second one's press or
  // take its click.
  EXPECT_EQ(Hear({"touch down 0 10 10", "touch down 1 150 10", "touch up 0", "touch up 1"}),
            "a:down b:down1 a:up a:click b:up1 b:click1");
}

TEST_F(EventSystemTest, HoveringEntersAndExitsEachObjectOnTheWayOnce) {
  Watch<HoverWitness>({"list", "a", "b"});
  // The inner object is entered before the list that holds it. Leaving the caption for the rest of
  // "a" says nothing, moving up leaves "a" alone, and lifting the finger ends the hover on the
  // list.
  EXPECT_EQ(Hear({"touch down 0 10 10", "touch move 0 90 10", "touch move 0 90 90", "touch up 0"}),
            "a:enter list:enter a:exit list:exit");
  // Pressing and releasing the mouse leaves the hover as it is, unlike a lifted finger.
  EXPECT_EQ(Hear({"mouse move 150 10", "mouse down", "mouse up", "", "mouse move 10 90"}),
            "b:enter b:exit list:enter");
  Run("expectEqual(events:IsPointerOverUI(), true)");
}

TEST_F(EventSystemTest, ADragTakesThePressFromTheItemAndDropsElsewhere) {
  Watch<PressWitness>({"a"});
  Watch<DragWitness>({"list", "b"});
  // A move of 5 is still within a click, while the move of 20 below starts a drag.
  EXPECT_EQ(Hear({"touch down 0 10 10", "touch move 0 15 10", "touch up 0"}),
            "a:down a:up a:click");
  // "a" cannot be dragged, so the list above it takes over, and "a" gets its release without a
  // click. The drop is told to the target before the drag ends.
  EXPECT_EQ(Hear({"touch down 0 10 10", "touch move 0 30 10", "", "touch up 0 150 10"}),
            "a:down a:up list:begin list:drag list:drag b:drop list:end");
}

TEST_F(EventSystemTest, DisablingItEndsPressesWithoutClicks) {
  Watch<PressWitness>({"b"});
  Hear({"touch down 0 150 10"});
  // Switching off has to release the press at once. The finger is still down when the system comes
  // back, but lifting it then must bring neither a second release nor a click.
  Run("events.enabled = false events.enabled = true");
  Play({"touch up 0"});
  EXPECT_EQ(heard, "b:down b:up ");
}

TEST_F(EventSystemTest, PointersPassThroughWhatDoesNotBlockThem) {
  Watch<PressWitness>({"b"});
  const char* const changes[] = {
      "cover.raycastTarget = false",
      "cover.enabled = false",
      "attach(cover, Velto.CanvasGroup).blocksRaycasts = false",
      "cover.transform.localEulerAngles = V3(0, 180, 0)",
  };
  for (const char* change : changes) {
    // A fully transparent cover still blocks. Each round lays a new one over those before it,
    // which already let pointers through, so the newest alone decides.
    Run("cover = box(canvas, Color(0, 0, 0, 0), 0, 0, 200, 100)");
    EXPECT_EQ(Hear({"tap 150 10", ""}), "") << change;
    Run(change);
    EXPECT_EQ(Hear({"tap 150 10", ""}), "b:down b:up b:click") << change;
  }
}

}  // namespace

TEST_F(EventSystemTest, AGraphicAnswersForItsOwnShapeStateAndGroups) {
  const auto hits = [&](std::string_view point) {
    return Eval<bool>(Format("a:GetComponent(UI.Image):Raycast({0}, nil)", point));
  };
  EXPECT_TRUE(hits("V2(10, 10)"));
  EXPECT_FALSE(hits("V2(10, 60)"));
  EXPECT_FALSE(hits("V2(150, 10)"));
  // The group sits on the parent, so a graphic has to ask the groups above it too; a disabled
  // group no longer counts.
  Run("attach(list, Velto.CanvasGroup).blocksRaycasts = false");
  EXPECT_FALSE(hits("V2(10, 10)"));
  Run("list:GetComponent(Velto.CanvasGroup).enabled = false");
  EXPECT_TRUE(hits("V2(10, 10)"));
  Run("a:GetComponent(UI.Image).raycastTarget = false");
  EXPECT_FALSE(hits("V2(10, 10)"));
  // Being a target is restored first, so the disabled state alone has to refuse the hit.
  Run("a:GetComponent(UI.Image).raycastTarget = true; a:GetComponent(UI.Image).enabled = false");
  EXPECT_FALSE(hits("V2(10, 10)"));
}
