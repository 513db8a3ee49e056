/*
 * Turns the fingers inside one half of the screen into a single press with a duration, and leaves
 * its meaning to the derived button. Each physics step first lets DealInput report from the state
 * of the step before. Then UpdateTouches reads the touches, calls OnPress or OnRelease when the
 * press changes, and adds the step's time. So DealInput learns of a release one step later, but
 * before a new touch is seen.
 */
#include "battle/controls/TouchAreaButton.h"

#include <algorithm>
#include <cmath>

#include "battle/controls/PlayerInputEvent.h"
#include "scripting/bridge/LuaComponent.h"
#include "scripting/core/BasicTool.h"
#include "velto/device/Input.h"
#include "velto/particles/ParticleSystem.h"
#include "velto/scene/Time.h"
#include "velto/ui/RectTransform.h"
#include "velto/ui/RectTransformUtility.h"

using namespace velto;

namespace {

constexpr float kGapBetweenAreas = 2;
constexpr float kAreaDepth = 5;
constexpr float kPriorityReach = 500;

}  // namespace

void TouchAreaButton::Describe(Class<TouchAreaButton>& c) { c.Base<ScriptBehaviour>(); }

// A missing part ends this with an error in the log, and the button stays idle.
void TouchAreaButton::OnFirstFrame() {
  plane = TouchPlane::Find();
  const Rect& canvas = RequirePart<RectTransform>(plane.canvas->GetTransform()).GetRect();
  theCollider = &RequirePart<BoxCollider>(*this);
  // The area takes half the canvas less the gap, rounded down: a canvas 1335 wide gives 667.5 - 2
  // = 665.5, so 665.
  theCollider->size = {std::floor(canvas.width * 0.5f - kGapBetweenAreas),
                       std::floor(canvas.height), kAreaDepth};
}

void TouchAreaButton::OnPhysicsStep() {
  if (CanWork()) DealInput();
  if (CanWork()) UpdateTouches();  // the script may have taken anything away
}

bool TouchAreaButton::IsIgnored(Vector3 point) const {
  return std::ranges::any_of(_ignoreColliders, [&](const Handle<BoxCollider>& collider) {
    return collider && collider->BoundsContain(point);
  });
}

void TouchAreaButton::Cancel() {
  // A finger that stays down does not resume the press, as UpdateTouches needs a new touch to
  // begin one.
  _pressed = false;
  _pressDuration = 0;
}

// A finger that slides in keeps a press going, but cannot begin one.
void TouchAreaButton::UpdateTouches() {
  bool isPressed = false;
  for (const Touch& touch : Input::GetTouches()) {
    const Vector3 point = plane.ToWorld(touch.position);
    if (touch.IsOver() || !theCollider->BoundsContain(point)) continue;
    const bool begins = touch.phase == TouchPhase::Began;
    if ((begins || _pressed) && !IsIgnored(point)) isPressed = true;
    if (begins) OnClick(touch.position);
  }

  const bool wasPressed = std::exchange(_pressed, isPressed);
  if (wasPressed && !isPressed) {
    // This comes before the reset, because OnRelease still needs the length of the press. What
    // DealInput sends after a release carries 0.
    OnRelease();
    _pressDuration = 0;
  } else if (isPressed && !wasPressed) {
    _detectedSwipe = false;
    _pressDuration = 0;
    OnPress();
  }
  // The step that begins a press counts too: with steps of 0.02 seconds, the next DealInput
  // already sees 0.02.
  if (_pressed) _pressDuration += Time::GetDeltaTime();
}

void TouchAreaButton::OnClick(Vector2 point) const {
  const auto* canvas = plane.canvas ? plane.canvas->GetComponent<RectTransform>() : nullptr;
  if (!clickSfx || !canvas) return;
  const std::optional<Vector2> local =
      RectTransformUtility::ScreenPointToLocalPoint(*canvas, point, plane.camera.Get());
  if (!local) return;
  clickSfx->GetTransform().SetLocalPosition({*local, 0});
  for (ParticleSystem* particles : clickSfx->GetComponentsInChildren<ParticleSystem>()) {
    particles->Stop(false);
    particles->Play(false);
  }
}

bool TouchAreaButton::CheckPriorityColliders(bool notify) const {
  const Camera* camera = BasicTool::priorityColliders.empty() ? nullptr : Camera::GetMain();
  if (!camera) return false;
  // The ray goes through the main camera, not the UI camera that places the touches. Only the
  // first collider in the list that is hit and has a script is told.
  const Ray ray = camera->ScreenPointToRay(Input::GetMousePosition());
  for (const Handle<BoxCollider>& collider : BasicTool::priorityColliders) {
    LuaComponent* script = collider ? collider->GetComponent<LuaComponent>() : nullptr;
    if (!script || !collider->Raycast(ray, kPriorityReach)) continue;
    if (notify) script->CallLuaFunction("on_touch_handler");  // which may change the list
    return true;
  }
  return false;
}

void TouchAreaButton::Send(std::string name, bool flag) const {
  if (!IsDoomed())
    PlayerInputEvent::Send(thePlayer.Get(), 0, std::move(name), _pressDuration, flag);
}
