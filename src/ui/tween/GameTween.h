#pragma once

#include "ui/tween/XTween.h"
#include "velto/scene/Transform.h"

// Where scripts make their tweens. A target that is nil or of the wrong kind gives nil, quietly.
class GameTween {
 public:
  static void Describe(velto::Class<GameTween>& c);

  static velto::Ref<XTween> DOScaleV(velto::Transform* target, velto::Vector3 to, float duration);
};
