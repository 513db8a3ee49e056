/*
 * Registers the model importer when constructed, then in each frame updates the listed animators
 * and, after them, the legacy animations. Both get the same delta time, read once.
 */
#include "velto/animation/AnimationModule.h"

#include "velto/animation/Animation.h"
#include "velto/animation/Animator.h"
#include "velto/animation/gltf/GltfImporter.h"
#include "velto/scene/StepList.h"
#include "velto/scene/Time.h"

namespace velto {

AnimationModule::AnimationModule() { AddGltfImporter(); }

void AnimationModule::Animate() {
  const float seconds = Time::GetDeltaTime();
  StepList<Animator>::ForEach([&](Animator& animator) { animator.Update(seconds); });
  StepList<Animation>::ForEach([&](Animation& animation) { animation.Update(seconds); });
}

}  // namespace velto
