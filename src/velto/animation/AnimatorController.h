#pragma once

#include <memory>
#include <vector>

#include "velto/animation/StateGraph.h"

namespace velto {

// What an animator runs: a controller, or an override controller laid over one.
class AnimatorControllerBase : public Asset {
 public:
  static void Describe(Class<AnimatorControllerBase>& c);

  // A graph never changes, so animators and clones share it. Null when there is none.
  virtual const std::shared_ptr<const StateGraph>& GetGraph() const = 0;

  // What plays where the graph names this clip.
  virtual AnimationClip& Substitute(AnimationClip& original) const { return original; }

  // Each clip that the graph names, once, in the order of the states.
  std::vector<AnimationClip*> GetOriginalClips() const;
  // What plays for each of those.
  std::vector<AnimationClip*> GetAnimationClips() const;
};

// A state machine whose states play clips.
class AnimatorController : public AnimatorControllerBase {
 public:
  static void Describe(Class<AnimatorController>& c);

  const std::shared_ptr<const StateGraph>& GetGraph() const override { return graph_; }
  // Raises an Error for a graph that cannot be linked. Animators that run it start afresh.
  void SetGraph(StateGraph graph);

  Ref<Object> Clone() const override;
  void OnEnabled() override;

 private:
  std::vector<AnimatorControllerParameter> parameters_;
  std::vector<AnimatorLayer> layers_;
  std::shared_ptr<const StateGraph> graph_;
};

}  // namespace velto
