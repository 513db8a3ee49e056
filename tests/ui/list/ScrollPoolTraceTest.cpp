/*
 * Plays a seeded Lua script against scroll lists and searches the text it records for faults. The
 * script keeps its random generator, its lists and its trace in Lua globals, while the C++ loop
 * sets the order of a frame: `step` changes the lists, a waiting tap is played as touches, the
 * frame runs, then `dump` records and checks what is there. MadeHook leads back the other way,
 * from a freshly cloned card into the script's `made`. The script's choices draw on one generator,
 * so a draw added, dropped or moved changes what follows it in the trace.
 */
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "velto/core/Format.h"
#include "velto/ui/UITest.h"

namespace {

// Lists driven by a seeded random run of scrolls, flings, drags, taps, jumps, resizes, rebuilds,
// reloads, cards renamed, reshaped or destroyed, and callbacks (also as a clone is made) that do
// any of these or destroy their list. Every callback, every card's name, place, order and state,
// and what names are found, go into a trace, which SCROLL_POOL_TRACE names a file for, so that two
// builds can be compared; SCROLL_POOL_SEEDS sets how many runs. A list that nothing but scrolls,
// jumps, resizes and rebuilds touched must show one card for each entry of its window, and hide,
// name as pooled and make deaf every other (a template given to the pool keeps its name until it is
// first bound).
constexpr const char* kDriver = R"(
seed, checked = SEED, 0
function rnd(n) seed = seed * 16807 % 2147483647 return math.floor(seed / 7) % n end
local function pick(t) return t[rnd(#t) + 1] end
trace = {}
local function log(...)
  local parts = {}
  for i = 1, select("#", ...) do parts[i] = tostring((select(i, ...))) end
  trace[#trace + 1] = table.concat(parts, " ")
end
local function f(v) return string.format("%.9g", v) end
local function v2(v) return f(v.x) .. "," .. f(v.y) end
local function id(o) return Velto.Object.Exists(o) and o:GetInstanceID() or "dead" end

lists, nextList = {}, 0
local kinds = {VerticalScrollPoolComponent, HorizontalScrollPoolComponent, GridScrollPoolComponent,
  GridScrollPoolComponent}
local depth = 0

local function alive(L) return Velto.Object.Exists(L.list) end

local function bind(L)
  return function(index, card)
    log("bind", L.n, index, id(card), card.name, card.transform:GetSiblingIndex(),
      v2(card.transform.anchoredPosition), v2(card.transform.sizeDelta))
    if depth > 2 then return end
    depth = depth + 1
    local r = rnd(400)
    local dirty = r < 44 and not (r >= 6 and r < 18) and not (r >= 36 and r < 42) and r ~= 43
    if dirty and L.tidy then r = 399 dirty = false end
    if dirty then L.dirty = true end
    if r < 4 then Velto.Object.Destroy(card) log("  destroy card")
    elseif r < 6 then Velto.Object.DestroyImmediate(card) log("  destroy card now")
    elseif r < 10 then local n = rnd(120) - 5 log("  rebuild", n) L.list:InitPool(n, bind(L), rnd(math.max(n + 3, 1)))
    elseif r < 14 then local t = rnd(L.count + 10) - 4 log("  jump", t) L.list:SetListAtIndex(t)
    elseif r < 18 then
      local c = L.content
      c.anchoredPosition = c.anchoredPosition + V2(rnd(200) - 100, rnd(200) - 100) log("  scroll")
    elseif r < 20 then log("  reload") L.list:ReloadConfig()
    elseif r < 21 then log("  destroy list") Velto.Object.Destroy(L.list)
    elseif r < 22 then log("  destroy list now") Velto.Object.DestroyImmediate(L.list)
    elseif r < 23 then log("  destroy view") Velto.Object.Destroy(L.view.sceneObject)
    elseif r < 30 then card.name = pick({"obj[3]", "objCached", "x", "obj[12]", "obj[1][2]"}) log("  renamed", card.name)
    elseif r < 36 then
      local rect = card.transform
      if rnd(2) == 0 then rect.anchorMin = V2(0, 0) else rect.sizeDelta = rect.sizeDelta + V2(3, 0) end
      log("  reshaped")
    elseif r < 40 then
      local found = Velto.SceneObject.Find("obj[" .. index .. "]")
      log("  found", found and id(found) or "none", L.content.transform:Find(card.name) and "child" or "-")
    elseif r < 42 then L.view.velocity = V2(rnd(4000) - 2000, rnd(4000) - 2000) log("  fling")
    elseif r < 43 then L.view.sceneObject:SetActive(false) log("  off")
    elseif r < 44 then L.view.onValueChanged:Invoke(V2(0, 0)) log("  invoked")
    end
    depth = depth - 1
  end
end

madeBy = {}
-- A card with the hook does things as it is made, before the list binds it.
function made(card, template)
  local L = madeBy[template]
  if not L or id(card) == template then return end
  local r = rnd(300)
  log("created", L.n, id(card), r)
  if r >= 3 and r < 6 then
    if L.tidy then r = 300 else L.dirty = true end
  end
  if r < 3 and alive(L) then local n = rnd(60) log("  rebuild on clone", n) L.list:InitPool(n, bind(L), 0)
  elseif r < 4 and alive(L) then log("  destroy list on clone") Velto.Object.DestroyImmediate(L.list)
  elseif r < 6 then log("  clone destroys itself") Velto.Object.Destroy(card)
  elseif r < 8 and alive(L) then log("  jump on clone") L.list:SetListAtIndex(rnd(L.count + 2))
  end
end

function makeList()
  nextList = nextList + 1
  local kind = rnd(4) + 1
  local class = kinds[kind]
  local w, h = 60 + rnd(80), 50 + rnd(50)
  local view = attach(box(canvas, BLUE, rnd(40), 0, w, h, "View" .. nextList), UI.ScrollView)
  attach(view, UI.RectMask)
  local content = Velto.SceneObject("Content", view.transform):AddComponent(Velto.RectTransform)
  content.anchorMin, content.anchorMax, content.sizeDelta = V2(0, 1), V2(1, 1), V2(0, 0)
  view.content = content
  local card = box(canvas, GREEN, 0, 0, 15 + rnd(30), 10 + rnd(25), "Card").sceneObject
  local button = card:AddComponent(UI.Button)
  local L = {n = nextList, view = view, content = content, count = 0, tidy = rnd(2) == 0}
  button.onClick:AddListener(function() log("click", L.n, id(card), card.name) end)
  L.kind, L.template = kind, card:GetInstanceID()
  local horizontal = kind == 2 or kind == 4
  view.horizontal, view.vertical = horizontal, not horizontal
  if rnd(3) == 0 then view.movementType = UI.ScrollView.MovementType.Clamped end
  local list = view.sceneObject:AddComponent(class)
  list.scrollRect, list.scrollList, list.cardTemplate = view.sceneObject, content.sceneObject, card
  list.keepTemplate = rnd(2) == 0
  if kind == 4 then list.startAxis = 2 end
  if kind >= 3 then list.spacing = V2(rnd(6), rnd(6)) else list.spacing = rnd(6) end
  if rnd(2) == 0 then list:SetPadding(rnd(5), rnd(5), rnd(5), rnd(5)) end
  L.list = list
  lists[#lists + 1] = L
  if rnd(2) == 0 then
    madeBy[card:GetInstanceID()] = L
    pendingHook = card
  end
  L.count = rnd(400) + 1
  log("make", L.n, kind, w, h, L.count, tostring(list.keepTemplate))
  list:OnInitFinish(function() log("finish", L.n) L.ready = true end)
  list:InitPool(L.count, bind(L), rnd(3) == 0 and rnd(L.count) or nil)
  return L
end

function step()
  for _, L in ipairs(lists) do
    if alive(L) and not L.view.sceneObject.activeSelf and rnd(2) == 0 then
      L.view.sceneObject:SetActive(true) log("on", L.n)
    end
  end
  if #lists == 0 or rnd(25) == 0 then makeList() end
  for _ = 1, rnd(3) + 1 do
    local L = pick(lists)
    if alive(L) then
      local r = rnd(100)
      local c = L.content
      if r >= 68 and r < 88 then
        if L.tidy then r = r - 68 else L.dirty = true end
      end
      local along = L.view.vertical and V2(0, 1) or V2(-1, 0)
      if r < 30 then c.anchoredPosition = c.anchoredPosition + along * (rnd(120) - 50) log("scroll", L.n)
      elseif r < 38 then c.anchoredPosition = c.anchoredPosition + along * (rnd(4000) - 1500) log("leap", L.n)
      elseif r < 46 then L.view.velocity = along * (rnd(6000) - 3000) log("fling", L.n)
      elseif r < 54 then local t = rnd(L.count + 10) - 4 L.list:SetListAtIndex(t) log("jump", L.n, t)
      elseif r < 60 then L.view.transform.sizeDelta = V2(40 + rnd(100), 30 + rnd(70)) log("resize", L.n)
      elseif r < 68 then
        L.count = rnd(500) - 3
        local t = rnd(L.count + 5)
        log("initpool", L.n, L.count, t)
        L.ready = false
        if rnd(2) == 0 then L.list:InitPool(L.count, bind(L)) else L.list:InitPool(L.count, bind(L), t) end
      elseif r < 71 then L.list:ReloadConfig() log("reload", L.n)
      elseif r < 74 then L.view.sceneObject:SetActive(false) log("off", L.n)
      elseif r < 80 and c.transform.childCount > 0 then
        local child = c.transform:GetChild(rnd(c.transform.childCount)).sceneObject
        if rnd(2) == 0 then Velto.Object.Destroy(child) else Velto.Object.DestroyImmediate(child) end
        log("kill child", L.n)
      elseif r < 86 and c.transform.childCount > 0 then
        local child = c.transform:GetChild(rnd(c.transform.childCount))
        local s = rnd(4)
        if s == 0 then child.name = pick({"obj[2]", "objCached", "y"})
        elseif s == 1 then child.anchorMax = V2(1, 1)
        elseif s == 2 then child.sizeDelta = V2(1, 1)
        else child:SetSiblingIndex(rnd(12) - 4) end
        log("poke child", L.n, s)
      elseif r < 87 then Velto.Object.Destroy(rnd(2) == 0 and L.list or L.view.sceneObject) log("kill", L.n)
      elseif r < 94 then
        L.pendingTap = V2(rnd(200), rnd(100))
      end
    end
  end
end

function rnd2() return rnd(2) == 0 end
function tapAt()
  for _, L in ipairs(lists) do
    if L.pendingTap then local p = L.pendingTap L.pendingTap = nil log("tap", v2(p)) return p end
  end
end

function dump(frame)
  log("frame", frame)
  for _, L in ipairs(lists) do
    if alive(L) then
      local c = L.content
      log(" list", L.n, table.concat(L.list:GetCurView(), ","), v2(c.anchoredPosition), v2(c.sizeDelta),
        tostring(L.view.sceneObject.activeInHierarchy))
      if Velto.Object.Exists(c) and L.ready and not L.dirty then
        -- Bound cards show, one for each entry of the window and named each its own; pooled ones
        -- are hidden, named so and take no press.
        local shown, names = 0, {}
        checked = (checked or 0) + 1
        for i = 0, c.transform.childCount - 1 do
          local t = c.transform:GetChild(i)
          local g = t.sceneObject:GetComponent(Velto.CanvasGroup)
          if g and g.alpha == 1 and g.blocksRaycasts and not names[t.name] then
            shown, names[t.name] = shown + 1, true
          elseif not g or g.alpha ~= 0 or g.blocksRaycasts or (t.name ~= "objCached" and id(t.sceneObject) ~= L.template) then
            log("BAD card", L.n, t.name)
          end
        end
        local view = L.list:GetCurView()
        if shown ~= #view then log("BAD window", L.n, shown, #view) end
        if L.kind <= 2 then
          for _, index in ipairs(view) do
            if not names["obj[" .. index .. "]"] then log("BAD missing", L.n, index) end
          end
        end
      end
      if Velto.Object.Exists(c) then
        for i = 0, c.transform.childCount - 1 do
          local t = c.transform:GetChild(i)
          local g = t.sceneObject:GetComponent(Velto.CanvasGroup)
          log("  ", i, id(t.sceneObject), t.name, t:GetSiblingIndex(), tostring(t.sceneObject.activeSelf),
            g and f(g.alpha) or "-", g and tostring(g.blocksRaycasts) or "-", v2(t.anchoredPosition),
            v2(t.sizeDelta), v2(t.anchorMin), v2(t.anchorMax))
        end
      end
    else
      log(" list", L.n, "gone")
    end
  end
  local names = {"objCached", "x", "y"}
  for i = 1, 14 do names[#names + 1] = "obj[" .. i .. "]" end
  for i = 1, 4 do names[#names + 1] = "obj[" .. i .. "][1]" end
  local found = {}
  for _, name in ipairs(names) do
    local o = Velto.SceneObject.Find(name)
    found[#found + 1] = o and id(o) or "-"
  end
  log(" find", table.concat(found, " "))
end
)";

// Hands each scene object that it is made on, and the template it was cloned from, to `made`.
class MadeHook : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<MadeHook>& c) {
    // The id is a declared field so that it travels with the component when a card is cloned,
    // which is how a clone can tell which template it came from.
    c.Base<velto::ScriptBehaviour>().Field("template", &MadeHook::templateId);
  }
  // Runs inside the cloning itself, before the list has bound the card. What `made` does from
  // here, such as rebuilding or destroying the list, therefore lands in the middle of the list's
  // own work.
  void OnCreated() override {
    // Zero means that no template has been set, and an empty `made` means that no test is
    // listening; both leave the card alone. The template carries its own id too, so the script's
    // `made` also returns early when the card it gets is the template.
    if (made && templateId != 0) made(GetSceneObject(), templateId);
  }
  int templateId = 0;
  // Static because the engine creates the clones' hooks, so there is no moment to hand each one a
  // callback. It belongs to whichever test is running: SetUp fills it and TearDown empties it.
  static inline std::function<void(velto::SceneObject&, int)> made;
};

class ScrollPoolTraceTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // Captures the fixture, so it must not outlive it. A callback can set off more cloning and so
    // come back in here, overwriting `madeObject`; the outer call is not disturbed, because Lua
    // has already read the global into the argument `card`.
    MadeHook::made = [this](velto::SceneObject& object, int templateId) {
      SetGlobal("madeObject", velto::Handle<velto::SceneObject>(&object));
      Run(velto::Format("made(madeObject, {0})", templateId));
    };
  }
  void TearDown() override {
    // Cleared before the base class tears down, so that a card created from then on finds no
    // callback and cannot run script through a fixture that is going away.
    MadeHook::made = nullptr;
    UITest::TearDown();
  }
};

// Gives each seed 300 frames and gathers errors and traces of the runs in one string, which is
// searched only at the end. A fault in an early run therefore does not stop the later ones, and
// the trace file still holds them.
TEST_F(ScrollPoolTraceTest, ARandomRunLeavesTheListsWhole) {
  const char* seeds = std::getenv("SCROLL_POOL_SEEDS");
  // Three runs when the variable is unset. Text that atoi cannot read gives 0, so no run happens
  // and the expectation on `checked` fails instead of the test passing with nothing done.
  const int count = seeds ? std::atoi(seeds) : 3;
  std::string out;
  int checked = 0;
  for (int seed = 1; seed <= count; ++seed) {
    // Must be set before the driver runs, since its first statement reads SEED. Run 1 starts from
    // 7919: the first draw computes 7919 * 16807 = 133094633, divides by 7 to get 19013519, and
    // `rnd(4)` leaves 3, so the first list made is of kind 4, a horizontal grid. A seed of 0 would
    // stay 0 for good, which counting from 1 avoids.
    Run(std::string("SEED = ") + std::to_string(seed * 7919));
    // Running the driver again replaces the lists, the trace, `madeBy` and `checked` with empty
    // ones, so a run does not depend on those before it through them. Whatever is wanted from a
    // run has to be fetched before this point comes round again.
    Run(kDriver);
    for (int frame = 0; frame < 300; ++frame) {
      Run("step()");
      // `makeList` can only ask for the hook, as the component is a C++ type that is added here.
      // It has already called InitPool by then, so clones taken before this point lack the hook
      // and those taken later have it. A step makes at most one list, so one pending slot is
      // enough.
      if (Eval<bool>("pendingHook ~= nil")) {
        auto card = Eval<velto::Handle<velto::SceneObject>>("pendingHook");
        // The id has to be the template's own, because `madeBy` is keyed by it; with any other
        // value `made` finds no list and does nothing.
        card->AddComponent<MadeHook>().templateId = card->GetInstanceId();
        Run("pendingHook = nil");
      }
      // Takes the tap of the first list that has one and clears it; taps of other lists wait for
      // later frames, so at most one is played in a frame. The point is drawn from 0 to 199 and 0
      // to 99 with no regard to where the list lies, so it may miss the list.
      Run("tap = tapAt()");
      if (Eval<bool>("tap ~= nil")) {
        const int x = Eval<int>("math.floor(tap.x)");
        const int y = Eval<int>("math.floor(tap.y)");
        // The choice between tap and drag comes from the script's generator and not from C++, so
        // that the same seed repeats it.
        if (Eval<bool>("rnd2()")) {
          Play({velto::Format("touch down 0 {0} {1}", x, y), "touch up 0"});
        } else {
          // Two moves carry the touch 40 along y and 10 along x. From (60, 20) it goes to (60, 5)
          // and then (70, -20), so a drag may also end outside the screen.
          Play({velto::Format("touch down 0 {0} {1}", x, y),
                velto::Format("touch move 0 {0} {1}", x, y - 15),
                velto::Format("touch move 0 {0} {1}", x + 10, y - 40), "touch up 0"});
        }
      }
      Frames();
      // Errors go to `out` at once, while the trace stays in Lua until the run ends. In the output
      // a run's ERR lines from these frames therefore stand above its whole trace, not beside the
      // frame that raised them.
      for (const std::string& error : TakeErrors()) out += "ERR " + error + "\n";
      Run(velto::Format("dump({0})", frame));
    }
    out += Eval<std::string>("table.concat(trace, '\\n')") + "\n";
    checked += Eval<int>("checked");
    // The driver forgets the old lists when it starts again, so they are removed while `lists`
    // still names them. Cards left under them could be found by name in the next run, whose `dump`
    // looks up names such as "obj[1]".
    Run(R"(
      for _, L in ipairs(lists) do
        if Velto.Object.Exists(L.view) then Velto.Object.DestroyImmediate(L.view.sceneObject) end
      end
    )");
    Frames();
    // Destroying the views can raise errors as well, and these are kept with the run that caused
    // them.
    for (const std::string& error : TakeErrors()) out += "ERR " + error + "\n";
  }
  if (const char* file = std::getenv("SCROLL_POOL_TRACE")) std::ofstream(file) << out;
  // Guards against a pass that proves nothing. `checked` counts the times `dump` examined a list
  // that was ready and not dirty. About half the lists are tidy: for them a harmful draw is
  // swapped for a mild one, in `step` for instance 75 becomes 7, a scroll, so some lists stay fit
  // to be checked.
  EXPECT_GT(checked, 0);
  for (const char* fault : {"BAD", "ERR"}) {
    const std::size_t at = out.find(fault);
    // Shows the first fault with what led to it: found at 5000, the text runs from 2000 to 5200,
    // and found at 1000 it starts at 0. The message is built only when the expectation fails, so
    // the arithmetic never meets `npos`.
    EXPECT_EQ(at, std::string::npos) << out.substr(at - std::min<std::size_t>(at, 3000), 3200);
  }
}

}  // namespace
