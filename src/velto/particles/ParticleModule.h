#pragma once

#include "velto/scene/Module.h"

namespace velto {

// Steps the particle systems by the frame's game time, once their emitters have stopped moving.
class ParticleModule final : public Module {
 public:
  void AfterLateHooks() override;
};

}  // namespace velto
