// The members of BasicTool that set up the battle's touch controls and the gamepad.

#include <algorithm>

#include "battle/controls/GamepadController.h"
#include "battle/controls/SwipeDetection.h"
#include "battle/controls/UltimateYoButton.h"
#include "scripting/core/BasicTool.h"
#include "scripting/core/UndoomedComponents.h"
#include "velto/scene/Scene.h"

using namespace velto;

using Colliders = std::vector<Handle<BoxCollider>>;

// One list for both buttons, whereas _ignoreColliders belongs to a single button. ClearButtons
// leaves it as it is.
Colliders BasicTool::priorityColliders;

namespace {

// What GetButtonStatus answers while there is no joystick, the same as for a stick at rest.
constexpr int kCenter = static_cast<int>(JoyStickStatus::CENTER);

// The control of each kind that was set up last. These handles do not own: one turns null when its
// component is destroyed, so every use tests it first.
Handle<UltimateAttackButton> attackButton;
Handle<UltimateBlockButton> blockButton;
Handle<UltimateYoButton> yoButton;
Handle<GamepadController> gamepad;

// Drops the colliders that have been destroyed too, so that a list does not grow battle by battle.
void Append(Colliders& colliders, Handle<BoxCollider> collider) {
  // Pushed before the sweep, so a null collider passed in is dropped again at once.
  colliders.push_back(collider);
  std::erase(colliders, Handle<BoxCollider>());
}

// Takes out a single entry. Append does not look for duplicates, so a collider added twice to
// priorityColliders has to be removed twice.
void RemoveFirst(Colliders& colliders, Handle<BoxCollider> collider) {
  const auto found = std::find(colliders.begin(), colliders.end(), collider);
  if (found != colliders.end()) colliders.erase(found);
}

// The handle is a template argument, so each button gets a plain function of its own that can be
// registered by address.
template <class Button, Handle<Button>& stored>
void AddButton(SceneObject& object, std::optional<Colliders> ignored,
               Handle<SceneObject> clickSfx) {
  // A second call for the same object reuses its button: the new colliders join the earlier ones,
  // and a null clickSfx keeps the sound it had.
  Button& button = FindOrAddUndoomed<Button>(object);
  for (const Handle<BoxCollider>& collider : ignored.value_or(Colliders())) {
    Append(button._ignoreColliders, collider);
  }
  if (clickSfx) button.clickSfx = clickSfx;
  stored = &button;
}

// Unlike AddButton, this adds a collider only if it is not listed yet, so one removal undoes any
// number of adds made here. Without a button the call does nothing.
template <auto& stored>
void ModifyIgnored(Handle<BoxCollider> collider, bool add) {
  if (!stored) return;
  Colliders& ignored = stored->_ignoreColliders;
  if (!add) return RemoveFirst(ignored, collider);
  if (std::find(ignored.begin(), ignored.end(), collider) == ignored.end())
    Append(ignored, collider);
}

void AddJoystick(SceneObject& object, Callback<void(int)> dealInput) {
  UltimateYoButton& joystick = FindOrAddUndoomed<UltimateYoButton>(object);
  joystick.dealInputFunc = dealInput;
  yoButton = &joystick;
  // UseGamepad sets no handler, so a gamepad component added after this call is not polled until a
  // joystick is added again.
  if (gamepad) gamepad->dealInputFunc = dealInput;
}

// Also switches on a detector that SetButtonEnabled had turned off.
void AddSwipeDetection(SceneObject& player) {
  SwipeDetection& detector = FindOrAddUndoomed<SwipeDetection>(player);
  detector.SetEnabled(false);  // which forgets the fingers
  detector.SetEnabled(true);
}

// Reaches just the buttons known by now. AddButton passes no player on, so call this after the
// buttons have been added.
void SetButtonPlayer(Handle<SceneObject> player) {
  if (blockButton) blockButton->SetPlayer(player.Get());
  if (attackButton) attackButton->SetPlayer(player.Get());
}

void SetButtonEnabled(bool enabled) {
  if (blockButton) blockButton->SetEnabled(enabled);
  if (attackButton) attackButton->SetEnabled(enabled);
  // No handle is kept for the detectors, so they are looked up in the scene on each call.
  for (SwipeDetection* detector : Scene::FindAll<SwipeDetection>(true))
    detector->SetEnabled(enabled);
}

// Static values, one per button class: they apply to buttons added later too, and outlast
// ClearButtons.
void SetPressDurations(float attackSeconds, float blockSeconds) {
  UltimateAttackButton::PressDuration = attackSeconds;
  UltimateBlockButton::PressDuration = blockSeconds;
}

void ClearButtons() {
  attackButton = nullptr;
  blockButton = nullptr;
  yoButton = nullptr;
  // The gamepad handle is kept, so IsUsingGamepad still says true, but without a handler the pad
  // is not polled until AddJoystick gives it one.
  if (gamepad) gamepad->Reinit();
}

// Without the root object the handle becomes null whatever was asked for, and nothing is added or
// destroyed.
void UseGamepad(bool use) {
  SceneObject* root = SceneObject::Find("Darozoro");
  // The handle is cleared before the component is destroyed, so IsUsingGamepad answers false at
  // once, even if the component lasts a little longer.
  gamepad = root && use ? &FindOrAddUndoomed<GamepadController>(*root) : nullptr;
  if (root && !use) Destroy(FindUndoomed<GamepadController>(*root));
}

void ConnectGamepad(bool connect) {
  if (gamepad) connect ? gamepad->AutoConnect() : gamepad->DisConnect();
}

}  // namespace

