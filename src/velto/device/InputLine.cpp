/*
 * Turns one written line into input changes. ParseInputLine wraps the line in Words, which cuts
 * words off its front; ParseEvent chooses a parser by the first word, and that parser takes the
 * words it needs. Words left over, and a word or number that does not fit, raise an Error. One
 * line can give two changes, since a tap or a press is a down and an up together.
 */
#include "velto/device/InputLine.h"

#include <algorithm>
#include <cmath>

#include "velto/core/Text.h"
#include "velto/device/Gamepad.h"
#include "velto/device/KeyCode.h"

namespace velto {
namespace {

using Change = InputChange::Kind;
using Changes = std::vector<InputChange>;

// Also keeps a finger number well inside the range of the cast in ParseTouch, and below the number
// that ParseTap uses.
constexpr float kMaxNumber = 1e6f;

// Reads a line from left to right. rest_ starts with the next word or is empty, and only views the
// text, so the text must outlive it.
class Words {
 public:
  explicit Words(std::string_view line) : rest_(Trim(line)) {}

  // A '#' starts a comment only at the front of a word. TakeRest does not ask, so in "text a #b"
  // the '#' is part of the text.
  bool AreLeft() const { return !rest_.empty() && rest_.front() != '#'; }
  std::string_view TakeRest() { return std::exchange(rest_, {}); }

  std::string_view Take() {
    Require(AreLeft(), "the line ends too early");
    const std::string_view word = rest_.substr(0, rest_.find_first_of(" \t"));
    rest_ = TrimStart(rest_.substr(word.size()));
    return word;
  }

  float TakeNumber() {
    const std::string_view word = Take();
    const std::optional<float> number = ParseFloat(word);
    Require(number && std::abs(*number) <= kMaxNumber, "\"{0}\" is no fitting number", word);
    return *number;
  }

  // Braces take x before y; the arguments of a call in parentheses would have no fixed order.
  Vector2 TakePoint() { return Vector2{TakeNumber(), TakeNumber()}; }

  template <class E>
  std::int64_t TakeNameOf() {
    const std::string_view word = Take();
    const std::optional<std::int64_t> number = EnumOf<E>().FindNumber(word);
    Require(number, "\"{0}\" is no {1}", word, EnumOf<E>().GetName());
    return *number;
  }

 private:
  std::string_view rest_;
};

[[noreturn]] void FailUnknown(std::string_view word) { Fail("\"{0}\" is not understood", word); }

Changes Pressing(std::string_view action, const InputChange& down, const InputChange& up) {
  if (action == "down") return {down};
  if (action == "up") return {up};
  if (action == "press") return {down, up};
  FailUnknown(action);
}

Change TouchKindOf(std::string_view action) {
  if (action == "down") return Change::TouchDown;
  if (action == "move") return Change::TouchMove;
  if (action == "up") return Change::TouchUp;
  if (action == "cancel") return Change::TouchCancel;
  FailUnknown(action);
}

Changes ParseTouch(Words& words) {
  InputChange change{.kind = TouchKindOf(words.Take())};
  change.code = static_cast<std::int64_t>(words.TakeNumber());
  // "touch up 0" has no position, and the hub puts in the finger's last one. A number after the
  // position is the pressure, so "touch down 0 640 360 0.5" reads as finger, point and pressure.
  change.hasPosition = !change.EndsTouch() || words.AreLeft();
  if (change.hasPosition) change.position = words.TakePoint();
  if (words.AreLeft()) change.value = words.TakeNumber();
  return {change};
}

Changes ParseTap(Words& words) {
  // No written finger has this number.
  constexpr std::int64_t kTappingFinger = INT32_MAX;
  const Vector2 point = words.TakePoint();
  return {{.kind = Change::TouchDown, .code = kTappingFinger, .position = point},
          {.kind = Change::TouchUp, .code = kTappingFinger, .position = point}};
}

Changes ParseMouse(Words& words) {
  const std::string_view action = words.Take();
  if (action == "wheel") return {{.kind = Change::Scroll, .position = {0, words.TakeNumber()}}};
  if (action == "move") {
    return {{.kind = Change::MouseMove, .position = words.TakePoint(), .fromMouse = true}};
  }
  const auto button = static_cast<std::int64_t>(KeyCode::Mouse0);
  // No position comes along: the press lands where the last mouse move went.
  return Pressing(action, {Change::KeyDown, button}, {Change::KeyUp, button});
}

Changes ParseKey(Words& words) {
  const std::string_view action = words.Take();
  const std::int64_t key = words.TakeNameOf<KeyCode>();
  return Pressing(action, {Change::KeyDown, key}, {Change::KeyUp, key});
}

Changes ParsePad(Words& words) {
  const std::string_view action = words.Take();
  if (action == "plug") return {{.kind = Change::PadPlug, .value = 1}};
  if (action == "unplug") return {{.kind = Change::PadPlug}};
  if (action == "axis") {
    const std::int64_t axis = words.TakeNameOf<GamepadAxis>();
    const float value = std::clamp(words.TakeNumber(), -1.0f, 1.0f);
    // The hats must come first in GamepadAxis for this test. A hat ends up at -1, 0 or 1, so 0.6
    // becomes 1 and 0.4 becomes 0.
    const bool isHat = static_cast<GamepadAxis>(axis) <= GamepadAxis::HatY;
    return {{Change::PadAxis, axis, isHat ? std::round(value) : value}};
  }
  const std::int64_t button = words.TakeNameOf<GamepadButton>();
  return Pressing(action, {Change::PadButton, button, 1}, {Change::PadButton, button, 0});
}

Changes ParseSwitch(Change kind, Words& words) {
  const std::string_view state = words.Take();
  if (state != "on" && state != "off") FailUnknown(state);
  return {{.kind = kind, .value = state == "on" ? 1.0f : 0.0f}};
}

Changes ParseEvent(Words& words) {
  const std::string_view what = words.Take();
  if (what == "touch") return ParseTouch(words);
  if (what == "tap") return ParseTap(words);
  if (what == "mouse") return ParseMouse(words);
  if (what == "key") return ParseKey(words);
  if (what == "pad") return ParsePad(words);
  if (what == "text") return {{.kind = Change::Text, .text = RepairUtf8(words.TakeRest())}};
  if (what == "focus") return ParseSwitch(Change::Focus, words);
  if (what == "pause") return ParseSwitch(Change::Pause, words);
  if (what == "quit") return {{.kind = Change::Quit}};
  FailUnknown(what);
}

}  // namespace

Changes ParseInputLine(std::string_view line) {
  Words words(line);
  if (!words.AreLeft()) return {};
  Changes changes = ParseEvent(words);
  // "quit now" fails here instead of quietly losing a word. A text line has nothing left, as it
  // takes the whole rest.
  if (words.AreLeft()) FailUnknown(words.Take());
  return changes;
}

}  // namespace velto
