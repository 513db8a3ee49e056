#pragma once

#include "velto/scene/Component.h"

namespace velto {
class Material;
}

// Fades the decal of an attack warning in, anew at every enabling.
class MotifyAttackWarning : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<MotifyAttackWarning>& c);

  void OnEnabled() override;
  void OnFirstFrame() override { Restart(); }
  void OnEveryFrame() override;
  void OnDisabled() override { isstart = false; }

  float durtion = 5;  // seconds until it is opaque
  float elapse = 0;
  bool isstart = false;

 private:
  void Restart();

  velto::Ref<velto::Material> ps_;
};

class MotifyAttackWarningObject final : public MotifyAttackWarning {};
