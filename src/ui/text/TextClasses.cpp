#include "ui/text/TextClasses.h"

#include "render/effects/GradientComponent.h"
#include "ui/localization/UILocalizeComponent.h"
#include "ui/text/RichTextComponent.h"
#include "ui/text/TextStyleComponent.h"

void AddTextClasses(velto::ClassList& list) {
  list.Script<GradientComponent, Gradient, TextStyleComponent, TextStyle>()
      .Script<ImageExtension, RichTextComponent, RichText>()
      .Stored<TextStyleSheetObject, TextStyleSheet, UILocalizeComponent, UILocalize>();
}
