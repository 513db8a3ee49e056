/*
 * Drives pointers from touches and the mouse once per frame, and ranks the canvases to find what
 * lies under a point. Only the first enabled system does this work; the others wait until it is
 * disabled. A frame handles its touches first and reads the mouse only when there are none. The
 * pointers call event handlers, which may disable this system in the middle of a frame, so its
 * state is checked again between steps.
 */
#include "velto/ui/EventSystem.h"

#include <algorithm>
#include <tuple>

#include "velto/device/Input.h"
#include "velto/graphics/Camera.h"
#include "velto/overlay/Overlay.h"
#include "velto/scene/Time.h"
#include "velto/ui/Canvas.h"
#include "velto/ui/EventDelivery.h"
#include "velto/ui/GraphicRaycaster.h"
#include "velto/ui/Pointer.h"

namespace velto::ui {
namespace {

constexpr int kBeforeOtherComponents = -1000;
// Presses that follow each other within so many seconds are counted up.
constexpr double kRepeatedPressSeconds = 0.3;
constexpr int kHoverId = PointerEventData::kHoverId;

// In the order of enabling; the front one is current, and the next takes over when it leaves.
std::vector<EventSystem*> enabledSystems;

// Greater for a canvas that is drawn later.
auto RankOf(const Canvas& canvas) {
  const Camera* camera = canvas.GetEventCamera();
  float distance = 0;
  if (camera) {
    const Transform& eye = camera->GetTransform();
    distance =
        Dot(canvas.GetRoot().GetTransform().GetPosition() - eye.GetPosition(), eye.GetForward());
  }
  // Compared from left to right: canvases without a camera beat those with one, then camera depth,
  // sorting layer and order decide, and last the nearer canvas wins. A NaN distance counts as 0,
  // because NaN would break the ordering that the sort relies on.
  return std::tuple(!camera, camera ? camera->GetDepth() : 0, canvas.GetSortingLayerId(),
                    canvas.GetSortingOrder(), std::isnan(distance) ? 0 : -distance);
}

}  // namespace

void EventSystem::Describe(Class<EventSystem>& c) {
  c.Base<UIBehaviour>()
      .Order(kBeforeOtherComponents)
      .StaticProperty("current", &EventSystem::GetCurrent)
      .Field("dragThreshold", &EventSystem::dragThreshold)
      .Property("selected", &EventSystem::GetSelected, &EventSystem::SetSelected)
      .Method("IsPointerOverUI(pointerId)", &EventSystem::IsPointerOverUI)
      .StaticMethod("RaycastAll(screenPoint)", &EventSystem::RaycastAll)
      .Doc("The graphics under the point, the front-most first.");
}

EventSystem* EventSystem::GetCurrent() {
  return enabledSystems.empty() ? nullptr : enabledSystems.front();
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
  std::vector<Canvas*> canvases = Canvas::GetAll();
  // Sorted from back to front and then walked in reverse, so of two canvases of equal rank the
  // later one in the list is hit first.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return RankOf(*a) < RankOf(*b); });
  std::vector<RaycastResult> all;
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    const auto* raycaster = (*canvas)->GetComponent<GraphicRaycaster>();
    if (!raycaster || !raycaster->IsEnabled() || !(*canvas)->DrawsItself()) continue;
    const std::vector<RaycastResult> hits = raycaster->Raycast(screenPoint);
    all.insert(all.end(), hits.begin(), hits.end());
  }
  return all;
}

RaycastResult EventSystem::RaycastFirst(Vector2 screenPoint) {
  const std::vector<RaycastResult> hits = RaycastAll(screenPoint);
  return hits.empty() ? RaycastResult() : hits.front();
}

bool EventSystem::IsPointerOverUI(std::optional<int> pointerId) const {
  return std::any_of(pointers_.begin(), pointers_.end(), [&](const Ref<Pointer>& pointer) {
    return pointer->IsOverUI() && (!pointerId || pointer->GetId() == *pointerId);
  });
}