// Binds each script name to a function above, or to a small lambda. Queries need no control to
// exist: they then answer with the centre, kNoFinger or false.
void BasicTool::DescribeControls(Class<BasicTool>& c) {
  c.StaticMethod("AddUltimateAttackButtonCS(object, ignoreColliders, clickSfx)",
                 &AddButton<UltimateAttackButton, attackButton>)
      .StaticMethod("AddUltimateBlockButtonCS(object, ignoreColliders, clickSfx)",
                    &AddButton<UltimateBlockButton, blockButton>)
      .StaticMethod("ModifyUltimateAttackButtonIngoreCollider(collider, add)",
                    &ModifyIgnored<attackButton>)
      .StaticMethod("ModifyUltimateBlockButtonIngoreCollider(collider, add)",
                    &ModifyIgnored<blockButton>)
      .StaticMethod("SetButtonPlayer(player)", &SetButtonPlayer)
      .Doc("Whose dealPlayerInputEvent the two buttons call.")
      .StaticMethod("SetButtonEnabled(enabled)", &SetButtonEnabled)
      .Doc("Switches the two buttons and every swipe detector.")
      .StaticMethod("SetUltimateButtonPressDuration(attackSeconds, blockSeconds)",
                    &SetPressDurations)
      .StaticProperty(
          "priorityColliders", [] { return priorityColliders; },
          [](Colliders colliders) { priorityColliders = std::move(colliders); })
      .Doc("What takes a touch before the two buttons. Reading gives a copy.")
      .StaticMethod("AddPriorityColliders(collider)",
                    [](Handle<BoxCollider> collider) { Append(priorityColliders, collider); })
      .StaticMethod("RemovePriorityColliders(collider)",
                    [](Handle<BoxCollider> collider) { RemoveFirst(priorityColliders, collider); })
      .StaticMethod("AddSwipeDetectionCS(player)", &AddSwipeDetection)
      .StaticMethod("RemoveSwipeDetectionCS(player)",
                    [](SceneObject& player) { Destroy(FindUndoomed<SwipeDetection>(player)); })
      .StaticMethod("AddUltimateYoButtonCS(object, dealInput)", &AddJoystick)
      .Doc("The gamepad gets the handler too, if it is in use by now.")
      .StaticMethod("GetButtonStatus",
                    [] { return yoButton ? yoButton->GetButtonStatus() : kCenter; })
      .StaticMethod("GetFingerid",
                    [] { return yoButton ? yoButton->GetFingerId() : UltimateYoButton::kNoFinger; })
      .StaticMethod("RefreshJoyStickData",
                    [] {
                      if (yoButton) Guarded([] { yoButton->RefreshDate(); });
                    })
      .StaticMethod("ClearButtons", &ClearButtons)
      .Doc("Forgets the controls, which go on working, and the gamepad's handler.")
      .StaticMethod("UseGamepad(use)", &UseGamepad)
      .StaticMethod("IsUsingGamepad", [] { return static_cast<bool>(gamepad); })
      .StaticMethod("IsGamepadActive", [] { return gamepad && gamepad->IsActive(); })
      .StaticMethod("OpenGamepadConnectDialog",
                    [] {
                      if (gamepad) gamepad->OpenConnectDialog();
                    })
      .Doc("There is no dialog: this connects the first pad.")
      .StaticMethod("ConnectGamepad(connect)", &ConnectGamepad);
}
