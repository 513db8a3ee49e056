/*
 * Registers CameraMover as a script class, and the battle camera, its shake, data and debug
 * parameters as stored ones.
 */
#include "battle/camera/CameraClasses.h"

#include "battle/ParamsForDebugComponent.h"
#include "battle/camera/CameraMover.h"
#include "battle/camera/CameraShake.h"
#include "battle/camera/UltimateBattleCam.h"

void AddCameraClasses(velto::ClassList& list) {
  list.Script<CameraMover>()
      .Stored<UltimateBattleCam, CameraShake, CamDataObject, CamData>()
      .Stored<ParamsForDebugComponent, ParamsForDebug>();
}
