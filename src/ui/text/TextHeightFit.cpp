/*
 * Looks up the text and the rectangle on its own object in the first frame, then writes the height
 * only when it differs, keeping the width.
 */
#include "ui/text/TextHeightFit.h"

#include "velto/core/Log.h"

using namespace velto;

void TextHeightFit::OnFirstFrame() {
  element = GetComponent<ui::Text>();
  rect = GetComponent<RectTransform>();
}

void TextHeightFit::OnEveryFrame() {
  if (!element || !rect) return;
  const float height = element->GetPreferredHeight();
  const Vector2 size = rect->GetSizeDelta();
  if (height == size.y) return;
  Log::Info("element.preferredHeight:{0}", height);
  rect->SetSizeDelta({size.x, height});
}
