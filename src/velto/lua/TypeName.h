#pragma once

#include <string>

#include "velto/core/Type.h"

namespace velto::lua {

// What scripts call a type, in the notation of LuaLS: "number", "Velto.Transform[]".
std::string NameType(const TypeInfo& type);

}  // namespace velto::lua
