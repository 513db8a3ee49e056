#pragma once

#include "velto/scene/Module.h"

namespace velto {

// Steps the enabled animators and legacy animations by the frame's game time.
class AnimationModule final : public Module {
 public:
  void Animate() override;
};

}  // namespace velto
