#include "ui/list/ScrollPool.h"

#include <algorithm>

#include "ui/list/LineLayout.h"
#include "velto/core/Log.h"
#include "velto/scene/SceneObject.h"
#include "velto/ui/CanvasGroup.h"
#include "velto/ui/RectTransform.h"
#include "velto/ui/ScrollView.h"
#include "velto/ui/Scrollbar.h"

using namespace velto;
using line_layout::Saturate;
using velto::ui::ScrollView;

namespace {

// A pooled card is named so, which shows in the hierarchy which cards are free.
constexpr const char* kPooledName = "objCached";

// Forgets the measuring if the task stops before it gets there, so that the next enabling or
// InitPool starts it again.
class UnlessMeasured {
 public:
  explicit UnlessMeasured(ScrollPool& list) : list_(&list) {}
  UnlessMeasured(const UnlessMeasured&) = delete;
  UnlessMeasured& operator=(const UnlessMeasured&) = delete;
  ~UnlessMeasured() {
    if (list_ && !list_->readyStart) list_->readyBase = false;
  }
  void Dismiss() { list_ = nullptr; }

 private:
  Handle<ScrollPool> list_;
};

// Marks a pass over the cards, during which a scroll waits for the next pass.
class Pass {
 public:
  explicit Pass(bool& flag) : flag_(flag) { flag_ = true; }
  Pass(const Pass&) = delete;
  Pass& operator=(const Pass&) = delete;
  ~Pass() { flag_ = false; }

 private:
  bool& flag_;
};

}  // namespace

// Hides and names the cards left in the pool at the end of a pass over the cards.
class ScrollPool::Retiring {
 public:
  explicit Retiring(ScrollPool& list) : list_(list) {}
  Retiring(const Retiring&) = delete;
  Retiring& operator=(const Retiring&) = delete;
  // A list destroyed meanwhile is still there to ask until the frame ends. A pass whose cards all
  // went straight across released none.
  ~Retiring() {
    if (list_.IsAlive() && !list_.released_.empty()) list_.RetireReleased();
  }

 private:
  ScrollPool& list_;
};

void ScrollPool::Padding::Describe(Class<Padding>& c) {
  c.Constructor<>()
      .Field("left", &Padding::left)
      .Field("right", &Padding::right)
      .Field("top", &Padding::top)
      .Field("bottom", &Padding::bottom);
}

void ScrollPool::Describe(Class<ScrollPool>& c) {
  using T = ScrollPool;
  c.Base<ScriptBehaviour>()
      .Doc("A long list shown with a few recycled cards. Data indices start at 1.")
      .Field("scrollRect", &T::scrollRect)
      .Field("scrollList", &T::scrollList)
      .Field("cardTemplate", &T::cardTemplate)
      .Field("keepTemplate", &T::keepTemplate)
      .Field("padding", &T::padding)
      .Field("locationOffset", &T::locationOffset)
      .Field("cardSize", &T::cardSize)
      .Method("InitPool(objNum, initFunc!)",
              [](T& self, int objNum, InitFunc initFunc) {
                self.InitPool(objNum, std::move(initFunc), 0);
              })
      .Doc("initFunc(index, card) binds one card to one entry.")
      .Method("InitPool(objNum, initFunc!, targetIndex)",
              [](T& self, int objNum, InitFunc initFunc, std::optional<int> targetIndex) {
                self.InitPool(objNum, std::move(initFunc), targetIndex);
              })
      .Doc("Shows the entry targetIndex first; 0 keeps the content where it is.")
      .Method("OnInitFinish(callback)", &T::OnInitFinish)
      .Method("ReloadConfig", &T::ReloadConfig)
      .Method("SetListAtIndex(index)", &T::SetListAtIndex)
      .Method("GetCurView", &T::GetCurView)
      .Method("SetPadding(left, right, top, bottom)", &T::SetPadding)
      .Method("SetListPivot", &T::SetListPivot)
      .Method("GetTargetPos(index)", &T::GetTargetPos)
      .Method("InitListSize(num)", &T::InitListSize)
      .Method("GetStartIndex", &T::GetStartIndex)
      .Method("InitCardPosAndName(index, card)", &T::InitCardPosAndName)
      .Method("GetMaxPoolSize", &T::GetMaxPoolSize);
}

