#include "velto/device/DeviceClasses.h"

#include "velto/core/ClassList.h"
#include "velto/device/Screen.h"

namespace velto {

void AddDeviceClasses(ClassList& list) { list.Script<Screen, Resolution>(); }

}  // namespace velto
