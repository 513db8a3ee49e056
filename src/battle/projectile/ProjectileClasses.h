#pragma once

#include "velto/core/ClassList.h"

// Projectiles, flying props and their records.
void AddProjectileClasses(velto::ClassList& list);
