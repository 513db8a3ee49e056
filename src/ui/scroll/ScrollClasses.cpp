/*
 * Adds the scroll views and their layout classes to a class list, some through Stored and the
 * others through Script.
 */
#include "ui/scroll/ScrollClasses.h"

#include "ui/scroll/EmbattleScrollComponent.h"
#include "ui/scroll/UITiltScrollRectComponent.h"
#include "ui/scroll/UITouchScrollRect.h"

void AddScrollClasses(velto::ClassList& list) {
  list.Stored<EmbattleScrollComponent, UITiltScrollRectComponent, UITiltScrollRect>()
      .Stored<UITiltLayoutGroupComponent, UITiltLayoutGroup>()
      .Script<UITouchScrollRect, EmbattleScroll>();
}
