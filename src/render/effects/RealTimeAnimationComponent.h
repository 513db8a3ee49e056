#pragma once

#include <string>
#include <vector>

#include "velto/animation/Animation.h"

// Plays one clip of its direct children's legacy animations in real time, whatever the time scale.
class RealTimeAnimationComponent : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<RealTimeAnimationComponent>& c);

  void OnFirstFrame() override;
  void OnEveryFrame() override;

  std::string clipName;
  std::vector<velto::Handle<velto::Animation>> animations;
  float playTime = 0;
};

class RealTimeAnimation final : public RealTimeAnimationComponent {};
