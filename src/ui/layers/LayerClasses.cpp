/*
 * Adds this folder's component classes to the list the caller passes in.
 */
#include "ui/layers/LayerClasses.h"

#include "ui/layers/UIDepthComponent.h"
#include "ui/layers/UiSort.h"

void AddLayerClasses(velto::ClassList& list) {
  list.Script<UIDepthComponent, UIDepth, UISoftClip>().Stored<UiSort, KeepOriginSize, UICutMask>();
}
