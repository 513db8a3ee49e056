/*
 * Times scrolling lists that reuse a few cards for many entries. ScrollPass moves a list of
 * 100,000 by one card and binds it in Lua, against the Lua callback alone. DragFrame runs whole
 * engine frames with a finger dragging a masked list, against frames in which one image only
 * changes colour. MakeList builds the same hierarchy for all four, and each runs three frames
 * before it reads the list's state.
 */
#include "Bench.h"
#include "scripting/startup/BindAll.h"
#include "support/TestFiles.h"
#include "ui/list/LinearScrollPool.h"
#include "velto/Engine.h"
#include "velto/device/Input.h"
#include "velto/device/Screen.h"
#include "velto/lua/Machine.h"
#include "velto/ui/Canvas.h"
#include "velto/ui/EventSystem.h"
#include "velto/ui/GraphicRaycaster.h"
#include "velto/ui/Image.h"
#include "velto/ui/RectMask.h"
#include "velto/ui/ScrollView.h"
#include "velto/ui/Text.h"

using namespace velto;

namespace {

constexpr float kCardHeight = 40;
constexpr const char* kSetText = R"(
  local Text = Velto.UI.Text
  return function(index, card) card:GetComponentInChildren(Text).text = tostring(index) end
)";

RectTransform& AddRect(const char* name, Transform& parent, Vector2 size) {
  auto& rect = SceneObject::Create(name, &parent).AddComponent<RectTransform>();
  rect.SetSizeDelta(size);
  return rect;
}

// A vertical list on an overlay canvas whose view shows `shown` cards, each with an image and
// `texts` texts.
VerticalScrollPoolComponent& MakeList(int entries, int shown, int texts,
                                      ScrollPool::InitFunc bind) {
  Transform& canvas =
      SceneObject::Create("Canvas").AddComponent<ui::GraphicRaycaster>().GetTransform();
  SceneObject::Create("Events").AddComponent<ui::EventSystem>();
  // The view is exactly as high as the cards it shows: 5 cards give 5 * 40 = 200.
  RectTransform& view = AddRect("View", canvas, {200, kCardHeight * shown});
  view.GetSceneObject().AddComponent<ui::Image>();
  view.GetSceneObject().AddComponent<ui::RectMask>();
  auto& scroll = view.GetSceneObject().AddComponent<ui::ScrollView>();
  scroll.horizontal = false;
  RectTransform& content = AddRect("Content", view, {0, 0});
  // The content spans the full width of the view's top edge, so its anchored y can serve as the
  // distance scrolled.
  content.SetAnchorMin({0, 1});
  content.SetAnchorMax({1, 1});
  scroll.SetContent(&content);

  // The template hangs on the canvas beside the view, not in the content. Its image and texts are
  // added before InitPool gets to see it.
  RectTransform& card = AddRect("Card", canvas, {200, kCardHeight});
  card.GetSceneObject().AddComponent<ui::Image>();
  for (int i = 0; i < texts; ++i)
    AddRect("Label", card, {100, 20}).GetSceneObject().AddComponent<ui::Text>();

  auto& list = view.GetSceneObject().AddComponent<VerticalScrollPoolComponent>();
  list.scrollRect = &view.GetSceneObject();
  list.scrollList = &content.GetSceneObject();
  list.cardTemplate = &card.GetSceneObject();
  list.InitPool(entries, std::move(bind), std::nullopt);
  return list;
}

// Members are made in the order of their declaration and destroyed in reverse, so the Lua callback
// goes before its machine and the machine before the engine. The constructor's body runs once all
// three exist.
struct LuaList {
  LuaList() {
    // The script looks up Velto.UI.Text as soon as it runs, so the classes have to be registered
    // first.
    machine.Register(GetAllClasses());
    bind = machine.RunText(kSetText, "bench")[0].As<ScrollPool::InitFunc>().value();
  }
  Engine engine{MakeTestOptions()};
  lua::Machine machine;
  ScrollPool::InitFunc bind;
};

constexpr int kEntries = 100000;
constexpr int kShown = 5;

// The entries that a list scrolled to and fro over its whole length binds, one per pass, so that
// both sides of the comparison set the same texts.
class Entries {
 public:
  int Next() {
    // Turns round before leaving 1 to 100,000. From 5 it returns 6, 7 and so on to 100,000, then
    // 99,999 down to 1, then 2.
    if (entry_ + step_ < 1 || entry_ + step_ > kEntries) step_ = -step_;
    return entry_ += step_;
  }

 private:
  int entry_ = kShown;
  int step_ = 1;
};

