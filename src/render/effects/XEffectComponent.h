#pragma once

#include <string>
#include <vector>

#include "velto/core/Callback.h"
#include "velto/scene/SceneObject.h"

namespace velto {
class Animation;
class ParticleSystem;
}  // namespace velto

// The root of an effect: times a play, raises its events, follows its owner, and goes back to the
// pool when it is over.
class XEffectComponent : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<XEffectComponent>& c);

  enum class EffectEventType { FINISHED, STOPED, TRIGGER_NEXT };
  enum class InterruptType { None, Stop, Destory };
  enum class EffectFollowType { None, Both, Position, PositionButY };
  using EffectEventHandler = velto::Callback<void(XEffectComponent*, EffectEventType)>;

  struct EffectAdjustor {
    static void Describe(velto::Class<EffectAdjustor>& c);

    float scale = 1;
    velto::Vector3 offsetPos{0, 0, 0};
  };

  struct EffectAudioClip {
    static void Describe(velto::Class<EffectAudioClip>& c);

    velto::Ref<velto::SceneObject> audioClip;
  };

  // A negative time loops, and 0 plays until the particles have died out.
  void Initialize(velto::Handle<velto::SceneObject> newOwner, velto::Vector3 position,
                  velto::Quaternion rotation, velto::SceneObject& source, float time);
  void Initialize(velto::Handle<velto::SceneObject> parent, velto::SceneObject& source, float time);

  // Raises STOPED and ends the play.
  void Stop();
  void Interrupt(int animatorState);
  // Ends the play without an event.
  void Destroy();

  void Pause(bool paused);
  void SetPlaybackSpeed(float speed);
  void ApplyScale(float scale);
  void ApplyPosOffset(velto::Vector3 offset);
  void ApplyAdjustor(EffectAdjustor adjustor);
  void Mirror(bool mirrored);
  // Catches up with an owner whose position alone it follows, as it does late in every frame.
  void FollowOwner();

  // For the pool: undoes what ApplyScale and Pause did in the last play.
  void RestoreAuthoredValues();

  void OnCreated() override;
  void OnEnabled() override;
  void OnEveryFrame() override;
  void OnLateFrame() override;
  void OnDestroyed() override;

  // The handler, the trigger time and the follow settings survive reuse.
  EffectEventHandler eventCallBack;
  int gid = 0;
  float playTime = 5;
  float triggerNextTime = 3;
  bool isOneShot = false;
  bool keepLooping = false;
  bool forceUnfollow = false;
  bool onlyFollowPosition = false;
  bool ignoreFollowHeight = false;
  float followStayHeight = 0;
  std::vector<EffectAudioClip> audioClips;
  velto::Handle<velto::SceneObject> owner;
  std::string resPath;
  InterruptType interruptType = InterruptType::None;
  int activedAnimatorState = 0;
  bool freezeByAnimation = true;

 private:
  friend class XEffectManager;

  struct Emitter {
    velto::Handle<velto::ParticleSystem> system;
    float startSize;
    float startSpeed;
  };
  struct Player {
    velto::Handle<velto::Animation> animation;
    float speed;
  };

  void AttachSounds();
  void BeginPlay(velto::SceneObject* newOwner, velto::SceneObject& source, float time);
  // Says whether the same play is still under way after the handler.
  bool Raise(EffectEventType event);
  void EndWith(EffectEventType event);
  bool HasLiveParticles() const;

  float _startTime = 0;
  bool _reachTrigger = false;
  std::vector<Emitter> _particleSystems;
  std::vector<Player> _anims;
  unsigned play_ = 0;  // counts enablings
  bool ending_ = false;
  bool scaled_ = false;
  bool paused_ = false;
  bool queued_ = false;
};

VELTO_ENUM(XEffectComponent::EffectEventType, FINISHED, STOPED, TRIGGER_NEXT);
VELTO_ENUM(XEffectComponent::InterruptType, None, Stop, Destory);
VELTO_ENUM(XEffectComponent::EffectFollowType, None, Both, Position, PositionButY);

class XEffect final : public XEffectComponent {};
