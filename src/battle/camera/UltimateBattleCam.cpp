/*
 * Keeps a pair of points in the picture by easing the camera's focus, yaw, field of view and
 * position. In PVE, OnEveryFrame decides which second point and distance modifiers apply;
 * OnLateFrame then updates _camObjPair, moves the camera and ages the active modifier. _t1 is the
 * wanted focus and _t0 the eased one that trails it. SetIsPVP loads the tuning for a mode, and the
 * last entry of modifiers adjusts it. While _paused is set, both frame hooks do nothing.
 */
#include "battle/camera/UltimateBattleCam.h"

#include <algorithm>
#include <cmath>

#include "battle/ParamsForDebugComponent.h"
#include "scripting/core/BasicTool.h"
#include "scripting/core/GLog.h"
#include "velto/device/Screen.h"
#include "velto/graphics/Camera.h"
#include "velto/scene/Time.h"

using namespace velto;

namespace {

// In PVE the second point stands this far ahead of the player, unless the pair is all but one.
constexpr float kResetTwoPosX = 5;
constexpr float kBeginResetTwoPosX = 0.1f;
// A focus that is this far to the right of its target hurries.
constexpr float kLeftwardLag = 0.01f;

const CamDataObject& GetDataOrDefaults(bool isPvp) {
  if (const CamDataObject* data = ParamsForDebugComponent::FindCameraData(isPvp)) return *data;
  GLog::LogError("The battle camera uses its defaults: \"data/camera_data{0}\" is not loaded",
                 isPvp ? "" : "_pve");
  return *Make<CamDataObject>();  // good until the end of the frame
}

}  // namespace

void UltimateBattleCam::Describe(Class<UltimateBattleCam>& c) {
  c.Base<ScriptBehaviour>().Field("deBug", &UltimateBattleCam::deBug, Stored);
}

Camera& UltimateBattleCam::GetCamera() const {
  Camera* camera = GetComponent<Camera>();
  Require(camera, "\"{0}\" has no Camera", GetName());
  return *camera;
}

void UltimateBattleCam::OnCreated() {
  BattleCamInstance = this;
  InitData();
  GetCamera().SetFieldOfView(_fov);
}

void UltimateBattleCam::OnEnabled() {
  if (_paused) return;
  CamObjPairInfo::ResetMonstersTransformList();
  InitData();
  _camObjPair.UpdateThis(true, kResetTwoPosX);
  // Starting both at the same point keeps the focus from gliding in from where it was before.
  _t0 = _t1 = _camObjPair.MidPoint();
  ClearModifiers();
  GetTransform().SetLocalRotation(Quaternion());
}

void UltimateBattleCam::OnDisabled() {
  StopAllTasks();
  // A stopped ForceForTwoFrames never reaches its last line, so the flag is cleared here.
  _isForce = false;
}

void UltimateBattleCam::InitData() {
  const CamDataObject& data = GetDataOrDefaults(true);
  CopyBasicTuning(data);
  offsetFocus = data._focusOffset;
}

// Leaves out _focusOffset: InitData and SetIsPVP copy it themselves, and the reload under deBug
// does not touch offsetFocus.
void UltimateBattleCam::CopyBasicTuning(const CamDataObject& data) {
  _fov = data._fov;
  _maxRange = data._maxRange;
  _minRange = data._minRange;
  _focusMoveSpeed = data._focusMoveSpeed;
  _positionMoveSpeed = data._positionMoveSpeed;
  _sideBuffer = data._sideBuffer;
  _ry0 = data._ry0;
  _ry1 = data._ry1;
  beginMaxDistanceModValue = data._beginMaxDistanceModValue;
  endMaxDistanceModValue = data._endMaxDistanceModValue;
  beginMinDistanceModValue = data._beginMinDistanceModValue;
  endMinDistanceModValue = data._endMinDiastanceModValue;
  followMinHeight = data._followMinHeight;
  followMaxHeight = data._followMaxHeight;
}

void UltimateBattleCam::LoadModeTuning(const CamDataObject& data) {
  if (isPVP) {
    // SwitchDistanceModifiers, which computes this flag, does not run in PVP, so a value left from
    // PVE must be cleared.
    shouldResetTwoPos = false;
  } else {
    inMaxCameraDistanceMod = inMinCameraDistanceMod = false;
  }
  CopyBasicTuning(data);
  _ryLerpSpeed = data._ryLerpSpeed;
  _wallBuffer = data._wallBuffer;
  _yDiffBoostMult = data._yDiffBoostMult;
  beginChangeSpeedValue = data._beginChangeSpeedValue;
  focusFastMoveSpeed = data._focusFastMoveSpeed;
  positionFastMoveSpeed = data._positionFastMoveSpeed;
  fieldOfViewMoveSpeed = data._fieldOfViewMoveSpeed;
  if (Camera* camera = GetComponent<Camera>()) camera->SetFieldOfView(_fov);
}

