/*
 * Declares the function that adds the Lua bridge's types to a class list.
 */
#pragma once

#include "velto/core/ClassList.h"

void AddBridgeClasses(velto::ClassList& list);
