#pragma once

#include "velto/scene/Component.h"

namespace velto {
class Material;
}

// Ramps the power of a mesh's third material over one second.
class MofityAllPower : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<MofityAllPower>& c);

  void OnFirstFrame() override;
  void OnEveryFrame() override;

  float target_v = 0;
  float start_v = 10;

 private:
  velto::Ref<velto::Material> mat_;
  float elapse_ = 0;
};
