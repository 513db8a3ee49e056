/*
 * Drives a fighter's animator and what hangs on it: hit-stop, shakes, special cameras, dust and
 * clip replacement. OnCreated takes over the model data and the animator, and OnFirstFrame the
 * collider and the effect preloads. After that FixedFrameUpdate counts down what Freeze started,
 * while LateFrameUpdate compares animator states and ends the attack, warning, hug, effects and
 * sounds of one that was left. animatorSpeed remembers the normal speed through a hit-stop, and
 * viewShaker is shared by all fighters.
 */
#include "battle/fighter/HeroComponent.h"

#include <algorithm>

#include "battle/animation/SyncAnimatorSmoothComponent.h"
#include "battle/characters/AliveDataComponent.h"
#include "battle/data/AnimatorSimulationComponent.h"
#include "battle/data/HeroAnimationsLinkConfigObject.h"
#include "battle/data/HeroAttackCheckPointObject.h"
#include "render/effects/XEffectManager.h"
#include "scripting/core/BasicTool.h"
#include "velto/animation/AnimatorOverrideController.h"
#include "velto/graphics/Camera.h"
#include "velto/physics/Collider.h"

using namespace velto;

namespace {

constexpr int kFrameMilliseconds = 33;
constexpr float kMillisecondsPerSecond = 1000;
constexpr float kLeastShakeDelta = 0.03f;
constexpr int kCameraShakeSteps = 4;
constexpr float kCameraShakeDegrees = 0.05f;
constexpr int kSpecialCameraSteps = 4;
constexpr float kGroundTolerance = 0.01f;

struct SpecialCamera {
  static constexpr int kPriority = 9;

  void Add() const { BasicTool::AddCameraModifierForCharge(true, number, name, kPriority, 0); }
  void Remove() const { BasicTool::RemoveCameraModifier(name); }

  int number;
  const char* name;
};
constexpr SpecialCamera kFirstSpecialCamera{7, "modSpecialCam1"};
constexpr SpecialCamera kSecondSpecialCamera{8, "modSpecialCam2"};

// There is one view, so only one fighter at a time may shake it: a second would take the shaken
// field of view for the original.
Handle<HeroComponent> viewShaker;

// Does nothing unless the animator runs on an override controller. The update of zero length
// advances no time.
void ReplaceClip(Animator& animator, std::string_view name, AnimationClip& clip) {
  auto* overrides = Cast<AnimatorOverrideController>(animator.GetController());
  if (!overrides) return;
  overrides->SetClip(name, &clip);
  animator.Update(0);
}

}  // namespace

void HeroComponent::Describe(Class<HeroComponent>& c) {
  using Self = HeroComponent;
  c.Base<HeroComponentBase>()
      .Field("cid", &Self::cid)
      .Field("dustEffect", &Self::dustEffect)
      .Field("moveJudge", &Self::moveJudge)
      .Property("Trans", [](Self& self) { return &self.GetTransform(); })
      .Method("FixedFrameUpdate(deltaTime)", &Self::FixedFrameUpdate)
      .Doc("Counts hit-stop and its shakes down.")
      .Method("LateFrameUpdate(deltaTime)", &Self::LateFrameUpdate)
      .Doc("Ends what belongs to an animator state that has been left, and raises dust.")
      .Method("Freeze(frameCount, shakePos, specialCam, shakeDelta, isShakeY)", &Self::Freeze)
      .Method("Freeze(frameCount, shakePos, specialCam)",
              [](Self& self, int frameCount, bool shakePos, bool specialCam) {
                // A delta of 0 is raised to the least shake in Freeze, so this form still shakes,
                // but only sideways.
                self.Freeze(frameCount, shakePos, specialCam, 0, false);
              })
      .Doc("Hit-stop. It lasts one frame of 33 ms more than asked.")
      .Method("Unfreeze", &Self::Unfreeze)
      .Method("SetAnimatorSpeed(speed)", &Self::SetAnimatorSpeed)
      .Method("ApplyGroundHeight(height)", &Self::ApplyGroundHeight)
      .Method("GetGroundHeight", &Self::GetGroundHeight)
      .Method("SetSquat(isSquat)", &Self::SetSquat)
      .Method("SetPlayer(isPlayer)", &Self::SetPlayer)
      .Method("setTheLayer(layer)", &Self::setTheLayer)
      .Method("GetMiddlePoint", &Self::GetMiddlePoint)
      .Method("GetAttackCheckPointTransform(checkData)", &Self::GetAttackCheckPointTransform)
      .Method("GetAnimationsByAttackLevelName(name)", &Self::GetAnimationsByAttackLevelName)
      .Method("GetAnimationOriginClips", &Self::GetAnimationOriginClips);
  DescribeBoxes(c);
  DescribeEvents(c);
}

