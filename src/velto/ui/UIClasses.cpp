/*
 * Names the canvas and toolkit types that scripts can reach, in two functions that chain calls of
 * ClassList::Script. Nested enumerations and events are entered beside the class that owns them,
 * as Button::ClickEvent is beside Button. A new type has to be named in one of the two lists, and
 * the choice of list decides the prefix under which Lua finds it.
 */
#include "velto/ui/UIClasses.h"

#include "velto/core/ClassList.h"
#include "velto/ui/Button.h"
#include "velto/ui/Canvas.h"
#include "velto/ui/CanvasGroup.h"
#include "velto/ui/CanvasRenderer.h"
#include "velto/ui/CanvasScaler.h"
#include "velto/ui/EventSystem.h"
#include "velto/ui/Font.h"
#include "velto/ui/GraphicRaycaster.h"
#include "velto/ui/Image.h"
#include "velto/ui/Mask.h"
#include "velto/ui/Outline.h"
#include "velto/ui/RawImage.h"
#include "velto/ui/RectMask.h"
#include "velto/ui/RectTransformUtility.h"
#include "velto/ui/ScrollView.h"
#include "velto/ui/Scrollbar.h"
#include "velto/ui/Slider.h"
#include "velto/ui/Text.h"
#include "velto/ui/TextMesh.h"
#include "velto/ui/ToggleGroup.h"

namespace velto {

// There is no using directive here, so these names must resolve in velto itself, as TextMesh does.
void AddCanvasClasses(ClassList& list) {
  list.Script<RectTransform, RectAxis, RectEdge, RectTransformUtility>()
      .Script<Font, FontStyle, TextAnchor, TextMesh, CharacterInfo>()
      .Script<Canvas, RenderMode, CanvasGroup, CanvasRenderer, CallbackList>();
}

void AddUIClasses(ClassList& list) {
  using namespace ui;
  // Bases stand ahead of what derives from them: UIBehaviour before ToggleGroup, Selectable before
  // Toggle.
  list.Script<UIBehaviour, EventSystem, PointerEventData, RaycastResult, GraphicRaycaster>()
      .Script<CanvasScaler, CanvasScaler::Mode, CanvasScaler::Match>()
      .Script<Graphic, MaskableGraphic, RawImage, Image, Image::Type, Image::FillMethod>()
      .Script<Text, Text::HorizontalOverflow, Text::VerticalOverflow>()
      .Script<MeshEffect, Shadow, Outline, Mask, RectMask>()
      .Script<Selectable, Selectable::Transition, Selectable::State, StateColors, StateSprites>()
      .Script<Button, Button::ClickEvent, Toggle, Toggle::ChangeEvent, ToggleGroup>()
      .Script<Slider, Slider::Direction, Slider::ChangeEvent>()
      .Script<Scrollbar, Scrollbar::Direction, Scrollbar::ChangeEvent>()
      .Script<ScrollView, ScrollView::MovementType, ScrollView::ChangeEvent>();
}

}  // namespace velto
