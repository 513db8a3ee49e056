/*
 * Runs one play of a reusable effect at a time. Enabling the object starts the clock and resets
 * the state of the play, and Initialize sets its place, duration and owner. OnEveryFrame then
 * raises events by elapsed time or by live particles, while OnLateFrame follows the owner. Stop
 * and a natural finish pass through EndWith, which calls the handler and then Destroy, unless the
 * handler has already ended the play or begun another.
 */
#include "render/effects/XEffectComponent.h"

#include <algorithm>

#include "audio/XAudioComponent.h"
#include "render/effects/AxisMirrorComponent.h"
#include "render/effects/XEffectManager.h"
#include "scripting/core/GLog.h"
#include "velto/animation/Animation.h"
#include "velto/particles/ParticleSystem.h"
#include "velto/scene/Time.h"

using namespace velto;

void XEffectComponent::EffectAdjustor::Describe(Class<EffectAdjustor>& c) {
  c.Field("scale", &EffectAdjustor::scale).Field("offsetPos", &EffectAdjustor::offsetPos);
}

void XEffectComponent::EffectAudioClip::Describe(Class<EffectAudioClip>& c) {
  c.Field("audioClip", &EffectAudioClip::audioClip);
}

void XEffectComponent::Describe(Class<XEffectComponent>& c) {
  using Self = XEffectComponent;
  using Positioned = void (Self::*)(Handle<SceneObject>, Vector3, Quaternion, SceneObject&, float);
  using Parented = void (Self::*)(Handle<SceneObject>, SceneObject&, float);
  // Initialize is overloaded, so the casts to the two pointer types choose which overload each
  // entry gets.
  c.Base<ScriptBehaviour>()
      .Field("eventCallBack", &Self::eventCallBack, Script)
      .Field("gid", &Self::gid, Script)
      .Field("playTime", &Self::playTime)
      .Field("triggerNextTime", &Self::triggerNextTime)
      .Field("isOneShot", &Self::isOneShot)
      .Field("keepLooping", &Self::keepLooping)
      .Field("forceUnfollow", &Self::forceUnfollow)
      .Field("onlyFollowPosition", &Self::onlyFollowPosition)
      .Field("ignoreFollowHeight", &Self::ignoreFollowHeight)
      .Field("followStayHeight", &Self::followStayHeight)
      .Field("audioClips", &Self::audioClips)
      .Field("owner", &Self::owner, Script)
      .Field("resPath", &Self::resPath, Script)
      .Field("interruptType", &Self::interruptType, Script)
      .Field("activedAnimatorState", &Self::activedAnimatorState, Script)
      .Field("freezeByAnimation", &Self::freezeByAnimation, Script)
      .Method("Initialize(owner, position, rotation, template, time)",
              static_cast<Positioned>(&Self::Initialize))
      .Method("Initialize(parent, template, time)", static_cast<Parented>(&Self::Initialize))
      .Method("Stop", &Self::Stop)
      .Method("Interrupt(animatorState)", &Self::Interrupt)
      .Method("Pause(paused)", &Self::Pause)
      .Method("SetPlaybackSpeed(speed)", &Self::SetPlaybackSpeed)
      .Method("ApplyScale(scale)", &Self::ApplyScale)
      .Method("ApplyPosOffset(offset)", &Self::ApplyPosOffset)
      .Method("ApplyAdjustor(adjustor)", &Self::ApplyAdjustor)
      .Method("Mirror(mirrored)", &Self::Mirror)
      .Method("PlayAudio(name)", [](Self&, const std::string&) {})
      .Doc("Does nothing: an effect's sounds play by themselves.")
      .Method("Destroy", &Self::Destroy);
}

// Records the authored sizes and speeds before ApplyScale or Pause can change them;
// RestoreAuthoredValues depends on these records. Sounds are attached last, so whatever their
// objects contain is not in the lists.
void XEffectComponent::OnCreated() {
  for (ParticleSystem* system : GetSceneObject().GetComponentsInChildren<ParticleSystem>()) {
    _particleSystems.push_back({system, system->startSize, system->startSpeed});
  }
  for (Animation* animation : GetSceneObject().GetComponentsInChildren<Animation>()) {
    const AnimationState* state = animation->GetDefaultState();
    _anims.push_back({animation, state ? state->GetSpeed() : 1});
  }
  AttachSounds();
}