void HeroComponent::OnCreated() {
  TakeModelData();
  TakeAnimator();
  // Kept as the speed that Unfreeze goes back to.
  if (animator) animatorSpeed = animator->GetSpeed();
}

void HeroComponent::TakeModelData() {
  const auto* data = GetComponent<AliveDataComponent>();
  if (!data) return Log::Error("Can't find AliveData Component");
  camSkillReaction = data->camSkillReaction;
  LinkConfig = data->LinkConfig;
  footstepFallAudio = data->footstepFallAudio;
  SquatHeight = data->SquatHeight;
  nogPoint = data->nogPoint;
}

// lastPosition is set here so that the first dust check measures from where the fighter really
// stands.
void HeroComponent::OnFirstFrame() {
  lastPosition = GetTransform().GetLocalPosition();
  BodyCollider = GetComponent<Collider>();
  PreloadEffects();
}

void HeroComponent::PreloadEffects() {
  using Kind = AnimatorSimulationEffectInfo::EffectType;
  const auto* simulation = GetComponent<AnimatorSimulationComponent>();
  if (!simulation || !BasicTool::GetIsPVP()) {
    loadDone = true;
    return;
  }
  // Set to the full count before either request: a callback that comes at once would otherwise
  // reach zero while the second request is still to be made.
  pendingPreloads_ = 2;
  // Holds a Handle, since the fighter may be gone when loading ends. The result is ignored, so a
  // failed preload also counts as finished.
  const auto onLoaded = [self = Handle(this)](bool) {
    if (self && --self->pendingPreloads_ == 0) self->loadDone = true;
  };
  XEffectManager& pool = XEffectManager::Instance();
  pool.PreloadEffectPrefabs(simulation->GetEffects(static_cast<int>(Kind::CAMSKILL)), onLoaded);
  pool.PreloadBulletPrefabs(simulation->GetEffects(static_cast<int>(Kind::BULLETS)), onLoaded);
}

void HeroComponent::OnDisabled() { OnAnimatorStateChange(0, 0); }

void HeroComponent::OnDestroyed() {
  // The camera outlives the fighter, so its field of view has to be put back first.
  EndViewShake();
  _mats.reset();
  // A script's handler usually holds its fighter, which would keep both for ever.
  BodyMeeting = TransMeeting = nullptr;
  ReceiveAttackWarning = nullptr;
  HugOther = nullptr;
  AttackEnd();
}

void HeroComponent::LateFrameUpdate(float /*deltaTime*/) {
  // Without an animator the state compares equal to itself, and no change is ever reported.
  const int state = animator ? GetCurrentAnimatorState().fullPathHash : currentAnimatorState;
  if (state != currentAnimatorState) {
    // The exchange stores the new state before the call, so code run by the handlers already sees
    // it as current.
    OnAnimatorStateChange(std::exchange(currentAnimatorState, state), state);
  }
  if (IsAlive()) RaiseDust();
}

void HeroComponent::OnAnimatorStateChange(int previous, int current) {
  // Before the effects and sounds, whose handlers differ between peers and may start an attack.
  AttackEnd();
  // A warning raised by the new state has another hash and stays.
  if (_attackWarningData.CreateState == previous) AttackWarningEnd();
  HugEnd();
  InterruptAllPreEffects(previous, current);
  StopSoundsOutside(current);
}

void HeroComponent::RaiseDust() {
  const Vector3 position = GetTransform().GetLocalPosition();
  // Updated before the checks below, so the distance is always that of one frame and never adds up
  // while the fighter is in the air.
  const Vector3 from = std::exchange(lastPosition, position);
  if (dustEffect.empty() || position.y >= _groundHeight + kGroundTolerance) return;
  // Height is left out: a step of 0.3 in x and 0.4 in z measures 0.5, whatever y did. The dust
  // appears where the fighter was, not where it is.
  if (Magnitude(Vector3(position.x - from.x, 0, position.z - from.z)) < moveJudge) return;
  XEffectManager::GenerateAsync(&GetSceneObject(), from, Quaternion(), dustEffect, 0, nullptr);
}

