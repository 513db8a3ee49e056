/*
 * Turns a line of waiting changes into the state of one frame or physics step. Push only queues;
 * Step clears what lasts one step, then applies changes in order until one would cover up another
 * from the same step, and leaves the rest for the next. So a quick press and its release show up
 * in two steps. A finger that lands while there is no pointer finger also drives the pointer and
 * Mouse0, and pointerFinger_ remembers it until it lifts.
 */
#include "velto/device/InputView.h"

#include <algorithm>

namespace velto {
namespace {

using Change = InputChange::Kind;

constexpr std::size_t kMaxWaiting = 4096;

std::size_t IndexOf(KeyCode key) { return static_cast<std::size_t>(key); }

bool IsKey(const InputChange& change) {
  return change.kind == Change::KeyDown || change.kind == Change::KeyUp;
}

bool IsPress(const InputChange& change) {
  return change.kind == Change::TouchDown || change.kind == Change::KeyDown;
}

// Adds a change to a line that keeps only what it takes to arrive at the right state.
void AddCondensed(std::vector<InputChange>& line, const InputChange& change) {
  // Take a touch's down, move and up. The up removes the move, then the down, and is dropped
  // itself, so nothing is left. If the line began with the up of an earlier touch of that number,
  // that up stays, because the touch it ends is already in the state.
  const auto isAlike = [&](const InputChange& other) {
    return other.code == change.code &&
           (other.kind == change.kind || (IsKey(other) && IsKey(change)) ||
            (other.IsTouch() && change.IsTouch()));
  };
  const bool isRelease = change.EndsTouch() || change.kind == Change::KeyUp;
  for (auto last = std::find_if(line.rbegin(), line.rend(), isAlike); last != line.rend();
       last = std::find_if(line.rbegin(), line.rend(), isAlike)) {
    // Only a touch vanishes whole. A key's release is kept, since the key may have been held
    // before and the press in the line only a repeat; SetKey ignores the release if the key is not
    // held.
    const bool undoesPress = isRelease && IsPress(*last) && last->IsTouch();
    const bool replaces = last->kind == change.kind ||
                          (isRelease && (last->kind == Change::TouchMove || IsPress(*last)));
    if (!replaces) break;
    line.erase(std::next(last).base());
    if (undoesPress) return;
  }
  line.push_back(change);
}

}  // namespace

void InputView::Push(const InputChange& change) {
  // A view that is not stepped for long has its line shortened here instead of growing with every
  // move.
  if (waiting_.size() >= kMaxWaiting) DropFinishedPresses();
  waiting_.push_back(change);
}

void InputView::DropFinishedPresses() {
  for (const InputChange& change : std::exchange(waiting_, {})) AddCondensed(waiting_, change);
}

void InputView::Step() {
  BeginStep();
  auto next = waiting_.begin();
  // Stops at the first blocked change, even if later ones concern other keys, so that the order
  // holds. BeginStep must run before, as the check reads this step's phases and changed bits.
  for (; next != waiting_.end() && !WouldHideAnother(*next); ++next) Apply(*next);
  waiting_.erase(waiting_.begin(), next);
}

void InputView::BeginStep() {
  std::erase_if(state_.touches, [](const Touch& touch) { return touch.IsOver(); });
  for (Touch& touch : state_.touches) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = {};
  }
  state_.pointerDelta = state_.scroll = {};
  state_.changed.reset();
  state_.text.clear();
  state_.events.clear();
  changedPadButtons_.reset();
}

Touch* InputView::FindTouch(std::int64_t fingerId) {
  const auto found = std::ranges::find(state_.touches, fingerId, &Touch::fingerId);
  return found == state_.touches.end() ? nullptr : &*found;
}

bool InputView::WouldHideAnother(const InputChange& change) {
  const auto index = static_cast<std::size_t>(change.code);
  const bool pointerChanged = state_.changed[IndexOf(KeyCode::Mouse0)];
  const Touch* touch = change.IsTouch() ? FindTouch(change.code) : nullptr;
  switch (change.kind) {
    case Change::TouchDown:
      // Waits while a touch of this number that just ended is still listed, or while Mouse0 has
      // already changed and this finger would press it again.
      return (touch && touch->IsOver()) || (pointerFinger_ == kNoFinger && pointerChanged);
    case Change::TouchMove:
    case Change::TouchUp:
    case Change::TouchCancel:
      return touch && touch->phase == TouchPhase::Began;
    case Change::MouseMove:
      return pointerChanged;
    case Change::KeyDown:
    case Change::KeyUp:
      return state_.changed[index];
    case Change::PadButton:
      return changedPadButtons_[index];
    default:
      return false;
  }
}