// Scrolls a list of 100,000 by one card per pass of the scroll handler, down to its end and back.
void ScrollPass(benchmark::State& state) {
  LuaList lua;
  ScrollPool& list = MakeList(kEntries, kShown, 1, lua.bind);
  for (int frame = 0; frame < 3; ++frame) lua.engine.Step();
  RectTransform& content = *Cast<RectTransform>(&list.scrollList->GetTransform());
  // The farthest scroll that still leaves a full pool of entries. A pool of 7, say, would give
  // 99,993 * 40 = 3,999,720; a float holds whole numbers exactly up to 16,777,216, so steps of 40
  // do not drift.
  const float end = static_cast<float>(kEntries - list.poolSize) * kCardHeight;
  float step = kCardHeight;
  int rebound = 0;
  for (auto _ : state) {
    const int start = list.curStartIndex;
    const float y = content.GetAnchoredPosition().y;
    // The direction changes before the move, so y stays between 0 and the end.
    if (y + step < 0 || y + step > end) step = -step;
    content.SetAnchoredPosition({0, y + step});
    // The handler is called directly and no engine step runs in the loop, which keeps whole frames
    // out of the time.
    list.OnScrollHandler({});
    // The start index falls on the way back up, so its absolute change is summed.
    rebound += std::abs(list.curStartIndex - start);
  }
  // Each pass moves the content by one card and so rebinds exactly one.
  state.counters["cards per pass"] = static_cast<double>(rebound) / state.iterations();
  if (rebound != state.iterations()) state.SkipWithError("a pass did not rebind one card");
}

void CallbacksAlone(benchmark::State& state) {
  LuaList lua;
  ScrollPool& list = MakeList(kEntries, kShown, 1, lua.bind);
  for (int frame = 0; frame < 3; ++frame) lua.engine.Step();
  // The pass hands its cards round in turn, so the floor does too.
  std::vector<SceneObject*> cards;
  // The cards are copied into a vector beforehand, so the timed loop only indexes it and does not
  // walk the pool's own container.
  for (const auto& [index, card] : list.curCards) cards.push_back(&card->GetSceneObject());
  Entries entries;
  std::size_t turn = 0;
  for (auto _ : state) lua.bind(entries.Next(), cards[turn++ % cards.size()]);
}

// Frames of a finger dragging a list of 30 cards, an image and two texts each, up and down.
void DragFrame(benchmark::State& state) {
  Engine engine(MakeTestOptions());
  // The callback is C++ here, so binding a card does not go through Lua.
  ScrollPool& list = MakeList(1000, 30, 2, [](int index, SceneObject* card) {
    for (ui::Text* text : card->GetComponentsInChildren<ui::Text>())
      text->SetText(std::to_string(index));
  });
  for (int frame = 0; frame < 3; ++frame) engine.Step();
  const int x = Screen::GetWidth() / 2;
  const int middle = Screen::GetHeight() / 2;
  // The finger goes down once in the middle of the screen and is never lifted, so all later moves
  // belong to one drag.
  Input::Inject(Format("touch down 0 {0} {1}", x, middle));
  engine.Step();
  const RectTransform& content = *Cast<RectTransform>(&list.scrollList->GetTransform());
  float y = static_cast<float>(middle);
  float lowest = INFINITY;
  float highest = -INFINITY;
  const auto move = [&] {
    // A saw-tooth about the middle: with the middle at 300, y climbs by 8 to 348, and as that is
    // above 340 the next move jumps to 260.
    y = y > middle + 40 ? middle - 40 : y + 8;
    Input::Inject(Format("touch move 0 {0} {1}", x, y));
    engine.Step();
    // The range starts at plus and minus infinity, so the first move sets both ends. The untimed
    // moves count towards it too.
    lowest = std::min(lowest, content.GetAnchoredPosition().y);
    highest = std::max(highest, content.GetAnchoredPosition().y);
  };
  for (int frame = 0; frame < 4; ++frame) move();  // past the drag threshold
  for (auto _ : state) move();
  state.counters["dragged"] = highest - lowest;
  // Without movement the frames would not have measured a drag, so the run is marked as failed.
  if (!(highest > lowest)) state.SkipWithError("the list did not move");
}

// The floor for DragFrame: the same list and full engine frames, but no touch, so nothing scrolls
// and no card is bound again in the loop.
void RecolourFrame(benchmark::State& state) {
  Engine engine(MakeTestOptions());
  ScrollPool& list = MakeList(1000, 30, 2, [](int index, SceneObject* card) {
    for (ui::Text* text : card->GetComponentsInChildren<ui::Text>())
      text->SetText(std::to_string(index));
  });
  for (int frame = 0; frame < 3; ++frame) engine.Step();
  auto* image = list.curCards.begin()->second->GetComponent<ui::Image>();
  bool red = false;
  for (auto _ : state) {
    // The colour alternates, red on the first pass and white on the second, so every frame has a
    // real change to show.
    image->SetColor((red = !red) ? Color(1, 0, 0, 1) : Color::White());
    engine.Step();
  }
}

const bench::Comparison kScroll("ui/a list of 100,000 moved by one card, binding in Lua",
                                ScrollPass, CallbacksAlone, 1.5);
const bench::Comparison kDrag("ui/a frame dragging a masked list of 30 cards", DragFrame,
                              RecolourFrame, 1.5);

}  // namespace
