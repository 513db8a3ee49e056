#pragma once

#include <string>
#include <vector>

#include "battle/controls/ControlParts.h"
#include "velto/physics/BoxCollider.h"

// What the attack and block buttons share: an area of half the screen that any number of fingers
// may hold, and whose presses are timed in physics steps.
class TouchAreaButton : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<TouchAreaButton>& c);

  void SetPlayer(velto::SceneObject* player) { thePlayer = player; }
  // Whether the point lies on another control.
  bool IsIgnored(velto::Vector3 point) const;
  // Ends the press without a release.
  void Cancel();

  void OnFirstFrame() override;
  void OnPhysicsStep() override;

  std::vector<velto::Handle<velto::BoxCollider>> _ignoreColliders;
  velto::Handle<velto::SceneObject> clickSfx;  // particles that are replayed at each new touch
  bool _detectedSwipe = false;                 // during the latest press

 protected:
  // Reports what is due from the state that the step before has left.
  virtual void DealInput() = 0;
  virtual void OnPress() {}
  virtual void OnRelease() = 0;

  // Whether the pointer is on a priority collider that has a script, which is told if `notify`.
  bool CheckPriorityColliders(bool notify) const;
  void Send(std::string name, bool flag) const;

  bool _pressed = false;
  float _pressDuration = 0;

 private:
  bool CanWork() const { return !IsDoomed() && plane && theCollider; }
  void UpdateTouches();
  void OnClick(velto::Vector2 point) const;

  TouchPlane plane;
  velto::Handle<velto::BoxCollider> theCollider;
  velto::Handle<velto::SceneObject> thePlayer;
};
