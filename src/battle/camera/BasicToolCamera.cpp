// The members of BasicTool that steer the battle camera and its shakes, and its one animation
// query: how far a clip's attack reaches.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "battle/ParamsForDebugComponent.h"
#include "battle/camera/CameraShake.h"
#include "battle/camera/UltimateBattleCam.h"
#include "battle/data/HeroAttackCheckPointObject.h"
#include "scripting/core/BasicTool.h"
#include "scripting/core/GLog.h"
#include "scripting/core/UndoomedComponents.h"
#include "velto/animation/AnimationClip.h"
#include "velto/graphics/Camera.h"

using namespace velto;

namespace {

constexpr float kRoughDegToRad = 0.017444445f;  // 3.14 / 180, which stages are laid out for
// Without a camera the left barrier reads as -999 and the right one as 999, so positions between
// them count as inside.
constexpr float kNoBarrier = 999;

// A reference to the handle itself, not a copy, so the functions here follow whichever battle
// camera is current and see when there is none.
Handle<UltimateBattleCam>& camera = UltimateBattleCam::BattleCamInstance;
// The walls belong to the process, not to a camera: they outlast it and hold until the next
// SetLeftRightWall. SetIsPVP is where they are read.
float leftWall = 0;
float rightWall = 0;

// These two make a member of the facade that does nothing without a camera.
template <auto Method, class... A>
void CallCamera(A... arguments) {
  if (camera) ((*camera).*Method)(arguments...);
}

template <auto Field, class T>
void SetOnCamera(T value) {
  if (camera) (*camera).*Field = value;
}

void AddBattleCamera(SceneObject& object) {
  // Checked before anything is added, so an object without a Camera is left unchanged.
  Require(object.GetComponent<Camera>(), "\"{0}\" has no Camera", object.GetName());
  object.AddComponent<UltimateBattleCam>();
  // The shaker is looked for before one is added, because RemoveUltimateBattleCamCS destroys only
  // the battle camera and leaves the shaker on the object for the next one.
  CameraShake::instance = &FindOrAddUndoomed<CameraShake>(object);
}

void SetIsPVP(bool isPvp, float left, float right) {
  if (!camera) return;
  // In PVP the boundaries are passed on as they are; neither the walls nor the width of the view
  // counts.
  if (isPvp) return camera->SetIsPVP(true, left, right);
  const Camera& lens = camera->GetCamera();
  // Outside PVP the boundaries limit what is seen, so the camera's centre must stay half a view's
  // width inside them. At z -10, with a field of view of 60 degrees and an aspect of 1.5, the
  // slope is about 0.577 and the half width about 8.65. Boundaries of -20 and 20 then give -11.35
  // and 11.35, which walls at -10 and 10 narrow to -10 and 10. The width is measured at the plane
  // z = 0.
  const float slope = std::tan(lens.GetFieldOfView() * kRoughDegToRad * 0.5f);
  const float halfWidth = std::abs(lens.GetTransform().GetPosition().z * slope * lens.GetAspect());
  camera->SetIsPVP(false, std::max(leftWall, left + halfWidth),
                   std::min(rightWall, right - halfWidth));
}

void SetLeadDirection(bool isForward) {
  // Only the sign changes, so repeating a direction has no further effect: an offset of 2 or -2
  // becomes 2 forward and -2 backward. The size comes from SetCameraFoucsOffsetVal.
  if (camera) camera->offsetFocus = std::copysign(camera->offsetFocus, isForward ? 1.0f : -1.0f);
}

void PlayCameraShake(bool isPvp, int number) {
  const CamDataObject* data = ParamsForDebugComponent::FindCameraData(isPvp);
  // Null until the camera data has loaded; a shake asked for before then is dropped without a log
  // entry.
  if (!data) return;
  // With three shakes, 1 to 3 are valid and 3 takes index 2; 0 and 4 are logged and nothing is
  // played.
  if (number < 1 || number > std::ssize(data->MyShakes)) {
    return GLog::LogError("PlayCameraShake- shake config error, shake num out of range! num : {0}",
                          number);
  }
  CameraShake* shaker = CameraShake::instance.Get();
  // A shaker that is missing or disabled is passed over silently, while CancelCameraShake logs an
  // error when there is none.
  if (shaker && shaker->IsActiveAndEnabled()) shaker->Shake(data->MyShakes[number - 1]);
}

void CancelCameraShake() {
  if (CameraShake::instance) return CameraShake::instance->CancelShake();
  GLog::LogError("There is no camera shake to cancel. trace : BasicTool.CancleCameraShake");
}

float GetClipAttackRange(const AnimationClip* clip) {
  constexpr float kHundredthsPerUnit = 100;
  if (!clip) return 0;
  for (const Ref<AnimationEvent>& event : clip->GetEvents()) {
    // Other events and the attacks marked kFinalSpecial1 are passed over; the first attack left
    // decides the result.
    if (event->functionName != "OnAnimationAttack" || event->stringParameter == "kFinalSpecial1")
      continue;
    const auto attack = Cast<HeroAttackCheckPointObject>(event->objectParameter);
    // An attack without check point data ends the search with 0; later attacks are not tried.
    if (!attack) return 0;
    // The box's offset plus its width is its far edge, in hundredths of a unit: an offset of 30
    // and a width of 120 give 1.5. The sum is taken in 64 bits so that large values cannot
    // overflow an int.
    return static_cast<float>(std::int64_t{attack->AttackBoxOffsetX} + attack->AttackBoxWidth) /
           kHundredthsPerUnit;
  }
  return 0;
}

}  // namespace

