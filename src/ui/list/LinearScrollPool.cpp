/*
 * Answers the base class's layout questions for a list with one card per line, so that an entry's
 * index is also its line number. One template serves both directions: `kAxis` picks the component
 * of each size, pivot and position, and the shared line arithmetic does the rest.
 */
#include "ui/list/LinearScrollPool.h"

#include "ui/list/LineLayout.h"
#include "velto/scene/SceneObject.h"
#include "velto/ui/RectTransform.h"

using namespace velto;
using namespace line_layout;

template <int kAxis>
void LinearScrollPool<kAxis>::SetListPivot() {
  RectTransform* content = GetContentRect();
  if (!content) return;
  Vector2 pivot = content->GetPivot();
  // The pivot sits on the starting edge, top or left, so a new length extends the content away
  // from the first card.
  pivot[kAxis] = kAxis ? 1 : 0;
  content->SetPivot(pivot);
}

template <int kAxis>
int LinearScrollPool<kAxis>::GetMaxPoolSize() {
  const RectTransform* view = GetViewRect();
  if (!view) return 0;
  const int cards = LinesToFill(view->GetRect().GetSize()[kAxis], GetPitch(), spacing);
  if (cards == 0) ReportBadPitch();
  return cards;
}

template <int kAxis>
void LinearScrollPool<kAxis>::InitListSize(int num) {
  RectTransform* content = GetContentRect();
  if (!content) return;
  // The number of entries is passed as the number of lines; 0 entries give a length of 0, without
  // padding.
  const float length = ContentLength(num, GetLead(), cardSize[kAxis], GetPitch(), GetTrail());
  content->SetSize(static_cast<RectAxis>(kAxis), length);
}

template <int kAxis>
[[gnu::hot]] int LinearScrollPool<kAxis>::GetStartIndex() {
  const RectTransform* content = GetContentRect();
  if (!content) return 1;
  const float distance = ScrolledDistance(content->GetAnchoredPosition(), kAxis);
  // With cards of 100, gaps of 10 and no padding, a scroll of 120 gives floor(20 / 110) + 2 = 2,
  // as card 1 has left the view.
  return FirstLineAt(distance, GetLead(), cardSize[kAxis], GetPitch());
}

template <int kAxis>
[[gnu::hot]] void LinearScrollPool<kAxis>::InitCardPosAndName(int index, SceneObject* card) {
  if (!card) return;
  card->Rename(CardName(index));
  auto* rect = Cast<RectTransform>(&card->GetTransform());
  if (!rect) return;
  // With a pitch of 110 and a lead of 5, entry 3 lies at 2 * 110 + 5 = 225, which becomes x = 225
  // or y = -225.
  const float along = static_cast<float>(std::int64_t{index} - 1) * GetPitch() + GetLead();
  const Vector2 place = kAxis ? Vector2(static_cast<float>(padding.left), -along)
                              : Vector2(along, -static_cast<float>(padding.top));
  rect->SetAnchoredPosition(place);
}

template <int kAxis>
Vector2 LinearScrollPool<kAxis>::GetTargetPos(int index) {
  const RectTransform* content = GetContentRect();
  const RectTransform* view = GetViewRect();
  if (!content || !view) return {};
  const float distance =
      DistanceToShow(index, index, GetLead(), GetPitch(), locationOffset,
                     content->GetRect().GetSize()[kAxis], view->GetRect().GetSize()[kAxis]);
  Vector2 target = content->GetAnchoredPosition();
  target[kAxis] = AnchoredAt(distance, kAxis);
  return target;
}

// The bodies are visible only in this file, so these instantiations provide them to the rest of
// the program; another axis would not link.
template class LinearScrollPool<0>;
template class LinearScrollPool<1>;

void VerticalScrollPoolComponent::Describe(Class<VerticalScrollPoolComponent>& c) {
  // The template in between has no Describe of its own, so each form names ScrollPool as its base
  // and registers `spacing` itself.
  c.Base<ScrollPool>()
      .Doc("A recycling list that runs from top to bottom.")
      .Field("spacing", &VerticalScrollPoolComponent::spacing);
}

void HorizontalScrollPoolComponent::Describe(Class<HorizontalScrollPoolComponent>& c) {
  c.Base<ScrollPool>()
      .Doc("A recycling list that runs from left to right.")
      .Field("spacing", &HorizontalScrollPoolComponent::spacing);
}