void InputView::Apply(const InputChange& change) {
  switch (change.kind) {
    case Change::TouchDown:
      return BeginTouch(change);
    case Change::TouchMove:
    case Change::TouchUp:
    case Change::TouchCancel:
      return ContinueTouch(change);
    case Change::MouseMove:
      if (pointerFinger_ == kNoFinger) MovePointer(change);
      return;
    case Change::Scroll:
      state_.scroll += change.position;
      AddEvent(EventType::ScrollWheel).delta = change.position;
      return;
    case Change::KeyDown:
    case Change::KeyUp:
      return SetKey(static_cast<KeyCode>(change.code), change.kind == Change::KeyDown);
    case Change::Text:
      state_.text += change.text;
      AddEvent(EventType::Text).text = change.text;
      return;
    default:
      // Takes the other kinds as pad changes, so focus, pause and quit must be sorted out before,
      // as InputHub::Route does.
      return ApplyToPad(change);
  }
}

void InputView::BeginTouch(const InputChange& change) {
  Touch touch;
  touch.fingerId = static_cast<int>(change.code);
  touch.position = change.position;
  if (change.value > 0) touch.pressure = change.value;
  // Keeps the list in the order of finger ids, on which GetTouch's index rests.
  state_.touches.insert(
      std::ranges::upper_bound(state_.touches, touch.fingerId, {}, &Touch::fingerId), touch);
  if (pointerFinger_ != kNoFinger) return;

  // A finger lands; it has not travelled from where the last one left.
  pointerFinger_ = touch.fingerId;
  state_.pointer = change.position;
  state_.pointerIsMouse = change.fromMouse;
  SetKey(KeyCode::Mouse0, true);
}

void InputView::ContinueTouch(const InputChange& change) {
  Touch* touch = FindTouch(change.code);
  if (!touch || touch->IsOver()) return;
  if (change.value > 0) touch->pressure = change.value;
  // A release at a new place counts as a last move first. Moves add up: 10 and then 5 pixels in
  // one step give a delta of 15.
  if (change.position != touch->position) {
    touch->deltaPosition += change.position - touch->position;
    touch->position = change.position;
    touch->phase = TouchPhase::Moved;
    if (touch->fingerId == pointerFinger_) MovePointer(change);
  }
  if (!change.EndsTouch()) return;

  touch->phase = change.kind == Change::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
  if (touch->fingerId != pointerFinger_) return;
  // Fingers still down do not take over; the next one to land becomes the pointer.
  pointerFinger_ = kNoFinger;
  SetKey(KeyCode::Mouse0, false);
}

void InputView::MovePointer(const InputChange& change) {
  const Vector2 delta = change.position - state_.pointer;
  state_.pointer = change.position;
  state_.pointerDelta += delta;
  state_.pointerIsMouse = change.fromMouse;
  AddEvent(pointerFinger_ == kNoFinger ? EventType::MouseMove : EventType::MouseDrag).delta = delta;
}

void InputView::SetKey(KeyCode key, bool down) {
  const bool wasHeld = state_.held[IndexOf(key)];
  if (!down && !wasHeld) return;
  // Set before the event is added, so pressing Shift gives an event with shift already true.
  state_.held[IndexOf(key)] = down;
  // A repeat of a held key adds an event but no changed bit.
  if (down != wasHeld) state_.changed[IndexOf(key)] = true;

  const EventType asButton = down ? EventType::MouseDown : EventType::MouseUp;
  const EventType asKey = down ? EventType::KeyDown : EventType::KeyUp;
  AddEvent(key >= KeyCode::Mouse0 ? asButton : asKey).keyCode = key;
}

void InputView::ApplyToPad(const InputChange& change) {
  const auto index = static_cast<std::size_t>(change.code);
  const bool on = change.value != 0;
  InputState::Pad& pad = state_.pad;
  pad.plugged = true;
  if (change.kind == Change::PadAxis) {
    pad.axes[index] = change.value;
  } else if (change.kind == Change::PadButton) {
    // Plain assignment loses nothing: a second change of a button in one step is held back by
    // WouldHideAnother.
    changedPadButtons_[index] = pad.held[index] != on;
    pad.held[index] = on;
  } else if (!on) {
    pad = {};
  }
}

Event& InputView::AddEvent(EventType type) {
  const auto either = [this](KeyCode left, KeyCode right) {
    return state_.held[IndexOf(left)] || state_.held[IndexOf(right)];
  };
  // The reference holds only until the next event is added, so callers fill it in at once.
  Event& event = state_.events.emplace_back();
  event.type = type;
  event.mousePosition = state_.pointer;
  event.shift = either(KeyCode::LeftShift, KeyCode::RightShift);
  event.control = either(KeyCode::LeftControl, KeyCode::RightControl);
  event.alt = either(KeyCode::LeftAlt, KeyCode::RightAlt);
  return event;
}

}  // namespace velto