void XEffectComponent::AttachSounds() {
  // The copy keeps the loop valid should an instantiated object change audioClips.
  for (const EffectAudioClip& clip : std::vector(audioClips)) {
    if (!clip.audioClip) {
      GLog::Log("<color=orange>Effect lose audio prefab</color>");
      continue;
    }
    SceneObject& sound = Instantiate(*clip.audioClip);
    // As a child of the effect, the sound is switched on and off along with it.
    sound.GetTransform().SetParent(&GetTransform());
    if (auto* audio = sound.GetComponent<XAudioComponent>()) audio->autoDeactive = false;
  }
}

// Elapsed time counts from here, not from Initialize, so calling Initialize on an active effect
// doesn't restart the clock. interruptType, activedAnimatorState and freezeByAnimation go back to
// their defaults, so a play's own values must be set after enabling.
void XEffectComponent::OnEnabled() {
  ++play_;
  ending_ = false;
  _startTime = Time::GetTime();
  _reachTrigger = false;
  interruptType = InterruptType::None;
  activedAnimatorState = 0;
  freezeByAnimation = true;
}

void XEffectComponent::Initialize(Handle<SceneObject> newOwner, Vector3 position,
                                  Quaternion rotation, SceneObject& source, float time) {
  Transform& transform = GetTransform();
  transform.SetParent(nullptr, false);
  transform.SetRotation(rotation * source.GetTransform().GetRotation());
  // The template's own position is added as an unrotated offset: position (1, 0, 0) and a template
  // at (0, 2, 0) give (1, 2, 0).
  transform.SetPosition(position + source.GetTransform().GetPosition());
  BeginPlay(newOwner.Get(), source, time);
}

void XEffectComponent::Initialize(Handle<SceneObject> parent, SceneObject& source, float time) {
  Transform& transform = GetTransform();
  const Quaternion authored = source.GetTransform().GetRotation();
  if (parent) {
    transform.SetPosition(parent->GetTransform().GetPosition());
    // Art relies on the template's rotation counting twice when only the position is followed.
    transform.SetRotation(onlyFollowPosition ? authored : parent->GetTransform().GetRotation());
  }
  // With a template turned 30 degrees about y and a parent turned 90, the effect ends at 120, or
  // at 60 when onlyFollowPosition is set. Without a parent, the 30 degrees are added to whatever
  // rotation the object already has.
  transform.Rotate(authored);
  // A detached effect still gets the parent as its owner, so it ends when the owner is switched
  // off. With onlyFollowPosition, FollowOwner moves it instead of the hierarchy.
  if (parent && (forceUnfollow || onlyFollowPosition)) {
    transform.SetParent(nullptr);
  } else if (parent && parent != &GetSceneObject()) {
    // Reached only if the parent is another object, since a transform can't be its own parent.
    transform.SetParent(&parent->GetTransform());
  }
  BeginPlay(parent.Get(), source, time);
}

void XEffectComponent::BeginPlay(SceneObject* newOwner, SceneObject& source, float time) {
  // Overwrites the transform scale left by an earlier ApplyScale, so ApplyScale has to come after
  // Initialize.
  GetTransform().SetLocalScale(source.GetTransform().GetLocalScale());
  playTime = time;
  // A time of -1 loops, 0 is a one-shot, and 2.5 ends once more than 2.5 seconds have passed.
  keepLooping = time < 0;
  isOneShot = time == 0;
  owner = newOwner;
}

void XEffectComponent::OnEveryFrame() {
  // A one-shot ignores playTime and doesn't raise TRIGGER_NEXT.
  if (isOneShot) {
    if (!HasLiveParticles()) EndWith(EffectEventType::FINISHED);
    return;
  }
  const float elapsed = Time::GetTime() - _startTime;
  if (!_reachTrigger && elapsed > triggerNextTime) {
    // Set before the handler runs: set afterwards, it could mark a new play that the handler has
    // just begun.
    _reachTrigger = true;
    if (!Raise(EffectEventType::TRIGGER_NEXT)) return;
  }
  // With playTime 5 and triggerNextTime 3, TRIGGER_NEXT comes after 3 seconds and FINISHED after
  // 5. A looping play still raises the first but not the second.
  if (elapsed > playTime && !keepLooping) EndWith(EffectEventType::FINISHED);
}

// Without particle systems the answer is false, so a one-shot made of legacy animations alone ends
// at its first update.
bool XEffectComponent::HasLiveParticles() const {
  return std::ranges::any_of(_particleSystems, [](const Emitter& emitter) {
    return emitter.system && (emitter.system->IsPlaying() || emitter.system->HasLife());
  });
}

void XEffectComponent::OnLateFrame() {
  FollowOwner();
  // An owner that was switched off ends the play without an event. A play without an owner skips
  // this.
  if (owner && !owner->IsActiveInHierarchy()) Destroy();
}

