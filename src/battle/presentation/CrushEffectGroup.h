#pragma once

#include <vector>

#include "velto/scene/Component.h"

namespace velto {
class Animator;
class ParticleSystem;
}  // namespace velto

// The parts of a crush effect, for the scripts to play.
class CrushEffectGroup : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<CrushEffectGroup>& c);

  velto::Handle<velto::Animator> animator;
  std::vector<velto::Handle<velto::ParticleSystem>> particles;
};