namespace {

RectTransform* RectOf(const SceneObject* object) {
  return object ? Cast<RectTransform>(&object->GetTransform()) : nullptr;
}

}  // namespace

RectTransform* ScrollPool::GetViewRect() const { return RectOf(scrollRect.Get()); }

RectTransform* ScrollPool::GetContentRect() const { return RectOf(scrollList.Get()); }

void ScrollPool::ReportBadPitch() {
  if (std::exchange(reportedPitch_, true)) return;
  Log::Error("[ScrollPool] '{0}' has cards of no length along its scroll direction; it shows none.",
             GetName());
}

void ScrollPool::InitPool(int objNum, InitFunc initFunc, std::optional<int> targetIndex) {
  Require(initFunc, "InitPool needs a function that binds a card to an entry");
  ReleaseAllCard();
  userInitFunc = std::move(initFunc);
  dataNum = objNum;
  userTargetIndex = targetIndex.value_or(0);
  readyData = true;
  ++generation_;
  if (readyBase) {
    DoInit();
  } else if (GetSceneObject().IsActiveInHierarchy()) {
    InitBase();
  }
}

void ScrollPool::ReloadConfig() {
  readyBase = false;
  ++generation_;
  Follow(false);
}

void ScrollPool::SetListAtIndex(int index) {
  RectTransform* content = GetContentRect();
  if (index == 0 || !content) return;
  const Vector2 target = GetTargetPos(index);
  if (IsAlive() && content == GetContentRect()) content->SetAnchoredPosition(target);
}

std::vector<int> ScrollPool::GetCurView() const {
  const bool windowed = poolSize < dataNum;
  const int first = windowed ? curStartIndex : 1;
  // A view of negative length needs fewer than no cards.
  const int count = std::max(windowed ? poolSize : dataNum, 0);
  std::vector<int> view;
  view.reserve(count);
  for (int i = 0; i < count; ++i) view.push_back(Saturate(std::int64_t{first} + i));
  return view;
}

void ScrollPool::SetPadding(int left, int right, int top, int bottom) {
  padding = {left, right, top, bottom};
}

int ScrollPool::ClampStart(int start) const {
  const int last = Saturate(std::int64_t{dataNum} - poolSize + 1);
  return start > last ? last : std::max(start, 1);
}

int ScrollPool::GetViewStartIndex() { return ClampStart(GetStartIndex()); }

void ScrollPool::InitCard(int index) {
  const int generation = generation_;
  auto bound = FindFiled(index);
  // A destroyed card leaves the map, and a fresh one takes its place.
  if (bound != curCards.end() && !bound->second) {
    curCards.erase(bound);
    bound = curCards.end();
  }
  if (bound == curCards.end()) {
    const Handle<CanvasGroup> card = TakeCard();
    if (!card) return;
    // A clone's creation may have rebuilt the list; the clone then waits in the pool like any
    // other.
    if (IsStale(generation)) {
      pool.push_back(card);
      released_.push_back(card);
      return RetireReleased();
    }
    bound = curCards.insert(FindBound(index), {index, card});
    Fit(*card);
  }
  Bind(index, bound->second, generation);
}

// A card that stays as it is, as one that crosses the window straight does, costs no call.
void ScrollPool::Show(CanvasGroup& card, bool shown) {
  const float alpha = shown ? 1 : 0;
  if (card.GetAlpha() != alpha) card.SetAlpha(alpha);
  card.SetBlocksRaycasts(shown);
}

// A pass's step builds these three into itself, so that the code that runs once per card lies
// together and costs no calls.
[[gnu::always_inline]] void ScrollPool::Fit(CanvasGroup& card) {
  auto* rect = Cast<RectTransform>(&card.GetTransform());
  const Vector2 corner(0, 1);
  // A card that comes round again mostly has all three already.
  if (!rect || (rect->GetAnchorMin() == corner && rect->GetAnchorMax() == corner &&
                rect->GetSizeDelta() == cardSize)) {
    return;
  }
  rect->SetAnchorMin(corner);
  rect->SetAnchorMax(corner);
  rect->SetSizeDelta(cardSize);
}

