/*
 * Lays replacement clips over another controller while handing out that controller's own graph, so
 * animators keep their states when the two are exchanged. Replacements are kept by clip name, not
 * by clip, so they stay in place when the controller is changed and apply again wherever a name
 * matches. GetClip, GetClipPairs and Substitute all read them through FindReplacement.
 */
#include "velto/animation/AnimatorOverrideController.h"

namespace velto {

void AnimationClipPair::Describe(Class<AnimationClipPair>& c) {
  c.Doc("A clip of a controller, and what replaces it.")
      .Field("originalClip", &AnimationClipPair::originalClip)
      .Field("overrideClip", &AnimationClipPair::overrideClip);
}

void AnimatorOverrideController::Describe(Class<AnimatorOverrideController>& c) {
  using Self = AnimatorOverrideController;
  c.Base<AnimatorControllerBase>()
      .Doc("A controller with some of its clips replaced, by their names.")
      .Constructor<AnimatorController*>("controller")
      .Field("controller", &Self::controller_)
      .Field("overrides", &Self::overrides_, Stored)
      .Property("clipPairs", &Self::GetClipPairs)
      .Method("GetClip(originalName)", &Self::GetClip)
      .Method("SetClip(originalName, replacement)", &Self::SetClip)
      .Method("getItem(originalName)", &Self::GetClip)
      .Method("setItem(originalName, replacement)", &Self::SetClip);
}

AnimationClip* AnimatorOverrideController::GetClip(std::string_view originalName) const {
  AnimationClip* original = FindOriginal(originalName);
  // A known clip without a replacement gives the clip itself; null means that the name is unknown.
  return original ? &Substitute(*original) : nullptr;
}

void AnimatorOverrideController::SetClip(std::string_view originalName,
                                         AnimationClip* replacement) {
  const AnimationClip* original = FindOriginal(originalName);
  // Replacing a clip by itself is stored as null, so that GetClipPairs shows it as not replaced.
  if (original) overrides_[original->GetName()] = replacement == original ? nullptr : replacement;
}

std::vector<AnimationClipPair> AnimatorOverrideController::GetClipPairs() const {
  std::vector<AnimationClipPair> pairs;
  for (AnimationClip* clip : GetOriginalClips()) pairs.push_back({clip, FindReplacement(*clip)});
  return pairs;
}

const std::shared_ptr<const StateGraph>& AnimatorOverrideController::GetGraph() const {
  // The function returns a reference, so the empty result needs an object that outlives the call.
  static const std::shared_ptr<const StateGraph> kNone;
  return controller_ ? controller_->GetGraph() : kNone;
}

AnimationClip& AnimatorOverrideController::Substitute(AnimationClip& original) const {
  AnimationClip* replacement = FindReplacement(original);
  return replacement ? *replacement : original;
}

// Searches the wrapped controller's clips, so it finds nothing while no controller is set.
AnimationClip* AnimatorOverrideController::FindOriginal(std::string_view name) const {
  for (AnimationClip* clip : GetOriginalClips()) {
    if (clip->GetName() == name) return clip;
  }
  return nullptr;
}

// Clips that share a name share a replacement. A missing entry and an entry holding null mean the
// same: the original plays.
AnimationClip* AnimatorOverrideController::FindReplacement(const AnimationClip& original) const {
  const auto found = overrides_.find(original.GetName());
  return found == overrides_.end() ? nullptr : found->second.Get();
}

}  // namespace velto