void BasicTool::DescribeCamera(Class<BasicTool>& c) {
  using Cam = UltimateBattleCam;
  using Pair = CamObjPairInfo;
  using MaybeObject = Handle<SceneObject>;
  // Scripts call by these strings, so odd spellings such as GetClipAttackRanage and
  // CancleCameraShake must stay as they are. The members that take a MaybeObject accept a missing
  // object and pass it to the camera as null.
  c.StaticMethod("GetClipAttackRanage(clip)", &GetClipAttackRange)
      .Doc("How far the clip's first attack reaches, in world units.")
      .StaticMethod("AddUltimateBattleCamCS(object)", &AddBattleCamera)
      .Doc("The object must have a Camera.")
      .StaticMethod("RemoveUltimateBattleCamCS(object)",
                    [](SceneObject& object) { Destroy(FindUndoomed<Cam>(object)); })
      .StaticMethod("SetLeftRightWall(left, right)",
                    [](float left, float right) {
                      // Only stored; a camera already running keeps its limits until SetIsPVP is
                      // called again.
                      leftWall = left;
                      rightWall = right;
                    })
      .Doc("The furthest that a later SetIsPVP(false, ...) lets the camera go; both start at 0.")
      .StaticMethod("SetIsPVP(isPvp, leftBoundary, rightBoundary)", &SetIsPVP)
      .Doc("Also loads that mode's tuning.")
      .StaticMethod("GetIsPVP", &GetIsPVP)
      .StaticMethod("SetCameraPlayer(player)",
                    [](MaybeObject player) { CallCamera<&Cam::SetCameraPlayer>(player.Get()); })
      .StaticMethod("GetCameraPlayer", [] { return camera ? camera->GetCameraPlayer() : nullptr; })
      .StaticMethod("SetCameraEnemy(enemy)",
                    [](MaybeObject enemy) { CallCamera<&Cam::SetCamearEnemy>(enemy.Get()); })
      .StaticMethod("SetHaveBossToCam(haveBoss)", &CallCamera<&Cam::SetHaveBoss, bool>)
      .Doc("The enemy is framed only while this is on, in PVP too.")
      .StaticMethod("SetPveEnemy(boss)",
                    [](MaybeObject boss) { CallCamera<&Cam::SetPveCameraEnemy>(boss.Get()); })
      .Doc("Changes nothing.")
      .StaticMethod("AddMonsterTransform(monster)", &Pair::AddMonsterTransform)
      .StaticMethod("RemoveMonsterTransform(monster)",
                    [](Handle<Transform> monster) { Pair::RemoveMonsterTransform(monster.Get()); })
      .StaticMethod("ResetMonstersTransformList", &Pair::ResetMonstersTransformList)
      .StaticMethod("SetCameraPaused(paused)", &CallCamera<&Cam::Paused, bool>)
      .StaticMethod("SetCamIgnoreBoundary(ignore)", &CallCamera<&Cam::SetIgnoreBoundary, bool>)
      .StaticMethod("ResetBattleCamForce", &CallCamera<&Cam::ResetCamForce>)
      .Doc("The camera follows without lag for two frames.")
      .StaticMethod("SetAnimationFollow(minHeight, maxHeight)", &SetAnimationFollow)
      .StaticMethod("SetActiveCameraModifierHeight(height)",
                    &SetOnCamera<&Cam::_offsetHeight, float>)
      .Doc("Shows from the next SetIsPVP on.")
      .StaticMethod("SetCameraMoveSpeed(speed)", &SetOnCamera<&Cam::_positionMoveSpeed, float>)
      .StaticMethod("SetCameraFocOffset(offset)", &SetOnCamera<&Cam::foucsOffset, Vector3>)
      .StaticMethod("SetCameraFoucsOffsetVal(lead)", &SetOnCamera<&Cam::offsetFocus, float>)
      .StaticMethod("SetCameraFoucsOffset(isForward)", &SetLeadDirection)
      .StaticMethod("GetIsLLock", [] { return camera && camera->isLLock; })
      .StaticMethod("GetIsRLock", [] { return camera && camera->isRLock; })
      .StaticMethod("GetPveLeftBarride",
                    [] { return camera ? camera->GetCameraLeftBarride() : -kNoBarrier; })
      .StaticMethod("GetPveRightBarride",
                    [] { return camera ? camera->GetCameraRightBarride() : kNoBarrier; })
      .StaticMethod("AddCameraModifierForCharge(isPvp, modNum, name, priority, loopDuration)",
                    &AddCameraModifierForCharge)
      .Doc("`priority` multiplies the preset's yaw; the modifier's priority is the preset's.")
      .StaticMethod("RemoveCameraModifier(name)", &RemoveCameraModifier)
      .StaticMethod("ClearAllModifiers", &CallCamera<&Cam::ClearModifiers>)
      .StaticMethod("PlayCameraShake(isPvp, number)", &PlayCameraShake)
      .Doc("The camera data's shakes are numbered from 1.")
      .StaticMethod("CancleCameraShake", &CancelCameraShake);
}

