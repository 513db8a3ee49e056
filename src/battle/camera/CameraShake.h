#pragma once

#include <optional>

#include "battle/camera/CamDataObject.h"
#include "velto/core/Quaternion.h"
#include "velto/scene/Component.h"

// Swings its camera to and fro. The offset is there only from the late hooks until the frame has
// been drawn, so nothing that moves the camera ever sees it.
class CameraShake : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<CameraShake>& c);

  // The one that the scripts' shakes are played on.
  static inline velto::Handle<CameraShake> instance;

  // Replaces the shake that is running.
  void Shake(const CamDataObject::ShakeClass& shake);
  void CancelShake() { shake_.reset(); }

  void OnEnabled() override { instance = this; }
  void OnDisabled() override;
  void OnLateFrame() override;

 private:
  struct Pose {
    velto::Vector3 position;
    velto::Quaternion rotation;
  };

  velto::Task DisplaceForThisFrame(velto::Vector3 offset, velto::Vector3 degrees);
  void ReturnToRest();

  std::optional<CamDataObject::ShakeClass> shake_;
  float swings_ = 0;  // how many have been played, with the fraction of the current one
  std::optional<Pose> rest_;
};
