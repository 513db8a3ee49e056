#pragma once

#include "velto/scene/Module.h"

namespace velto {

// Imports models, and steps the enabled animators and legacy animations by the frame's game time.
class AnimationModule final : public Module {
 public:
  AnimationModule();

  void Animate() override;
};

}  // namespace velto