// Without a camera the answer is true, so callers get PVP as the default mode.
bool BasicTool::GetIsPVP() { return !camera || camera->IsPVP(); }

void BasicTool::AddCameraModifierForCharge(bool isPvp, int /*theModNum*/, std::string_view theName,
                                           int thePriority, float loopDuration) {
  // The mode is the caller's choice and is not compared with the camera's own, so the two have to
  // agree for the preset to fit the fight.
  const CamDataObject* data = ParamsForDebugComponent::FindCameraData(isPvp);
  const CamDataObject::ModClass* preset = data ? data->GetMod(theName) : nullptr;
  // Data that is not loaded yet, an unknown name or a missing camera all end here without a log
  // entry.
  if (!preset || !camera) return;
  // The modifier is a copy of the preset except for two values from the caller, the loop duration
  // and the factor on the yaw. A preset yaw of 5 becomes -5 with a thePriority of -1, and 0 with
  // 0.
  camera->AddModifier({.Name = preset->modName,
                       .Priority = preset->modPriority,
                       .FocusMod = preset->focusMod,
                       .HeightMod = preset->heightMod,
                       .RangeMod = preset->rangeMod,
                       .YawMod = preset->yawMod * static_cast<float>(thePriority),
                       .WallBufferMod = preset->wallBufferMod,
                       .FieldOfView = preset->fieldOfView,
                       .LoopType = preset->LoopType,
                       .LoopDuration = loopDuration});
}

void BasicTool::RemoveCameraModifier(std::string_view name) {
  if (camera) camera->RemoveModifier(name);
}

void BasicTool::SetAnimationFollow(float fMinHeight, float fMaxHeight) {
  if (!camera) return;
  // Both heights are stored as given, without a check that the minimum is the smaller.
  camera->followMinHeight = fMinHeight;
  camera->followMaxHeight = fMaxHeight;
}
