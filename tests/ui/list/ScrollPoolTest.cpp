/*
 * Checks lists that show many entries with few cards, by giving the cards that leave the view to
 * the entries that come into it. Most tests build a list in Lua, start it with InitPool, let
 * frames pass for the first start, then scroll or jump and compare the recorded callbacks with the
 * cards under the content. Callbacks and clones that rebuild or destroy the list in the middle of
 * its work get tests of their own. The last test plays a game whose script does the checking and
 * prints a summary.
 */
#include <string>

#include "support/PlayerRun.h"
#include "velto/ui/UITest.h"

namespace {

// Lists in a view of 100 by 100 at the lower left of the screen, with cards of 100 by 20 unless a
// test says otherwise. `bound` records each callback as "index@sibling".
class ScrollPoolTest : public UITest {
 protected:
  void BuildWhileTheFourthCloneRuns(const std::string& lua);
  void SetUp() override {
    UITest::SetUp();
    // The card template is laid on the canvas, not in the content, so it isn't counted among the
    // cards unless the list takes it as one. The class chooses the scroll direction. `take`
    // empties the record as it returns it, so a check sees just the callbacks since the one
    // before.
    Run(R"(
      function makeList(class, width, height, cardWidth, cardHeight)
        local view = attach(box(canvas, BLUE, 0, 0, width or 100, height or 100), UI.ScrollView)
        attach(view, UI.RectMask)
        local content = Velto.SceneObject("Content", view.transform):AddComponent(Velto.RectTransform)
        content.anchorMin, content.anchorMax, content.sizeDelta = V2(0, 1), V2(1, 1), V2(0, 0)
        view.content = content
        local card = box(canvas, GREEN, 0, 0, cardWidth or 100, cardHeight or 20, "Card").sceneObject
        view.horizontal = class == HorizontalScrollPoolComponent
        view.vertical = not view.horizontal
        local list = view.sceneObject:AddComponent(class)
        list.scrollRect, list.scrollList, list.cardTemplate = view.sceneObject, content.sceneObject, card
        return list, view, content
      end

      bound = {}
      function record(index, card)
        bound[#bound + 1] = index .. "@" .. card.transform:GetSiblingIndex()
      end
      function take() local taken = bound bound = {} return taken end
      function scrollTo(content, x, y) content.anchoredPosition = V2(x, y) end
    )");
  }
};

TEST_F(ScrollPoolTest, TheLayoutsMeasureTheirViewsAndPlaceTheirCards) {
  // Cards of 100 with gaps of 10 start at 0, 110 and so on to 550. A view of 500 that begins at 99
  // reaches 599 and touches six of them; one of 445 reaches 544 and touches five. With padding 20
  // the first card ends at 120, where the second becomes the start. Three grid columns fit in 330,
  // so entry 7 opens the third row at -2 * 55 = -110; with startAxis 2 the entries fill two rows
  // column by column, so entry 5 opens the third column.
  Run(R"(
    local list, view, content = makeList(VerticalScrollPoolComponent, 100, 500)
    list.cardSize, list.spacing = V2(100, 100), 10
    expectEqual(list:GetMaxPoolSize(), 6)
    view.transform.sizeDelta = V2(100, 445)
    expectEqual(list:GetMaxPoolSize(), 5)
    list:SetPadding(0, 0, 20, 0)
    for _, case in ipairs({{0, 1}, {119.99, 1}, {120, 2}, {230, 3}, {-30, 1}}) do
      scrollTo(content, 0, case[1])
      expectEqual(list:GetStartIndex(), case[2])
    end
    list:InitListSize(0)
    expectEqual(content.rect.height, 0)

    local row = makeList(HorizontalScrollPoolComponent)
    row.cardSize, row.spacing = V2(100, 100), 10
    scrollTo(row.scrollList.transform, -250, 0)
    expectEqual(row:GetStartIndex(), 3)
    scrollTo(row.scrollList.transform, 40, 0)
    expectEqual(row:GetStartIndex(), 1)

    grid, gridView = makeList(GridScrollPoolComponent, 330, 100)
    grid.cardSize, grid.spacing = V2(100, 50), V2(10, 5)
    expectEqual(grid:GetMaxPoolSize(), 3 * 3)
    local card = Velto.SceneObject("card", canvas.transform)
    card:AddComponent(Velto.RectTransform)
    grid:InitCardPosAndName(7, card)
    expectEqual(card.name, "obj[3][1]")
    expectEqual(card.transform.anchoredPosition, V2(0, -110))

    grid.startAxis, grid.spacing = 2, V2(10, 0)
    expectEqual(grid:GetMaxPoolSize(), 2 * 4)  -- two rows of four columns
    grid:InitCardPosAndName(5, card)
    expectEqual(card.name, "obj[3][1]")
    grid:InitListSize(5)
    expectEqual(grid.scrollList.transform.rect.width, 3 * 100 + 2 * 10)
    grid.startAxis = 3
    expectEqual(grid:GetMaxPoolSize(), 0)
    grid:InitCardPosAndName(5, card)
    expectEqual(card.name, "obj[3][1]")

    -- A view narrower than a card still holds one column, and a vast one as many as an int counts.
    grid.startAxis = 1
    gridView.transform.sizeDelta = V2(50, 100)
    expectEqual(grid:GetMaxPoolSize(), 1 * 3)
    gridView.transform.sizeDelta = V2(1e30, 100)
    expectEqual(grid:GetMaxPoolSize(), 2147483647)

    -- Rows and gaps are summed apart, as are the offset and the padding of a jump.
    gridView.transform.sizeDelta = V2(100, 0.15)
    grid.cardSize, grid.spacing, grid.locationOffset = V2(100, 0.1), V2(0, 0.1), 0.3
    grid:SetPadding(0, 0, 1, 0)
    grid:GetMaxPoolSize()
    grid:InitListSize(5)
  )");
  // Exact equality on floats, so the order of the sums counts: five cards and four gaps of 0.1 are
  // added separately, and another grouping could differ in the last bit.
  EXPECT_EQ(Eval<float>("grid.scrollList.transform.rect.height"), 1 + 5 * 0.1f + 4 * 0.1f);
  // Offset 0.3, padding 1, then the two rows before entry 3, as the view is one column wide.
  EXPECT_EQ(Eval<float>("grid:GetTargetPos(3).y"), 0.3f + 1 + 2 * (0.1f + 0.1f));
  // A start entry may follow the callback, but one more argument finds no match.
  Run(R"(expectError("No matched override function to call", grid.InitPool, grid, 5, record, 1, 2))");
}

TEST_F(ScrollPoolTest, ScrollingRecyclesTheCardsAtTheEdgesInDataOrder) {
  // The view holds five cards of 20, and a sixth is needed when it is partly scrolled.
  // OnInitFinish is set after InitPool and still runs, because the first start waits for the
  // template to be measured.
  Run(R"(
    list, view, content = makeList(VerticalScrollPoolComponent)
    list:InitPool(100, record)
    finished = 0
    list:OnInitFinish(function() finished = finished + 1 end)
  )");
  Frames(2);
  // 100 entries of 20 make 2000. At 45 the first entry in view is 45 / 20 rounded down plus 1,
  // which is 3.
  Run(R"(
    expectEqual(take(), {"1@0", "2@1", "3@2", "4@3", "5@4", "6@5"})
    expectEqual(list:GetCurView(), {1, 2, 3, 4, 5, 6})
    expectEqual(finished, 1)
    expectEqual(content.rect.width, 100)  -- a content stretched across the view stays as wide
    expectEqual(content.rect.height, 2000)
    scrollTo(content, 0, 45)
  )");
  Frames();
  // Entries 1 and 2 gave up their cards, which went to the end as 7 and 8. Going back to 0 brings
  // them to the front, nearest entry first, so 2 is bound before 1 and each lands at place 0.
  Run(R"(
    expectEqual(take(), {"7@5", "8@5"})
    expectEqual(list:GetCurView(), {3, 4, 5, 6, 7, 8})
    scrollTo(content, 0, 0)
  )");
  Frames();
  // Entry 50 starts at 49 * 20 = 980. Entry 101 doesn't exist, and the jump stops at the end of
  // the content, 2000 - 100 = 1900.
  Run(R"(
    expectEqual(take(), {"2@0", "1@0"})
    local names, cached = {}, 0
    for i = 0, content.transform.childCount - 1 do
      local name = content.transform:GetChild(i).name
      if name == "objCached" then cached = cached + 1 else names[#names + 1] = name end
    end
    expectEqual(names, {"obj[1]", "obj[2]", "obj[3]", "obj[4]", "obj[5]", "obj[6]"})
    expectEqual(cached, 0)  -- a card released in a step is taken again by that step

    list:SetListAtIndex(50)
    expectEqual(content.anchoredPosition.y, 980)
    list:SetListAtIndex(101)
    expectEqual(content.anchoredPosition.y, 1900)
    list.locationOffset = 15
    list:SetListAtIndex(1)
    expectEqual(content.anchoredPosition.y, 0)
  )");
  Frames();
  // The jumps fell between two frames and the last ended at the top, so the cards in place still
  // fit and nothing is bound again.
  Run("expectEqual(take(), {}) expectEqual(list:GetCurView(), {1, 2, 3, 4, 5, 6})");
}

// A view that shrinks leaves cards in the pool at the next initialisation; a scroll binds those
// before the card that it releases.
TEST_F(ScrollPoolTest, AScrollTakesTheCardsThatWaitInThePoolFirst) {
  Run("list, view, content = makeList(VerticalScrollPoolComponent) list:InitPool(100, record)");
  Frames(2);
  // The second InitPool binds within the call, since the template has been measured. A view of 50
  // needs four cards, so two of the six wait; at 25 the four stand for entries 2 to 5, and 5 is
  // the one that needs a card.
  Run(R"(
    take()
    view.transform.sizeDelta = V2(100, 50)
    list:InitPool(100, record)
    expectEqual(take(), {"1@0", "2@1", "3@2", "4@3"})
    function card(name) return content.transform:Find(name).sceneObject end
    waiting = card("objCached")
    first = card("obj[1]")
    scrollTo(content, 0, 25)
  )");
  Frames();
  Run(R"(
    expectEqual(take(), {"5@3"})
    expectEqual(card("obj[5]"), waiting)
    expectEqual(first.name, "objCached")
    expectEqual(first:GetComponent(Velto.CanvasGroup).alpha, 0)
  )");
}

TEST_F(ScrollPoolTest, EveryLayoutJumpsToTheLineOfAnEntryAndAShortListNeverMoves) {
  struct Case {
    const char* make;      // a list, its view and its content
    const char* position;  // of the content, y and x, after a jump to entry 5 and to entry 1000
  };
  // Entry 5 lies after four cards of 20 in a single line, so at 80, but in the third line of the
  // grids with two to a line, so at 40. Entry 1000 stops at the end: 2000 - 100, or 50 lines * 20
  // - 100 = 900. Sideways lists move to the left, so x is negative.
  for (const Case& test : {
           Case{"return makeList(VerticalScrollPoolComponent)", "{80, 0}, {1900, 0}"},
           Case{"return makeList(HorizontalScrollPoolComponent, 100, 100, 20, 100)",
                "{0, -80}, {0, -1900}"},
           Case{"return makeList(GridScrollPoolComponent, 100, 100, 50, 20)", "{40, 0}, {900, 0}"},
           Case{R"(
              local list, view, content = makeList(GridScrollPoolComponent, 100, 100, 20, 50)
              list.startAxis, view.horizontal, view.vertical = 2, true, false
              return list, view, content)",
                "{0, -40}, {0, -900}"},
       }) {
    // `make` runs twice, for the long list and for one of 3 entries that asks to start at entry 3;
    // that one fits in its view, so its content must stay at 0. `at` returns y before x to match
    // the strings above.
    Run(std::string("function make() ") + test.make + R"( end
      list, view, content = make()
      list:InitPool(100, record)
      short = make()
      short:InitPool(3, record, 3)
      function at() local p = content.anchoredPosition return {p.y, p.x} end
    )");
    Frames(2);
    Run(std::string("local expected = {") + test.position + R"(}
      list:SetListAtIndex(5)
      expectEqual(at(), expected[1])
      list:SetListAtIndex(1000)
      expectEqual(at(), expected[2])
      expectEqual(short.scrollList.transform.anchoredPosition, V2(0, 0))
      Velto.Object.Destroy(list.sceneObject)
      Velto.Object.Destroy(short.sceneObject)
    )");
    // Destroy takes effect with the frame, so the next layout starts without the old lists.
    Frames();
  }
}

TEST_F(ScrollPoolTest, CallbacksMayRebuildJumpOrDestroyTheListAndItsCards) {
  // Both early InitPool calls lead to one start. As it binds entry 2 the callback builds the list
  // anew, so entries 1 and 2 appear twice and the first run must not go on to 3.
  Run(R"(
    list, view, content = makeList(VerticalScrollPoolComponent)
    expectError("binds a card", function() list:InitPool(10) end)
    list:InitPool(100, function(index, card)
      record(index, card)
      if index == 2 then list:InitPool(50, record) end
    end)
    list:InitPool(100, function(index, card)  -- twice before the template was measured
      record(index, card)
      if index == 2 then list:InitPool(50, record) end
    end)
  )");
  Frames(2);
  // One card is destroyed beforehand, so InitPool has to clone another; entry 3 then destroys its
  // own card, which leaves five. The branch for entry 8 waits for the scroll below, where it jumps
  // while the list is scrolling.
  Run(R"(
    expectEqual(take(), {"1@0", "2@1", "1@0", "2@1", "3@2", "4@3", "5@4", "6@5"})
    Velto.Object.DestroyImmediate(content.transform:GetChild(content.transform.childCount - 1).sceneObject)
    list:InitPool(50, function(index, card)
      record(index, card)
      if index == 3 then Velto.Object.DestroyImmediate(card) end
      if index == 8 then list:SetListAtIndex(40) end
    end)
    -- Destroying a card leaves fewer places to move the later ones to.
    expectEqual(take(), {"1@0", "2@1", "3@2", "4@3", "5@3", "6@4"})
    expectEqual(content.transform.childCount, 5)
    scrollTo(content, 0, 45)
  )");
  Frames();
  // Five cards make 4 the last place. The view still reads 3 to 8, since the jump to 40 that entry
  // 8 asked for shows in the next frame.
  Run("expectEqual(take(), {'7@4', '8@4'}) expectEqual(list:GetCurView(), {3, 4, 5, 6, 7, 8})");
  Frames();
  // The callback destroys the list in the middle of its own binding loop; the frames after it give
  // any work left over a chance to run.
  Run(R"(
    expectEqual(list:GetCurView(), {40, 41, 42, 43, 44, 45})
    take()
    list:InitPool(50, function(index) if index == 2 then Velto.Object.DestroyImmediate(list) end end)
  )");
  Frames(3);
}

// Builds a list of 100 whose fourth card clone runs `lua` as it is switched on, and plays two
// frames.
void ScrollPoolTest::BuildWhileTheFourthCloneRuns(const std::string& lua) {
  Run("list, view, content = makeList(VerticalScrollPoolComponent) clones = 0");
  // The hook sits on the template, so the clones carry it too.
  Eval<velto::Handle<velto::SceneObject>>("list.cardTemplate")->AddComponent<ShowHook>();
  ShowHook::shown = [this, lua] { Run("clones = clones + 1 if clones == 4 then " + lua + " end"); };
  Run("list:InitPool(100, record)");
  Frames(2);
  // The hook is static and holds `this`, so it must be cleared before the test object goes.
  ShowHook::shown = nullptr;
}

// The third clone rebuilds the list as it is switched on: the rebuilt list binds its own cards, and
// the clone that was being made for the old one waits in the pool, hidden and named as pooled.
TEST_F(ScrollPoolTest, AListRebuiltWhileACardIsClonedBindsOnlyItsNewCards) {
  BuildWhileTheFourthCloneRuns("list:InitPool(2, record)");
  // Four cards exist: three were bound for the old list and the fourth was being made as it was
  // rebuilt. Two serve the new entries and the other two wait.
  Run(R"(
    local taken = take()
    expectEqual(#taken, 5)  -- three for the old list, then two for the rebuilt one
    expectEqual(list:GetCurView(), {1, 2})
    local names = {}
    for i = 0, content.transform.childCount - 1 do
      local card = content.transform:GetChild(i).sceneObject
      local shown = card:GetComponent(Velto.CanvasGroup).alpha == 1
      names[#names + 1] = card.name .. (shown and "" or " hidden")
    end
    table.sort(names)
    expectEqual(names, {"objCached hidden", "objCached hidden", "obj[1]", "obj[2]"})
  )");
}

// A list that goes while one of its cards is being cloned leaves no clone behind in the scene.
TEST_F(ScrollPoolTest, AListDestroyedWhileACardIsClonedLeavesNoCloneBehind) {
  BuildWhileTheFourthCloneRuns("Velto.Object.DestroyImmediate(list)");
  Frames();
  // A clone without a parent would show up among the roots, and one already put in its place would
  // be a fourth child of the content.
  Run(R"(
    local roots = {}
    for _, t in ipairs(Velto.Object.FindAll(Velto.Transform, true)) do
      if not t.parent then roots[#roots + 1] = t.name end
    end
    table.sort(roots)
    expectEqual(roots, {"Camera", "Canvas", "Events"})
    expectEqual(content.transform.childCount, 3)
  )");
}

// The template's own script takes the content away as the template is switched on to be measured:
// the list waits, and a new content and InitPool give it one card for each entry shown.
TEST_F(ScrollPoolTest, AListWhoseContentGoesAsItsTemplateIsMeasuredStartsAgainWhole) {
  // The template is switched off at first so that the list has to switch it on for measuring,
  // which fires the hook.
  Run(R"(
    list, view, content = makeList(VerticalScrollPoolComponent)
    list.keepTemplate = false
    list.cardTemplate:SetActive(false)
  )");
  Eval<velto::Handle<velto::SceneObject>>("list.cardTemplate")->AddComponent<ShowHook>();
  ShowHook::shown = [this] { Run("Velto.Object.DestroyImmediate(list.scrollList)"); };
  Run("list:InitPool(100, record)");
  Frames(2);
  ShowHook::shown = nullptr;
  // The template is left hidden and takes no touches. Both the view and the list need the new
  // content before InitPool is called again.
  Run(R"(
    expectEqual(take(), {})
    local group = list.cardTemplate:GetComponent(Velto.CanvasGroup)  -- no stray card meanwhile
    expectEqual({group and group.alpha, group and group.blocksRaycasts}, {0, false})
    content = Velto.SceneObject("Content", view.transform):AddComponent(Velto.RectTransform)
    content.anchorMin, content.anchorMax = V2(0, 1), V2(1, 1)
    view.content, list.scrollList = content, content.sceneObject
    list:InitPool(100, record)
  )");
  Frames(2);
  // A card left over in the pool would add another name to the set.
  Run(R"(
    expectEqual(take(), {"1@0", "2@1", "3@2", "4@3", "5@4", "6@5"})
    local cards = {}
    for i = 0, content.transform.childCount - 1 do cards[content.transform:GetChild(i).name] = true end
    expectEqual(cards, {["obj[1]"] = true, ["obj[2]"] = true, ["obj[3]"] = true, ["obj[4]"] = true,
                        ["obj[5]"] = true, ["obj[6]"] = true})
  )");
}

TEST_F(ScrollPoolTest, ItStartsAgainAfterAnInterruptedStartAndRefusesCardsOfNoHeight) {
  // The view is switched off before the list can measure its template; switching it on must take
  // up the start again, with no second InitPool.
  Run(R"(
    list, view, content = makeList(VerticalScrollPoolComponent)
    list:InitPool(20, record)
    view.sceneObject:SetActive(false)
  )");
  Frames(2);
  Run("view.sceneObject:SetActive(true)");
  Frames(2);
  // `flat` has cards of height 0, no number of which fills a view; `inverted` has a view of
  // negative height, needs no cards and still finishes; `kept` may use its template as a card.
  Run(R"(
    expectEqual(take(), {"1@0", "2@1", "3@2", "4@3", "5@4", "6@5"})
    flat = makeList(VerticalScrollPoolComponent, 100, 100, 100, 0)
    flat.sceneObject.name = "Flat"
    flat:InitPool(20, record)
    inverted = makeList(VerticalScrollPoolComponent, 100, -50)  -- needs fewer than no cards
    inverted:OnInitFinish(function() invertedDone = true end)
    inverted:InitPool(20, record)

    kept = makeList(VerticalScrollPoolComponent)
    kept.keepTemplate = false
    template = kept.cardTemplate
    kept:InitPool(3, record)
  )");
  Frames(2);
  EXPECT_THAT(TakeErrors(),
              testing::ElementsAre(testing::HasSubstr("'Flat' has cards of no length")));
  Run(R"(
    expectEqual(take(), {"1@0", "2@1", "3@2"})
    flat.scrollList.transform.anchoredPosition = V2(0, 100)
  )");
  Frames();
  // The template has become the first card, under the content. InitPool with start entry 2 also
  // brings the content back from 30 to 0, because three cards of 20 are shorter than the view.
  Run(R"(
    expectEqual(take(), {})  -- a list that shows no card binds none as it scrolls
    expectEqual({invertedDone, inverted:GetCurView()}, {true, {}})
    expectEqual(template.name, "obj[1]")
    expectEqual(template.transform.parent, kept.scrollList.transform)
    kept:ReloadConfig()
    kept.scrollList.transform.anchoredPosition = V2(0, 30)
    kept:InitPool(3, record, 2)
  )");
  Frames(2);
  Run(R"(
    -- The window starts at 3 - 6 + 1, so every card goes to the last place as it is bound.
    expectEqual(take(), {"1@2", "2@2", "3@2"})
    expectEqual(kept.scrollList.transform.anchoredPosition, V2(0, 0))
    expectEqual(kept.scrollList.transform.childCount, 3)
  )");
}

}  // namespace

namespace {

// A list of 10,000 cards 40 high in a view 160 high at x 100 to 220, y 10 to 170 of the player's
// screen, each card showing its index. Every late step it checks that the shown cards follow each
// other with no gap or doubling; at the end it prints what it saw.
constexpr const char* kListGame = R"(
local UI, V2 = Velto.UI, Velto.Vector2
local setting = require "setting"

local function place(object, parent, x, y, width, height)
  local rect = object:AddComponent(Velto.RectTransform)
  object.transform:SetParent(parent, false)
  rect:AttachToEdge(Velto.RectEdge.Left, x, width)
  rect:AttachToEdge(Velto.RectEdge.Bottom, y, height)
  return rect
end

function main()
  if not UI.EventSystem.current then Velto.SceneObject("Events"):AddComponent(UI.EventSystem) end
  local canvas = Velto.SceneObject("ListCanvas")
  canvas:AddComponent(UI.GraphicRaycaster)
  canvas:GetComponent(Velto.Canvas).sortingOrder = 100

  local viewObject = Velto.SceneObject("List")
  place(viewObject, canvas.transform, 100, 10, 120, 160)
  viewObject:AddComponent(UI.Image).color = Velto.Color(0.1, 0.1, 0.3, 1)
  viewObject:AddComponent(UI.RectMask)
  local view = viewObject:AddComponent(UI.ScrollView)
  view.horizontal, view.movementType = false, UI.ScrollView.MovementType[setting.movement]
  local content = Velto.SceneObject("Content", viewObject.transform):AddComponent(Velto.RectTransform)
  content.anchorMin, content.anchorMax, content.sizeDelta = V2(0, 1), V2(1, 1), V2(0, 0)
  view.content = content

  local card = Velto.SceneObject("Card")
  place(card, canvas.transform, 0, 0, 120, 40)
  card:AddComponent(UI.Image).color = Velto.Color(0.9, 0.8, 0.2, 1)
  local label = Velto.SceneObject("Label", card.transform):AddComponent(UI.Text)
  label.transform:Stretch()
  label.fontSize, label.alignment, label.color = 28, Velto.TextAnchor.MiddleCenter, Velto.Color(0, 0, 0, 1)

  local list = viewObject:AddComponent(VerticalScrollPoolComponent)
  list.scrollRect, list.scrollList, list.cardTemplate = viewObject, content.sceneObject, card
  list:InitPool(10000, function(index, object)
    object.transform:Find("Label"):GetComponent(UI.Text).text = tostring(index)
    local shade = index % 2 == 0 and 0.8 or 0.6
    object:GetComponent(UI.Image).color = Velto.Color(shade, shade, 0.2, 1)
  end)

  local faults, steps, lowest, frames, pressed, released = 0, {}, 0, 0, false, false
  local objects, memory, passed, direction
  local function count() return #Velto.Object.FindAll(Velto.Transform, true) end
  local function check()
    local shown = {}
    for i = 0, content.transform.childCount - 1 do
      local child = content.transform:GetChild(i)
      if child:GetComponent(Velto.CanvasGroup).alpha == 1 then
        local index = tonumber(child:Find("Label"):GetComponent(UI.Text).text)
        shown[#shown + 1] = index
        if child.name ~= "obj[" .. index .. "]" or child.anchoredPosition.y ~= -(index - 1) * 40 then
          faults = faults + 1
        end
      end
    end
    table.sort(shown)
    local top = math.max(content.anchoredPosition.y, 0)
    local first, last = shown[1], shown[#shown]
    if not first or (first - 1) * 40 > top or last * 40 < math.min(top + 160, 400000) then
      faults = faults + 1
    end
    for i = 2, #shown do
      if shown[i] ~= shown[i - 1] + 1 then faults = faults + 1 end
    end
  end

  local last = 0
  LuaComponent.Bind(viewObject, {}, {{LuaComponentFunc.OnLateFrame, function()
    frames = frames + 1
    if frames > 2 then check() end
    local y = content.anchoredPosition.y
    lowest = math.min(lowest, y)
    local touching = Velto.Input.touchCount > 0
    pressed = pressed or touching
    if pressed and not touching then
      if released then steps[#steps + 1] = y - last end
      released = true
    end
    last = y
    if setting.run == "long" and frames > 2 then
      objects = objects or count()
      collectgarbage() collectgarbage()
      memory = memory or collectgarbage("count")
      passed = passed or 0
      if passed < 100000 then
        direction = direction or 1
        local next = y + direction * 40000
        if next >= 400000 - 160 or next <= 0 then direction = -direction end
        content.anchoredPosition = V2(0, math.max(0, math.min(next, 400000 - 160)))
        passed = passed + 1000
      elseif passed == 100000 then
        passed = passed + 1
        print(("objects added %d"):format(count() - objects))
        print(("memory %d"):format(collectgarbage("count") - memory))  -- in kilobytes
      end
    end
  end}})

  Velto.StartTask(function()
    while frames < setting.frames do coroutine.yield() end
    local slows = #steps > 3
    for i = 2, #steps do slows = slows and steps[i] < steps[i - 1] end
    print(("faults %d lowest %.1f rest %.1f slows %s"):format(faults, lowest,
                                                               content.anchoredPosition.y, tostring(slows)))
  end)
  return true
end
)";

// Keeps one run's results apart from the game, which the next run writes to again.
struct ListRun {
  velto::Color32 At(int x, int y) const { return screenshot.At(x, y); }
  std::string output;
  Screenshot screenshot;
};

ListRun PlayList(PlayerRun& game, const char* setting, const char* touches, int frames) {
  // The script requires setting.lua, so a run is changed without touching main.lua. `frames` must
  // be above the setting's own frames, as the summary is printed by a task that waits for that
  // number.
  game.Write({{"scripts/setting.lua", setting}, {"touches", touches}});
  const ProcessResult result = game.Play(
      {"--frames=" + std::to_string(frames), "--input", game.GetGameFolder() + "/touches"});
  EXPECT_EQ(result.status, 0) << result.log;
  EXPECT_THAT(result.log, testing::Not(testing::HasSubstr("[error]"))) << result.log;
  return {result.output, game.GetScreenshot()};
}

TEST(ScrollListGameTest, AFlungListShowsItsEntriesInOrderSlowsAndSpringsBackFromItsTop) {
  PlayerRun game({{"scripts/main.lua", kListGame}});
  // The finger climbs 40 pixels a frame and leaves while moving. From then on the script notes how
  // far the content moves in each step, and `slows` is true when there are more than three steps
  // and each is smaller than the one before.
  const ListRun fling =
      PlayList(game, "return {movement = 'Elastic', run = 'fling', frames = 60}",
               "20 touch down 0 160 20\n21 touch move 0 160 60\n22 touch move 0 160 100\n"
               "23 touch move 0 160 140\n24 touch up 0\n",
               62);
  // A fault is a card whose name or place doesn't fit its index, a gap or double between shown
  // entries, or a part of the view left bare. Entry 3, for example, must be named obj[3] and stand
  // at -80.
  EXPECT_THAT(fling.output, testing::HasSubstr("faults 0 lowest 0.0"));
  EXPECT_THAT(fling.output, testing::HasSubstr("slows true"));
  // Cards have red 0.6 or 0.8 and blue 0.2, that is 153 or 204 and 51. The view behind them has
  // red of about 26 and fails the test.
  const auto isCard = [&](int x, int y) {
    return fling.At(x, y).r > 0x80 && fling.At(x, y).b < 0x60;
  };
  EXPECT_TRUE(isCard(150, 165));
  EXPECT_FALSE(isCard(150, 175));  // clipped above the view

  // Pulls the list down by 90 while it is at its top and holds it still until frame 40, so the
  // release is no fling.
  const char* pull =
      "20 touch down 0 160 150\n21 touch move 0 160 120\n22 touch move 0 160 90\n"
      "23 touch move 0 160 60\n40 touch up 0\n";
  const ListRun elastic =
      PlayList(game, "return {movement = 'Elastic', run = 'pull', frames = 80}", pull, 82);
  // The elastic list goes below 0 and comes back, and its rest may print as -0.0; the clamped one
  // below never leaves 0 under the same touches.
  EXPECT_THAT(elastic.output, testing::ContainsRegex("faults 0 lowest -[1-9][0-9.]* rest -?0.0 "));
  const ListRun clamped =
      PlayList(game, "return {movement = 'Clamped', run = 'pull', frames = 80}", pull, 82);
  EXPECT_THAT(clamped.output, testing::HasSubstr("faults 0 lowest 0.0 rest 0.0"));

  // The script itself moves the content 40,000 a step, which is 1,000 entries, and turns round at
  // the ends. The 100 steps begin in frame 3 and end in frame 102, so their figures are printed
  // before the summary at 110.
  const ListRun passing =
      PlayList(game, "return {movement = 'Elastic', run = 'long', frames = 110}", "", 112);
  EXPECT_THAT(passing.output, testing::HasSubstr("objects added 0\n"));
  // At most two digits, so growth stays under 100 kilobytes; the count may also fall.
  EXPECT_THAT(passing.output, testing::ContainsRegex("memory -?[0-9]{1,2}\n"));
  EXPECT_THAT(passing.output, testing::HasSubstr("faults 0"));
}

}  // namespace
