/*
 * Declares the call that registers the animation types.
 */
#pragma once

namespace velto {

class ClassList;

void AddAnimationClasses(ClassList& list);

}  // namespace velto
