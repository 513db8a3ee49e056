/*
 * Registers the camera tuning's fields with velto under their names, and looks modifiers up by
 * name. MyMods and MyShakes are plain described lists; Initialize turns the first into
 * modsByName_, a map of copies, and GetMod reads only that map. Initialize must therefore run
 * again after MyMods changes, or lookups go on returning the earlier values.
 */
#include "battle/camera/CamDataObject.h"

#include "scripting/core/GLog.h"

using namespace velto;

void CamDataObject::ModClass::Describe(Class<ModClass>& c) {
  c.Field("modName", &ModClass::modName)
      .Field("modPriority", &ModClass::modPriority)
      .Field("focusMod", &ModClass::focusMod)
      .Field("heightMod", &ModClass::heightMod)
      .Field("rangeMod", &ModClass::rangeMod)
      .Field("yawMod", &ModClass::yawMod)
      .Field("wallBufferMod", &ModClass::wallBufferMod)
      .Field("fieldOfView", &ModClass::fieldOfView)
      .Field("LoopType", &ModClass::LoopType);
}

void CamDataObject::ShakeClass::Describe(Class<ShakeClass>& c) {
  c.Field("shakeName", &ShakeClass::shakeName)
      .Field("numberOfShakes", &ShakeClass::numberOfShakes)
      .Field("shakeAmount", &ShakeClass::shakeAmount)
      .Field("rotationAmount", &ShakeClass::rotationAmount)
      .Field("distance", &ShakeClass::distance)
      .Field("speed", &ShakeClass::speed)
      .Field("decay", &ShakeClass::decay)
      .Field("guiShakeMod", &ShakeClass::guiShakeMod)
      .Field("multiplyByTimeScale", &ShakeClass::multiplyByTimeScale);
}

void CamDataObject::Describe(Class<CamDataObject>& c) {
  using Self = CamDataObject;
  // modsByName_ has no entry here because Initialize rebuilds it from MyMods.
  c.Base<DataAsset>()
      .Field("_fov", &Self::_fov)
      .Field("RestFocusHeight", &Self::RestFocusHeight)
      .Field("_maxHeight", &Self::_maxHeight)
      .Field("_minHeight", &Self::_minHeight)
      .Field("_maxRange", &Self::_maxRange)
      .Field("_minRange", &Self::_minRange)
      .Field("_focusMoveSpeed", &Self::_focusMoveSpeed)
      .Field("_positionMoveSpeed", &Self::_positionMoveSpeed)
      .Field("_posHeightMod", &Self::_posHeightMod)
      .Field("_sideBuffer", &Self::_sideBuffer)
      .Field("_ry0", &Self::_ry0)
      .Field("_ry1", &Self::_ry1)
      .Field("_ryLerpSpeed", &Self::_ryLerpSpeed)
      .Field("_beginMaxDistanceModValue", &Self::_beginMaxDistanceModValue)
      .Field("_endMaxDistanceModValue", &Self::_endMaxDistanceModValue)
      .Field("_beginMinDistanceModValue", &Self::_beginMinDistanceModValue)
      .Field("_endMinDiastanceModValue", &Self::_endMinDiastanceModValue)
      .Field("_airBorneHeight", &Self::_airBorneHeight)
      .Field("_airBornMaxHeight", &Self::_airBornMaxHeight)
      .Field("_wallBuffer", &Self::_wallBuffer)
      .Field("_yDiffBoostMult", &Self::_yDiffBoostMult)
      .Field("_beginChangeSpeedValue", &Self::_beginChangeSpeedValue)
      .Field("_focusFastMoveSpeed", &Self::_focusFastMoveSpeed)
      .Field("_positionFastMoveSpeed", &Self::_positionFastMoveSpeed)
      .Field("_fieldOfViewMoveSpeed", &Self::_fieldOfViewMoveSpeed)
      .Field("_focusOffset", &Self::_focusOffset)
      .Field("_followMinHeight", &Self::_followMinHeight)
      .Field("_followMaxHeight", &Self::_followMaxHeight)
      .Field("MyMods", &Self::MyMods)
      .Field("MyShakes", &Self::MyShakes);
}

void CamDataObject::Initialize() {
  // Without this, a second call would find the names from the first already taken, keep the old
  // copies and report each of them as a duplicate.
  modsByName_.clear();
  for (const ModClass& mod : MyMods) {
    // emplace leaves an existing entry alone and returns false for it. With two entries
    // "modCharge" whose rangeMod is 2 and then 5, the map keeps 2 and one error is logged.
    if (modsByName_.emplace(mod.modName, mod).second) continue;
    GLog::LogError("The camera data \"{0}\" has two modifiers named \"{1}\"", GetName(),
                   mod.modName);
  }
}

// The result points into modsByName_, so it holds only until the next Initialize clears the map or
// the object goes away.
const CamDataObject::ModClass* CamDataObject::GetMod(std::string_view name) const {
  // The map's std::less<> lets a string_view be compared directly, without building a std::string
  // for the lookup.
  const auto found = modsByName_.find(name);
  return found == modsByName_.end() ? nullptr : &found->second;
}
