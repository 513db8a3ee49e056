/*
 * Declares the call that adds the resource classes to a list.
 */
#pragma once

#include "velto/core/ClassList.h"

void AddResourceClasses(velto::ClassList& list);
