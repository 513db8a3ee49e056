/*
 * Enters the world-following UI components in the given class list.
 */
#include "ui/placement/PlacementClasses.h"

#include "ui/placement/UIBindingComponent.h"

void AddPlacementClasses(velto::ClassList& list) {
  list.Script<UIBindingComponent, HudHanger, UIBinding>();
}
