#pragma once

#include "battle/controls/ControlParts.h"
#include "velto/physics/BoxCollider.h"

// A touch pad that gives any direction, for scenes outside battle. Scripts poll it.
class ActivitySceneJoButton : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<ActivitySceneJoButton>& c);

  velto::Vector2 GetVector() const { return velto::Normalized(currentVector_); }

  void OnFirstFrame() override;
  void OnEveryFrame() override;

 private:
  TouchPlane plane_;
  velto::Handle<velto::BoxCollider> moveCollider_;
  velto::Vector3 originPoint_;
  velto::Vector2 currentVector_;
};
