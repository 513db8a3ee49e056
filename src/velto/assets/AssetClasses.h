#pragma once

namespace velto {

class ClassList;

void AddAssetClasses(ClassList& list);

}  // namespace velto
