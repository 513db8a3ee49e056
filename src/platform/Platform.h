#pragma once

#include "audio/voice/ParloAgent.h"
#include "audio/voice/ParloRealtimeAgent.h"
#include "velto/device/Handheld.h"
#include "velto/scene/Component.h"
#include "velto/scene/SceneObject.h"

// The root object's component for the platform services.
class Platform : public velto::ScriptBehaviour {
 public:
  // A restart calls this for the services to drop the scripts' callbacks. Of the services that
  // exist, only the voice rooms keep one; launch events and crash reports keep none.
  static void ReInit() { ParloRealtimeAgent::ReInit(); }

  // One short vibration of the handset, as a force touch asks for.
  static void ThreeDSystemSound() { velto::Handheld::Vibrate(); }

  // The voice agents live beside it.
  void OnFirstFrame() override {
    GetSceneObject().AddComponent<ParloAgent>();
    GetSceneObject().AddComponent<ParloRealtimeAgent>();
  }
};
