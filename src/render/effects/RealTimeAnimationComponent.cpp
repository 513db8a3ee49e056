/*
 * Drives legacy animations by hand: it adds up unscaled time in playTime and, every frame, sets
 * each clip to that moment and samples it.
 */
#include "render/effects/RealTimeAnimationComponent.h"

#include "velto/scene/SceneObject.h"
#include "velto/scene/Time.h"

using namespace velto;

void RealTimeAnimationComponent::Describe(Class<RealTimeAnimationComponent>& c) {
  c.Base<ScriptBehaviour>()
      .Field("clipName", &RealTimeAnimationComponent::clipName)
      .Field("animations", &RealTimeAnimationComponent::animations)
      .Field("playTime", &RealTimeAnimationComponent::playTime);
}

void RealTimeAnimationComponent::OnFirstFrame() {
  for (const SceneObject* child : GetSceneObject().GetChildren()) {
    // Adds to the list, so animations already set in the field stay in it.
    if (auto* animation = child->GetComponent<Animation>()) animations.emplace_back(animation);
  }
}

void RealTimeAnimationComponent::OnEveryFrame() {
  if (animations.empty()) return;
  playTime += Time::GetUnscaledDeltaTime();
  // Walks a copy, so a change to the public list during sampling can't break the loop.
  for (const Handle<Animation>& animation : std::vector(animations)) {
    if (!animation) continue;
    AnimationState* state = animation->GetState(clipName);
    if (!state) {
      Log::Error("没有clip:{0}", clipName);
    } else if (state->GetLength() > 0) {
      // Normalized time counts clip lengths: 3 seconds into a 2-second clip is 1.5.
      state->SetNormalizedTime(playTime / state->GetLength());
      animation->Sample();
    }
  }
}
