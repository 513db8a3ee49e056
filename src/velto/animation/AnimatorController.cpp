/*
 * Turns stored parameters and layers into a linked graph that animators share, and lists the clips
 * it names. An animator recognizes a graph by its address, so SetGraph makes those that run it
 * start over even when the contents are equal.
 */
#include "velto/animation/AnimatorController.h"

#include <algorithm>

namespace velto {

void AnimatorControllerBase::Describe(Class<AnimatorControllerBase>& c) {
  c.Base<Asset>()
      .Doc("What an animator runs: a controller, or an override controller laid over one.")
      .Property("animationClips", &AnimatorControllerBase::GetAnimationClips);
}

std::vector<AnimationClip*> AnimatorControllerBase::GetOriginalClips() const {
  std::vector<AnimationClip*> clips;
  if (!GetGraph()) return clips;
  for (const AnimatorLayer& layer : GetGraph()->layers) {
    for (const AnimatorState& state : layer.states) {
      AnimationClip* clip = state.clip.Get();
      // The linear search keeps the order of first appearance, which a set would lose.
      if (clip && std::find(clips.begin(), clips.end(), clip) == clips.end()) clips.push_back(clip);
    }
  }
  return clips;
}

std::vector<AnimationClip*> AnimatorControllerBase::GetAnimationClips() const {
  std::vector<AnimationClip*> clips = GetOriginalClips();
  // Two originals with the same replacement make it appear twice.
  for (AnimationClip*& clip : clips) clip = &Substitute(*clip);
  return clips;
}

void AnimatorController::Describe(Class<AnimatorController>& c) {
  c.Base<AnimatorControllerBase>()
      .Doc("A state machine whose states play clips.")
      .Field("parameters", &AnimatorController::parameters_, Stored)
      .Field("layers", &AnimatorController::layers_, Stored);
}

void AnimatorController::SetGraph(StateGraph graph) {
  // Linking comes first: if it raises an Error, the fields and the old graph are still untouched.
  // The copies must be taken before the graph is moved from.
  graph.Link();
  parameters_ = graph.parameters;
  layers_ = graph.layers;
  graph_ = layers_.empty() ? nullptr : std::make_shared<const StateGraph>(std::move(graph));
}

Ref<Object> AnimatorController::Clone() const {
  const Ref<AnimatorController> clone = Cast<AnimatorController>(Asset::Clone());
  // Sharing the address lets an animator switch to the clone without starting afresh.
  clone->graph_ = graph_;
  return clone;
}

// Only the parameters and layers are stored, so the graph is rebuilt from them.
void AnimatorController::OnEnabled() { SetGraph({parameters_, layers_}); }

}  // namespace velto
