/*
 * Adds the text classes, and with them the gradient and localisation components and the style
 * sheet objects, to a class list. Some go through Script and the others through Stored, in one
 * chain of calls.
 */
#include "ui/text/TextClasses.h"

#include "render/effects/GradientComponent.h"
#include "ui/localization/UILocalizeComponent.h"
#include "ui/text/LinkButtonComponent.h"
#include "ui/text/RichTextComponent.h"
#include "ui/text/TextHeightFit.h"
#include "ui/text/TextStyleComponent.h"
#include "ui/text/TypewriterEffect.h"
#include "ui/text/UINumCounter.h"
#include "ui/text/WidgetComponent.h"

void AddTextClasses(velto::ClassList& list) {
  list.Script<GradientComponent, Gradient, TextStyleComponent, TextStyle>()
      .Script<ImageExtension, RichTextComponent, RichText>()
      .Script<TypewriterEffect, WidgetComponent, Widget>()
      .Stored<TextHeightFit, LinkButtonComponent, LinkButton, UINumCounter>()
      .Stored<TextStyleSheetObject, TextStyleSheet, UILocalizeComponent, UILocalize>();
}