void XEffectComponent::FollowOwner() {
  if (!owner || !onlyFollowPosition) return;
  Vector3 position = owner->GetTransform().GetPosition();
  if (ignoreFollowHeight) position.y = followStayHeight;
  GetTransform().SetPosition(position);
}

void XEffectComponent::OnDestroyed() {
  // The flag is true here because the object itself is going away; Destroy passes false at the end
  // of a play.
  if (gid > 0) XEffectManager::Instance().DestroyEffect(this, true);
}

// The handler may destroy this effect or reuse it. If play_ goes from 3 to 4 meanwhile, or gid
// changes, the result is false and the caller must leave the new play alone.
bool XEffectComponent::Raise(EffectEventType event) {
  const unsigned play = play_;
  const int id = gid;
  eventCallBack(this, event);
  return IsAlive() && play == play_ && id == gid;
}

void XEffectComponent::EndWith(EffectEventType event) {
  // A handler that calls Stop during its own event returns here, so the end is not raised twice.
  if (ending_ || queued_) return;
  ending_ = true;
  if (Raise(event)) Destroy();
  ending_ = false;
}

void XEffectComponent::Stop() { EndWith(EffectEventType::STOPED); }

void XEffectComponent::Interrupt(int /*animatorState*/) {
  // Stop and Destory act alike here: both end the play with a STOPED event.
  if (interruptType != InterruptType::None) Stop();
}

void XEffectComponent::Destroy() {
  // An effect without a resource path isn't handed to the manager. It is just switched off, and
  // enabling it again starts a new play.
  if (resPath.empty()) {
    GetSceneObject().SetActive(false);
  } else {
    XEffectManager::Instance().DestroyEffect(this, false);
  }
}

void XEffectComponent::Pause(bool paused) {
  // Set on resuming too, because that gives the animations speed 1: one authored at 2 goes to 0,
  // then 1, and is back at 2 after RestoreAuthoredValues.
  paused_ = true;
  for (const Emitter& emitter : _particleSystems) {
    if (!emitter.system) continue;
    // Only playing systems are paused and only paused ones resumed, so a system that has finished
    // isn't started again.
    if (paused && emitter.system->IsPlaying()) emitter.system->Pause(false);
    if (!paused && emitter.system->IsPaused()) emitter.system->Play(false);
  }
  for (const Player& player : _anims) {
    AnimationState* state = player.animation ? player.animation->GetDefaultState() : nullptr;
    if (state) state->SetSpeed(paused ? 0 : 1);
  }
}

// Affects the particle systems alone; legacy animations keep their speed.
void XEffectComponent::SetPlaybackSpeed(float speed) {
  for (const Emitter& emitter : _particleSystems) {
    if (emitter.system) emitter.system->playbackSpeed = speed;
  }
}

// Calls multiply: 2 and then 3 make the effect 6 times as large.
void XEffectComponent::ApplyScale(float scale) {
  scaled_ = true;
  GetTransform().SetLocalScale(GetTransform().GetLocalScale() * scale);
  for (const Emitter& emitter : _particleSystems) {
    if (!emitter.system) continue;
    emitter.system->startSize *= scale;
    emitter.system->startSpeed *= scale;
  }
}

void XEffectComponent::RestoreAuthoredValues() {
  // The transform's scale isn't restored here, since BeginPlay takes it from the template.
  if (std::exchange(scaled_, false)) {
    for (const Emitter& emitter : _particleSystems) {
      if (!emitter.system) continue;
      emitter.system->startSize = emitter.startSize;
      emitter.system->startSpeed = emitter.startSpeed;
    }
  }
  if (std::exchange(paused_, false)) {
    for (const Player& player : _anims) {
      AnimationState* state = player.animation ? player.animation->GetDefaultState() : nullptr;
      if (state) state->SetSpeed(player.speed);
    }
  }
}

void XEffectComponent::ApplyPosOffset(Vector3 offset) {
  // The offset runs along the world axes, however the effect is turned.
  GetTransform().Translate(offset, Space::World);
}

void XEffectComponent::ApplyAdjustor(EffectAdjustor adjustor) {
  ApplyScale(adjustor.scale);
  ApplyPosOffset(adjustor.offsetPos);
}

void XEffectComponent::Mirror(bool mirrored) {
  // Mirrors are searched for on each call, unlike the particle systems and animations, which are
  // listed once in OnCreated.
  for (auto* mirror : GetSceneObject().GetComponentsInChildren<AxisMirrorComponent>()) {
    mirror->Apply(mirrored);
  }
}
