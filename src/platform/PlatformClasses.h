#pragma once

#include "velto/core/ClassList.h"

// This folder's share of the registry.
void AddPlatformClasses(velto::ClassList& list);
