#pragma once

#include "velto/core/ClassList.h"

// The battle camera, its data and the holder of those.
void AddCameraClasses(velto::ClassList& list);