// A fighter with a smoothing pair is judged by the pair's event animator, others by their own.
// With neither, the result is a default state.
AnimatorStateInfo HeroComponent::GetCurrentAnimatorState() {
  const auto* pair = GetComponent<SyncAnimatorSmoothComponent>();
  Animator* source = pair ? pair->GetEventAnimator() : animator.Get();
  return source ? source->GetTargetStateInfo(0) : AnimatorStateInfo();
}

void HeroComponent::Freeze(int frameCount, bool shakePos, bool specialCam, float delta,
                           bool shakeY) {
  if (!animator) return;
  // ApplySpeed and not SetAnimatorSpeed, which would store 0 as the speed to return to.
  ApplySpeed(0);
  // A hit-stop that interrupts another first puts the model back. This must come before
  // shakePosition is overwritten, because DisplaceModel looks at the old value.
  if (freezeDuration > 0) DisplaceModel({});
  EndViewShake();
  // A negative count is the shortest hit-stop: the countdown could never end it.
  freezeDuration = Saturate((std::int64_t{std::max(frameCount, 0)} + 1) * kFrameMilliseconds);
  // The first step flips this to false, so the model starts at rest and is displaced from the
  // second step on.
  isEvenFreezeStep_ = true;
  shakePosition = shakePos;
  isShakeY = shakeY;
  if (shakePos) {
    shakeDelta = std::max(delta, kLeastShakeDelta);
    BeginViewShake();
  }
  if (specialCam) {
    // The countdown takes off only one.
    if (freezeSpecialCamFrame > 0) kFirstSpecialCamera.Remove();
    freezeSpecialCamFrame = kSpecialCameraSteps;
    kFirstSpecialCamera.Add();
  }
  PauseFrameEffects(GetCurrentAnimatorState().fullPathHash, true);
}

void HeroComponent::BeginViewShake() {
  // Must come before the field of view is read, or the other fighter's shaken value would be
  // stored as the original.
  if (viewShaker) viewShaker->EndViewShake();
  viewShaker = this;
  const Camera* camera = Camera::GetMain();
  originalCamera = camera ? std::optional(camera->GetFieldOfView()) : std::nullopt;
  shakeFrame = kCameraShakeSteps;
}

// Without a running shake the camera is left alone, so an old stored field of view is never
// written back.
void HeroComponent::EndViewShake() {
  if (std::exchange(shakeFrame, 0) > 0) DisplaceView(0);
}

void HeroComponent::Unfreeze() {
  if (!animator) return;
  ApplySpeed(animatorSpeed);
  // At zero FixedFrameUpdate stops counting, so an early Unfreeze is not followed by a second one.
  freezeDuration = 0;
  DisplaceModel({});
  PauseFrameEffects(GetCurrentAnimatorState().fullPathHash, false);
}

void HeroComponent::FixedFrameUpdate(float deltaTime) {
  if (freezeDuration > 0) StepHitStop(deltaTime);
  if (freezeSpecialCamFrame > 0 && --freezeSpecialCamFrame == 0) {
    // After a short hit-stop nothing takes the second one off again.
    kFirstSpecialCamera.Remove();
    kSecondSpecialCamera.Add();
  }
  if (shakeFrame > 0) {
    --shakeFrame;
    // From 4 the steps give -0.05, 0.05, -0.05 and then 0, which restores the original view. This
    // count runs on its own and does not wait for the hit-stop.
    const float degrees = shakeFrame % 2 ? -kCameraShakeDegrees : kCameraShakeDegrees;
    DisplaceView(shakeFrame == 0 ? 0 : degrees);
  }
}

