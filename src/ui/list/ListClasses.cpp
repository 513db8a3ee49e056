/*
 * Adds the recycling lists to the caller's class list, the shared base ahead of the classes
 * derived from it.
 */
#include "ui/list/ListClasses.h"

#include "ui/list/GridScrollPoolComponent.h"
#include "ui/list/LinearScrollPool.h"

void AddListClasses(velto::ClassList& list) {
  list.Script<ScrollPool, GridScrollPoolComponent, HorizontalScrollPoolComponent,
              VerticalScrollPoolComponent>()
      .Script<GridScrollPool, HorizontalScrollPool, VerticalScrollPool>();
}
