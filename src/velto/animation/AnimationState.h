#pragma once

#include <string>

#include "velto/animation/AnimationClip.h"

namespace velto {

// How far one clip of an Animation has played, and how.
class AnimationState : public Shared {
 public:
  static void Describe(Class<AnimationState>& c);

  AnimationState(std::string name, AnimationClip& clip) : name_(std::move(name)), clip_(&clip) {}

  const std::string& GetName() const { return name_; }
  AnimationClip* GetClip() const { return clip_.Get(); }
  float GetLength() const { return clip_ ? clip_->GetLength() : 0; }

  // Neither is wrapped, and setting them fires no events.
  float GetTime() const { return static_cast<float>(time_); }
  void SetTime(float seconds);
  float GetNormalizedTime() const;
  void SetNormalizedTime(float time);

  float GetSpeed() const { return speed_; }
  void SetSpeed(float speed);
  float GetWeight() const { return weight_; }
  void SetWeight(float weight);
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  // Default leaves it to the Animation, and that to the clip.
  WrapMode GetWrapMode() const { return wrapMode_; }
  void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }

 private:
  friend class Animation;

  void Stop();
  void FadeTo(float weight, float seconds);
  void AdvanceFade(float seconds);

  std::string name_;
  Ref<AnimationClip> clip_;
  double time_ = 0;
  float speed_ = 1;
  float weight_ = 0;
  float targetWeight_ = 0;
  float fadeLeft_ = 0;
  WrapMode wrapMode_ = WrapMode::Default;
  bool enabled_ = false;
  bool movedByHand_ = false;
};

}  // namespace velto
