#pragma once

#include "velto/animation/Animator.h"

// Runs one state machine on two animators that only move when they are stepped by hand. The avatar
// animator, on this object, poses the bones and fires the clip events. The event animator, on the
// child "model", poses nothing and answers the queries. Commands go to both.
class SyncAnimatorSmoothComponent : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<SyncAnimatorSmoothComponent>& c);

  // Either is null when the set-up failed.
  velto::Animator* GetEventAnimator() const { return _eventAnimator.Get(); }
  velto::Animator* GetAvatarAnimator() const { return _avatarAnimator.Get(); }

  void SetAutoUpdate(bool isAutomatic) { _autoUpdate = isAutomatic; }
  bool IsAutoUpdate() const { return _autoUpdate; }
  // Steps the event animator.
  void Update(float seconds);
  void UpdateAvatar(float seconds);

  // Calls command(animator) on the avatar animator, then on the event animator, where they exist.
  template <class F>
  void OnBoth(F command) {
    if (_avatarAnimator) command(*_avatarAnimator);
    if (_eventAnimator) command(*_eventAnimator);
  }
  void CrossFade(velto::AnimatorName state, float duration, int layer = velto::Animator::kAnyLayer,
                 std::optional<float> normalizedTime = {});

  // These raise an Error when the set-up failed.
  velto::Animator& RequireEventAnimator() const;
  velto::Animator& RequireAvatarAnimator() const;
  velto::Transform* GetBoneTransform(velto::HumanoidBone bone) const;
  bool IsAvatarEnabled() const { return RequireAvatarAnimator().IsEnabled(); }
  float GetSpeed() const;
  void SetSpeed(float speed);
  // The short-name hash of the state being entered or, outside a transition, played.
  int GetEventStateHash(int layer) const;
  int GetAvatarStateHash(int layer) const;
  // Makes the drawn model jump to the event animator's state and phase.
  void PlaySync(int layer);

  void OnCreated() override;
  void OnEveryFrame() override;

 private:
  velto::Handle<velto::Animator> _eventAnimator;
  velto::Handle<velto::Animator> _avatarAnimator;
  bool _autoUpdate = false;
};