void UltimateBattleCam::SetIsPVP(bool isPvp, float theLeftBoundary, float theRightBoundary) {
  isPVP = isPvp;
  _camObjPair.SetIsPVP(isPvp);
  leftBoundary = theLeftBoundary;
  rightBoundary = theRightBoundary;
  const CamDataObject& data = GetDataOrDefaults(isPvp);
  LoadModeTuning(data);
  offsetFocus = data._focusOffset;
  _camObjPair.OffsetHeight = data.RestFocusHeight + _offsetHeight;
}

void UltimateBattleCam::ResetCamForce() {
  if (!GetSceneObject().IsActiveInHierarchy()) return;
  // An earlier countdown would otherwise clear _isForce before the new two frames are over.
  StopAllTasks();
  StartTask(ForceForTwoFrames());
}

Task UltimateBattleCam::ForceForTwoFrames() {
  _isForce = true;
  co_await NextFrame{};
  co_await NextFrame{};
  _isForce = false;
}

const UltimateBattleCam::CameraModifier& UltimateBattleCam::GetActiveModifier() const {
  static const CameraModifier kNone;
  return modifiers.empty() ? kNone : modifiers.back();
}

void UltimateBattleCam::AddModifier(CameraModifier modifier) {
  // The last entry is the active one and has the highest priority: a lower newcomer is dropped,
  // not queued, and an equal one takes over. With priorities 1 and 2 in the list, adding 1 changes
  // nothing and adding 2 covers both.
  if (!modifiers.empty() && modifier.Priority < modifiers.back().Priority) return;
  modifiers.push_back(std::move(modifier));
  _loopTimeCounter = 0;
}

void UltimateBattleCam::RemoveModifier(std::string_view name) {
  const auto found = std::ranges::find(modifiers, name, &CameraModifier::Name);
  if (found == modifiers.end()) return;
  modifiers.erase(found);
  // The active modifier's time starts over even if another one was removed, and a Once modifier
  // that was covered gets its full duration again.
  _loopTimeCounter = 0;
}

void UltimateBattleCam::ClearModifiers() {
  inMaxCameraDistanceMod = inMinCameraDistanceMod = false;
  modifiers.clear();
  _loopTimeCounter = 0;
}

// A frame counts as one physics step, whatever the frame rate.
void UltimateBattleCam::DoActiveModByLoopType() {
  const CameraModifier& modifier = GetActiveModifier();
  if (modifier.LoopType != CamDataObject::eModLoopType::Once) return;
  _loopTimeCounter += Time::GetPhysicsStep();
  if (_loopTimeCounter > modifier.LoopDuration) RemoveModifier(modifier.Name);
}

void UltimateBattleCam::OnEveryFrame() {
  if (_paused) return;
  if (!isPVP) SwitchDistanceModifiers();
  if (!deBug) return;
  if (const CamDataObject* data = ParamsForDebugComponent::FindCameraData(isPVP))
    LoadModeTuning(*data);
}

void UltimateBattleCam::SwitchDistanceModifiers() {
  _camObjPair.UpdateThis(false, kResetTwoPosX);
  float distance = Distance(_camObjPair.ObjOnePositon(), _camObjPair.ObjTowPositon());
  // A separation above 0.1 is replaced by the fixed 5, since the second point will then stand that
  // far ahead. With the defaults in CamDataObject, 5 begins neither modifier and ends
  // "modMinDistance", while 0.1 or less begins it.
  shouldResetTwoPos = distance > kBeginResetTwoPosX;
  if (shouldResetTwoPos) distance = kResetTwoPosX;
  SwitchModifier("modMaxDistance", inMaxCameraDistanceMod, (distance > beginMaxDistanceModValue),
                 (distance < endMaxDistanceModValue));
  SwitchModifier("modMinDistance", inMinCameraDistanceMod, (distance < beginMinDistanceModValue),
                 (distance > endMinDistanceModValue));
}

void UltimateBattleCam::SwitchModifier(std::string_view name, bool& isOn, bool shouldBegin,
                                       bool shouldEnd) {
  // The begin and end thresholds differ, so a distance near one of them does not switch back and
  // forth: with 7 and 5, a distance of 6 changes nothing. isOn keeps the modifier from being added
  // again each frame.
  if (isOn && shouldEnd) {
    RemoveModifier(name);
    isOn = false;
  }
  if (!isOn && shouldBegin) {
    BasicTool::AddCameraModifierForCharge(false, 0, name, 1, 0);
    isOn = true;
  }
}

void UltimateBattleCam::OnLateFrame() {
  Camera* camera = GetComponent<Camera>();
  if (_paused || !camera) return;
  _camObjPair.FollowMinHeight = followMinHeight;
  _camObjPair.FollowMaxHeight = followMaxHeight;
  _camObjPair.SetOffsetFocus(offsetFocus);
  _camObjPair.UpdateThis(shouldResetTwoPos, kResetTwoPosX);
  LazyOrbitUpdate(*camera);
  // Comes last, so that the frame in which a Once modifier runs out is still placed with it.
  DoActiveModByLoopType();
}

