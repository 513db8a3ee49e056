/*
 * Finds a humanoid bone's object below a root, by the avatar's own entry or, without one, by the
 * name of the enumerator.
 */
#include "velto/animation/Avatar.h"

#include "velto/animation/Rig.h"

namespace velto {

void Avatar::Describe(Class<Avatar>& c) {
  c.Base<Asset>()
      .Doc("Says which objects of a model are its humanoid bones.")
      .Constructor<>()
      .Field("bones", &Avatar::bones, Stored);
}

Transform* Avatar::FindBone(Transform& root, HumanoidBone bone) const {
  const auto named = bones.find(bone);
  return FindAnimatedObject(root, named == bones.end() ? NameOf(bone) : named->second);
}

}  // namespace velto
