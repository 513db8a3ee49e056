#pragma once

namespace velto {

class ClassList;

// This folder's share of the registry.
void AddCoreClasses(ClassList& list);

}  // namespace velto
