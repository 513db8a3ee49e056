/*
 * Registers the tween enumerations and the classes that scripts use with the given class list, all
 * in one call.
 */
#include "ui/tween/TweenClasses.h"

#include "ui/tween/GameTween.h"
#include "ui/tween/TheSlidekit.h"
#include "ui/tween/TinyTween.h"
#include "ui/tween/XSequence.h"

void AddTweenClasses(velto::ClassList& list) {
  list.Script<XEase, XLoopType, XUpdateType, XRotateMode, XAxisConstraint, XScrambleMode>()
      .Script<XPathType, XPathMode, XTween, XSequence, GameTween, TheSlidekit>()
      .Script<TinyTween, TweenMiddleman>();
}
