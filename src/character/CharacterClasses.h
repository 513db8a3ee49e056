#pragma once

#include "velto/core/ClassList.h"

// This folder's share of the registry.
void AddCharacterClasses(velto::ClassList& list);
