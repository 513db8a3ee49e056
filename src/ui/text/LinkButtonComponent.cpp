/*
 * Builds the underline once on creation and measures a single underscore, then refits the row in
 * late frames whenever the link's preferred width changes. If no underline was made here, its
 * handle stays empty and the late frame returns at once.
 */
#include "ui/text/LinkButtonComponent.h"

#include <algorithm>

#include "ui/localization/UILocalizeComponent.h"
#include "velto/core/Math.h"
#include "velto/ui/TextLayout.h"

using namespace velto;

namespace {

ui::Text* TextOf(const Transform* transform) {
  return transform ? transform->GetSceneObject().GetComponent<ui::Text>() : nullptr;
}

}  // namespace

void LinkButtonComponent::OnCreated() {
  linkText = TextOf(GetTransform().Find("Text"));
  if (!linkText || GetTransform().Find("Underline")) return;
  SceneObject& copy = Instantiate(linkText->GetSceneObject());
  // Removed before the text is set, so the underline does not carry the link's localisation along.
  if (auto* localize = copy.GetComponent<UILocalizeComponent>()) DestroyImmediate(localize);
  copy.GetTransform().SetParent(&GetTransform(), false);
  copy.SetName("Underline");
  underline = copy.GetComponent<ui::Text>();
  underline->SetText("_");
  perlineWidth = underline->GetPreferredWidth();
}

// A font without an underscore draws no underline.
void LinkButtonComponent::OnLateFrame() {
  if (!linkText || !underline) return;
  const float width = linkText->GetPreferredWidth();
  if (width == lastTextWidth) return;
  lastTextWidth = width;
  // A link 96 wide with underscores 10 wide gets 9.6, rounded to 10 of them. A zero width gives
  // none and avoids the division.
  const int count = perlineWidth > 0 ? RoundToInt(width / perlineWidth) : 0;
  const auto shown =
      static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(TextLayout::kMaxLength)));
  underline->SetText(std::string(shown, '_'));
}