[[gnu::always_inline]] void ScrollPool::Bind(int index, Handle<CanvasGroup> card, int generation) {
  InitCardPosAndName(index, &card->GetSceneObject());
  if (IsStale(generation) || !card) return;
  card->GetTransform().SetSiblingIndex(Saturate(std::int64_t{index} - curStartIndex));
  userInitFunc(index, &card->GetSceneObject());
  if (IsStale(generation)) return;
  if (!card) return Unfile(index);
  Show(*card, true);
}

// Refiles the live card at one end of the bound cards under an entry beyond the other end.
[[gnu::always_inline]] Handle<CanvasGroup> ScrollPool::MoveAcross(int leaving, int entering) {
  if (curCards.empty()) return nullptr;
  BoundCard& first = curCards.front();
  BoundCard& last = curCards.back();
  if (first.first == leaving && entering > last.first && first.second) {
    const Handle<CanvasGroup> card = first.second;
    std::move(curCards.begin() + 1, curCards.end(), curCards.begin());
    last = {entering, card};
    return card;
  }
  if (last.first == leaving && entering < first.first && last.second) {
    const Handle<CanvasGroup> card = last.second;
    std::move_backward(curCards.begin(), curCards.end() - 1, curCards.end());
    first = {entering, card};
    return card;
  }
  return nullptr;
}

// While the pool holds no other card, the one released would be taken straight back, so it crosses
// the window without passing through the pool.
[[gnu::hot]] void ScrollPool::Rebind(int leaving, int entering) {
  const int generation = generation_;
  const Handle<CanvasGroup> card = pool.empty() ? MoveAcross(leaving, entering) : nullptr;
  if (!card) {
    Pool(leaving);
    return InitCard(entering);
  }
  Fit(*card);
  Bind(entering, card, generation);
}

CanvasGroup* ScrollPool::GetCard() { return TakeCard().Get(); }

Handle<CanvasGroup> ScrollPool::TakeCard() {
  while (!pool.empty()) {
    const Handle<CanvasGroup> card = pool.front();
    pool.erase(pool.begin());
    if (card) return card;
  }
  if (!cardTemplate || !scrollList) return nullptr;
  SceneObject& clone = Instantiate(*cardTemplate);
  if (!clone.IsActiveSelf()) clone.SetActive(true);
  if (clone.IsDoomed()) return nullptr;
  // A list or content that went while the clone was switched on has no place for it.
  if (!IsAlive() || !scrollList) {
    Destroy(&clone);
    return nullptr;
  }
  clone.GetTransform().SetParent(&scrollList->GetTransform(), false);
  return &clone.GetOrAddComponent<CanvasGroup>();
}

void ScrollPool::ReleaseCard(int index) {
  Pool(index);
  RetireReleased();
}

void ScrollPool::Pool(int index) {
  const auto bound = FindFiled(index);
  if (bound == curCards.end()) return;
  if (bound->second) {
    pool.push_back(bound->second);
    released_.push_back(bound->second);
  }
  curCards.erase(bound);
}

void ScrollPool::Unfile(int index) {
  if (const auto bound = FindFiled(index); bound != curCards.end()) curCards.erase(bound);
}

std::vector<ScrollPool::BoundCard>::iterator ScrollPool::FindFiled(int index) {
  const auto bound = FindBound(index);
  return bound != curCards.end() && bound->first == index ? bound : curCards.end();
}

// A pass works at the ends of the window, which a search would reach by unsteady branches.
std::vector<ScrollPool::BoundCard>::iterator ScrollPool::FindBound(int index) {
  if (curCards.empty() || index <= curCards.front().first) return curCards.begin();
  if (index > curCards.back().first) return curCards.end();
  if (index == curCards.back().first) return curCards.end() - 1;
  return std::ranges::lower_bound(curCards, index, {}, &BoundCard::first);
}

// Calls nothing that could release another card meanwhile, so the list keeps its room.
void ScrollPool::RetireReleased() {
  // An empty pool means that every card released was taken back again, as mostly happens.
  if (pool.empty()) return released_.clear();
  for (const Handle<CanvasGroup>& card : released_) {
    if (card && std::ranges::find(pool, card) != pool.end()) {
      Show(*card, false);
      card->GetSceneObject().SetName(kPooledName);
    }
  }
  released_.clear();
}

void ScrollPool::ReleaseAllCard() {
  while (!curCards.empty()) ReleaseCard(curCards.begin()->first);
}

