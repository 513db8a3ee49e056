#pragma once

#include <vector>

#include "velto/scene/Component.h"

namespace velto {
class Material;
}

// Drives the tint's alpha in the shared materials below it, so all who use those follow.
class AllObjTransform : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<AllObjTransform>& c);

  void OnFirstFrame() override;
  void OnEveryFrame() override;

  float Alpha = 1;

 private:
  std::vector<velto::Ref<velto::Material>> materials_;
};
