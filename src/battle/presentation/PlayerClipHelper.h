#pragma once

#include "velto/scene/Component.h"

// Shoots its object upwards for a moment, then switches it off.
class PlayerClipHelper : public velto::ScriptBehaviour {
 public:
  void OnFirstFrame() override;
  void OnEveryFrame() override;

 private:
  float startTime_ = 0;
  float startHeight_ = 0;
};
