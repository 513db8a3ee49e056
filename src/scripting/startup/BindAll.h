#pragma once

#include "velto/core/ClassList.h"

// The three registry lists as one, in the order in which Lua gets them. The first call also
// registers the classes by name, for templates, scenes and data assets.
const velto::ClassList& GetAllClasses();
