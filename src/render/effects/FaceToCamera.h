#pragma once

#include "velto/graphics/Camera.h"

// Keeps its object turned like a camera: the given one, or else the one that is drawn last.
class FaceToCamera : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<FaceToCamera>& c);

  void OnEveryFrame() override;

  velto::Handle<velto::Camera> camera;
};