void ScrollPool::DoInit() {
  if (!CheckReady()) return;
  const int generation = ++generation_;
  reportedPitch_ = false;
  poolSize = GetMaxPoolSize();
  if (IsStale(generation)) return;
  InitListSize(dataNum);
  if (IsStale(generation)) return;
  SetListAtIndex(userTargetIndex);
  if (IsStale(generation)) return;
  curStartIndex = GetViewStartIndex();
  if (IsStale(generation)) return;
  {
    const Pass pass(inPass_);
    for (const int index : GetCurView()) {
      InitCard(index);
      if (IsStale(generation)) return;
    }
  }
  Follow(true);
  if (userInitFinishCb) userInitFinishCb();
}

void ScrollPool::Follow(bool follows) {
  ScrollView* view = scrollRect ? scrollRect->GetComponent<ScrollView>() : nullptr;
  if (!view) {
    if (follows) Log::Error("Can not find componenet <ScrollRect> in gameObject 'scrollRect'");
    return;
  }
  if (!handler_) {
    handler_ = [list = Handle<ScrollPool>(this)](Vector2 position) {
      if (list) list->OnScrollHandler(position);
    };
  }
  view->GetChangeEvent().RemoveListener(handler_);
  if (follows) view->GetChangeEvent().AddListener(handler_);
}

// Hot, like what its steps call on the way, so that the code of a scroll lies together and leaves
// the script call's code in the cache.
[[gnu::hot]] void ScrollPool::OnScrollHandler(Vector2 /*position*/) {
  if (inPass_ || !CheckReady() || poolSize <= 0 || poolSize >= dataNum) return;
  const int generation = generation_;
  const int start = ClampStart(GetStartIndex());
  if (IsStale(generation)) return;
  const Pass pass(inPass_);
  // A card released here is usually bound again at once, before anything is drawn; only those still
  // pooled at the end are hidden and named so, which spares two redraws and a renaming per step.
  const Retiring retiring(*this);
  while (start < curStartIndex) {
    const int leaving = Saturate(std::int64_t{curStartIndex} + poolSize - 1);
    --curStartIndex;
    Rebind(leaving, curStartIndex);
    if (IsStale(generation)) return;
  }
  while (start > curStartIndex) {
    const int leaving = curStartIndex;
    ++curStartIndex;
    Rebind(leaving, Saturate(std::int64_t{curStartIndex} + poolSize - 1));
    if (IsStale(generation)) return;
  }
}

void ScrollPool::InitBase() {
  if (initialising_) initialising_->Stop();
  initialising_ = StartTask(Initialise());
}

Task ScrollPool::Initialise() {
  if (!scrollRect || !scrollList || !cardTemplate) co_return;
  readyBase = true;
  UnlessMeasured guard(*this);
  SetListPivot();
  if (!IsAlive()) co_return;
  SetListAtIndex(1);
  co_await EndOfFrame{};
  if (!scrollRect || !scrollList || !cardTemplate) co_return;
  MeasureTemplate();
  if (!IsAlive() || !readyStart) co_return;
  guard.Dismiss();
  DoInit();
}

void ScrollPool::MeasureTemplate() {
  SceneObject& card = *cardTemplate;
  auto* rect = Cast<RectTransform>(&card.GetTransform());
  if (!rect) {
    Log::Error("[ScrollPool] The card template of '{0}' has no rect transform.", GetName());
    return;
  }
  card.SetActive(true);
  // The template's own scripts may have taken the list, its content or the template away; the next
  // start measures again. A template that is still there waits hidden, as it would once measured.
  if (!IsAlive() || cardTemplate.Get() != &card) return;
  CanvasGroup& group = card.GetOrAddComponent<CanvasGroup>();
  Show(group, false);
  if (!scrollList) return;
  cardSize = rect->GetRect().GetSize();
  rect->SetPivot({0, 1});
  if (!keepTemplate && !readyStart) {
    pool.push_back(&group);
    rect->SetParent(&scrollList->GetTransform(), false);
  }
  readyStart = true;
}

void ScrollPool::OnEnabled() {
  if (!readyBase) InitBase();
}

void ScrollPool::OnDestroyed() {
  RetireReleased();
  Follow(false);
}
