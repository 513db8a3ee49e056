#pragma once

#include "velto/core/ClassList.h"

// A fighter's pair of animators, and the records that its clip events carry.
void AddBattleAnimationClasses(velto::ClassList& list);
