#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "battle/camera/CamDataObject.h"
#include "battle/camera/CamObjPairInfo.h"

namespace velto {
class Camera;
}

// Frames a fight from the side. A smoothed focus follows the tracked pair, and the camera follows
// its place on an orbit round that focus, without ever turning. Speeds are factors per frame.
class UltimateBattleCam : public velto::ScriptBehaviour {
 public:
  // A temporary change of the framing. Only the newest one is in force.
  struct CameraModifier {
    std::string Name;
    int Priority = 0;
    velto::Vector2 FocusMod;
    float HeightMod = 0;
    float RangeMod = 0;
    float YawMod = 0;
    float WallBufferMod = 0;
    float FieldOfView = 0;
    CamDataObject::eModLoopType LoopType = CamDataObject::eModLoopType::Always;
    float LoopDuration = 0;
  };

  static void Describe(velto::Class<UltimateBattleCam>& c);

  // The one that was created last, while it lives.
  static inline velto::Handle<UltimateBattleCam> BattleCamInstance;

  // Sets the mode and the walls, and loads that mode's tuning.
  void SetIsPVP(bool isPvp, float theLeftBoundary, float theRightBoundary);
  bool IsPVP() const { return isPVP; }

  void SetCameraPlayer(velto::SceneObject* player) { _camObjPair.SetPlayer(player); }
  velto::SceneObject* GetCameraPlayer() const { return _camObjPair.GetPlayer(); }
  void SetCamearEnemy(velto::SceneObject* enemy) { _camObjPair.SetEnemy(enemy); }
  void SetHaveBoss(bool haveBoss) { _camObjPair.SetHaveBoss(haveBoss); }
  void SetPveCameraEnemy(velto::SceneObject* boss) { pveBoss = boss; }
  void Paused(bool paused) { _paused = paused; }
  void SetIgnoreBoundary(bool ignore) { ignoreBoundary = ignore; }
  // Follows without lag for two frames.
  void ResetCamForce();

  // Refused while one of a higher priority is in force.
  void AddModifier(CameraModifier modifier);
  // Removes the oldest of this name.
  void RemoveModifier(std::string_view name);
  void ClearModifiers();

  // Both give the margin that is kept from a wall, not a position.
  float GetCameraLeftBarride() const { return _wallBuffer - GetActiveModifier().WallBufferMod; }
  float GetCameraRightBarride() const { return GetCameraLeftBarride(); }

  // Raises an Error when the object has none.
  velto::Camera& GetCamera() const;

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnEveryFrame() override;
  void OnLateFrame() override;

  bool deBug = false;       // reads the tuning again in every frame
  float _offsetHeight = 0;  // shows from the next SetIsPVP on
  float _positionMoveSpeed = 0;
  float followMinHeight = std::numeric_limits<float>::max();
  float followMaxHeight = 0;
  float offsetFocus = 2;  // how far the focus leads the player in PVE
  velto::Vector3 foucsOffset;
  bool isLLock = false;
  bool isRLock = false;

 private:
  void InitData();
  void CopyBasicTuning(const CamDataObject& data);
  void LoadModeTuning(const CamDataObject& data);
  velto::Task ForceForTwoFrames();

  // All zero when there is none.
  const CameraModifier& GetActiveModifier() const;
  void SwitchDistanceModifiers();
  void SwitchModifier(std::string_view name, bool& isOn, bool shouldBegin, bool shouldEnd);
  void DoActiveModByLoopType();

  void LazyOrbitUpdate(velto::Camera& camera);
  void EaseFieldOfView(velto::Camera& camera) const;
  float MeasureRange(float fieldOfView) const;
  void KeepWithinWalls(velto::Vector3& place);
  velto::Vector3 Chase(velto::Vector3 place);
  float UnlessForced(float factor) const { return _isForce ? 1 : factor; }

  float _fov = 0;
  float _maxRange = 0;
  float _minRange = 0;
  float _focusMoveSpeed = 0;
  float _sideBuffer = 0.7f;
  float _wallBuffer = 2;
  float _yDiffBoostMult = 1;
  float _ry0 = 0;  // the orbit's yaw
  float _ry1 = 0;  // and its target
  float _ryLerpSpeed = 0.1f;
  float beginMaxDistanceModValue = 7;
  float endMaxDistanceModValue = 5;
  float beginMinDistanceModValue = 3;
  float endMinDistanceModValue = 3.5f;
  float beginChangeSpeedValue = 50;
  float focusFastMoveSpeed = 0.8f;
  float positionFastMoveSpeed = 0.8f;
  float fieldOfViewMoveSpeed = 0.5f;
  float leftBoundary = -100;
  float rightBoundary = 100;

  CamObjPairInfo _camObjPair;
  velto::Vector3 _t0;                     // the focus
  velto::Vector3 _t1;                     // and its target
  std::vector<CameraModifier> modifiers;  // oldest first
  float _loopTimeCounter = 0;
  velto::Handle<velto::SceneObject> pveBoss;  // changes nothing
  bool isPVP = true;
  bool inMaxCameraDistanceMod = false;
  bool inMinCameraDistanceMod = false;
  bool shouldResetTwoPos = false;
  bool ignoreBoundary = false;
  bool _paused = false;
  bool _isForce = false;
};
