#pragma once

namespace velto {

class ClassList;

void AddAudioClasses(ClassList& list);

}  // namespace velto
