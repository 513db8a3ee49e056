#pragma once

#include "velto/core/ClassList.h"

// The touch and gamepad controls of a battle.
void AddControlClasses(velto::ClassList& list);
