#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "audio/XAudioComponent.h"
#include "velto/animation/AnimatorStateInfo.h"
#include "velto/scene/SceneObject.h"

class HeroAnimationsLinkConfigObject;
class XEffectComponent;
class XEffectConfigObject;

namespace velto {
class AnimationEvent;
class Animator;
}  // namespace velto

// What every animated character has, in battle, in a window or in a dialog: anchors on its bones,
// the effects that its clips ask for, and clip replacement. It has no hooks of its own.
class HeroComponentBase : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<HeroComponentBase>& c);

  // clang-format off
#define HERO_BONE_NOG_TYPES                                                                        \
  None, RHand, LHand, Hit, RFoot, LFoot, Center, Head, Pelvis, RElbow, LElbow, RKnee, LKnee,       \
  RWeapon, LWeapon, REye, LEye, Reserve1, Reserve2, Reserve3, LshoulderArmor, RshoulderArmor,      \
  LUpperArm, RUpperArm, LForearm, RForearm, Spine, Spine1, Spine2, LThigh, RThigh, LCalf, RCalf
  // clang-format on
  enum class BoneNogType { HERO_BONE_NOG_TYPES };

  // The anchors. The sign of `center`'s x scale is the character's facing.
  struct BoneNogPoint : velto::Shared {
    static void Describe(velto::Class<BoneNogPoint>& c);

    velto::Handle<velto::Transform> head, hit, pelvis, center, leftElbow, rightElbow, leftHand,
        rightHand, leftKnee, rightKnee, leftFoot, rightFoot, leftWeapon, rightWeapon, leftEye,
        rightEye, reserve1, reserve2, reserve3, leftshoulderArmor, rightshoulderArmor, leftUpperArm,
        rightUpperArm, leftForearm, rightForearm, spine, spine1, spine2, leftThigh, rightThigh,
        leftCalf, rightCalf;
  };

  // Makes a new anchor record from the humanoid bones and the model's marker objects.
  void generateBoneNogPoint();
  // The character's own transform stands in for a missing anchor, and for eyes and thighs.
  velto::Transform& GetBoneNogPoint(BoneNogType type) const;
  velto::Animator* GetAnimator() const;

  virtual void SetAnimatorOverrideAnimation(std::string_view name, velto::AnimationClip* clip);
  // Takes the clip that plays for `clipName` now.
  void SetAnimatorOverrideAnimation(std::string_view name, std::string_view clipName);
  void RevertOverrideAnimation(std::string_view name);
  // Layer 0's state; during a transition, the one being entered.
  virtual velto::AnimatorStateInfo GetCurrentAnimatorState();

  // Grades count from 1; others are ignored.
  void SetHeroStar(int grade);
  void SetHeroEquipStar(int grade);
  void SetHeroFetter(int grade);
  void ClearAttackWarning();

  void HandleAnimationEffect(velto::AnimationEvent& event);
  void InterruptAllPreEffects(int previousState, int currentState);

  velto::Ref<BoneNogPoint> nogPoint;
  velto::Handle<velto::SceneObject> checkPoint;
  bool loadDone = false;
  velto::Handle<velto::Animator> animator;
  int effectResIndex = 0;
  velto::Ref<velto::AnimationClip> camSkillReaction;
  velto::Ref<HeroAnimationsLinkConfigObject> LinkConfig;
  XAudioComponent::AudioCategory audioCategory = XAudioComponent::AudioCategory::None;
  velto::Ref<velto::SceneObject> footstepFallAudio;
  float SquatHeight = 1.2f;

 protected:
  // Takes the scene object's animator and gives it a private copy of its override controller.
  void TakeAnimator();
  void PauseFrameEffects(int state, bool pause);
  // Logs an event that carries no object.
  bool HasObject(const velto::AnimationEvent& event, const char* receiver, const char* what) const;
  // Hands a lighting event to the scene's render settings, if there are any.
  static void ForwardToRenderSettings(velto::AnimationEvent& event);

  // Empties the lists of all states but one, and gives what was in them. Ending those things can
  // reach Lua, which may add to the lists.
  template <class T>
  static std::vector<T> TakeOutside(std::map<int, std::vector<T>>& byState, int keptState) {
    std::vector<T> taken;
    for (auto& [state, things] : byState) {
      if (state == keptState) continue;
      taken.insert(taken.end(), things.begin(), things.end());
      things.clear();
    }
    return taken;
  }

 private:
  // Instances are pooled: the id tells whether this is still the effect that was asked for.
  struct FrameEffect {
    bool IsOver() const;
    bool IsPlaying() const;

    velto::Handle<XEffectComponent> instance;
    int id = 0;
  };

  int GetEffectIndexByHeroStar(const XEffectConfigObject& config) const;
  void AdoptEffect(XEffectComponent& effect, const XEffectConfigObject& config,
                   const velto::AnimationEvent& event, const velto::Transform& anchor);
  void AddFrameEffect(int state, const XEffectConfigObject& config, XEffectComponent& effect);
  void MakeOffsetScale(XEffectComponent& effect, const velto::AnimationEvent& event);

  int heroStarsIndex = 0;
  int heroEquipStarsIndex = 0;
  int heroFetterIndex = 0;
  int warnXEffectId = 0;
  std::map<int, std::vector<FrameEffect>> animatorFrameEffects;
  std::map<std::string, velto::Ref<velto::AnimationClip>, std::less<>> overridedAnimation;
};

VELTO_ENUM(HeroComponentBase::BoneNogType, HERO_BONE_NOG_TYPES);
#undef HERO_BONE_NOG_TYPES
