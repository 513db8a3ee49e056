#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "velto/animation/AnimationState.h"
#include "velto/scene/Component.h"

namespace velto {

class ClipClock;
class Rig;

// The legacy player: clips played by name, without a controller.
class Animation : public Behaviour {
 public:
  static void Describe(Class<Animation>& c);

  static constexpr float kDefaultFade = 0.3f;

  Animation();
  ~Animation() override;

  // The default clip. It has a state like the others.
  AnimationClip* GetClip() const { return clip_.Get(); }
  void SetClip(AnimationClip* clip);
  // Replaces a clip that has the name already.
  void AddClip(AnimationClip& clip, std::string name);
  void RemoveClip(std::string_view name);

  // Null when there is none.
  AnimationState* GetState(std::string_view name);
  AnimationState* GetDefaultState();
  std::vector<Ref<AnimationState>> GetStates();

  // Whether enabling it plays the default clip.
  bool IsPlayingAutomatically() const { return playAutomatically_; }
  void SetPlayingAutomatically(bool play) { playAutomatically_ = play; }
  WrapMode GetWrapMode() const { return wrapMode_; }
  void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }

  // These stop the other states, leave this one's time alone, and say whether it exists.
  bool Play();
  bool Play(std::string_view name);
  bool CrossFade(std::string_view name, float seconds = kDefaultFade);

  // Stopping also rewinds.
  void Stop();
  void Stop(std::string_view name);
  void Rewind();
  void Rewind(std::string_view name);
  bool IsPlaying() const;
  bool IsPlaying(std::string_view name);

  // Poses the objects now, from the states that play or else from one whose time was just set.
  void Sample();
  // What the engine does in every frame: advances, poses, and then fires the events passed.
  void Update(float seconds);

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void MakeStates();
  bool FadeTo(AnimationState* state, float seconds);
  ClipClock GetClockOf(const AnimationState& state) const;
  void Advance(AnimationState& state, float seconds, std::vector<Ref<AnimationEvent>>& fired) const;
  bool HasEnded(const AnimationState& state) const;

  Ref<AnimationClip> clip_;
  std::vector<Ref<AnimationClip>> clips_;
  bool playAutomatically_ = true;
  WrapMode wrapMode_ = WrapMode::Default;

  std::vector<Ref<AnimationState>> states_;
  bool hasStates_ = false;
  std::unique_ptr<Rig> rig_;
};

}  // namespace velto