void UltimateBattleCam::LazyOrbitUpdate(Camera& camera) {
  const CameraModifier& modifier = GetActiveModifier();
  EaseFieldOfView(camera);
  const float range = MeasureRange(camera.GetFieldOfView());
  _t1 = _camObjPair.MidPoint() + Vector3(modifier.FocusMod, 0) + foucsOffset;
  // Easing never finds its way back from infinity.
  if (!IsFinite(_t1) || !std::isfinite(range)) return;
  _t0 = Lerp(_t0, _t1, UnlessForced(_focusMoveSpeed));
  _ry0 = Lerp(_ry0, _ry1 + modifier.YawMod, UnlessForced(_ryLerpSpeed));

  const float yaw = _ry0 * kDegToRad;
  // The camera backs away from the eased focus against the yaw: at 0 degrees it stands `range`
  // behind on z, at 90 degrees `range` to the left on x. Its height is taken from _t1, so only
  // Chase smooths it.
  Vector3 place{_t0.x - std::sin(yaw) * range, _t1.y + modifier.HeightMod,
                _t0.z - std::cos(yaw) * range};
  if (!ignoreBoundary) KeepWithinWalls(place);

  Transform& transform = GetTransform();
  transform.SetPosition(Time::GetTimeScale() > 0 ? Chase(place) : place);
  if (isPVP) return;
  const Vector3 angles = transform.GetEulerAngles();
  // In PVE the yaw shifts the camera's place but does not turn it.
  if (angles.y != 0) transform.SetEulerAngles({angles.x, 0, angles.z});
}

void UltimateBattleCam::EaseFieldOfView(Camera& camera) const {
  const float target = modifiers.empty() ? _fov : modifiers.back().FieldOfView;
  camera.SetFieldOfView(
      Lerp(camera.GetFieldOfView(), target, fieldOfViewMoveSpeed * Time::GetTimeScale()));
}

// The camera data are tuned to this estimate of the horizontal angle, which is a little wide.
float UltimateBattleCam::MeasureRange(float fieldOfView) const {
  const Vector2 screen = Screen::GetSize();
  const float slope = std::tan(fieldOfView * screen.x / screen.y * 0.5f * kDegToRad);
  const Vector3 separation = _camObjPair.ObjSpar();
  // A field of view of 40 on a 1920 by 1080 screen gives half an angle of 35.6 degrees and a slope
  // of about 0.715. Points 5 apart at one height with a _sideBuffer of 1 then need (2.5 + 2) /
  // 0.715, about 6.3, plus RangeMod.
  const float range = GetActiveModifier().RangeMod + std::abs(separation.y) * _yDiffBoostMult +
                      (0.5f * Magnitude(separation) + 2 * _sideBuffer) / slope;
  return Clamp(range, _minRange, _maxRange);
}

void UltimateBattleCam::KeepWithinWalls(Vector3& place) {
  const float leeway = GetActiveModifier().WallBufferMod;
  // A boundary of -17 with a buffer of 2 and a leeway of 0.85 puts the left wall at -15.85. The
  // locks use these walls in both modes, even where the clamp below does not.
  const float left = leftBoundary + _wallBuffer - leeway;
  const float right = rightBoundary - _wallBuffer + leeway;
  isLLock = place.x <= left;
  isRLock = place.x >= right;
  // The walls of PVE have been narrowed by half the view already.
  const float low = isPVP ? left : leftBoundary;
  const float high = isPVP ? right : rightBoundary;
  // The focus is held too, or easing would go on from a point beyond the wall.
  _t0.x = Clamp(_t0.x, low, high);
  place.x = Clamp(place.x, low, high);
}

// Moves the focus on once more, and gives the camera's next position.
Vector3 UltimateBattleCam::Chase(Vector3 place) {
  const float timeScale = Time::GetTimeScale();
  const Vector3 position = GetTransform().GetPosition();
  if (Distance(place, position) > beginChangeSpeedValue ||
      Distance(_t1, _t0) > beginChangeSpeedValue) {
    _t0 = Lerp(_t0, _t1, UnlessForced(focusFastMoveSpeed * timeScale));
    return Lerp(position, place, UnlessForced(positionFastMoveSpeed * timeScale));
  }
  // `place` was computed before these steps, so they show from the next frame on. Unforced, with
  // speeds of 0.4 and 0.8, a gap of 1 is 0.6 after LazyOrbitUpdate, 0.36 after this step and 0.072
  // after the hurried one.
  _t0 = Lerp(_t0, _t1, UnlessForced(_focusMoveSpeed));
  if (_t0.x - _t1.x > kLeftwardLag) _t0 = Lerp(_t0, _t1, UnlessForced(focusFastMoveSpeed));
  return Lerp(position, place, UnlessForced(_positionMoveSpeed * timeScale));
}
