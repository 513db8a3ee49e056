#pragma once

namespace velto {

class ClassList;

void AddWebClasses(ClassList& list);

}  // namespace velto
