// The Lua reference: what scripts see of the classes, as LuaLS annotations for editors.
#pragma once

#include <string>

namespace velto {
class ClassList;
}

namespace velto::lua {

// Covers the list's Script entries, and then the types that only their members mention.
std::string MakeReference(const ClassList& classes);

}  // namespace velto::lua
