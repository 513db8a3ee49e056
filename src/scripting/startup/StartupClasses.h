/*
 * Declares the function that adds the start-up classes to a list.
 */
#pragma once

#include "velto/core/ClassList.h"

void AddStartupClasses(velto::ClassList& list);
