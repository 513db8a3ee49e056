#pragma once

#include <string_view>

#include "velto/core/Class.h"

namespace velto {

class AnimationClip;

// The hash of a state's, a tag's or a parameter's name: its CRC-32.
int HashOfName(std::string_view name);

// Where a layer of an animator stood in a state when it was asked. All zero stands for no state.
struct AnimatorStateInfo {
  static void Describe(Class<AnimatorStateInfo>& c);

  // Takes "idle" as well as "Base Layer.idle".
  bool IsName(std::string_view name) const;
  bool IsTag(std::string_view tag) const;

  int fullPathHash = 0;  // of "<layer>.<state>"
  int shortNameHash = 0;
  int tagHash = 0;
  float normalizedTime = 0;  // in clip lengths; it goes on counting after the clip's end
  float length = 0;          // of the clip, in seconds
  float speed = 0;
  bool loop = false;
};

// A clip that a layer plays, and its share of the layer's pose.
struct AnimatorClipInfo {
  static void Describe(Class<AnimatorClipInfo>& c);

  Ref<AnimationClip> clip;
  float weight = 0;
};

}  // namespace velto
