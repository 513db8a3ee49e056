/*
 * Registers the device types that scripts can use, grouped by screen and system, input, and
 * gamepad, in one chain of calls.
 */
#include "velto/device/DeviceClasses.h"

#include "velto/core/ClassList.h"
#include "velto/device/Gamepad.h"
#include "velto/device/Input.h"
#include "velto/device/Screen.h"
#include "velto/device/SystemInfo.h"

namespace velto {

void AddDeviceClasses(ClassList& list) {
  list.Script<SystemInfo, Screen, Resolution>()
      .Script<Input, Touch, TouchPhase, KeyCode, Event, EventType>()
      .Script<Gamepad, GamepadButton, GamepadAxis>();
}

}  // namespace velto