void HeroComponent::StepHitStop(float deltaTime) {
  isEvenFreezeStep_ = !isEvenFreezeStep_;
  if (deltaTime > 0 && shakePosition && GetCenter()) {
    float shake = 0;
    // Every other step rests at zero and the steps between change sides: zero, one side, zero, the
    // other side.
    if (isEvenFreezeStep_) {
      shake = shakeOffset ? shakeDelta : -shakeDelta;
      shakeOffset = !shakeOffset;
    }
    DisplaceModel({shake, isShakeY ? shake : 0, 0});
  }
  // Counts whole milliseconds and drops the fraction of each step: 0.0166 s takes off 16. At 0.025
  // s a step, 165 ms end on the seventh.
  freezeDuration =
      Saturate(std::int64_t{freezeDuration} - TruncateToInt(deltaTime * kMillisecondsPerSecond));
  if (freezeDuration > 0) return;
  Unfreeze();
  kSecondSpecialCamera.Remove();
}

// A shaken model is taken to rest at local zero.
void HeroComponent::DisplaceModel(Vector3 offset) {
  // The check keeps a hit-stop without shaking from moving the centre at all.
  if (shakePosition && GetCenter()) GetCenter()->SetLocalPosition(offset);
}

void HeroComponent::DisplaceView(float degrees) {
  Camera* camera = Camera::GetMain();
  // Works from the stored original, so the steps do not add up.
  if (camera && originalCamera) camera->SetFieldOfView(*originalCamera + degrees);
}

// The speed is remembered only if there was an animator or a pair to take it.
void HeroComponent::SetAnimatorSpeed(float speed) {
  if (ApplySpeed(speed)) animatorSpeed = speed;
}

bool HeroComponent::ApplySpeed(float speed) {
  auto* pair = GetComponent<SyncAnimatorSmoothComponent>();
  if (pair) {
    pair->SetSpeed(speed);
  } else if (animator) {
    animator->SetSpeed(speed);
  }
  return pair || animator;
}

// With a smoothing pair the clip goes into both of its animators as well as the fighter's own, so
// that they keep playing the same one.
void HeroComponent::SetAnimatorOverrideAnimation(std::string_view name, AnimationClip* clip) {
  if (!animator || !clip) return;
  if (const auto* pair = GetComponent<SyncAnimatorSmoothComponent>()) {
    if (Animator* events = pair->GetEventAnimator()) ReplaceClip(*events, name, *clip);
    if (Animator* avatar = pair->GetAvatarAnimator()) ReplaceClip(*avatar, name, *clip);
  }
  if (animator) ReplaceClip(*animator, name, *clip);
}

// Nothing is returned for a missing config or an unknown name, while a known level without clips
// gives an empty list.
std::optional<std::vector<Ref<AnimationClip>>> HeroComponent::GetAnimationsByAttackLevelName(
    std::string_view name) const {
  if (!LinkConfig) return {};
  for (const auto& link : LinkConfig->Links) {
    if (link.AttackLevelName == name) return link.Animations;
  }
  return {};
}

std::vector<AnimationClipPair> HeroComponent::GetAnimationOriginClips() const {
  const auto* own = GetComponent<Animator>();
  const auto* overrides = own ? Cast<AnimatorOverrideController>(own->GetController()) : nullptr;
  return overrides ? overrides->GetClipPairs() : std::vector<AnimationClipPair>();
}

void HeroComponent::setTheLayer(int layer) {
  for (Transform* part : GetSceneObject().GetComponentsInChildren<Transform>()) {
    part->GetSceneObject().SetLayer(layer);
  }
}

// The head weighs as much as both feet together: feet at height 0 and a head at 1.8 give 0.9.
Vector3 HeroComponent::GetMiddlePoint() const {
  const auto at = [this](BoneNogType type) { return GetBoneNogPoint(type).GetPosition(); };
  const Vector3 feet = (at(BoneNogType::LFoot) + at(BoneNogType::RFoot)) * 0.5f;
  return (feet + at(BoneNogType::Head)) * 0.5f;
}

// Every call reuses one child object, so the returned transform moves with the next call; read it
// before asking for another attack.
Transform& HeroComponent::GetAttackCheckPointTransform(
    const HeroAttackCheckPointObject& checkData) {
  Transform& center = GetBoneNogPoint(BoneNogType::Center);
  if (!checkPoint) checkPoint = &SceneObject::Create("CheckPoint", &center);
  Transform& point = checkPoint->GetTransform();
  // Attached again each time, in case it was moved elsewhere since, and before the local values,
  // which count from this parent.
  point.SetParent(&center, false);
  point.SetLocalRotation(checkData.rotation);  // all zero comes out as no rotation
  point.SetLocalPosition(checkData.position);
  return point;
}
