#pragma once

#include <string>
#include <vector>

#include "velto/animation/AnimationEvent.h"
#include "velto/core/Callback.h"
#include "velto/scene/Component.h"
#include "velto/scene/Transform.h"

// Settings that designers put on a fighter to inspect its hits in an editor. Nothing here reads
// them: editor tooling does, and carrying them is this component's whole job.
class PlayerDebug : public velto::ScriptBehaviour {
 public:
  using DebugToEditorEvent =
      velto::Callback<void(velto::Transform& concerned, const velto::AnimationEvent& event)>;

  static void Describe(velto::Class<PlayerDebug>& c);

  // Kept for the editor, which fills these; designers do not edit them.
  std::vector<velto::Handle<velto::Transform>> hits;
  velto::Vector3 lastHitPoint{0};
  float hitRange = 1;

  bool pauseOnAttackEvent = false;
  std::string pauseOnEventType;

  // Editor callbacks, for an animation event and for a body event; never stored.
  DebugToEditorEvent delegateMethod;
  DebugToEditorEvent bodyDelegateMethod;
};
