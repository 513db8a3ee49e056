#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "velto/animation/AnimatorController.h"

namespace velto {

struct AnimationClipPair {
  static void Describe(Class<AnimationClipPair>& c);

  Ref<AnimationClip> originalClip;
  Ref<AnimationClip> overrideClip;  // empty when the original plays
};

// A controller with some of its clips replaced. Clone() gives one whose replacements are its own.
// A replacement takes effect at an animator's next step, which keeps its normalized time.
class AnimatorOverrideController : public AnimatorControllerBase {
 public:
  static void Describe(Class<AnimatorOverrideController>& c);

  AnimatorOverrideController() = default;
  explicit AnimatorOverrideController(AnimatorController* controller) : controller_(controller) {}

  AnimatorController* GetController() const { return controller_.Get(); }
  void SetController(AnimatorController* controller) { controller_ = controller; }

  // What plays for the controller's clip of this name; null when it has no such clip.
  AnimationClip* GetClip(std::string_view originalName) const;
  // Null puts the original back. A name that the controller does not have is ignored.
  void SetClip(std::string_view originalName, AnimationClip* replacement);

  // One for each clip of the controller.
  std::vector<AnimationClipPair> GetClipPairs() const;

  const std::shared_ptr<const StateGraph>& GetGraph() const override;
  AnimationClip& Substitute(AnimationClip& original) const override;

 private:
  AnimationClip* FindOriginal(std::string_view name) const;
  AnimationClip* FindReplacement(const AnimationClip& original) const;

  Ref<AnimatorController> controller_;
  std::map<std::string, Ref<AnimationClip>> overrides_;
};

}  // namespace velto
