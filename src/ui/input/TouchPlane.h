#pragma once

#include "velto/graphics/Camera.h"
#include "velto/scene/SceneObject.h"

// The plane in front of the UI camera on which touches meet the colliders of touch controls.
struct TouchPlane {
  // These raise an Error that names what is missing.
  static velto::Camera& FindCamera();
  // The plane of "UI/Canvas".
  static TouchPlane Find();

  // False until it has been found, and once the camera is gone.
  explicit operator bool() const { return static_cast<bool>(camera); }

  velto::Vector3 ToWorld(velto::Vector2 screenPoint) const {
    return camera->ScreenToWorldPoint({screenPoint, distance});
  }

  velto::Handle<velto::Camera> camera;
  float distance = 100;
  velto::Handle<velto::SceneObject> canvas;
};
