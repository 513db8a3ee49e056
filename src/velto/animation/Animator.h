#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "velto/animation/AnimatorController.h"
#include "velto/animation/Avatar.h"
#include "velto/scene/Component.h"

namespace velto {

class Rig;
class StateMachine;
struct StateNotice;

// A state or a parameter, given by its name or by the name's hash.
struct AnimatorName {
  AnimatorName(int hash) : hash(hash) {}
  AnimatorName(std::string_view text) : hash(HashOfName(text)), text(text) {}
  AnimatorName(const std::string& text) : AnimatorName(std::string_view(text)) {}
  AnimatorName(const char* text) : AnimatorName(std::string_view(text)) {}

  int hash;
  std::string_view text;
};

// Runs a controller and poses the objects below it. The engine steps it in every frame while it is
// enabled, and Update steps it at any time. The same calls give the same bits on every machine,
// whether or not anything is drawn.
//
// Without a controller, commands do nothing and queries give zeros. With one, an unknown state or
// parameter is a warning, and a layer or parameter index out of range is an Error.
class Animator : public Behaviour {
 public:
  static void Describe(Class<Animator>& c);

  static constexpr int kAnyLayer = -1;

  static int StringToHash(std::string_view name) { return HashOfName(name); }

  Animator();
  ~Animator() override;

  // One with another graph starts afresh.
  AnimatorControllerBase* GetController() const { return controller_.Get(); }
  void SetController(AnimatorControllerBase* controller);

  // It starts with one that finds the bones by their names. Without any it poses nothing.
  Avatar* GetAvatar() const { return avatar_.Get(); }
  void SetAvatar(Avatar* avatar);
  Transform* GetBoneTransform(HumanoidBone bone);

  float GetSpeed() const { return speed_; }
  void SetSpeed(float speed);

  // Advances by seconds x speed, poses, moves the root, and then delivers the clip events and state
  // calls in the order of their times. A step from inside one of those delivers after the rest.
  void Update(float seconds);

  // Goes back to the rest pose and the default states and parameters, and looks for bones anew.
  void Rebind();

  // The queries see these at once; the pose and the state calls follow at the next step. Without a
  // time, a state that is playing already plays on. The fade's duration is in seconds.
  void Play(AnimatorName state, int layer = kAnyLayer, std::optional<float> normalizedTime = {});
  void CrossFade(AnimatorName state, float duration, int layer = kAnyLayer,
                 std::optional<float> normalizedTime = {});

  bool HasState(int layer, AnimatorName state);
  bool IsInTransition(int layer);
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer);
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer);
  // The next state during a transition, else the current one.
  AnimatorStateInfo GetTargetStateInfo(int layer);
  std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer);
  std::vector<AnimatorClipInfo> GetNextAnimatorClipInfo(int layer);

  int GetLayerCount();
  int GetLayerIndex(std::string_view name);  // -1 when there is none
  std::string GetLayerName(int layer);
  float GetLayerWeight(int layer);
  void SetLayerWeight(int layer, float weight);

  std::vector<AnimatorControllerParameter> GetParameters();
  AnimatorControllerParameter GetParameter(int index);
  bool GetBool(AnimatorName parameter);  // also reads a trigger
  float GetFloat(AnimatorName parameter);
  int GetInteger(AnimatorName parameter);
  void SetBool(AnimatorName parameter, bool value);
  void SetFloat(AnimatorName parameter, float value);
  // Moves a part of the way: after `dampTime` seconds of small steps, about a third is left.
  void SetFloat(AnimatorName parameter, float value, float dampTime, float deltaTime);
  void SetInteger(AnimatorName parameter, int value);
  // It stays set until a transition uses it up.
  void SetTrigger(AnimatorName parameter);
  void ResetTrigger(AnimatorName parameter);

  // How far the clips' root motion went in the last step, in the world.
  Vector3 GetDeltaPosition() const { return deltaPosition_; }
  bool IsApplyingRootMotion() const { return applyRootMotion_; }
  void SetApplyingRootMotion(bool apply) { applyRootMotion_ = apply; }

  void OnEnabled() override;
  // Deactivating its object also sends it back to the default states and parameters.
  void OnDisabled() override;

 private:
  struct OwnBehaviour {
    Ref<StateMachineBehaviour> original;
    Ref<StateMachineBehaviour> clone;
  };

  StateMachine* GetMachine();
  double* FindParameter(AnimatorName name, AnimatorParameterType type);
  double Read(AnimatorName name, AnimatorParameterType type);
  void Write(AnimatorName name, AnimatorParameterType type, double value);
  void ForgetBones();
  void Pose(StateMachine& machine);
  void MeasureRootMotion(const StateMachine& machine);
  void MoveRoot();
  void ApplyRootMotion();
  void DeliverNotices();
  void Deliver(const StateNotice& notice);
  StateMachineBehaviour& GetOwn(StateMachineBehaviour& original);

  Ref<AnimatorControllerBase> controller_;
  Ref<Avatar> avatar_;
  float speed_ = 1;
  bool applyRootMotion_ = false;

  std::unique_ptr<StateMachine> machine_;
  std::unique_ptr<Rig> rig_;
  std::vector<StateNotice> notices_;
  bool delivering_ = false;
  std::vector<OwnBehaviour> behaviours_;
  std::array<Handle<Transform>, static_cast<int>(HumanoidBone::LastBone)> bones_;
  Vector3 deltaPosition_;
};

}  // namespace velto