void EventSystem::SetSelected(SceneObject* object) {
  if (selected_ == object) return;
  // The new selection is in place before OnDeselect runs. If that handler selects something else,
  // the check below fails and this object gets no OnSelect.
  Deliver(std::exchange(selected_, object).Get(), &SelectHandler::OnDeselect);
  if (selected_ == object) Deliver(object, &SelectHandler::OnSelect);
}

void EventSystem::OnEnabled() { enabledSystems.push_back(this); }

void EventSystem::OnDisabled() {
  std::erase(enabledSystems, this);
  // The list is emptied before the first Cancel, so code run from there finds no pointers in this
  // system.
  for (const Ref<Pointer>& pointer : std::exchange(pointers_, {})) pointer->Cancel();
}

void EventSystem::OnEveryFrame() {
  if (GetCurrent() != this) return;
  FollowTouches();
  // Handling the touches may have disabled this system, hence the second check.
  if (IsActiveAndEnabled() && Input::GetTouchCount() == 0) FollowMouse();
}

// The mouse stays one pointer through its presses, so that a click neither exits nor enters.
void EventSystem::FollowTouches() {
  for (const Touch& touch : Input::GetTouches()) {
    if (!IsActiveAndEnabled()) return;
    const bool begins = touch.phase == TouchPhase::Began;
    if (begins && Overlay::TakesPointer()) continue;  // the overlay's press
    Pointer* pointer = FindPointer(touch.fingerId);
    // A new touch takes over the hovering pointer, if there is one, by changing its id, so that
    // pointer's state carries on into the press. Otherwise it gets a pointer of its own.
    if (begins && !pointer) {
      pointer = FindPointer(kHoverId);
      if (!pointer) pointer = &AddPointer(touch.position);
      pointer->SetId(touch.fingerId);
    }
    // A touch whose start went to the overlay has no pointer and is ignored until it ends.
    if (!pointer) continue;

    // Moved before it is pressed or released, so that both happen at the touch's latest position.
    // A cancelled touch is not moved.
    if (touch.phase != TouchPhase::Canceled) pointer->MoveTo(touch.position, dragThreshold);
    if (begins) pointer->Press(*this);
    if (touch.phase == TouchPhase::Ended) pointer->Release();
    // With a mouse present, the released pointer goes back to hovering under the hover id, unless
    // another already has it. In all other cases a finished touch loses its pointer.
    if (touch.phase == TouchPhase::Ended && Input::IsMousePresent() && !FindPointer(kHoverId)) {
      pointer->SetId(kHoverId);
    } else if (touch.IsOver()) {
      Remove(*pointer);
    }
  }
}

void EventSystem::FollowMouse() {
  Pointer* pointer = FindPointer(kHoverId);
  if (Input::IsMousePresent()) {
    if (!pointer) pointer = &AddPointer(Input::GetMousePosition());
    pointer->MoveTo(Input::GetMousePosition(), dragThreshold);
    const Vector2 wheel = Input::GetMouseScrollDelta();
    // MoveTo may have led to this system being disabled; the wheel is then dropped.
    if (wheel != Vector2() && IsActiveAndEnabled()) pointer->Scroll(wheel);
  } else if (pointer) {
    Remove(*pointer);
  }
}

Pointer* EventSystem::FindPointer(int id) const {
  for (const Ref<Pointer>& pointer : pointers_) {
    if (pointer->GetId() == id) return pointer.Get();
  }
  return nullptr;
}

Pointer& EventSystem::AddPointer(Vector2 position) {
  return *pointers_.emplace_back(Make<Pointer>(position));
}

void EventSystem::Remove(Pointer& pointer) {
  std::erase(pointers_, &pointer);
  pointer.Cancel();
}

int EventSystem::CountPress(SceneObject* object) {
  const double now = Time::GetPreciseUnscaledTime();
  // Both exchanges run on each press, whatever the other finds. Presses on one object at 10.0,
  // 10.2 and 10.6 seconds count 1, 2, 1, as the last gap is 0.4; a press on another object also
  // starts again at 1.
  const bool isQuick = now - std::exchange(lastPressTime_, now) < kRepeatedPressSeconds;
  const bool isSame = std::exchange(lastPressed_, object) == object;
  return pressCount_ = isQuick && isSame ? pressCount_ + 1 : 1;
}

}  // namespace velto::ui
