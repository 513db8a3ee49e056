#pragma once

#include "velto/scene/Component.h"

// A hit flash on one hero's model: behit makes two glow values on the second material of every
// mesh renderer under it fall from their peak to 0. Both are written every frame, from creation.
class qivoIdle1 final : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<qivoIdle1>& c);

  void behit() { elapse = 0; }

  void OnEveryFrame() override;

  float elapse = 999;  // no flash until the first hit
};
