/*
 * Registers the input components, their derived classes and the BtnEventType enum in one class
 * list.
 */
#include "ui/input/InputClasses.h"

#include "ui/input/BtnHoldEventComponent.h"
#include "ui/input/BtnScaleAnimation.h"
#include "ui/input/DragableContainer.h"
#include "ui/input/DragableObject.h"
#include "ui/input/PointerEventListenerComponent.h"
#include "ui/input/UIButtonClickExComponent.h"
#include "ui/input/UICityButtonComponent.h"

void AddInputClasses(velto::ClassList& list) {
  // BtnEventType is listed with the classes because AddEvent takes it from scripts. The two click
  // components are listed as Stored, apart from UIButtonClickEx and UIButtonClickExGuide.
  list.Script<BtnEventType, BtnHoldEventComponent, BtnHoldEvent, BtnScaleAnimation,
              BtnScaleObject>()
      .Script<PointerEventListenerComponent, PointerEventListener, DragableObject,
              DragableContainer>()
      .Script<UICityButtonComponent, UICityButton, UIButtonClickEx, UIButtonClickExGuide>()
      .Stored<UIButtonClickExComponent, UIButtonClickExGuideComponent>();
}
