/*
 * Adds battle state to the shared animated character: box switches in a bit mask, attack, warning
 * and hug data, two body tracks, and the counters of hit-stop and view shake. The collision pass
 * reads boxes through queries that may answer with nothing, and its verdicts come back through the
 * event callbacks, which pass them on to the public callback members. Both body tracks are handed
 * out with the same body state, so a change to that state shows in both. Warning and hug data stay
 * set until their end calls drop them.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "battle/collision/AttackWarningData.h"
#include "battle/collision/BodyBoxConfigObject.h"
#include "battle/collision/BodyPush.h"
#include "battle/collision/HugBoxConfigObject.h"
#include "battle/fighter/HeroComponentBase.h"
#include "velto/core/Callback.h"
#include "velto/core/Rect.h"

class AnimatorSimulationComponent;
class HeroAttackCheckPointObject;
class SyncAnimatorSmoothComponent;

namespace velto {
// The bare declaration is enough for the return type of GetAnimationOriginClips, but a caller has
// to include the full definition.
struct AnimationClipPair;
class BoxCollider;
class Material;
class Renderer;
}  // namespace velto

// A battle fighter. The scripts step it, tell it where it stands and which boxes it has, and hear
// the collision pass's verdicts through its callbacks. Its code is split by subject:
// HeroComponent.cpp (set-up, steps, hit-stop), HeroBoxes.cpp and HeroEvents.cpp.
class HeroComponent : public HeroComponentBase {
 public:
  static void Describe(velto::Class<HeroComponent>& c);

  // Each value is one bit, so that several fit in the byte that EnableBoxes and DisableBoxes take:
  // BodyBox with AttackBox is 1 + 4 = 5.
  enum class eBoxesFlag : std::uint8_t { BodyBox = 1, HurtBox = 2, AttackBox = 4 };
  enum class HugEvent { Beaten, Mutual, Landed };
  using AttackCallback = velto::Callback<void(std::vector<int>, std::vector<velto::Vector3>)>;
  using MeetingCallback = velto::Callback<void(int, velto::Vector3)>;

  static constexpr float FloatCorrection = kHundredthsPerUnit;

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnDisabled() override;
  void OnDestroyed() override;

  // Steps and hit-stop.
  void FixedFrameUpdate(float deltaTime);
  void LateFrameUpdate(float deltaTime);
  // Holds the animators for one frame more than asked.
  void Freeze(int frameCount, bool shakePos, bool specialCam, float delta, bool shakeY);
  void Unfreeze();
  void SetAnimatorSpeed(float speed);

  using HeroComponentBase::SetAnimatorOverrideAnimation;
  // Remembers nothing, so that RevertOverrideAnimation does nothing on a fighter.
  void SetAnimatorOverrideAnimation(std::string_view name, velto::AnimationClip* clip) override;
  velto::AnimatorStateInfo GetCurrentAnimatorState() override;
  // No result and an empty list are different answers, so test the optional before reading the
  // list.
  std::optional<std::vector<velto::Ref<velto::AnimationClip>>> GetAnimationsByAttackLevelName(
      std::string_view name) const;
  std::vector<velto::AnimationClipPair> GetAnimationOriginClips() const;

  // Stores the height and moves nothing by itself. The field is private, so an override has to
  // call this version, or GetGroundHeight goes on giving the old value.
  virtual void ApplyGroundHeight(float height) { _groundHeight = height; }
  float GetGroundHeight() const { return _groundHeight; }
  void SetSquat(bool squat) { _isSquat = squat; }
  void SetPlayer(bool player) { isPlayer = player; }
  void setTheLayer(int layer);
  velto::Vector3 GetMiddlePoint() const;
  velto::Transform& GetAttackCheckPointTransform(const HeroAttackCheckPointObject& checkData);
  velto::Rect GetBoundingRect(velto::Transform* transform, velto::Collider* collider, bool isSquat,
                              float squatHeight) const;

  // Which boxes it has.
  void EnableBoxes(std::uint8_t flags) { _boxesFlag |= flags; }
  // The complement is worked out as an int and cut back to a byte before masking. With all bits
  // set, disabling HurtBox gives 0xFF & 0xFD = 0xFD, which leaves the other boxes as they were.
  // Disabling a box twice changes nothing.
  void DisableBoxes(std::uint8_t flags) { _boxesFlag &= static_cast<std::uint8_t>(~flags); }
  // Meant for one flag at a time: a combined value would give true as soon as one of its bits is
  // set.
  bool GetBoxesFlag(eBoxesFlag flag) const { return _boxesFlag & static_cast<std::uint8_t>(flag); }
  // Starts an attack. Always false: the hits arrive through the callback, perhaps at once.
  bool IsHitEventHits(HeroAttackCheckPointObject* checkData, velto::SceneObject* target,
                      AttackCallback callback);
  void AttackEnd();
  void AnimationAttackWarning(velto::AnimationEvent& event);
  // Empties the warning data in place, whereas HugEnd lets go of a config object that it only
  // refers to.
  void AttackWarningEnd() { _attackWarningData.Clear(); }
  void AnimationHug(velto::AnimationEvent& event);
  void HugEnd() { _hugConfigData = nullptr; }
  void AnimationBodyBox(velto::AnimationEvent& event);
  bool IsColliderHitDamageBoxes(velto::Vector3 position, velto::BoxCollider* collider);

  // For the collision pass, in hundredths. The list is overwritten by the next query.
  std::optional<RectBox> GetAttackBoxRect() const;
  // An empty result means that there is no box to test, which is not the same as a box of no size.
  std::optional<RectBox> GetAttackWarningBoxRect() const;
  std::optional<HugRectBox> GetHugBoxRect() const;
  const std::vector<RectBox>& GetReceiveDamageBoxesRect();
  void AttackEventCallback(std::vector<int> ids, const std::vector<RectBox>& overlaps);
  // Passes the flag straight on and keeps nothing, so whoever listens must remember whether the
  // warning is still on.
  void AttackWarningEventCallback(bool enter) { ReceiveAttackWarning(enter); }
  void HugCallback(HugEvent type, const HeroComponent* receiver);

  // The two logic positions, and what the body push moves of them.
  void SetNextMovePos(velto::Vector3 position, bool isBound, bool isForceMove);
  void SetNextTransMovePos(velto::Vector3 position, bool isBound, bool isForceMove);
  // The track is given by pointer, so a push written through it lands in this fighter, and the
  // pointer must not outlive the fighter. The state is worked out at the call, so ask for a new
  // body after the state changes.
  BodyPush::Body GetBody() { return {&_bodyTrack, GetBodyState()}; }
  BodyPush::Body GetTransBody() { return {&_transTrack, GetBodyState()}; }
  // Each track has its own callback: _bodyTrack reports to BodyMeeting and _transTrack to
  // TransMeeting. Keep the pairs together, as ReportMove takes whatever it is given.
  void ForceBodyMoveCallback(int force) { ReportMove(_bodyTrack, BodyMeeting, force); }
  void ForceTransMoveCallback(int force) { ReportMove(_transTrack, TransMeeting, force); }

  // Sounds and looks.
  XAudioComponent* PlaySound(velto::SceneObject* source, velto::Vector3 position, float time);
  void AddFrameSound(int state, XAudioComponent* sound);
  void ReplaceWithShader(std::optional<std::string> shaderName, velto::Material* material,
                         bool isGenerate);
  void Clear();

  int cid = 0;
  std::string dustEffect;
  float moveJudge = 0.02f;
  bool isVisible = true;
  float soundVolumeAdjust = 1;
  bool IsDrawBoxes = false;
  velto::Handle<velto::Collider> BodyCollider;
  velto::Ref<BodyBoxConfigObject> BodyBox;
  MeetingCallback BodyMeeting;
  MeetingCallback TransMeeting;
  velto::Callback<void(bool)> ReceiveAttackWarning;
  velto::Callback<void(int, int, int)> HugOther;

 private:
  using Sounds = std::vector<velto::Handle<XAudioComponent>>;

  static void DescribeBoxes(velto::Class<HeroComponent>& c);
  static void DescribeEvents(velto::Class<HeroComponent>& c);

  void TakeModelData();
  void PreloadEffects();
  void OnAnimatorStateChange(int previous, int current);
  void RaiseDust();
  // False when there is no animator to take it.
  bool ApplySpeed(float speed);
  void StepHitStop(float deltaTime);
  void BeginViewShake();
  void EndViewShake();
  void DisplaceView(float degrees);
  void DisplaceModel(velto::Vector3 offset);

  velto::Transform* GetCenter() const { return nogPoint ? nogPoint->center.Get() : nullptr; }
  velto::Vector3 GetFixedPosition() const;
  std::optional<RectBox> PlaceBox(const BoxLayout& layout, velto::Vector3 position) const;
  void MarkHit(HeroAttackCheckPointObject& attack, velto::Vector3 point);
  BodyState GetBodyState() const;
  void ReportMove(BodyTrack& track, const MeetingCallback& callback, int force);

  void OnAnimationEffect(velto::AnimationEvent& event);
  void OnAnimationEffectPve(velto::AnimationEvent& event);
  void OnAnimationSound(velto::AnimationEvent& event);
  void OnAnimationSoundPve(velto::AnimationEvent& event);
  void OnAnimationVariableModifier(velto::AnimationEvent& event);
  void OnAnimationBlendShape(velto::AnimationEvent& event);
  bool IsOverwrittenForPve(const velto::AnimationEvent& event) const;
  void PlayEventSound(const velto::AnimationEvent& event);
  XAudioComponent* ReuseSound(const velto::SceneObject& source, velto::Vector3 position);
  XAudioComponent* MakeSound(const velto::SceneObject& source, velto::Vector3 position);
  void StopSoundsOutside(int state);
  void AnimateMaterials(const velto::AnimationEvent& event);
  velto::Task HoldBlendShape(int index, float seconds);

  int freezeDuration = 0;  // milliseconds left
  bool isEvenFreezeStep_ = true;
  int freezeSpecialCamFrame = 0;
  int shakeFrame = 0;
  bool shakePosition = false;
  bool shakeOffset = false;
  bool isShakeY = false;
  float shakeDelta = 0;
  std::optional<float> originalCamera;  // the field of view before the shake
  float animatorSpeed = 1;

  bool isPlayer = false;
  bool _isSquat = false;
  float _groundHeight = 0;
  int currentAnimatorState = 0;
  int pendingPreloads_ = 0;
  velto::Vector3 lastPosition;

  // All bits start set, so a new fighter has its body, hurt and attack boxes switched on until
  // DisableBoxes clears them.
  std::uint8_t _boxesFlag = 0xFF;
  bool _isBound = false;
  // Kept apart from _transTrack, so that a push on one logic position does not move the other.
  BodyTrack _bodyTrack;
  BodyTrack _transTrack;
  std::vector<RectBox> _receiveDamageBoxes;
  AttackWarningData _attackWarningData;
  // Null while no hug is under way, which is the state that HugEnd restores.
  velto::Ref<HugBoxConfigObject> _hugConfigData;
  velto::Ref<HeroAttackCheckPointObject> _attackCheckData;
  AttackCallback _attackCallback;

  std::map<int, Sounds> soundCache_;  // by the template's instance id
  // Has the same shape as the base class's effect lists, a vector for each int key, so TakeOutside
  // can empty it too.
  std::map<int, Sounds> animatorFrameSounds_;
  std::vector<velto::Handle<velto::Renderer>> build_renderslist;
  // Unset and empty are different here: an empty list is still a list that was taken.
  std::optional<std::vector<velto::Ref<velto::Material>>> _mats;
};

// Repeats the enum's values by hand, so a new flag has to be added in both places.
VELTO_FLAGS(HeroComponent::eBoxesFlag, BodyBox, HurtBox, AttackBox);
