#pragma once

#include "velto/core/ClassList.h"

// The box assets, the collision manager and the components that give it boxes.
void AddCollisionClasses(velto::ClassList& list);
