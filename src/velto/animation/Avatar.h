#pragma once

#include <map>
#include <string>

#include "velto/animation/HumanoidBone.h"
#include "velto/assets/Asset.h"

namespace velto {

class Transform;

// Says which objects of a model are its humanoid bones.
class Avatar : public Asset {
 public:
  static void Describe(Class<Avatar>& c);

  // The bone among the descendants of `root`, or null.
  Transform* FindBone(Transform& root, HumanoidBone bone) const;

  // An object's name or path for each bone. One that is left out is the object named like it.
  std::map<HumanoidBone, std::string> bones;
};

}  // namespace velto
