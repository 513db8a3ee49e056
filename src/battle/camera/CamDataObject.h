#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "velto/assets/Asset.h"
#include "velto/core/Vector.h"

// The battle camera's tuning, with its named modifiers and its numbered shakes.
class CamDataObject : public velto::DataAsset {
 public:
  // Only Once expires by itself.
  enum class eModLoopType { Always, Once, Looping };

  struct ModClass {
    static void Describe(velto::Class<ModClass>& c);

    std::string modName = "modCharge";
    int modPriority = 1;
    velto::Vector2 focusMod;
    float heightMod = 0;
    float rangeMod = 2;
    float yawMod = 20;
    float wallBufferMod = 0.85f;
    float fieldOfView = 40;
    eModLoopType LoopType = eModLoopType::Always;
  };

  struct ShakeClass {
    static void Describe(velto::Class<ShakeClass>& c);

    std::string shakeName;
    int numberOfShakes = 3;
    velto::Vector3 shakeAmount{0.5f};  // times `distance`, along the camera's own axes
    velto::Vector3 rotationAmount{1};  // degrees
    float distance = 0.1f;
    float speed = 60;       // radians per second; a swing is one full turn
    float decay = 0.2f;     // the share that each swing loses
    float guiShakeMod = 1;  // not read: the UI stays still
    bool multiplyByTimeScale = true;
  };

  static void Describe(velto::Class<CamDataObject>& c);

  // Indexes the modifiers by name. Of two with one name, the first counts and an error is logged.
  void Initialize();
  // Null for an unknown name, and before Initialize.
  const ModClass* GetMod(std::string_view name) const;

  float _fov = 40;
  float RestFocusHeight = 0.9f;
  float _maxHeight = 8.2f;  // not read
  float _minHeight = 1.1f;  // not read
  float _maxRange = 12;
  float _minRange = 4;
  float _focusMoveSpeed = 0.4f;
  float _positionMoveSpeed = 0.05f;
  float _posHeightMod = 2.5f;  // not read
  float _sideBuffer = 1;
  float _ry0 = 0;
  float _ry1 = 0;
  float _ryLerpSpeed = 0.1f;
  float _beginMaxDistanceModValue = 7;
  float _endMaxDistanceModValue = 5;
  float _beginMinDistanceModValue = 3;
  float _endMinDiastanceModValue = 3.5f;
  float _airBorneHeight = 2;    // not read
  float _airBornMaxHeight = 5;  // not read
  float _wallBuffer = 2;
  float _yDiffBoostMult = 1;
  float _beginChangeSpeedValue = 50;
  float _focusFastMoveSpeed = 0.8f;
  float _positionFastMoveSpeed = 0.8f;
  float _fieldOfViewMoveSpeed = 0.5f;
  float _focusOffset = 0;
  float _followMinHeight = 100;
  float _followMaxHeight = 120;
  std::vector<ModClass> MyMods;
  std::vector<ShakeClass> MyShakes;

 private:
  std::map<std::string, ModClass, std::less<>> modsByName_;
};

VELTO_ENUM(CamDataObject::eModLoopType, Always, Once, Looping);

class CamData : public CamDataObject {};
