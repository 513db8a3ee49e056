#pragma once

namespace velto {

class ClassList;

// This folder's share of the registry.
void AddSceneClasses(ClassList& list);

}  // namespace velto
