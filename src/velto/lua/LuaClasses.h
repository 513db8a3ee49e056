#pragma once

namespace velto {
class ClassList;
}

namespace velto::lua {

// The binding layer's own classes: the log, byte arrays, tasks and the timer.
void AddLuaClasses(ClassList& list);

// ListInt, DictIntStr and String.
void AddLanguageClasses(ClassList& list);

}  // namespace velto::lua
