#pragma once

namespace velto {

class ClassList;

// This folder's share of the registry.
void AddPhysicsClasses(ClassList& list);

}  // namespace velto
