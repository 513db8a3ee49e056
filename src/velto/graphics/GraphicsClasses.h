/*
 * Declares the call that enters the graphics types in a ClassList.
 */
#pragma once

namespace velto {

class ClassList;

void AddGraphicsClasses(ClassList& list);

}  // namespace velto
