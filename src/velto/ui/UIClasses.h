#pragma once

namespace velto {

class ClassList;

// What Lua knows under "Velto.": rectangles, canvases, fonts and callback lists.
void AddCanvasClasses(ClassList& list);

// What it knows under "Velto.UI.".
void AddUIClasses(ClassList& list);

}  // namespace velto
